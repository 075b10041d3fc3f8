#pragma once

#include "print/IPrintBackend.h"

namespace talv::print {

// The file print spool: its one printer "file-spool" is a folder. Printing copies the file
// into the folder under a unique name and writes the job sidecar "<payload>.job.json"
// beside it, each written durably (DurableFile.h: synced, put in place, the folder synced),
// the sidecar last: a payload whose sidecar exists is complete and survives a power loss.
class FilePrintBackend : public IPrintBackend
{
public:
    static const QString BACKEND_ID; // "com.talv.print.file"
    static const QString PRINTER_ID; // "file-spool"
    static const QString DRIVER; // "talv-file-spool"
    static const QString JOB_FORMAT; // "TALV_FILE_PRINT_JOB"
    static const QString SIDECAR_SUFFIX; // ".job.json"

    // The folder is kept as given, not made absolute.
    explicit FilePrintBackend(const QString &spoolDirectory);

    QString spoolDirectory() const { return mSpoolDirectory; }

    QString backendId() const override;
    QString backendName() const override;
    QList<PrinterInfo> listPrinters() const override;
    int printerState(const QString &printerId) const override;
    bool printFile(const QString &printerId, const QString &filePath, const PrintSettings &settings,
        PrintResult &result) override;

    // "<UTC yyyyMMddTHHmmsszzzZ>-<safe printer id>-<uuid>.<suffix>" in the spool folder; the
    // suffix is the source's, or "print". Virtual so that a test can pin the name.
    virtual QString nextOutputPath(const QString &printerId, const QString &filePath) const;
    bool writeJobMetadata(const QString &sidecarPath, const QString &printerId, const QString &sourcePath,
        const PrintSettings &settings, const PrintResult &result) const;

    // Lower case; every run outside [a-z0-9._-] becomes one "-"; no leading or trailing
    // "-"; "unknown" when nothing is left.
    static QString safeFileComponent(const QString &text);

private:
    QString mSpoolDirectory;
};

} // namespace talv::print
