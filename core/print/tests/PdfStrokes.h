#pragma once

// Test helper: the strokes of a PDF's pages as qpdf hands out their content streams. Each
// stroking operator (S, s, B, B*, b, b*) gives the width it paints with on the page, in points:
// the line width (w) scaled by the current transformation (cm, q and Q followed).

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace pdfstrokes {

inline QByteArray qpdf(const QStringList &args, bool *ok)
{
    QProcess process;
    process.start(QStringLiteral("qpdf"), args);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && (process.exitCode() == 0 || process.exitCode() == 3); // 3: warnings only
    return process.readAllStandardOutput();
}

// The decoded content streams of every page, in page order.
inline QList<QByteArray> contentStreams(const QString &pdf, QString *error)
{
    bool ok = false;
    const QString pages = QString::fromLatin1(qpdf({ QStringLiteral("--show-pages"), pdf }, &ok));
    if (!ok) {
        *error = QStringLiteral("qpdf --show-pages failed for ") + pdf;
        return {};
    }
    // "page 1: 3 0 R" followed by its "content:" objects, each "6 0 R" on a line of its own.
    QList<QByteArray> streams;
    static const QRegularExpression object(QStringLiteral("^\\s+(\\d+) (\\d+) R$"));
    bool inContent = false;
    for (const QString &line : pages.split(QLatin1Char('\n'))) {
        if (line.trimmed() == QLatin1String("content:")) {
            inContent = true;
            continue;
        }
        const QRegularExpressionMatch match = object.match(line);
        if (!inContent || !match.hasMatch()) {
            inContent = inContent && match.hasMatch();
            continue;
        }
        streams.append(qpdf({ QStringLiteral("--show-object=%1,%2").arg(match.captured(1), match.captured(2)),
                                QStringLiteral("--filtered-stream-data"), pdf },
            &ok));
        if (!ok) {
            *error
                = QStringLiteral("qpdf could not decode content object %1 of ").arg(match.captured(1)) + pdf;
            return {};
        }
    }
    if (streams.isEmpty())
        *error = QStringLiteral("no page content in ") + pdf;
    return streams;
}

struct Matrix
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Matrix then(const Matrix &m) const // this, then m
    {
        return { a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
            e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f };
    }
    double scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

// The painted width of every stroke of one content stream, in points.
inline QList<double> strokeWidths(const QByteArray &content)
{
    struct State
    {
        Matrix ctm;
        double width = 1;
    };
    QList<State> stack;
    State state;
    QList<double> operands;
    QList<double> widths;
    qsizetype i = 0;
    const qsizetype n = content.size();
    auto isDelimiter = [](char ch) { return QByteArray("()<>[]{}/%").contains(ch); };
    while (i < n) {
        const char ch = content.at(i);
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t' || ch == '\f' || ch == '\0') {
            ++i;
        } else if (ch == '%') {
            while (i < n && content.at(i) != '\n')
                ++i;
        } else if (ch == '(') { // a string, with nesting and escapes
            int depth = 0;
            do {
                if (content.at(i) == '\\')
                    ++i;
                else if (content.at(i) == '(')
                    ++depth;
                else if (content.at(i) == ')')
                    --depth;
                ++i;
            } while (i < n && depth > 0);
            operands.clear();
        } else if (ch == '<' || ch == '>' || ch == '[' || ch == ']' || ch == '{' || ch == '}') {
            ++i; // arrays and dictionaries carry no numbers the checked operators need
            operands.clear();
        } else {
            const qsizetype start = i;
            ++i;
            while (i < n && !QByteArray(" \n\r\t\f").contains(content.at(i)) && !isDelimiter(content.at(i)))
                ++i;
            const QByteArray token = content.mid(start, i - start);
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                operands.append(value);
                continue;
            }
            if (token == "q") {
                stack.append(state);
            } else if (token == "Q") {
                if (!stack.isEmpty())
                    state = stack.takeLast();
            } else if (token == "cm" && operands.size() >= 6) {
                const qsizetype k = operands.size() - 6;
                const Matrix m { operands[k], operands[k + 1], operands[k + 2], operands[k + 3],
                    operands[k + 4], operands[k + 5] };
                state.ctm = m.then(state.ctm);
            } else if (token == "w" && !operands.isEmpty()) {
                state.width = operands.last();
            } else if (token == "S" || token == "s" || token == "B" || token == "B*" || token == "b"
                || token == "b*") {
                widths.append(state.width * state.ctm.scale());
            }
            if (!token.startsWith('/'))
                operands.clear();
        }
    }
    return widths;
}

// Every stroke of every page of the file, each width rounded to a thousandth of a point.
inline QList<double> strokeWidths(const QString &pdf, QString *error)
{
    QList<double> widths;
    for (const QByteArray &content : contentStreams(pdf, error)) {
        for (double width : strokeWidths(content))
            widths.append(std::round(width * 1000) / 1000);
    }
    std::sort(widths.begin(), widths.end());
    return widths;
}

} // namespace pdfstrokes
