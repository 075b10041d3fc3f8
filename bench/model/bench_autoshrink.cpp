// Times shrink-to-fit of one text object from several stored font sizes: a size a file may store
// (from a hot folder or a REST job) must cost about what a normal one does.
#include "merge/Record.h"
#include "model/ModelTextObject.h"
#include "model/Variables.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

using namespace quorvel::model;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString value = QStringLiteral("A rather long product name that needs several lines on this label");
    const quorvel::merge::Record record;
    const Variables variables;
    constexpr int rounds = 20;
    for (const double stored : { 12.0, 72.0, 1000.0, 100000.0, 1e300 }) {
        ModelTextObject text(Distance::pt(0), Distance::pt(0), Distance::pt(150), Distance::pt(40), false,
            value, QStringLiteral("Sans"), stored, QFont::Normal, false, false, ColorNode(QColor(Qt::black)),
            Qt::AlignLeft, Qt::AlignTop, QTextOption::WordWrap, 1.0, true, QTransform(), false, Distance(),
            Distance(), 1.0, ColorNode());
        QElapsedTimer timer;
        timer.start();
        double size = 0;
        for (int i = 0; i < rounds; ++i)
            size = text.autoShrinkFontSize(record, variables);
        const double ms = double(timer.nsecsElapsed()) / 1e6 / rounds;
        std::printf("stored %-8g pt: fits at %5.1f pt, %8.3f ms per label\n", stored, size, ms);
    }
    return 0;
}
