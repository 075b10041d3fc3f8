#pragma once

#include "ui_TemplateDesignerRoundPage.h"

#include "templatesui/TemplateDesignerItemSizePage_p.h"

namespace quorvel {

// Size of one round label, its waste and margin.
class TemplateDesignerRoundPage : public designerpage::ItemSizePage, public Ui::TemplateDesignerRoundPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerRoundPage(QWidget *parent = nullptr);
};

} // namespace quorvel
