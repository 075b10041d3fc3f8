// Every text of the sources reaches the translators: lupdate, run over the sources exactly as
// update.sh runs it but into a copy of the shipped catalogues, finds no text that a catalogue
// lacks or leaves unfinished, and has nothing to warn about (a text whose context lupdate
// cannot tell would be looked up where no translation is). Texts that lupdate cannot see at
// all (built from data, marked inside a macro) are caught too: no macro wraps a translation
// marker, and the designer's windows, built with a translator that notes every lookup, look up
// no text that the catalogues lack.

#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "app/PluginManagerDialog.h"
#include "app/PreferencesDialog.h"
#include "app/RecoveryCopiesDialog.h"
#include "app/ReportBugDialog.h"
#include "library/BarcodeAssistantDialog.h"
#include "output/SeparationPreviewDialog.h"
#include "automation/HotfolderManagerDialog.h"
#include "operators/EcommerceConnectorsDialog.h"
#include "operators/MediaInventoryDialog.h"

#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "templates/FrameRect.h"
#include "templates/Template.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// "context | source" of each message of the catalogue; with unfinishedOnly, of those that have no
// finished translation.
QStringList messagesOf(const QString &path, bool unfinishedOnly, QString *error)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QStringList found;
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
             message = message.nextSiblingElement(QStringLiteral("message"))) {
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            const QString type = translation.attribute(QStringLiteral("type"));
            bool empty = translation.text().isEmpty();
            // Plural messages hold their forms in numerusform elements.
            const QDomNodeList forms = translation.elementsByTagName(QStringLiteral("numerusform"));
            for (int f = 0; f < forms.size(); ++f)
                empty = empty && forms.at(f).toElement().text().isEmpty();
            if (!unfinishedOnly || type == QLatin1String("unfinished") || type == QLatin1String("vanished")
                || type == QLatin1String("obsolete") || empty)
                found.append(name + QStringLiteral(" | ")
                    + message.firstChildElement(QStringLiteral("source")).text());
        }
    }
    return found;
}

// Translates nothing and notes every "context | source" asked of it.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (context && sourceText)
            asked.insert(QString::fromUtf8(context) + QStringLiteral(" | ") + QString::fromUtf8(sourceText));
        return QString();
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> asked;
};

// The interface sources update.sh hands to lupdate.
QStringList interfaceSources()
{
    QStringList files;
    for (const char *top : { "core", "apps", "plugins", "plugin-sdk" }) {
        QDirIterator it(QStringLiteral(TALV_SOURCE_DIR "/") + QLatin1String(top), { QStringLiteral("*.cpp"), QStringLiteral("*.h") },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.contains(QLatin1String("/tests/")) && !file.contains(QLatin1String("/testing/"))
                && !file.contains(QLatin1String("/fuzz/")))
                files << file;
        }
    }
    return files;
}

} // namespace

class TestSourceTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySourceTextIsInEveryCatalogue();
    void noMacroHidesATranslationMarker();
    void everyTextLookedUpIsInTheCatalogues();

private:
    QTemporaryDir mScratch;
    QStringList mCatalogues;
    QStringList mWarnings;
    // "context | source" of every message lupdate found, from the copy it updated.
    QStringList mMessages;
};

void TestSourceTexts::initTestCase()
{
    // lupdate runs once, over the sources exactly as update.sh runs it, into a copy of the
    // shipped catalogues.
    const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    if (!QFileInfo(lupdate).isExecutable())
        QFAIL(qPrintable(lupdate + QStringLiteral(" is missing (qt6-l10n-tools)")));
    QVERIFY(mScratch.isValid());
    const QDir shipped(QStringLiteral(TALV_SOURCE_DIR "/translations"));
    mCatalogues = shipped.entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
    QVERIFY(mCatalogues.size() >= 12);
    for (const QString &name : std::as_const(mCatalogues))
        QVERIFY(QFile::copy(shipped.filePath(name), QDir(mScratch.path()).filePath(name)));

    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALV_CATALOGUE_DIR"), mScratch.path());
    environment.insert(QStringLiteral("LUPDATE"), lupdate);
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral("bash"), { shipped.filePath(QStringLiteral("update.sh")) });
    QVERIFY(update.waitForFinished(300000));
    const QString said = QString::fromUtf8(update.readAllStandardError()).trimmed();
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, qPrintable(said));
    mWarnings = said.isEmpty() ? QStringList() : said.split(QLatin1Char('\n'));
    QString error;
    mMessages = messagesOf(QDir(mScratch.path()).filePath(QStringLiteral("quorvel_fr.ts")), false, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSourceTexts::everySourceTextIsInEveryCatalogue()
{
    const QStringList &catalogues = mCatalogues;
    const QStringList &warnings = mWarnings;
    QTemporaryDir &scratch = mScratch;
    // Each warning on a line of its own: a long failure message would be cut short.
    for (const QString &line : warnings)
        qWarning().noquote() << "lupdate:" << line;

    QStringList missing;
    for (const QString &name : catalogues) {
        QString error;
        const QStringList unfinished = messagesOf(QDir(scratch.path()).filePath(name), true, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QString &message : unfinished) {
            missing.append(name + QStringLiteral(": ") + message);
            qWarning().noquote() << "not translated:" << name << message;
        }
    }
    // A plug-in's name comes from its manifest at run time: each shipped one is in the list the
    // catalogues are made from.
    const QStringList &interface = mMessages;
    QDirIterator manifests(QStringLiteral(TALV_SOURCE_DIR "/plugins"), { QStringLiteral("plugin.json") }, QDir::Files,
        QDirIterator::Subdirectories);
    int plugins = 0;
    while (manifests.hasNext()) {
        QFile manifest(manifests.next());
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        const QString pluginName = QJsonDocument::fromJson(manifest.readAll()).object().value(QStringLiteral("name")).toString();
        ++plugins;
        if (!interface.contains(QStringLiteral("quorvel::PluginNames | ") + pluginName))
            missing.append(QStringLiteral("plug-in name \"%1\" of %2 is in no catalogue").arg(pluginName, manifest.fileName()));
    }
    QVERIFY(plugins >= 40);
    QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("%1 lupdate warnings").arg(warnings.size())));
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("%1 texts missing from or unfinished in a catalogue (first: %2)")
                       .arg(missing.size())
                       .arg(missing.value(0))));
}

