/*
 * Plays the user for a command under test, without showing anything. Questions take their replies
 * from one queue, in the order the test scripted them, while dialogs run through exec take
 * handlers from a second queue. A call is recorded before its reply is looked up, so a question
 * that finds the script empty still appears in calls. Progress steps are kept in a list of their
 * own.
 */
#include "ScriptedUi.h"

#include <QDialog>
#include <QFileInfo>
#include <QUrl>

// Returns the object so that a script can be chained: answer(5).cancel() replies 5 to the first
// question and cancels the second.
ScriptedUi &ScriptedUi::answer(const QVariant &value)
{
    mAnswers.append({ false, value });
    return *this;
}

ScriptedUi &ScriptedUi::cancel()
{
    mAnswers.append({ true, QVariant() });
    return *this;
}

ScriptedUi &ScriptedUi::onExec(const std::function<int(QDialog *)> &handler)
{
    // Handlers queue apart from answers, so only their order among themselves matters.
    mDialogs.append(handler);
    return *this;
}

QStringList ScriptedUi::kinds() const
{
    QStringList list;
    for (const Call &call : calls)
        list.append(call.kind);
    return list;
}

QList<ScriptedUi::Call> ScriptedUi::callsOf(const QString &kind) const
{
    QList<Call> list;
    for (const Call &call : calls) {
        if (call.kind == kind)
            list.append(call);
    }
    return list;
}

QStringList ScriptedUi::messages() const
{
    QStringList list;
    for (const Call &call : calls) {
        if (call.kind == QLatin1String("message"))
            list.append(call.text);
    }
    return list;
}

// An exhausted script acts like a cancel, so a command asking more than expected ends its question
// instead of blocking. In that case value is left untouched.
bool ScriptedUi::next(QVariant *value)
{
    if (mAnswers.isEmpty())
        return false;
    const Answer answer = mAnswers.takeFirst();
    *value = answer.value;
    return !answer.cancel;
}

QString ScriptedUi::saveFileName(QWidget *, const QString &caption, const QString &path,
    const QString &filter, QString *selected, QFileDialog::Options options)
{
    Call call;
    call.kind = QStringLiteral("save");
    call.title = caption;
    call.text = path;
    call.filter = filter;
    call.options = int(options);
    calls.append(call);
    QVariant value;
    if (!next(&value))
        return QString();
    // The caller's filter changes only when a name was given, not on cancel. The parameter is
    // called selected here so that the member selectedFilter stays reachable.
    if (selected)
        *selected = selectedFilter;
    return value.toString();
}

QString ScriptedUi::openFileName(
    QWidget *, const QString &caption, const QString &folder, const QString &filter)
{
    Call call;
    call.kind = QStringLiteral("open");
    call.title = caption;
    call.text = folder;
    call.filter = filter;
    calls.append(call);
    QVariant value;
    return next(&value) ? value.toString() : QString();
}

QString ScriptedUi::existingDirectory(
    QWidget *, const QString &caption, const QString &folder, QFileDialog::Options options)
{
    Call call;
    call.kind = QStringLiteral("folder");
    call.title = caption;
    call.text = folder;
    // Checked at the moment of asking, since the command may create the folder afterwards.
    call.proposalExists = QFileInfo(folder).isDir();
    call.options = int(options);
    calls.append(call);
    QVariant value;
    return next(&value) ? value.toString() : QString();
}

QString ScriptedUi::item(
    QWidget *, const QString &title, const QString &label, const QStringList &items, int current, bool *ok)
{
    Call call;
    call.kind = QStringLiteral("item");
    call.title = title;
    call.text = label;
    call.items = items;
    call.current = current;
    calls.append(call);
    QVariant value;
    *ok = next(&value);
    // With the items "A" and "B", answer(1) gives "B", while answer("1") gives the text "1". An
    // index out of range gives an empty string with ok still true.
    if (*ok && value.typeId() == QMetaType::Int)
        return items.value(value.toInt());
    return *ok ? value.toString() : QString();
}

