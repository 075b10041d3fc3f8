#include "production/ProofWorkspace.h"

#include "production/ProductionPrompter.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"

#include "operators/ToolFiles.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel::production {

namespace {

const char *const kWorkspaceFolders[] = {
    "proofs/draft",
    "proofs/sent",
    "proofs/approved",
    "proofs/rejected",
    "proofs/expired",
    "proofs/assets",
    "proofs/portal",
    "logs",
};

QString stringMember(const QJsonObject &record, const char *key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QString draftPath(const QDir &workspace, const QString &proofId)
{
    return QDir(proofsRootPath(workspace))
        .filePath(QStringLiteral("draft/") + proofId + QStringLiteral(".proof.json"));
}

} // namespace

const QList<ProofQueue> &proofQueues()
{
    static const QList<ProofQueue> queues {
        { "draft", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Draft") },
        { "sent", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Sent") },
        { "approved", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Approved") },
        { "rejected", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rejected") },
        { "expired", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Expired") },
    };
    return queues;
}

QString proofQueueLabel(const ProofQueue &queue)
{
    return ProductionTexts::tr(queue.label);
}

QString proofsRootPath(const QDir &workspace)
{
    return workspace.filePath(QStringLiteral("proofs"));
}

bool ensureProofWorkspace(const QDir &workspace)
{
    if (!QDir().mkpath(workspace.absolutePath()))
        return false;
    for (const char *folder : kWorkspaceFolders) {
        if (!QDir().mkpath(workspace.absoluteFilePath(QLatin1String(folder))))
            return false;
    }
    return true;
}

QStringList validateProofJson(const QJsonObject &record)
{
    QStringList messages;
    if (stringMember(record, "format") != QLatin1String("TALV_PROOF_APPROVAL"))
        messages.append(QStringLiteral("format must be TALV_PROOF_APPROVAL"));
    if (stringMember(record, "proofId").trimmed().isEmpty())
        messages.append(QStringLiteral("proofId is required"));
    if (stringMember(record, "customerEmail").trimmed().isEmpty())
        messages.append(QStringLiteral("customerEmail is required"));
    if (stringMember(record, "assetPath").trimmed().isEmpty())
        messages.append(QStringLiteral("assetPath is required"));
    return messages;
}

QString resolveProofAssetPath(const QDir &workspace, const QJsonObject &record)
{
    const QString asset = stringMember(record, "assetPath");
    if (asset.isEmpty())
        return QString();
    return QDir::isRelativePath(asset) ? workspace.filePath(asset) : asset;
}

bool isSafeProofId(const QString &proofId)
{
    return !proofId.trimmed().isEmpty() && operators::isPlainFileName(proofId);
}

void browseProofAsset(QWidget *parent, QLineEdit *assetField)
{
    const QString chosen
        = ProductionPrompter::current().openFileName(parent, ProductionTexts::tr("Select Proof Asset"),
            QDir::homePath(), ProductionTexts::tr("Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)"));
    if (!chosen.isEmpty())
        assetField->setText(chosen);
}

bool createProofDraft(QWidget *parent, const QDir &workspace)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    QDialog form(parent);
    form.setObjectName(QStringLiteral("createProofDialog"));
    form.setWindowTitle(ProductionTexts::tr("Create Proof"));
    auto *layout = new QFormLayout(&form);
    const auto field = [&form](const char *name, const QString &text = QString()) {
        auto *edit = new QLineEdit(text, &form);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    QLineEdit *proofId = field("proofIdEdit",
        QStringLiteral("proof-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    QLineEdit *orderId = field("orderIdEdit");
    QLineEdit *customerName = field("customerNameEdit");
    QLineEdit *customerEmail = field("customerEmailEdit");
    QLineEdit *asset = field("assetEdit");
    auto *comment = new QPlainTextEdit(&form);
    comment->setObjectName(QStringLiteral("operatorCommentEdit"));
    comment->setMaximumHeight(100);

    auto *assetRow = new QWidget(&form);
    auto *assetLayout = new QHBoxLayout(assetRow);
    assetLayout->setContentsMargins(0, 0, 0, 0);
    auto *browse = new QPushButton(ProductionTexts::tr("Browse..."), assetRow);
    browse->setObjectName(QStringLiteral("assetBrowseButton"));
    assetLayout->addWidget(asset, 1);
    assetLayout->addWidget(browse);
    QObject::connect(
        browse, &QPushButton::clicked, &form, [&form, asset] { browseProofAsset(&form, asset); });

    layout->addRow(ProductionTexts::tr("Proof ID"), proofId);
    layout->addRow(ProductionTexts::tr("Order ID"), orderId);
    layout->addRow(ProductionTexts::tr("Customer name"), customerName);
    layout->addRow(ProductionTexts::tr("Customer email"), customerEmail);
    layout->addRow(ProductionTexts::tr("Asset PDF/PNG"), assetRow);
    layout->addRow(ProductionTexts::tr("Operator comment"), comment);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &form);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
    layout->addRow(buttons);

    if (prompter.runDialog(&form) != QDialog::Accepted)
        return false;

    ensureProofWorkspace(workspace);
    const QString source = asset->text().trimmed();
    QString assetPath = source;
    if (!source.isEmpty() && QFileInfo::exists(source)) {
        const QString target
            = QDir(proofsRootPath(workspace))
                  .absoluteFilePath(QStringLiteral("assets/") + QFileInfo(source).fileName());
        // An asset of that name already in the store is kept; the record points to it.
        if (QFileInfo(target).absoluteFilePath() != QFileInfo(source).absoluteFilePath())
            QFile::copy(source, target);
        assetPath = workspace.relativeFilePath(target);
    }

    QJsonObject record;
    record.insert(QStringLiteral("format"), QStringLiteral("TALV_PROOF_APPROVAL"));
    record.insert(QStringLiteral("proofId"), proofId->text().trimmed());
    record.insert(QStringLiteral("orderId"), orderId->text().trimmed());
    record.insert(QStringLiteral("customerName"), customerName->text().trimmed());
    record.insert(QStringLiteral("customerEmail"), customerEmail->text().trimmed());
    record.insert(QStringLiteral("assetPath"), assetPath);
    record.insert(QStringLiteral("status"), QStringLiteral("draft"));
    record.insert(QStringLiteral("operatorComment"), comment->toPlainText().trimmed());
    record.insert(QStringLiteral("createdAt"), isoUtcNow());

    const QStringList problems = validateProofJson(record);
    if (!problems.isEmpty()) {
        prompter.message(parent, QMessageBox::Warning, ProductionTexts::tr("Create Proof"),
            ProductionTexts::tr("Proof has validation errors:\n%1").arg(problems.join(QLatin1Char('\n'))));
        return false;
    }
    const QString id = record.value(QStringLiteral("proofId")).toString();
    // The id names the record's file; one that would reach outside the draft folder is refused.
    if (!isSafeProofId(id) || !operators::writeIndentedJsonFile(draftPath(workspace, id), record))
        prompter.message(parent, QMessageBox::Critical, ProductionTexts::tr("Create Proof"),
            ProductionTexts::tr("Could not write proof."));
    return true;
}

bool importProofJson(QWidget *parent, const QDir &workspace)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString chosen = prompter.openFileName(parent, ProductionTexts::tr("Import Proof JSON"),
        QDir::homePath(), ProductionTexts::tr("JSON files (*.json *.proof.json);;All files (*)"));
    if (chosen.isEmpty())
        return false;
    ensureProofWorkspace(workspace);
    const QJsonObject record = operators::loadJsonObjectFromFile(chosen);
    const QStringList problems = validateProofJson(record);
    if (!problems.isEmpty())
        prompter.message(parent, QMessageBox::Warning, ProductionTexts::tr("Import Proof JSON"),
            ProductionTexts::tr("Proof has validation errors:\n%1").arg(problems.join(QLatin1Char('\n'))));

    const QJsonValue idValue = record.value(QStringLiteral("proofId"));
    const QString id = idValue.isString()
        ? idValue.toString()
        : QFileInfo(chosen).completeBaseName().remove(QStringLiteral(".proof"));
    if (!isSafeProofId(id) || !operators::writeIndentedJsonFile(draftPath(workspace, id), record))
        prompter.message(parent, QMessageBox::Critical, ProductionTexts::tr("Import Proof JSON"),
            ProductionTexts::tr("Could not import proof."));
    return true;
}

bool moveProofToStatus(QWidget *parent, const QDir &workspace, const ProofListEntry *entry,
    const QString &targetFolder, const QString &status)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString title = ProductionTexts::tr("Proof Approval");
    if (!entry) {
        prompter.message(
            parent, QMessageBox::Information, title, ProductionTexts::tr("Select a proof first."));
        return false;
    }
    ensureProofWorkspace(workspace);
    QJsonObject record = entry->record;
    record.insert(QStringLiteral("status"), status);
    record.insert(QStringLiteral("statusUpdatedAt"), isoUtcNow());

    const QString source = QFileInfo(entry->filePath).absoluteFilePath();
    const QString target
        = QDir(proofsRootPath(workspace))
              .absoluteFilePath(targetFolder + QLatin1Char('/') + QFileInfo(source).fileName());
    const bool inPlace = QFileInfo(target).absoluteFilePath() == source;
    if (QFileInfo::exists(target) && !inPlace) {
        prompter.message(
            parent, QMessageBox::Warning, title, ProductionTexts::tr("Target file already exists."));
        return false;
    }
    if (!operators::writeIndentedJsonFile(target, record)) {
        prompter.message(
            parent, QMessageBox::Critical, title, ProductionTexts::tr("Could not update proof."));
        return false;
    }
    // Written before the old file goes, so an interruption leaves the record twice, never lost.
    if (!inPlace)
        QFile::remove(source);
    return true;
}

} // namespace quorvel::production
