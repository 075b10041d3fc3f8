/*
 * Feeds fixed texts and option maps to the lpprint functions and compares what they return,
 * without running lp or lpstat. The first half covers the parsers for the default destination, the
 * queue lists and the request id; the second covers how options become "-o" arguments and when
 * they are refused. Functions ending in _data supply the rows for the test of the same name. The
 * last test asks the CUPS plug-in itself for its arguments, to see which options it picks and in
 * what order.
 */
#include "CupsPrintBackendPlugin.h"
#include "LpPrintSystem.h"

#include <QtTest>

using talv::plugins::PrintBackendDestination;

namespace {

// Destinations written as "name|description|deviceUri|default" for short comparisons; an
// absent device URI is "-". The display name is always the name.
QStringList brief(const QList<PrintBackendDestination> &destinations)
{
    // The order is kept, so the comparisons also check the sorting.
    QStringList list;
    for (const PrintBackendDestination &d : destinations) {
        // A missing key gives an invalid QVariant, which tells an absent URI ("-") from an empty
        // one.
        const QVariant uri = d.properties.value(QStringLiteral("deviceUri"));
        // The four texts are filled in by one arg call, so a "%1" inside a description would not
        // be replaced. The display name adds a part just when it differs, which makes the
        // comparison fail without lengthening the expected strings.
        list.append(QStringLiteral("%1|%2|%3|%4")
                        .arg(d.name, d.description, uri.isValid() ? uri.toString() : QStringLiteral("-"),
                            d.isDefault ? QStringLiteral("default") : QString())
            + (d.displayName == d.name ? QString() : QStringLiteral("|display name differs")));
    }
    return list;
}

} // namespace

// The reading of lpstat and lp output and the building of lp options, shared by the print backends.
class LpPrintSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultDestination_data();
    void defaultDestination();
    void destinations();
    void statusLines();
    void requestIds_data();
    void requestIds();
    void optionRule_data();
    void optionRule();
    void optionOrder();
    void untrimmedOptions();
    void cupsOptions();
};

void LpPrintSystemTest::defaultDestination_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("name");
    // The line end is not part of the name.
    QTest::newRow("named") << "system default destination: Office\n"
                           << "Office";
    // The blank after the colon may be missing.
    QTest::newRow("no blank") << "system default destination:Label_2"
                              << "Label_2";
    // Holds the same words but no colon and name, so it must not be taken for a default.
    QTest::newRow("none") << "no system default destination\n"
                          << "";
    // The phrase is matched by case here, while the request id phrase below is not.
    QTest::newRow("other case") << "System Default Destination: Office"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void LpPrintSystemTest::defaultDestination()
{
    QFETCH(QString, output);
    QFETCH(QString, name);
    QCOMPARE(lpprint::parseDefaultDestination(output), name);
}

void LpPrintSystemTest::destinations()
{
    // Zebra has two device lines and the later one, port 9101, wins. The URI starts after the
    // first colon, so its own colons stay. only-device has no status line and is still listed,
    // with an empty description. The indented lines, the bare "printer" and the device line
    // without a colon add nothing. Office loses its leading blanks but keeps those inside its
    // description.
    const QString output = QStringLiteral("printer label is idle.  enabled since Mon 01 Jan 2024\n"
                                          "\tForm mounted:\n"
                                          "device for label: file:/dev/null\n"
                                          "printer Zebra disabled since Mon 01 Jan 2024 -\n"
                                          "\treason unknown\n"
                                          "device for only-device: ipp://10.0.0.7:631/ipp/print\n"
                                          "printer\n"
                                          "device for no colon here\n"
                                          "device for Zebra: socket://zebra.local:9100\n"
                                          "device for Zebra: socket://zebra.local:9101\n"
                                          "  printer   Office   is idle.\n"
                                          "\n");
    // Sorted by character code: upper case before lower case.
    QCOMPARE(brief(lpprint::parseDestinations(output, QStringLiteral("Zebra"))),
        (QStringList { "Office|printer   Office   is idle.|-|",
            "Zebra|printer Zebra disabled since Mon 01 Jan 2024 -|socket://zebra.local:9101|default",
            "label|printer label is idle.  enabled since Mon 01 Jan 2024|file:/dev/null|",
            "only-device||ipp://10.0.0.7:631/ipp/print|" }));
    // The default is matched exactly.
    for (const PrintBackendDestination &d : lpprint::parseDestinations(output, QStringLiteral("zebra")))
        QVERIFY(!d.isDefault);
    // No output gives no destinations, and an empty default name does not create one.
    QVERIFY(lpprint::parseDestinations(QString(), QString()).isEmpty());
}

