// Feeds bytes to the clipboard object-stream reader as a paste in the designer does, and checks
// the round trip of what it accepts: objects read, written, read again and written again give
// the same stream.
#include "FuzzSupport.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "merge/Factory.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "templates/Db.h"

#include <QGuiApplication>

using namespace quorvel::model;
using talv::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QGuiApplication>();
    Settings::init();
    Db::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Model model;
    const QList<ModelObject *> objects
        = XmlLabelParser::deserializeObjects(talv::fuzz::bytesOf(data, size), &model);
    if (objects.isEmpty())
        return 0;
    const QByteArray first = XmlLabelVidavav::serializeObjects(objects, &model);
    qDeleteAll(objects);
    const QList<ModelObject *> again = XmlLabelParser::deserializeObjects(first, &model);
    check(!again.isEmpty(), "a written stream reads back");
    const QByteArray second = XmlLabelVidavav::serializeObjects(again, &model);
    qDeleteAll(again);
    check(first == second, "a written stream reads back to the same objects");
    return 0;
}
