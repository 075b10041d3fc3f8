#pragma once

#include "ui_TemplateDesignerCdPage.h"

#include "templatesui/TemplateDesignerItemSizePage_p.h"

namespace quorvel {

// Size of one CD/DVD label (outer and inner radius, optional clipping), its waste and margin.
class TemplateDesignerCdPage : public designerpage::ItemSizePage, public Ui::TemplateDesignerCdPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerCdPage(QWidget *parent = nullptr);
};

} // namespace quorvel
