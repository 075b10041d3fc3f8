#pragma once

#include "merge/Record.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quorvel::merge {

// A merge source. It reads every record of its source into memory when the source is set,
// keeps a selection flag per record, and never touches the source again until the next read.
class Merge : public QObject
{
    Q_OBJECT

public:
    ~Merge() override;

    QString id() const { return mId; }
    QString source() const { return mSource; }

    // Reads the source completely; emits sourceChanged() also when nothing could be read.
    void setSource(const QString& source);
    // Reads the same source again; records keep their selection by primary-key value.
    void reloadSource();

    // What a kind needs besides its location to read (a database source's query); saved with
    // the project and handed to a data-source plug-in with every read.
    QVariantMap options() const { return mOptions; }
    void setOptions(const QVariantMap& options) { mOptions = options; }

    const QList<Record>& recordList() const { return mRecords; }

    void setSelected(int i, bool selected);
    void selectAll();
    void unselectAll();
    int nSelectedRecords() const;
    QList<Record> selectedRecords() const;

    // Why the last read found no data (an unreadable file, a failing plug-in), or empty
    // when it went well. An empty record list alone cannot tell an empty source from a
    // broken one; callers that must not print nothing unnoticed check this.
    QString lastError() const { return mError; }

    virtual Merge* clone() const = 0;
    virtual QStringList keys() const = 0;
    virtual QString primaryKey() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual Record readNextRecord() = 0;

signals:
    void sourceChanged();
    void selectionChanged();

protected:
    Merge();
    explicit Merge(const Merge* other);

    void setId(const QString& id) { mId = id; }
    // For the kinds: records why open() or reading failed. The first error of a read wins.
    void setError(const QString& error);

private:
    void readAll();

    QString mId;
    QString mSource;
    QList<Record> mRecords;
    QString mError;
    QVariantMap mOptions;
};

} // namespace quorvel::merge