void LpPrintSystemTest::statusLines()
{
    // Zebra has two status lines and must come out twice, where parseDestinations would give one
    // entry per name. The device line is passed over.
    const QString output = QStringLiteral("printer Zebra is idle.\n"
                                          "device for Zebra: socket://zebra.local:9100\n"
                                          "printer label is idle.\n"
                                          "printer Zebra now printing Zebra-3.\n");
    // In the order printed, not merged, never with properties.
    QCOMPARE(brief(lpprint::parseStatusLines(output, QStringLiteral("label"))),
        (QStringList { "Zebra|printer Zebra is idle.|-|", "label|printer label is idle.|-|default",
            "Zebra|printer Zebra now printing Zebra-3.|-|" }));
}

void LpPrintSystemTest::requestIds_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("id");
    // The id stops at the first blank, so the file count is left out.
    QTest::newRow("cups") << "request id is Office-42 (1 file(s))"
                          << "Office-42";
    // A hyphen may stand between "request" and "id".
    QTest::newRow("hyphen") << "request-id is Q-7"
                            << "Q-7";
    QTest::newRow("capitals") << "Request ID is Label-9 (2 files)"
                              << "Label-9";
    // The word "id" may be missing, and a bare number without a queue name is accepted.
    QTest::newRow("short") << "request is 12"
                           << "12";
    // Without the phrase the result is empty, not the text itself.
    QTest::newRow("none") << "queued"
                          << "";
}

void LpPrintSystemTest::requestIds()
{
    QFETCH(QString, output);
    QFETCH(QString, id);
    QCOMPARE(lpprint::parseRequestId(output), id);
}

