#pragma once

#include "ui_TemplateDesignerRectPage.h"

#include "templatesui/TemplateDesignerItemSizePage_p.h"

namespace quorvel {

// Size of one rectangular label (rounded corners allowed), its waste and margins.
class TemplateDesignerRectPage : public designerpage::ItemSizePage, public Ui::TemplateDesignerRectPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerRectPage(QWidget *parent = nullptr);
};

} // namespace quorvel