// lupdate does not expand macros: a text marked inside one never reaches a catalogue.
void TestSourceTexts::noMacroHidesATranslationMarker()
{
    static const QRegularExpression marker(
        QStringLiteral("^\\s*#\\s*define\\s+\\w+.*\\b(QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TR_N_NOOP|tr|translate)\\s*\\("));
    QStringList hidden;
    const QStringList files = interfaceSources();
    QVERIFY(files.size() > 200);
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int number = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++number;
            if (marker.match(line).hasMatch())
                hidden << QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(line.trimmed());
        }
    }
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
}

// Texts shown from data (table cells, combo items, roles) are looked up by tr() with a
// variable: each one must be a text lupdate found somewhere. Qt's own contexts are left out.
void TestSourceTexts::everyTextLookedUpIsInTheCatalogues()
{
    QVERIFY(!mMessages.isEmpty());
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    {
        quorvel::MainWindow::setRecoveryPromptOnOpen(false);
        quorvel::MainWindow window;
        auto *document = new quorvel::model::Model();
        quorvel::model::Template tmplate(QStringLiteral("Test"), QStringLiteral("T-1"), QStringLiteral("Test label"),
            QStringLiteral("other"), quorvel::model::Distance::mm(210), quorvel::model::Distance::mm(297),
            quorvel::model::Distance(), QString(), false);
        tmplate.addFrame(quorvel::model::FrameRect(quorvel::model::Distance::mm(50), quorvel::model::Distance::mm(30),
            quorvel::model::Distance(), quorvel::model::Distance(), quorvel::model::Distance(), QStringLiteral("0")));
        document->setTmplate(tmplate);
        window.setModel(document);
        window.show();
        // Each kind of object fills the property panel with its own pages.
        const QList<quorvel::model::ModelObject *> objects { new quorvel::model::ModelBoxObject,
            new quorvel::model::ModelEllipseObject, new quorvel::model::ModelLineObject,
            new quorvel::model::ModelTextObject, new quorvel::model::ModelBarcodeObject,
            new quorvel::model::ModelImageObject };
        for (quorvel::model::ModelObject *object : objects) {
            document->addObject(object);
            document->selectObjects({ object });
            QCoreApplication::processEvents();
        }
        QJsonObject config;
        config.insert(QStringLiteral("workspacePath"), home.path());
        quorvel::HotfolderManagerDialog hotfolders(config, &window);
        hotfolders.show();
        quorvel::PreferencesDialog preferences(&window);
        quorvel::EcommerceConnectorsDialog ecommerce(&window, &window);
        quorvel::MediaInventoryDialog inventory(&window, &window);
        quorvel::RecoveryCopiesDialog recovery(home.path(), &window);
        quorvel::PluginManagerDialog plugins(&window);
        quorvel::AboutDialog about(&window);
        quorvel::ReportBugDialog report(&window);
        quorvel::library::BarcodeAssistantDialog barcodes(&window);
        quorvel::SeparationPreviewDialog separations(document, &window);
        QCoreApplication::processEvents();
    }
    QCoreApplication::removeTranslator(&recorder);

    static const QRegularExpression qtContext(QStringLiteral("^Q[A-Z]\\w* \\| "));
    const QSet<QString> known(mMessages.cbegin(), mMessages.cend());
    QStringList missing;
    for (const QString &asked : std::as_const(recorder.asked)) {
        const QString source = asked.section(QStringLiteral(" | "), 1);
        if (source.isEmpty() || !source.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            continue;
        if (qtContext.match(asked).hasMatch() && !asked.startsWith(QLatin1String("QObject | ")))
            continue;
        if (!known.contains(asked))
            missing << asked;
    }
    missing.sort();
    QVERIFY(recorder.asked.size() > 500);
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("%1 texts looked up that no catalogue holds:\n%2")
                       .arg(missing.size())
                       .arg(missing.join(QLatin1Char('\n')))));
}

int main(int argc, char **argv)
{
    // The designer's windows are built, offscreen, in a home of their own.
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 2;
    qputenv("HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.path() + QStringLiteral("/data")));
    QApplication app(argc, argv);
    TestSourceTexts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_source_texts.moc"
