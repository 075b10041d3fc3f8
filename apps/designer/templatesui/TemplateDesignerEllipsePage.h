#pragma once

#include "ui_TemplateDesignerEllipsePage.h"

#include "templatesui/TemplateDesignerItemSizePage_p.h"

namespace quorvel {

// Size of one elliptical label, its waste and margin.
class TemplateDesignerEllipsePage : public designerpage::ItemSizePage, public Ui::TemplateDesignerEllipsePage
{
    Q_OBJECT

public:
    explicit TemplateDesignerEllipsePage(QWidget *parent = nullptr);
};

} // namespace quorvel