void LpPrintSystemTest::optionRule_data()
{
    // An option can end in three ways: passed on, left out without a word, or refused with a
    // message. In the last two, arguments is empty, and refusal tells them apart.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal"); // empty: the option is not refused
    // Blanks around the value are trimmed before the need for quotes is judged, so this one goes
    // out unquoted.
    QTest::newRow("text") << "media" << QVariant(" Custom.62x100mm ")
                          << QStringList { "-o", "media=Custom.62x100mm" } << QString();
    // A blank ahead of the name is neither trimmed nor refused, unlike the one inside a name
    // further down.
    QTest::newRow("key kept as given")
        << " Quality" << QVariant("high") << QStringList { "-o", " Quality=high" } << QString();
    QTest::newRow("bool") << "Collate" << QVariant(true) << QStringList { "-o", "Collate=true" } << QString();
    QTest::newRow("number") << "copies-like" << QVariant(3) << QStringList { "-o", "copies-like=3" }
                            << QString();
    // Nothing is left after trimming, so the option is dropped and not sent as "media=". An absent
    // value is treated the same way.
    QTest::newRow("blank value") << "media" << QVariant("   ") << QStringList() << QString();
    QTest::newRow("absent value") << "media" << QVariant() << QStringList() << QString();
    // A name made of blanks alone is dropped silently; it does not count as a refused name.
    QTest::newRow("blank key") << "  " << QVariant("x") << QStringList() << QString();
    // Line breaks at either end are trimmed off like blanks.
    QTest::newRow("trimmed line break")
        << "media" << QVariant("A4\n") << QStringList { "-o", "media=A4" } << QString();
    // lp would split these into further options: values are quoted, such names refused.
    QTest::newRow("value with blanks")
        << "media" << QVariant("A4 job-hold-until=indefinite")
        << QStringList { "-o", "media=\"A4 job-hold-until=indefinite\"" } << QString();
    // Inside the quotes a backslash goes before each quote and each backslash: "hi" becomes \"hi\"
    // and \o/ becomes \\o/. The raw strings show the characters exactly as they are passed.
    QTest::newRow("value with quotes") << "note" << QVariant(R"(say "hi" \o/)")
                                       << QStringList { "-o", R"(note="say \"hi\" \\o/")" } << QString();
    // Braces call for quotes even though the value holds no blank.
    QTest::newRow("collection-like value")
        << "media-col" << QVariant("{media-size=x}") << QStringList { "-o", "media-col=\"{media-size=x}\"" }
        << QString();
    const QString name = QStringLiteral(
        "lp option '%1' is refused: its name may hold no blank, '=', quote, backslash or control character.");
    QTest::newRow("name with blank") << "media job-hold-until" << QVariant("indefinite") << QStringList()
                                     << name.arg("media job-hold-until");
    // Joined with its value this would read "job-hold-until=indefinite media=A4", which is two
    // options. Quoting protects values but not names, hence the refusal.
    QTest::newRow("name with equals") << "job-hold-until=indefinite media" << QVariant("A4") << QStringList()
                                      << name.arg("job-hold-until=indefinite media");
    QTest::newRow("name with a control character")
        << "media\x07" << QVariant("A4") << QStringList() << name.arg("media\x07");
    const QString value = QStringLiteral("lp option '%1' is refused: its value holds a control character.");
    // The break is in the middle, where trimming does not reach it.
    QTest::newRow("value with a line break")
        << "media" << QVariant("A4\njob-hold-until=indefinite") << QStringList() << value.arg("media");
    // A tab counts as a control character and is refused, where a plain blank would just be
    // quoted.
    QTest::newRow("value with a tab") << "media" << QVariant("A4\tx") << QStringList() << value.arg("media");
    // U+2028 is no control character in Unicode's own classes, yet it breaks a line and is refused
    // with the same message.
    QTest::newRow("value with a line separator")
        << "media" << QVariant(QStringLiteral("A4") + QChar(0x2028) + "x") << QStringList()
        << value.arg("media");
}

void LpPrintSystemTest::optionRule()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    QStringList built;
    QString refused;
    // Both results are checked for each row: a refused option must add no argument, and an
    // accepted or dropped one must leave the message empty.
    lpprint::appendOption(built, key, value, &refused);
    QCOMPARE(built, arguments);
    QCOMPARE(refused, refusal);

    // The first refusal is kept; later options are still looked at but change nothing.
    QString first = QStringLiteral("earlier");
    lpprint::appendOption(built, key, value, &first);
    QCOMPARE(first, QStringLiteral("earlier"));
}

