// Feeds bytes to the project reader as the designer and talv-label-batch open a file (plain
// XML, gzip-compressed, version 4 or older with Pixdata images), and checks the round trip of
// what it accepts: a project read, saved, read again and saved again gives the same bytes.
#include "FuzzSupport.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "merge/Factory.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "templates/Db.h"

#include <QDir>
#include <QGuiApplication>

#include <memory>

using namespace quorvel::model;
using talv::fuzz::check;

namespace {

QByteArray saved(const Model *model)
{
    QByteArray bytes;
    XmlLabelVidavav::writeBuffer(model, bytes);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QGuiApplication>();
    Settings::init();
    Db::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();
    // A project read from memory lies in the current folder; the input's copy lies in the
    // scratch folder, so both store the names of their files alike.
    QDir::setCurrent(talv::fuzz::scratchFolder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path
        = talv::fuzz::writeScratch(QStringLiteral("input.talv"), talv::fuzz::bytesOf(data, size));
    const std::unique_ptr<Model> model(XmlLabelParser::readFile(path));
    if (!model)
        return 0;

    const QByteArray first = saved(model.get());
    const std::unique_ptr<Model> again(XmlLabelParser::readBuffer(first));
    check(again != nullptr, "a saved project reads back");
    check(saved(again.get()) == first, "a saved project reads back to the same project");
    return 0;
}
