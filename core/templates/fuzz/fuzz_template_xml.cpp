// Feeds bytes to the template-file reader as the template database reads a user's template
// file (its templates, then its equivalents of templates already known), and checks the round
// trip: templates read, written, read again and written again give the same file.
#include "FuzzSupport.h"

#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/XmlTemplateParser.h"
#include "templates/XmlTemplateVidavav.h"

#include <QDomDocument>
#include <QGuiApplication>

using namespace quorvel::model;
using talv::fuzz::check;

namespace {

// The file writeTemplates() would write, built in memory: no file and no sync per input.
QByteArray written(const QList<Template> &templates)
{
    QDomDocument doc(
        QDomImplementation().createDocumentType(QStringLiteral("Quorvel-templates"), QString(), QString()));
    QDomElement root = doc.createElement(QStringLiteral("Quorvel-templates"));
    doc.appendChild(root);
    XmlTemplateVidavav writer;
    for (const Template &tmplate : templates)
        writer.createTemplateNode(root, tmplate);
    return doc.toByteArray(1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QGuiApplication>();
    Settings::init();
    Db::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path
        = talv::fuzz::writeScratch(QStringLiteral("input.template"), talv::fuzz::bytesOf(data, size));
    XmlTemplateParser parser;
    const QList<Template> templates = parser.readFile(path);
    parser.readEquivsFromFile(path);
    if (templates.isEmpty())
        return 0;

    const QByteArray first = written(templates);
    QDomDocument doc;
    check(bool(doc.setContent(first, false)), "written templates parse");
    const QList<Template> again
        = parser.parseRootNode(doc.documentElement(), path, XmlTemplateParser::ORIGINALS);
    check(again.size() == templates.size(), "every written template reads back");
    check(written(again) == first, "written templates read back the same");
    return 0;
}
