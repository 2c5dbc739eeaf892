/*
 * Reads a printed PDF back through the command-line tools pdftotext and pdftoppm, as words with
 * boxes in millimetres or as an image of the first page. Both functions wait for the tool to end
 * and report failure through their return value.
 */
#include "support/PdfReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A PDF point is 1/72 inch.
constexpr qreal kMmPerPoint = 25.4 / 72.0;

QString Unescape(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // The ampersand must come last: "&amp;lt;" stands for the text "&lt;", and replacing it
    // earlier would turn that into "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

CPdfText ReadPdfText(const QString& strPdfPath) {
    CPdfText result;
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), strPdfPath, QStringLiteral("-")});
    // waitForFinished also returns false if the tool could not be started, so a missing tool ends
    // here, before bOk is set.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return result;
    const QString xhtml = QString::fromUtf8(tool.readAllStandardOutput());

    static const QRegularExpression page(
        QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    for (auto it = page.globalMatch(xhtml); it.hasNext();) {
        const auto match = it.next();
        // Counts every page but keeps the size of the first only.
        if (result.nPages++ == 0)
            result.pageSize =
                QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * kMmPerPoint;
    }
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    // Words of all pages go into one list, without a page number.
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const auto match = it.next();
        result.words.append({Unescape(match.captured(5)), match.captured(1).toDouble() * kMmPerPoint,
                             match.captured(2).toDouble() * kMmPerPoint,
                             match.captured(3).toDouble() * kMmPerPoint,
                             match.captured(4).toDouble() * kMmPerPoint});
    }
    result.bOk = true;
    return result;
}

QImage RenderPdfPage(const QString& strPdfPath, int nDpi) {
    QTemporaryDir dir;
    const QString strBase = dir.filePath(QStringLiteral("page"));
    QProcess tool;
    // With -singlefile the tool writes exactly the base name plus ".png", with no page number,
    // which is the name opened below.
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(nDpi), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), strPdfPath, strBase});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QImage();
    // The image is loaded before the temporary folder is deleted on return.
    return QImage(strBase + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
