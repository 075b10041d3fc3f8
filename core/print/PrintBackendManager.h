#pragma once

#include "print/IPrintBackend.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace talv::print {

// Owns print backends under their ids, in the order added, and routes list and print
// requests to one of them. Move-only; destroying it destroys the backends, last added first.
class PrintBackendManager
{
public:
    PrintBackendManager() = default;
    ~PrintBackendManager();
    PrintBackendManager(PrintBackendManager &&other) noexcept;
    PrintBackendManager &operator=(PrintBackendManager &&other) noexcept;
    PrintBackendManager(const PrintBackendManager &) = delete;
    PrintBackendManager &operator=(const PrintBackendManager &) = delete;

    // Takes ownership. A null backend, an empty id or an id already held is refused and the
    // backend destroyed. The first backend accepted while no default is set becomes the default.
    void addBackend(std::unique_ptr<IPrintBackend> backend);

    IPrintBackend *backend(const QString &id) const;
    QStringList backendIds() const;

    // False, and the old default kept, when no backend has that id.
    bool setDefaultBackend(const QString &id);
    QString defaultBackendId() const { return mDefaultBackendId; }

    // A non-empty id selects exactly that backend or none (no fall-back to the default);
    // an empty id selects the default.
    IPrintBackend *selectedBackend(const QString &backendId) const;

    // The selected backend's printers, or every backend's when none is selected.
    QList<PrinterInfo> listPrinters(const QString &backendId) const;

    bool printFile(const QString &backendId, const QString &printerId, const QString &filePath,
        const PrintSettings &settings, PrintResult &result) const;

private:
    void clear();

    std::vector<std::unique_ptr<IPrintBackend>> mBackends;
    QString mDefaultBackendId;
};

// A manager holding the Qt backend, which is the default.
PrintBackendManager createNativePrintBackendManager();
// The native manager plus, for a non-empty folder, the file print spool on that folder.
// The default stays the Qt backend, so callers name the file backend explicitly.
PrintBackendManager createPrintBackendManager(const QString &spoolDirectory);

} // namespace talv::print
