// The XML and gzip layer under the label project reader and writer: blank text that the DOM
// would drop, byte-stable serialisation, and bounded gzip inflation.
#include "format/XmlLabelIo_p.h"

#include <QProcess>
#include <QTest>
#include <QThread>

using quorvel::model::XmlLabelIo;

namespace {

// Lists the direct children in order, one string per node, so that a test can compare the
// structure as a plain list. Elements appear by name only and their content is not followed. CDATA
// must be tested before text, because isText() is true for a CDATA section as well.
QStringList childSummary(const QDomElement &element)
{
    QStringList out;
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isCDATASection())
            out << QStringLiteral("cdata[%1]").arg(n.nodeValue());
        else if (n.isText())
            out << QStringLiteral("text[%1]").arg(n.nodeValue());
        else if (n.isComment())
            out << QStringLiteral("comment");
        else
            out << n.nodeName();
    }
    return out;
}

// Compresses with the system's gzip, so the inflater is checked against an independent writer.
// With -n the header carries no file name or time. If the tool cannot be started the result is
// empty, which the check of the first two bytes in inflatesSystemGzip() catches.
QByteArray gzipWithSystemTool(const QByteArray &data)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), { QStringLiteral("-c"), QStringLiteral("-n") });
    gzip.write(data);
    // Tells gzip that its input has ended. Without this it would go on waiting for more and
    // waitForFinished() would run into its time limit.
    gzip.closeWriteChannel();
    gzip.waitForFinished();
    return gzip.readAllStandardOutput();
}

} // namespace

// Works on byte arrays and DOM documents alone, with no label model involved. parseDocument()
// restores blank text in the elements named to it, and serializeDocument() writes bytes that must
// read back to the same values. detachFilePayloads() takes large contents out of the XML before
// parsing, and filePayload() later finds the payload that belongs to an element, so the two have
// to be used with the same payload list. inflateGzip() is tested for whole, damaged, cut and too
// large input.
class TestXmlIo : public QObject
{
    Q_OBJECT

private slots:
    // Blanks are kept where they stand among the other children and in their exact number, so one
    // space and two spaces give different results. Text next to a comment or a CDATA section stays
    // a separate node, and the CDATA section keeps its type.
    void blankTextIsKeptWhereAsked_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("expected"); // children of the first <e>

