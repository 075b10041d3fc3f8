/*
 * Lets library commands run without a user or a main window. ScriptedUi logs every call in order
 * and draws its replies from one queue shared by file, text and button questions, so a test queues
 * answers in the order the command asks. HostFixture ties a document, its undo model and that
 * script into a LibraryHost whose callbacks reach back into the fixture. TestEnvironment must
 * exist before code that looks up user folders, since it redirects them through environment
 * variables.
 */
#include "LibraryTestKit.h"

#include "barcode/Backends.h"
#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "templates/Frame.h"
#include "templates/FrameRect.h"
#include "templates/Layout.h"
#include "templates/Template.h"

#include <QDialog>
#include <QDir>
#include <talv/plugins/UserDataPaths.h>

namespace librarytest {

using namespace quorvel;

double mmPt(double mm)
{
    // Points per millimetre, 72 / 25.4: a 100 mm width becomes about 283.46 pt.
    return mm * 2.83464566929;
}

static ScriptedUi::Call makeCall(const QString &kind, const QString &title, const QString &text,
    const QString &initial, QMessageBox::Icon icon = QMessageBox::NoIcon,
    QMessageBox::StandardButtons buttons = {})
{
    ScriptedUi::Call call;
    call.kind = kind;
    call.title = title;
    call.text = text;
    call.initial = initial;
    call.icon = icon;
    call.buttons = buttons;
    return call;
}

ScriptedUi &ScriptedUi::answer(const QVariant &value)
{
    mAnswers.append(value);
    return *this;
}

// Takes the oldest answer off the queue. An empty queue and a queued invalid QVariant both give
// false, so a question without a script counts as cancelled; the queued cancel is used up.
bool ScriptedUi::next(QVariant *value)
{
    if (mAnswers.isEmpty())
        return false;
    *value = mAnswers.takeFirst();
    return value->isValid();
}

QList<ScriptedUi::Call> ScriptedUi::callsOf(const QString &kind) const
{
    QList<Call> found;
    for (const Call &call : calls) {
        if (call.kind == kind)
            found.append(call);
    }
    return found;
}

QStringList ScriptedUi::messages() const
{
    QStringList texts;
    for (const Call &call : calls) {
        if (call.kind == QLatin1String("message") || call.kind == QLatin1String("report"))
            texts.append(call.text);
    }
    return texts;
}

QString ScriptedUi::saveFileName(QWidget *, const QString &caption, const QString &path,
    const QString &filter, QString *, QFileDialog::Options)
{
    // The proposed path goes into the call's text and the filter into its initial field.
    calls.append(makeCall(QStringLiteral("save"), caption, path, filter));
    QVariant value;
    return next(&value) ? value.toString() : QString();
}

QString ScriptedUi::openFileName(
    QWidget *, const QString &caption, const QString &folder, const QString &filter)
{
    calls.append(makeCall(QStringLiteral("open"), caption, folder, filter));
    QVariant value;
    return next(&value) ? value.toString() : QString();
}

QString ScriptedUi::text(
    QWidget *, const QString &title, const QString &label, const QString &initial, bool *ok)
{
    calls.append(makeCall(QStringLiteral("text"), title, label, initial));
    QVariant value;
    *ok = next(&value);
    return *ok ? value.toString() : QString();
}

QMessageBox::StandardButton ScriptedUi::message(QMessageBox::Icon icon, QWidget *, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton,
    const QString &informativeText)
{
    calls.append(makeCall(QStringLiteral("message"), title, text, informativeText, icon, buttons));
    // Questions take a scripted answer; plain boxes just close.
    if (buttons == QMessageBox::Ok)
        return QMessageBox::Ok;
    QVariant value;
    // Buttons are queued as ints. A cancelled or unscripted question comes back as No, even if No
    // was not among the buttons offered.
    return next(&value) ? static_cast<QMessageBox::StandardButton>(value.toInt()) : QMessageBox::No;
}

int ScriptedUi::exec(QDialog *dialog)
{
    // Logged before the handler runs, so calls made from inside the dialog follow this one.
    calls.append(makeCall(QStringLiteral("exec"), dialog->windowTitle(), QString(), QString()));
    return onExec ? onExec(dialog) : int(QDialog::Rejected);
}

bool ScriptedUi::openUrl(const QUrl &url)
{
    calls.append(makeCall(QStringLiteral("url"), QString(), url.toLocalFile(), QString()));
    return openUrlResult;
}

ScriptedUi::UnsavedChoice ScriptedUi::unsavedChanges(
    QWidget *, const QString &title, const QString &text, const QString &informativeText)
{
    calls.append(makeCall(QStringLiteral("unsaved"), title, text, informativeText, QMessageBox::Warning));
    return unsavedAnswer;
}

void ScriptedUi::report(
    QMessageBox::Icon icon, QWidget *, const QString &title, const QString &text, const QString &detailedText)
{
    calls.append(makeCall(QStringLiteral("report"), title, text, detailedText, icon));
}

TestEnvironment::TestEnvironment()
{
    // The folders are redirected before the registry is filled, so nothing it starts can look into
    // the real home.
    qputenv("HOME", mDir.path().toUtf8());
    qputenv("XDG_DATA_HOME", QDir(mDir.path()).filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(mDir.path()).filePath(QStringLiteral("config")).toUtf8());
    barcode::Backends::init();
}

TestEnvironment::~TestEnvironment()
{
    // The settings object outlives this folder; written now, it has nothing left to write
    // into the folder once it is gone.
    if (model::Settings::isInitialized())
        model::Settings::instance()->sync();
}

QString TestEnvironment::appData() const
{
    return talv::plugins::userDataFolder();
}

model::Template labelTemplate(double wMm, double hMm, const QString &part)
{
    const model::Distance w = model::Distance::pt(mmPt(wMm));
    const model::Distance h = model::Distance::pt(mmPt(hMm));
    model::Template tmplate(QStringLiteral("Test"), part, QStringLiteral("test label"),
        QStringLiteral("other"), w, h, model::Distance::pt(0));
    model::FrameRect frame(
        w, h, model::Distance::pt(0), model::Distance::pt(0), model::Distance::pt(0), QStringLiteral("0"));
    frame.addLayout(model::Layout(1, 1, model::Distance::pt(0), model::Distance::pt(0), w, h));
    tmplate.addFrame(frame);
    return tmplate;
}

static std::unique_ptr<model::Model> documentOn(const model::Template &tmplate)
{
    auto document = std::make_unique<model::Model>();
    document->setTmplate(tmplate);
    const model::Frame *frame = tmplate.frame();
    // 50 x 100 mm is rotated, 100 x 50 mm and a square are not; a template without a frame stays
    // unrotated.
    document->setRotate(frame && frame->h() > frame->w());
    // Clears any mark left by the setup, so isModified() later speaks for the tested command
    // alone.
    document->clearModified();
    return document;
}

std::unique_ptr<model::Model> labelDocument(double wMm, double hMm)
{
    return documentOn(labelTemplate(wMm, hMm));
}

HostFixture::HostFixture(double wMm, double hMm)
    : model(labelDocument(wMm, hMm))
    , undo(std::make_unique<UndoRedoModel>(model.get()))
{ }

HostFixture::~HostFixture()
{
    // The undo model was built on a raw pointer to the document, so it goes first.
    undo.reset();
}

// The callbacks capture this fixture, which must outlive the host. They read the pointers at each
// call, so a test that resets model or undo makes them return null.
library::LibraryHost HostFixture::host()
{
    library::LibraryHost host;
    host.model = [this] { return model.get(); };
    host.undoRedoModel = [this] { return undo.get(); };
    host.fileSave = [this] {
        if (fileSave)
            fileSave();
    };
    host.showStatus = [this](const QString &text, int timeout) {
        statuses.append(text);
        statusTimeouts.append(timeout);
    };
    host.newLabelWindowFromTemplate = [this](const model::Template &tmplate) -> model::Model * {
        if (tmplate.isNull() || !tmplate.frame())
            return nullptr;
        // The fixture keeps ownership; the returned pointer stays good when the vector grows,
        // because the documents themselves do not move.
        opened.push_back(documentOn(tmplate));
        return opened.back().get();
    };
    host.ui = &ui;
    return host;
}

} // namespace librarytest
