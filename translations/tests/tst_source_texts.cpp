// Every text of the sources reaches the translators: lupdate, run over the sources exactly as
// update.sh runs it but into a copy of the shipped catalogues, finds no text that a catalogue
// lacks or leaves unfinished, and has nothing to warn about (a text whose context lupdate
// cannot tell would be looked up where no translation is).

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestSourceTexts : public QObject
{
    Q_OBJECT

private slots:
    void everySourceTextIsInEveryCatalogue();
};

void TestSourceTexts::everySourceTextIsInEveryCatalogue()
{
    const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    if (!QFileInfo(lupdate).isExecutable())
        QFAIL(qPrintable(lupdate + QStringLiteral(" is missing (qt6-l10n-tools)")));
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir shipped(QStringLiteral(TALV_SOURCE_DIR "/translations"));
    const QStringList catalogues = shipped.entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
    QVERIFY(catalogues.size() >= 12);
    for (const QString &name : catalogues)
        QVERIFY(QFile::copy(shipped.filePath(name), QDir(scratch.path()).filePath(name)));

    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALV_CATALOGUE_DIR"), scratch.path());
    environment.insert(QStringLiteral("LUPDATE"), lupdate);
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral("bash"), { shipped.filePath(QStringLiteral("update.sh")) });
    QVERIFY(update.waitForFinished(300000));
    const QString said = QString::fromUtf8(update.readAllStandardError()).trimmed();
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, qPrintable(said));
    // Each warning on a line of its own: a long failure message would be cut short.
    const QStringList warnings = said.isEmpty() ? QStringList() : said.split(QLatin1Char('\n'));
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
    QString error;
    const QStringList interface = messagesOf(QDir(scratch.path()).filePath(QStringLiteral("quorvel_fr.ts")), false, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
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

QTEST_GUILESS_MAIN(TestSourceTexts)
#include "tst_source_texts.moc"
