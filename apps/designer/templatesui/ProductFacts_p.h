#pragma once

// The facts of a product that the Properties page and the product chooser show alike.

#include "templates/Template.h"
#include "templates/Units.h"

class QLabel;

namespace quorvel::productfacts {

struct Labels
{
    QLabel *vendor;
    QLabel *part;
    QLabel *description;
    QLabel *pageSize;
    QLabel *labelSize;
    QLabel *layout;
};

// Vendor and part become links where the database has an address for them. Every text of the
// template is shown as text: a name with "<" or "&" in it is never read as markup.
void show(const Labels &labels, const model::Template &tmplate, const model::Units &units);

// "<a href='url'>text</a>", both escaped.
QString link(const QString &url, const QString &text);

} // namespace quorvel::productfacts