void LpPrintSystemTest::optionOrder()
{
    // QVariantMap sorts by key, so the order written here is lost. The order of the arguments has
    // to come from the key list and the map list passed below.
    const QVariantMap options { { "sides", "two-sided-long-edge" }, { "media", "Custom.62x100mm" },
        { "fit-to-page", "yes" },
        { "lpOptions", QVariantMap { { "PageSize", "w176h283" }, { "Collate", true }, { "media", "A4" } } },
        { "extraMap", QVariantMap { { "b", "2" }, { "a", "1" } } } };
    // First the listed keys in their given order, with the absent "orientation-requested" skipped,
    // then "fit-to-page" as a bare word, then the maps one after the other. Inside a map the keys
    // go by character code: Collate, PageSize, media. The second media is kept and comes after the
    // first.
    QCOMPARE(lpprint::optionArguments(
                 options, { "media", "sides", "orientation-requested" }, { "lpOptions", "extraMap" }),
        (QStringList { "-o", "media=Custom.62x100mm", "-o", "sides=two-sided-long-edge", "-o", "fit-to-page",
            "-o", "Collate=true", "-o", "PageSize=w176h283", "-o", "media=A4", "-o", "a=1", "-o", "b=2" }));

    // "fit-to-page" is read as a boolean; a map option that is no map gives nothing.
    for (const QVariant &off : { QVariant("false"), QVariant("0"), QVariant(false), QVariant() }) {
        // Qt reads the texts "false" and "0" as false, and an invalid value too. The "lpOptions"
        // given here is plain text, so its "media=A4" must not get through either.
        QCOMPARE(lpprint::optionArguments(
                     { { "fit-to-page", off }, { "lpOptions", "media=A4" } }, {}, { "lpOptions" }),
            QStringList());
    }
}

void LpPrintSystemTest::untrimmedOptions()
{
    // Unlike appendOption, this way of building keeps an empty value as "Quality=" and the blanks
    // in " a ", which then need quotes. A name made of blanks is still dropped. Quality comes
    // first because upper case sorts before lower case.
    const QVariantMap map { { "media", "Custom.62x100mm" }, { "Quality", "" }, { " ", "x" },
        { "pad", " a " } };
    QString refused;
    QCOMPARE(lpprint::untrimmedOptionMap(map, &refused),
        (QStringList { "-o", "Quality=", "-o", "media=Custom.62x100mm", "-o", "pad=\" a \"" }));
    QVERIFY(refused.isEmpty());
    // Plain text is no map, so it gives no arguments.
    QVERIFY(lpprint::untrimmedOptionMap(QVariant("media=A4"), &refused).isEmpty());

    // Untrimmed, a line break at the end is still in the value.
    QVERIFY(
        lpprint::untrimmedOptionMap(QVariantMap { { "media", "A4\n" }, { "a b", "1" } }, &refused).isEmpty());
    // Both options are refused, and "a b" sorts before "media", so its message comes first and is
    // the one kept. One refusal empties the whole result, so no half-built list is returned.
    QCOMPARE(refused,
        QStringLiteral("lp option 'a b' is refused: its name may hold no blank, '=', quote, "
                       "backslash or control character."));
}

void LpPrintSystemTest::cupsOptions()
{
    // Made directly and never initialized: building the arguments needs neither the host nor a
    // logger.
    CupsPrintBackendPlugin cups;
    talv::plugins::PrintJob job;
    // "print-quality" and "epsonOptions" are there to be left out: this backend does not pass them
    // on, and they must not show up below. The number 4 and the two true values check that values
    // other than text are turned into arguments as well.
    job.options = QVariantMap { { "media", "Custom.62x100mm" },
        { "lpOptions",
            QVariantMap { { "PageSize", "w176h283" }, { "Collate", true }, { "sides", "one-sided" } } },
        { "sides", "two-sided-long-edge" }, { "print-color-mode", "color" }, { "orientation-requested", 4 },
        { "fit-to-page", true }, { "print-quality", "5" }, { "epsonOptions", QVariantMap { { "x", "y" } } } };
    // The fixed keys in their order, "fit-to-page", then the map; a key given twice goes twice.
    QCOMPARE(cups.lpOptionsFromJob(job),
        (QStringList { "-o", "media=Custom.62x100mm", "-o", "sides=two-sided-long-edge", "-o",
            "orientation-requested=4", "-o", "print-color-mode=color", "-o", "fit-to-page", "-o",
            "Collate=true", "-o", "PageSize=w176h283", "-o", "sides=one-sided" }));
}

QTEST_GUILESS_MAIN(LpPrintSystemTest)
#include "tst_lp_print_system.moc"
