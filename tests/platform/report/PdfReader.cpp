/*
 * Runs poppler's command-line tools on a PDF and turns their output into page counts, page sizes,
 * page text and word boxes. Every query starts a fresh process through Run, which waits without a
 * timeout and throws std::runtime_error with stderr on failure. pdfinfo output is searched for a
 * named field, and pdftotext is limited to one page and writes to stdout.
 */
#include "PdfReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

namespace kavri::test {

namespace {

// Returns stdout decoded as UTF-8; callers pass program paths from the KAVRI_PDFINFO and
// KAVRI_PDFTOTEXT build definitions.
QString Run(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error(std::string(program) +
                                 " failed: " + process.readAllStandardError().toStdString());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString InfoField(const QString& path, const QString& field) {
    // Multiline mode lets ^ and $ match at every line of pdfinfo's output; the field is inserted
    // into the pattern as given.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(Run(KAVRI_PDFINFO, {path}));
    // A missing field gives an empty string, which PdfPageCount turns into 0 through toInt.
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Setting the first and last page to the same number makes pdftotext print that page only.
QStringList PageRange(int page) {
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page)};
}

}  // namespace

int PdfPageCount(const QString& path) { return InfoField(path, QStringLiteral("Pages")).toInt(); }

QString PdfPageSize(const QString& path) { return InfoField(path, QStringLiteral("Page size")); }

QString PdfPageText(const QString& path, int page) {
    // "-layout" keeps the printed horizontal arrangement, and "-" sends the text to stdout.
    return Run(KAVRI_PDFTOTEXT,
               PageRange(page) + QStringList{QStringLiteral("-layout"), path, QStringLiteral("-")});
}

std::vector<PdfWord> PdfPageWords(const QString& path, int page) {
    const QString html =
        Run(KAVRI_PDFTOTEXT,
            PageRange(page) + QStringList{QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // The pattern expects the attributes in the order xMin, yMin, xMax, yMax, and captures the
    // text up to the next tag.
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        // Captures 1 to 4 are the box and 5 is the word, while PdfWord lists the text first.
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

}  // namespace kavri::test
