/*
 * Keeps a list of print backends and passes each request to the one chosen by id, or to the
 * default when the id is empty. Adding, choosing the default and routing share one lookup by id,
 * which is why ids must be unique and not empty. The factory functions at the end fill a manager
 * in a fixed order, since the first backend added becomes the default.
 */
#include "print/PrintBackendManager.h"

#include "print/FilePrintBackend.h"
#include "print/QtPrintBackend.h"

namespace talv::print {

PrintBackendManager::~PrintBackendManager()
{
    clear();
}

// A moved-from string may still hold text, so the source is cleared explicitly. It ends up empty
// with no default, and the next backend added to it becomes its default.
PrintBackendManager::PrintBackendManager(PrintBackendManager &&other) noexcept
    : mBackends(std::move(other.mBackends))
    , mDefaultBackendId(std::move(other.mDefaultBackendId))
{
    other.mBackends.clear();
    other.mDefaultBackendId.clear();
}

PrintBackendManager &PrintBackendManager::operator=(PrintBackendManager &&other) noexcept
{
    // Without this test, assigning a manager to itself would destroy its own backends in clear().
    if (this != &other) {
        clear();
        mBackends = std::move(other.mBackends);
        mDefaultBackendId = std::move(other.mDefaultBackendId);
        other.mBackends.clear();
        other.mDefaultBackendId.clear();
    }
    return *this;
}

void PrintBackendManager::clear()
{
    // A vector destroys its elements front to back; backends go last added first.
    while (!mBackends.empty()) {
        mBackends.pop_back();
    }
    mDefaultBackendId.clear();
}

void PrintBackendManager::addBackend(std::unique_ptr<IPrintBackend> backend)
{
    if (!backend) {
        return;
    }
    // Read before the move below, after which the pointer is null.
    const QString id = backend->backendId();
    // The parameter hides the method of the same name, hence the explicit this.
    if (id.isEmpty() || this->backend(id)) {
        return;
    }
    mBackends.push_back(std::move(backend));
    if (mDefaultBackendId.isEmpty()) {
        mDefaultBackendId = id;
    }
}

// The manager keeps ownership: the pointer is valid until the backend is destroyed with the
// manager or by a move assignment to it. Null when the id is not held.
IPrintBackend *PrintBackendManager::backend(const QString &id) const
{
    for (const auto &b : mBackends) {
        if (b->backendId() == id) {
            return b.get();
        }
    }
    return nullptr;
}

QStringList PrintBackendManager::backendIds() const
{
    QStringList ids;
    for (const auto &b : mBackends) {
        ids << b->backendId();
    }
    return ids;
}

bool PrintBackendManager::setDefaultBackend(const QString &id)
{
    if (!backend(id)) {
        return false;
    }
    mDefaultBackendId = id;
    return true;
}

IPrintBackend *PrintBackendManager::selectedBackend(const QString &backendId) const
{
    if (!backendId.isEmpty()) {
        return backend(backendId);
    }
    if (!mDefaultBackendId.isEmpty()) {
        return backend(mDefaultBackendId);
    }
    return nullptr;
}

QList<PrinterInfo> PrintBackendManager::listPrinters(const QString &backendId) const
{
    // An unknown id selects nothing, just like an empty id without a default, so both lead to the
    // combined list below.
    if (IPrintBackend *selected = selectedBackend(backendId)) {
        return selected->listPrinters();
    }
    QList<PrinterInfo> printers;
    for (const auto &b : mBackends) {
        printers += b->listPrinters();
    }
    return printers;
}

bool PrintBackendManager::printFile(const QString &backendId, const QString &printerId,
    const QString &filePath, const PrintSettings &settings, PrintResult &result) const
{
    // Reset here as well as in the backend, because the two refusals below return before any
    // backend is called.
    result.reset();
    IPrintBackend *selected = selectedBackend(backendId);
    if (!selected) {
        result.errors << QStringLiteral("Print backend is not configured.");
        return false;
    }
    // Just an unknown printer is stopped here. An offline one passes, so the backend can report
    // its own reason, such as the file spool's missing folder.
    if (selected->printerState(printerId) == PrinterStateUnknown) {
        result.errors << QStringLiteral("Printer is not available on the selected backend.");
        result.metadata.insert(QStringLiteral("backendId"), selected->backendId());
        result.metadata.insert(QStringLiteral("printerId"), printerId);
        return false;
    }
    return selected->printFile(printerId, filePath, settings, result);
}

PrintBackendManager createNativePrintBackendManager()
{
    PrintBackendManager manager;
    manager.addBackend(std::make_unique<QtPrintBackend>());
    manager.setDefaultBackend(QtPrintBackend::BACKEND_ID);
    return manager;
}

PrintBackendManager createPrintBackendManager(const QString &spoolDirectory)
{
    // The Qt backend has to come first: the file backend then finds a default already set and does
    // not replace it.
    PrintBackendManager manager = createNativePrintBackendManager();
    if (!spoolDirectory.isEmpty()) {
        manager.addBackend(std::make_unique<FilePrintBackend>(spoolDirectory));
    }
    return manager;
}

} // namespace talv::print