        QTest::newRow("spaces only") << QByteArray("<r>\n  <e>   </e>\n</r>") << QStringList { "text[   ]" };
        QTest::newRow("tab") << QByteArray("<r><e>\t</e></r>") << QStringList { "text[\t]" };
        QTest::newRow("no-break space")
            << QByteArray("<r><e>\xc2\xa0</e></r>") << QStringList { "text[\u00a0]" };
        QTest::newRow("character reference")
            << QByteArray("<r><e>&#x20;</e></r>") << QStringList { "text[ ]" };
        QTest::newRow("empty stays empty") << QByteArray("<r><e/></r>") << QStringList {};
        QTest::newRow("text is untouched")
            << QByteArray("<r><e> a &amp; b </e></r>") << QStringList { "text[ a & b ]" };
        QTest::newRow("between elements") << QByteArray("<r><e>A<NL/> <F n=\"x\"/>  <F n=\"y\"/></e></r>")
                                          << QStringList { "text[A]", "NL", "text[ ]", "F", "text[  ]", "F" };
        QTest::newRow("around comment and cdata")
            << QByteArray("<r><e> <!-- c --> <![CDATA[ ]]>x</e></r>")
            << QStringList { "text[ ]", "comment", "text[ ]", "cdata[ ]", "text[x]" };
        QTest::newRow("after a comment")
            << QByteArray("<r><e>a<!-- c -->  </e></r>") << QStringList { "text[a]", "comment", "text[  ]" };
        QTest::newRow("after cdata") << QByteArray("<r><e><![CDATA[a]]> </e></r>")
                                     << QStringList { "cdata[a]", "text[ ]" };
        // Only the blank directly inside the outer <e> is listed. The content of <i> is not
        // followed by childSummary(); nestedKeptElementsGetTheirOwnBlanks() looks at it.
        QTest::newRow("nested kept element")
            << QByteArray("<r><e><i> <e> </e></i> </e></r>") << QStringList { "i", "text[ ]" };
    }

    void blankTextIsKeptWhereAsked()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, expected);
        QDomDocument doc;
        QString message;
        int line = 0, column = 0;
        // The third argument names the elements whose blank text is to be kept, here just <e>.
        QVERIFY(XmlLabelIo::parseDocument(xml, doc, { QStringLiteral("e") }, &message, &line, &column));
        const QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("e"));
        QCOMPARE(childSummary(e), expected);
        // Elsewhere blanks stay dropped, as the readers' children walks expect.
        for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
            QVERIFY(!n.isText());
    }

    // Keeping blanks depends on the direct parent, not on an ancestor. The <i> inside a kept <e>
    // still loses its blank, while the <e> inside that <i> keeps its two spaces. The three null
    // pointers show that a caller may leave out the error details.
    void nestedKeptElementsGetTheirOwnBlanks()
    {
        QDomDocument doc;
        QVERIFY(XmlLabelIo::parseDocument(
            "<r><e><i> <e>  </e></i> </e></r>", doc, { QStringLiteral("e") }, nullptr, nullptr, nullptr));
        // Steps down from <r> through <e> and <i> to the inner <e>.
        const QDomElement inner
            = doc.documentElement().firstChildElement().firstChildElement().firstChildElement();
        QCOMPARE(childSummary(inner), QStringList { "text[  ]" });
        // The blank in <i> is not asked for.
        QCOMPARE(childSummary(inner.parentNode().toElement()), QStringList { "e" });
    }

    void parseErrorsAreQDomErrors()
    {
        QDomDocument doc;
        QString message;
        int line = 0, column = 0;
        QVERIFY(!XmlLabelIo::parseDocument(
            "<r>\n<e></r>", doc, { QStringLiteral("e") }, &message, &line, &column));
        QCOMPARE(line, 2);
        QVERIFY(!message.isEmpty());
        QVERIFY(doc.isNull());
    }

    // QDom gives no dependable order of attributes, so the writer has to impose one for equal
    // documents to give equal bytes. Listed names come first in the listed order, here x, y, w,
    // and the rest follow alphabetically, here alpha, zeta. An element that holds text stays on
    // one line, because indentation inside it would change the text.
    void serialisationIsStableAndOrdered()
    {
        QDomDocument doc;
        doc.appendChild(
            doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
        QDomElement root = doc.createElement(QStringLiteral("Root"));
        doc.appendChild(root);
        QDomElement item = doc.createElement(QStringLiteral("Item"));
        root.appendChild(item);
        // Set in an order that is neither the expected one nor the alphabetical one, so a writer
        // that merely kept the insertion order would fail.
        for (const char *name : { "zeta", "y", "x", "alpha", "w" })
            item.setAttribute(QString::fromLatin1(name), QStringLiteral("1"));
        QDomElement p = doc.createElement(QStringLiteral("p"));
        p.appendChild(doc.createTextNode(QStringLiteral("  two  ")));
        root.appendChild(p);
        root.appendChild(doc.createElement(QStringLiteral("empty")));

        const XmlLabelIo::AttributeOrder order { { QStringLiteral("Item"), { "x", "y", "w" } } };
        const QByteArray expected = "<?xml version=\"1.0\"?>\n"
                                    "<Root>\n"
                                    "  <Item x=\"1\" y=\"1\" w=\"1\" alpha=\"1\" zeta=\"1\"/>\n"
                                    "  <p>  two  </p>\n"
                                    "  <empty/>\n"
                                    "</Root>\n";
        QCOMPARE(XmlLabelIo::serializeDocument(doc, order), expected);
    }

    // Values that plain writing would damage. A raw line break or tab in an attribute is read back
    // as a space, a raw carriage return in text as a line feed, and "]]>" would end a CDATA
    // section early.
    void serialisedValuesReadBackExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("markup") << QStringLiteral("a<b>&c\"d'e");
        QTest::newRow("line ends and tabs") << QStringLiteral("one\ntwo\r\nthree\rfour\tfive");
        QTest::newRow("edge blanks") << QStringLiteral("  lead and trail  ");
        QTest::newRow("non-ASCII") << QStringLiteral("Größe \u00a0 € 漢字 \U0001F600");
        QTest::newRow("cdata end") << QStringLiteral("x]]>y");
    }

    // Puts the same value into an attribute, a text node and a CDATA section, since each needs its
    // own way of writing, and compares all three after reading back.
    void serialisedValuesReadBackExactly()
    {
        QFETCH(QString, value);
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("r"));
        doc.appendChild(root);
        root.setAttribute(QStringLiteral("a"), value);
        QDomElement text = doc.createElement(QStringLiteral("t"));
        text.appendChild(doc.createTextNode(value));
        root.appendChild(text);
        QDomElement cdata = doc.createElement(QStringLiteral("c"));
        cdata.appendChild(doc.createCDATASection(value));
        root.appendChild(cdata);

        // Stays empty when XML can hold each character; charactersXmlCannotHoldAreReported() shows
        // the other case.
        QString invalid;
        const QByteArray bytes = XmlLabelIo::serializeDocument(doc, {}, &invalid);
        QVERIFY(invalid.isEmpty());
        QDomDocument back;
        QVERIFY(XmlLabelIo::parseDocument(bytes, back, { QStringLiteral("t") }, nullptr, nullptr, nullptr));
        const QDomElement r = back.documentElement();
        QCOMPARE(r.attribute(QStringLiteral("a")), value);
        QCOMPARE(r.firstChildElement(QStringLiteral("t")).text(), value);
        // CDATA line ends are normalised by every XML reader; compare without them.
        QString expectedCdata = value;
        // The pair must be replaced before the single character. The other way round, "\r\n" would
        // first become "\n\n" and count as two line ends.
        expectedCdata.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(r.firstChildElement(QStringLiteral("c")).text(), expectedCdata);
    }

    // XML 1.0 has no way to write U+001D, not even as a character reference, though barcode data
    // can contain it. The writer names the character and its place as element:attribute, so that
    // the caller can tell the user which value is affected.
    void charactersXmlCannotHoldAreReported()
    {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("Object-barcode"));
        doc.appendChild(root);
        root.setAttribute(QStringLiteral("data"), QStringLiteral("(01)123\x1d(21)9"));
        QString invalid;
        XmlLabelIo::serializeDocument(doc, {}, &invalid);
        QCOMPARE(invalid, QStringLiteral("U+001D in Object-barcode:data"));
    }

    void parallelJobsRunOnceEach()
    {
        // No thread for a single job: a document with one image decodes it where it is read.
        QList<QThread *> threads(3, nullptr);
        // The job notes the thread it runs on, which must be the caller's own.
        XmlLabelIo::runParallel(1, [&threads](int i) { threads[i] = QThread::currentThread(); });
        QCOMPARE(threads.at(0), QThread::currentThread());
        // The QFAIL here returns only from the lambda, but it still marks the test as failed if
        // the job is run.
        XmlLabelIo::runParallel(0, [](int) { QFAIL("no job to run"); });

        // Every job once, each into its own slot, and all done when the call returns.
        QList<int> runs(200, 0);
        // Taken once, before the threads start. Writing through the list itself could make it
        // detach from several threads at once, while the raw pointer gives each job its own
        // integer.
        int *counts = runs.data();
        // Adding i + 1 to a zero tells the cases apart: slot 4 holds 5 after one run, 10 after two
        // and 0 if its job was left out.
        XmlLabelIo::runParallel(int(runs.size()), [counts](int i) { counts[i] += i + 1; });
        for (int i = 0; i < runs.size(); ++i)
            QCOMPARE(runs.at(i), i + 1);
    }

    // What the reader takes out of a document before the DOM sees it: the content of large
    // Data/File elements that is plain text or one CDATA section, in the documents it can follow.
    void detachesLargeFilePayloads_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QList<QByteArray>>("payloads"); // empty: the document is left as it is

        // The XML declaration with its line break is 22 bytes long. Rows that bring their own
        // declaration or DTD use head.mid(22) to leave this one out.
        const QByteArray head = "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n  <Data>\n";
        const QByteArray tail = "  </Data>\n</Quorvel-document>\n";
        QTest::newRow("base64 text") << head + "<File name=\"a.png\">QUJDREVG\nR0hJ</File>\n" + tail
                                     << QList<QByteArray> { "QUJDREVG\nR0hJ" };
        // The payload is the raw content of the section, so "&amp;" stays as written. Blanks
        // around the section do not belong to it, and the blank in "</File >" does not hide the
        // end tag.
        QTest::newRow("CDATA between blanks") << head
                + "<File name=\"s.svg\" encoding=\"cdata\">\n  <![CDATA[<svg>&amp;</svg>]]>\n</File >"
                + tail << QList<QByteArray> { "<svg>&amp;</svg>" };
        // "BB" is under the limit of 8 bytes used by the test and stays in the document. The ">"
        // inside the quoted name must not be taken for the end of the tag.
        QTest::newRow("two files, a small one between")
            << head + "<File>AAAAAAAA</File><File>BB</File>\n<File name='x>y'>CCCCCCCC</File>" + tail
            << QList<QByteArray> { "AAAAAAAA", "CCCCCCCC" };
        QTest::newRow("UTF-8 declared")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + head.mid(22) + "<File>AAAAAAAA</File>" + tail
            << QList<QByteArray> { "AAAAAAAA" };
        // Tags inside comments do not count, neither as files nor as the start of a Data element.
        QTest::newRow("markup in comments and CDATA elsewhere")
            << head + "<!-- <File>XXXXXXXX</File> --><File>AAAAAAAA</File>" + tail + "<!-- ]]> <Data> -->"
            << QList<QByteArray> { "AAAAAAAA" };
        QTest::newRow("below the size") << head + "<File>AAA</File>" + tail << QList<QByteArray>();
        // A payload is handed over byte for byte. Text with a reference would first have to be
        // decoded, so it is left for the parser.
        QTest::newRow("references") << head + "<File>AAAA&#65;AAAA</File>" + tail << QList<QByteArray>();
        QTest::newRow("text and a comment")
            << head + "<File>AAAAAAAA<!-- c --></File>" + tail << QList<QByteArray>();
        QTest::newRow("two CDATA sections")
            << head + "<File><![CDATA[AAAAAAAA]]><![CDATA[BBBBBBBB]]></File>" + tail << QList<QByteArray>();
        // A File counts only as a direct child of the document's Data element, not under Objects
        // and not one level deeper.
        QTest::newRow("not under Data") << QByteArray("<Quorvel-document version=\"4.0\"><Objects>"
                                                      "<File>AAAAAAAA</File></Objects><Data><x><File>AAAAAAAA"
                                                      "</File></x></Data></Quorvel-document>")
                                        << QList<QByteArray>();
        QTest::newRow("version 3") << QByteArray("<Quorvel-document><Data><File>AAAAAAAA</File></Data>"
                                                 "</Quorvel-document>")
                                   << QList<QByteArray>();
        QTest::newRow("another encoding") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + head.mid(22)
                + "<File>AAAAAAAA</File>"
                + tail << QList<QByteArray>();
        QTest::newRow("DTD subset") << "<!DOCTYPE Quorvel-document [<!ENTITY e \"x\">]>" + head.mid(22)
                + "<File>AAAAAAAA</File>"
                + tail << QList<QByteArray>();
        // Broken documents come back unchanged, so it is the parser that sees the original bytes
        // and reports the error.
        QTest::newRow("unbalanced") << head + "<File>AAAAAAAA</File></Data></Other>" << QList<QByteArray>();
        QTest::newRow("cut short") << head + "<File>AAAAAAAA" << QList<QByteArray>();
        QTest::newRow("unclosed CDATA") << head + "<File><![CDATA[AAAAAAAA" << QList<QByteArray>();
    }

    void detachesLargeFilePayloads()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QList<QByteArray>, payloads);
        QList<QByteArray> found;
        // The second argument is the smallest content size to detach, which the lengths in the
        // rows are chosen around.
        const QByteArray stripped = XmlLabelIo::detachFilePayloads(xml, 8, &found);
        QCOMPARE(found, payloads);
        if (payloads.isEmpty()) {
            QCOMPARE(stripped, xml);
            return;
        }
        // Every line break stays where it was, so that the parser's line numbers hold.
        QCOMPARE(stripped.count('\n'), xml.count('\n'));
        QDomDocument doc;
        QString message;
        int line = 0, column = 0;
        QVERIFY2(XmlLabelIo::parseDocument(stripped, doc, {}, &message, &line, &column), qPrintable(message));
        QList<QByteArray> linked;
        const QDomNodeList files = doc.elementsByTagName(QStringLiteral("File"));
        // Each File must either lead to its payload or still hold its own text, so content cannot
        // vanish. Elements come in document order, which is why the linked payloads can be
        // compared with the expected list directly.
        for (int i = 0; i < files.size(); ++i) {
            if (const QByteArray *payload = XmlLabelIo::filePayload(files.at(i).toElement(), found))
                linked.append(*payload);
            else
                QVERIFY(!files.at(i).toElement().text().isEmpty());
        }
        QCOMPARE(linked, payloads);
    }

    // Mutated documents, each byte changed, dropped or doubled in turn: whenever the original
    // parses, so does the copy, and every detached file holds what the DOM would have read.
    void detachingAgreesWithTheDom()
    {
        // Packs the hard cases into a small document: a tag in a comment, a ">" in a quoted value,
        // a near miss of the section end inside CDATA, a reference and an empty File.
        const QByteArray seed = "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
                                "<!-- a <File> in a comment --><Objects a='>'/>\n<Data>\n"
                                "<File name=\"a.png\">QUJD\nREVG</File>\n"
                                "<File name=\"b.svg\"> <![CDATA[<svg a=\"1\"> ]] ></svg>]]> </File>\n"
                                "<File name=\"c\">x&amp;y</File><File/></Data>\n</Quorvel-document>\n";
        const char replacements[] = { '<', '>', '/', '"', '\'', '&', '-', '!', '[', ']', '?', ' ', 'F' };
        // Counts the variants that parsed and had something detached, so those skipped below do
        // not count as checked.
        int checked = 0;
        for (qsizetype at = 0; at < seed.size(); ++at) {
            // The first variant drops the byte at this position and the second doubles it. With
            // the 13 replacements that makes 15 variants for each byte.
            QList<QByteArray> variants { seed.left(at) + seed.mid(at + 1), seed.left(at + 1) + seed.mid(at) };
            for (char c : replacements) {
                QByteArray changed = seed;
                changed[at] = c;
                variants.append(changed);
            }
            for (const QByteArray &xml : std::as_const(variants)) {
                QDomDocument original;
                QString message;
                int line = 0, column = 0;
                // A variant the parser refuses gives no DOM content to compare with, so it is
                // skipped.
                if (!XmlLabelIo::parseDocument(xml, original, {}, &message, &line, &column))
                    continue;
                QList<QByteArray> payloads;
                // With a limit of 1 even the shortest contents are candidates, which exercises the
                // scanner far more than a realistic limit would.
                const QByteArray stripped = XmlLabelIo::detachFilePayloads(xml, 1, &payloads);
                if (payloads.isEmpty()) {
                    QCOMPARE(stripped, xml);
                    continue;
                }
                QDomDocument copy;
                QVERIFY2(XmlLabelIo::parseDocument(stripped, copy, {}, &message, &line, &column),
                    qPrintable(QString::fromUtf8(xml)));
                const QDomNodeList before = original.elementsByTagName(QStringLiteral("File"));
                const QDomNodeList after = copy.elementsByTagName(QStringLiteral("File"));
                // Equal counts mean that no File was lost or added, so the loop below may pair the
                // elements by index.
                QCOMPARE(after.size(), before.size());
                for (int i = 0; i < before.size(); ++i) {
                    const QByteArray *payload = XmlLabelIo::filePayload(after.at(i).toElement(), payloads);
                    const QString text
                        = payload ? QString::fromUtf8(*payload) : after.at(i).toElement().text();
                    QCOMPARE(text, before.at(i).toElement().text());
                }
                ++checked;
            }
        }
        // Without this the test would also pass if nothing was ever detached.
        QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
    }

    // A comment that merely looks like the marker, and a marker naming no payload, stand for none.
    void payloadMarkersAreChecked()
    {
        QDomDocument doc;
        QString message;
        int line = 0, column = 0;
        // The first File has a valid marker. The second names payload 7 in a list of one, the
        // third has text after its marker, and the fourth holds some other comment.
        QVERIFY(XmlLabelIo::parseDocument(
            "<r><File><!--quorvel-payload-0--></File><File><!--quorvel-payload-7--></File>"
            "<File><!--quorvel-payload-0-->x</File><File><!--something-->\n</File></r>",
            doc, {}, &message, &line, &column));
        const QList<QByteArray> payloads { "AAAA" };
        const QDomNodeList files = doc.elementsByTagName(QStringLiteral("File"));
        QVERIFY(XmlLabelIo::filePayload(files.at(0).toElement(), payloads));
        for (int i = 1; i < 4; ++i)
            QVERIFY(!XmlLabelIo::filePayload(files.at(i).toElement(), payloads));
        // The marker that was valid above stands for nothing once the list is empty, so the index
        // is checked against the list passed in.
        QVERIFY(!XmlLabelIo::filePayload(files.at(0).toElement(), {}));
    }

    // Calls inflateGzip() again and again with the same output array. Each call replaces what the
    // one before left there, as the empty results after a full one show.
    void inflatesSystemGzip()
    {
        // Comes to 83890 bytes, well below the limit of 1 << 20, which is 1048576. The first calls
        // are therefore not stopped by the limit.
        QByteArray plain;
        for (int i = 0; i < 5000; ++i)
            plain += "<line n=\"" + QByteArray::number(i) + "\"/>\n";
        const QByteArray packed = gzipWithSystemTool(plain);
        // Also fails when the gzip tool is missing, before the inflater could be blamed for it.
        QVERIFY(packed.startsWith("\x1f\x8b"));

        QByteArray out;
        XmlLabelIo::InflateOutcome outcome;
        XmlLabelIo::inflateGzip(packed, out, 1 << 20, &outcome);
        QCOMPARE(outcome, XmlLabelIo::InflateOutcome::Complete);
        QCOMPARE(out, plain);

        // Cut in the middle: what came out so far is given, marked as damaged.
        XmlLabelIo::inflateGzip(packed.left(packed.size() / 2), out, 1 << 20, &outcome);
        QCOMPARE(outcome, XmlLabelIo::InflateOutcome::Damaged);
        QVERIFY(!out.isEmpty());
        // What is given for a damaged file must be a true beginning of the content, not merely
        // some bytes.
        QVERIFY(plain.startsWith(out));

        // Only the magic, then rubbish.
        XmlLabelIo::inflateGzip(QByteArray("\x1f\x8b<Quorvel-document/>"), out, 1 << 20, &outcome);
        QCOMPARE(outcome, XmlLabelIo::InflateOutcome::Damaged);
        QVERIFY(out.isEmpty());

        // The length is given because the data ends in a zero byte, where a plain C string would
        // stop. Input that ends within the gzip header is reported as Truncated, while a file cut
        // later, in its data, counts as Damaged.
        XmlLabelIo::inflateGzip(QByteArray("\x1f\x8b\x08\x00", 4), out, 1 << 20, &outcome);
        QCOMPARE(outcome, XmlLabelIo::InflateOutcome::Truncated);
        QVERIFY(out.isEmpty());

        // Past the limit nothing is kept.
        XmlLabelIo::inflateGzip(packed, out, plain.size() - 1, &outcome);
        QCOMPARE(outcome, XmlLabelIo::InflateOutcome::TooLarge);
        QVERIFY(out.isEmpty());
        // The limit is inclusive: output of exactly that size is complete, while a limit one byte
        // lower gives TooLarge above.
        XmlLabelIo::inflateGzip(packed, out, plain.size(), &outcome);
        QCOMPARE(outcome, XmlLabelIo::InflateOutcome::Complete);
    }
};

// A core application without a GUI is enough, since DOM documents, processes and threads need no
// screen or fonts.
QTEST_GUILESS_MAIN(TestXmlIo)
#include "tst_xmlio.moc"
