/*
 * Shows an HTML manual page from the program's resources in a text browser with a Close button.
 * The constructor loads the page whose path the static functions derive from the system locale,
 * falling back to English.
 */
#include "ManualDialog.h"

#include "widgets/WindowTitle.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Two-letter lower-case codes, each needing its own manual_<code>.html, since nothing checks that
// the page exists. English is absent because the fallback covers it.
const char *const kManualLanguages[] = { "fr", "de", "es", "it", "ja", "zh" };

} // namespace

ManualDialog::ManualDialog(QWidget *parent)
    : QDialog(parent)
    , mBrowser(new QTextBrowser(this))
{
    setWindowTitle(windowTitleNamingProgramOnce(tr("User Manual — Quillmark Vidavav")));
    setMinimumSize(900, 650);
    resize(1000, 720);

    mBrowser->setOpenLinks(true);
    // Links within the page keep the browser on it and bring the section into view.
    connect(mBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.hasFragment())
            mBrowser->scrollToAnchor(url.fragment());
    });
    mBrowser->setSource(QUrl(manualResourcePath()));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so its click arrives as rejected(), yet the dialog finishes as
    // Accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);
    layout->addWidget(mBrowser);
    layout->addWidget(buttons);
}

QString ManualDialog::manualResourcePath()
{
    return manualResourcePath(QLocale::system());
}

QString ManualDialog::manualResourcePath(const QLocale &locale)
{
    // The name has the form "fr_CA": cut to "fr" it matches the list, while "pt_BR" gives "pt" and
    // ends at the English page.
    QString language = locale.name();
    if (language.size() > 2)
        language = language.left(2);
    language = language.toLower();
    for (const char *known : kManualLanguages) {
        if (language == QLatin1String(known))
            return QStringLiteral("qrc:/manual/manual/manual_%1.html").arg(language);
    }
    return QStringLiteral("qrc:/manual/manual/manual_en.html");
}

} // namespace quorvel