int ScriptedUi::integer(QWidget *, const QString &title, const QString &label, int value, int minimum,
    int maximum, int step, bool *ok)
{
    Call call;
    call.kind = QStringLiteral("integer");
    call.title = title;
    call.text = label;
    call.value = value;
    call.minimum = minimum;
    call.maximum = maximum;
    call.step = step;
    calls.append(call);
    QVariant answer;
    *ok = next(&answer);
    // The answer is not clamped: 500 comes back as 500 even with a maximum of 100. On cancel the
    // initial value is returned, so ok is what tells the two apart.
    return *ok ? answer.toInt() : value;
}

double ScriptedUi::decimal(QWidget *, const QString &title, const QString &label, double value,
    double minimum, double maximum, int decimals, double step, bool *ok)
{
    Call call;
    call.kind = QStringLiteral("decimal");
    call.title = title;
    call.text = label;
    call.value = value;
    call.minimum = minimum;
    call.maximum = maximum;
    call.decimals = decimals;
    call.step = step;
    calls.append(call);
    QVariant answer;
    *ok = next(&answer);
    // The limits and decimals are recorded but not applied, so 1.234 asked with two decimals stays
    // 1.234.
    return *ok ? answer.toDouble() : value;
}

QString ScriptedUi::text(
    QWidget *, const QString &title, const QString &label, const QString &initial, bool *ok)
{
    Call call;
    call.kind = QStringLiteral("text");
    call.title = title;
    call.text = label;
    call.value = initial;
    calls.append(call);
    QVariant answer;
    *ok = next(&answer);
    // An accepted empty text and a cancel return the same string; they differ only in ok.
    return *ok ? answer.toString() : QString();
}

QColor ScriptedUi::color(
    const QColor &initial, QWidget *, const QString &title, QColorDialog::ColorDialogOptions options)
{
    Call call;
    call.kind = QStringLiteral("color");
    call.title = title;
    call.value = initial;
    call.options = int(options);
    calls.append(call);
    QVariant answer;
    // An invalid colour stands for cancel, as with QColorDialog.
    return next(&answer) ? answer.value<QColor>() : QColor();
}

QMessageBox::StandardButton ScriptedUi::message(QMessageBox::Icon icon, QWidget *, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    const QString &informativeText)
{
    Call call;
    call.kind = QStringLiteral("message");
    call.icon = icon;
    call.title = title;
    call.text = text;
    call.buttons = buttons;
    call.defaultButton = defaultButton;
    call.informativeText = informativeText;
    calls.append(call);
    // A box with OK alone takes nothing from the script, so notices need no answer and do not
    // shift the later ones. OK together with another button does take one.
    if (buttons == QMessageBox::Ok)
        return QMessageBox::Ok;
    QVariant answer;
    // Without an answer, Save and Cancel gives Cancel, and Yes and No gives No.
    if (!next(&answer))
        return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    return static_cast<QMessageBox::StandardButton>(answer.toInt());
}

int ScriptedUi::exec(QDialog *dialog)
{
    // Title and object name are read before the handler runs, so changes it makes to them are not
    // in the record.
    Call call;
    call.kind = QStringLiteral("exec");
    call.title = dialog->windowTitle();
    call.text = dialog->objectName();
    calls.append(call);
    if (mDialogs.isEmpty())
        return QDialog::Rejected;
    // The handler leaves the queue before it runs, so a dialog opened from inside it gets the next
    // handler. Its return value becomes the dialog's result.
    return mDialogs.takeFirst()(dialog);
}

bool ScriptedUi::progress(QProgressDialog *, int done, int total)
{
    progressSteps.append({ done, total });
    // With cancelProgressAt at 3, steps 1 and 2 continue and step 3 returns false. The match is
    // exact, so a job going from 2 to 4 is not cancelled; the default -1 matches no count from
    // zero up.
    return done != cancelProgressAt;
}

bool ScriptedUi::openUrl(const QUrl &url)
{
    Call call;
    call.kind = QStringLiteral("url");
    call.text = url.toString();
    calls.append(call);
    // Reports success without opening the address, which is kept as text in the record.
    return true;
}
