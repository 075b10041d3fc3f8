#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class QIODevice;

namespace quorvel::model {

// Joins PDF files written by Qt's PDF engine into one, page after page: what lets a run be
// painted in parts on several threads and still come out as one document. A part must be of
// the form that engine writes: one cross-reference table, one catalog and one flat page tree,
// no object streams. Each part's objects are copied with new numbers, its pages hung into one
// page tree, and the subset name of each embedded font made unique across the parts (Qt names
// subsets after their object numbers, which repeat from part to part). The document
// information and the catalog are those of the first part. Only the output's positions and
// the page list are kept between parts, so a large run joins in little memory.
class PdfJoiner
{
public:
    explicit PdfJoiner(QIODevice *output);

    // Appends the pages of one part, given its bytes. False, with the reason, when the part is
    // not of that form or the output refuses bytes; nothing more may be appended then.
    bool append(const QByteArray &part, QString *error);
    // Writes the page tree, the cross-reference table and the trailer.
    bool finish(QString *error);

    int pageCount() const { return int(mPages.size()); }

private:
    bool write(const QByteArray &bytes);
    int newObject();

    QIODevice *mOutput;
    qint64 mPosition = 0;
    bool mFailed = false;
    QList<qint64> mOffsets; // by object number; 0 is the free head
    QList<int> mPages;
    QByteArray mPagesTail; // what the first part's page tree holds besides its kids and count
    QSet<QByteArray> mFontTags;
    int mParts = 0;
};

} // namespace quorvel::model
