/*
 * Fills a set of caller-owned labels with a product's vendor, part, description and sizes. Vendor
 * and part turn into rich-text links when a URL exists, and everything else is set as plain text.
 * The text format is set on each call, so a label can change between link and text from one
 * product to the next.
 */
#include "templatesui/ProductFacts_p.h"

#include "templates/Db.h"
#include "templates/Frame.h"

#include <QLabel>

namespace quorvel::productfacts {

QString link(const QString &url, const QString &text)
{
    QString href = url.toHtmlEscaped();
    // The attribute is delimited by single quotes, which toHtmlEscaped() leaves alone, so an
    // apostrophe would end the address early.
    href.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return QStringLiteral("<a href='%1'>%2</a>").arg(href, text.toHtmlEscaped());
}

void show(const Labels &labels, const model::Template &tmplate, const model::Units &units)
{
    const auto showText = [](QLabel *label, const QString &text) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    };
    const auto showLink = [](QLabel *label, const QString &url, const QString &text) {
        label->setTextFormat(Qt::RichText);
        label->setText(link(url, text));
    };

    const QString brand = tmplate.brand();
    // An unknown brand gives a default vendor; if its URL is empty, the brand itself is shown as
    // text.
    const model::Vendor vendor
        = model::Db::isVendorNameKnown(brand) ? model::Db::lookupVendorFromName(brand) : model::Vendor();
    if (!vendor.url().isEmpty())
        showLink(labels.vendor, vendor.url(), vendor.name());
    else
        showText(labels.vendor, brand);

    if (!tmplate.productUrl().isEmpty())
        showLink(labels.part, tmplate.productUrl(), tmplate.part());
    else
        showText(labels.part, tmplate.part());

    const model::Frame *frame = tmplate.isNull() ? nullptr : tmplate.frame(QStringLiteral("0"));
    showText(labels.description, tmplate.description());
    showText(labels.pageSize, tmplate.isNull() ? QString() : tmplate.paperDescription(units));
    showText(labels.labelSize, frame ? frame->sizeDescription(units) : QString());
    showText(labels.layout, frame ? frame->layoutDescription() : QString());
}

} // namespace quorvel::productfacts
