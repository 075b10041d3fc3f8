#pragma once

#include "operators/ToolPrompter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <functional>

namespace quorvel::operators {

// A record form of the order and inventory tools: labelled rows over OK and Cancel. Each
// field is named, so a test can fill the form the way a person would.
class FormDialog : public QDialog
{
    Q_OBJECT

public:
    FormDialog(const QString &title, QWidget *parent)
        : QDialog(parent)
    {
        setWindowTitle(title);
        auto *layout = new QVBoxLayout(this);
        m_form = new QFormLayout;
        layout->addLayout(m_form);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    // An empty label gives a row without one.
    template<typename Widget> Widget *addRow(const QString &label, Widget *widget, const char *name)
    {
        widget->setObjectName(QLatin1String(name));
        if (label.isEmpty())
            m_form->addRow(widget);
        else
            m_form->addRow(label, widget);
        return widget;
    }

    // Run at OK: a text it returns is shown and the form stays open with what was typed.
    void setAcceptCheck(std::function<QString()> check) { m_check = std::move(check); }

    void accept() override
    {
        const QString problem = m_check ? m_check() : QString();
        if (!problem.isEmpty()) {
            ToolPrompter::current().message(this, QMessageBox::Warning, windowTitle(), problem);
            return;
        }
        QDialog::accept();
    }

private:
    QFormLayout *m_form;
    std::function<QString()> m_check;
};

} // namespace quorvel::operators
