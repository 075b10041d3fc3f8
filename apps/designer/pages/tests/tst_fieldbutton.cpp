/*
 * Checks the button that offers merge keys and document variables in a menu and emits the chosen
 * name. Each test hands a merge source and a set of variables to setKeys, then inspects the button
 * and its menu, mostly through menuLines, which turns the menu into strings so that order, data
 * and enabled state are compared together. The CSV sources live in a temporary directory that the
 * test keeps alive while the merge may still read from it.
 */
#include "PagesTest.h"

#include "pages/FieldButton.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Variables.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using quorvel::FieldButton;
using quorvel::model::Variable;

namespace {

// The menu as lines: "[Section]" for a heading, "text|data|enabled" for an entry.
QStringList menuLines(const FieldButton &button)
{
    QStringList lines;
    for (QAction *action : button.menu()->actions()) {
        // A QMenu section is a separator action with a text, so it has to be told apart first;
        // otherwise a heading would show up as an entry.
        if (action->isSeparator())
            lines << QStringLiteral("[%1]").arg(action->text());
        else
            lines << QStringLiteral("%1|%2|%3")
                         .arg(action->text(), action->data().toString(),
                             action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    return lines;
}

std::unique_ptr<quorvel::merge::Merge> csvSource(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    // Closing flushes the buffered bytes, so a reader that opens the path afterwards finds the
    // whole content.
    file.close();
    std::unique_ptr<quorvel::merge::Merge> merge(
        quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys")));
    merge->setSource(path);
    return merge;
}

Variable stringVariable(const QString &name)
{
    return Variable(Variable::String, name, QString(), Variable::Never, QStringLiteral("0"));
}

} // namespace

class TestFieldButton : public QObject
{
    Q_OBJECT

private slots:
    void emptyMenuIsDisabled();
    void listsKeysThenVariables();
    void emitsBareKey();
    void rebuildFollowsSource();
};

void TestFieldButton::emptyMenuIsDisabled()
{
    FieldButton button;
    QVERIFY(!button.isEnabled());
    // This source has no keys. Both sections then hold a disabled "None" entry with empty data,
    // which reads as None||off.
    std::unique_ptr<quorvel::merge::Merge> none(quorvel::merge::Factory::createMerge(QStringLiteral("None")));
    quorvel::model::Variables variables;
    button.setKeys(none.get(), variables);
    QCOMPARE(menuLines(button),
        (QStringList { QStringLiteral("[Merge fields]"), QStringLiteral("None||off"),
            QStringLiteral("[Variables]"), QStringLiteral("None||off") }));
    QVERIFY(!button.isEnabled());

    // A variable alone enables it.
    variables.addVariable(stringVariable(QStringLiteral("lot")));
    button.setKeys(none.get(), variables);
    QVERIFY(button.isEnabled());
}

void TestFieldButton::listsKeysThenVariables()
{
    QTemporaryDir dir;
    auto merge = csvSource(dir, "sku,Name,price\nA1,Bolt,2\n");
    quorvel::model::Variables variables;
    // The menu lists variables in code-point order, not in the order added: Z (0x5A) sorts before
    // a (0x61), so Zeta precedes alpha. Merge keys keep the order of the file, and price stays in
    // both sections.
    for (const char *name : { "price", "Zeta", "alpha" })
        variables.addVariable(stringVariable(QString::fromLatin1(name)));

    FieldButton button;
    button.setKeys(merge.get(), variables);
    QCOMPARE(menuLines(button),
        (QStringList { QStringLiteral("[Merge fields]"), QStringLiteral("${sku}|sku|on"),
            QStringLiteral("${Name}|Name|on"), QStringLiteral("${price}|price|on"),
            QStringLiteral("[Variables]"), QStringLiteral("${Zeta}|Zeta|on"),
            QStringLiteral("${alpha}|alpha|on"), QStringLiteral("${price}|price|on") }));
    QVERIFY(button.isEnabled());
}

void TestFieldButton::emitsBareKey()
{
    QTemporaryDir dir;
    auto merge = csvSource(dir, "Name\nBolt\n");
    quorvel::model::Variables variables;
    FieldButton button;
    button.setKeys(merge.get(), variables);
    QSignalSpy spy(&button, &FieldButton::keySelected);
    for (QAction *action : button.menu()->actions()) {
        // Matching the shown text singles out one entry; the signal must carry the name alone,
        // without the ${ } around it.
        if (action->text() == QLatin1String("${Name}"))
            action->trigger();
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Name"));
}

void TestFieldButton::rebuildFollowsSource()
{
    QTemporaryDir dir;
    auto merge = csvSource(dir, "a,c\n1,2\n");
    quorvel::model::Variables variables;
    FieldButton button;
    button.setKeys(merge.get(), variables);

    QFile file(dir.filePath(QStringLiteral("records.csv")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("a,b,c\n1,2,3\n");
    file.close();
    // The merge reads the rewritten file before setKeys asks it for keys; b then appears between a
    // and c.
    merge->reloadSource();
    button.setKeys(merge.get(), variables);
    QCOMPARE(menuLines(button).mid(1, 3),
        (QStringList {
            QStringLiteral("${a}|a|on"), QStringLiteral("${b}|b|on"), QStringLiteral("${c}|c|on") }));
    // Two headings, three keys and the disabled None of the empty variables section make six.
    QCOMPARE(menuLines(button).size(), 6); // no leftovers from the first menu
}

PAGES_TEST_MAIN(TestFieldButton)
#include "tst_fieldbutton.moc"
