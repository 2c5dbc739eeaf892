// The floor for "horalux-cli to-pdf": a bare Qt program that draws the text
// runs, lines and rectangles of a page (as pdf_page_dump wrote them) onto a
// QPdfWriter at the same resolution and writes the file. No document is read
// and no page composed; pdf_cli.sh times the two whole processes in turn.
//
// usage: floor_pdf PAGE.tsv OUT.pdf
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    QPdfWriter writer(&out);
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter painter(&writer);
    const qreal rScale = writer.logicalDpiX() / 254.0;
    QFont font;
    int nFontHeight = 40;
    const auto at = [rScale](const QByteArrayList& f, int i) {
        return QPointF(f[i].toInt() * rScale, -f[i + 1].toInt() * rScale);
    };
    const auto colour = [](const QByteArrayList& f, int i) {
        return QColor(f[i].toInt(), f[i + 1].toInt(), f[i + 2].toInt());
    };
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        line.chop(line.endsWith('\n') ? 1 : 0);
        const QByteArrayList f = line.split('\t');
        if (f[0] == "font" && f.size() == 4) {
            font = QFont(QString::fromUtf8(f[1]));
            nFontHeight = f[2].toInt();
            font.setWeight(static_cast<QFont::Weight>(f[3].toInt()));
            font.setPointSizeF(nFontHeight * 72.0 / 254.0);
            painter.setFont(font);
        } else if (f[0] == "rect" && f.size() == 8) {
            painter.fillRect(QRectF(at(f, 1), QSizeF(f[3].toInt() * rScale, f[4].toInt() * rScale)), colour(f, 5));
        } else if (f[0] == "line" && f.size() == 9) {
            QPen pen(colour(f, 5));
            pen.setWidthF(f[8].toInt() * rScale);
            painter.setPen(pen);
            painter.drawLine(at(f, 1), at(f, 3));
        } else if (f[0] == "text" && f.size() >= 9) {
            QFont runFont = font;
            runFont.setPointSizeF((f[7].toInt() > 0 ? f[7].toInt() : nFontHeight) * 72.0 / 254.0);
            painter.setFont(runFont);
            const QString text = QString::fromUtf8(f.mid(8).join('\t'));
            QPointF point = at(f, 1);
            const int nAlign = f[3].toInt();
            if (nAlign != 0) {
                const qreal rAdvance = QFontMetricsF(runFont, &writer).horizontalAdvance(text);
                point.rx() -= nAlign == 1 ? rAdvance / 2 : rAdvance;
            }
            painter.setPen(colour(f, 4));
            painter.drawText(point, text);
        }
    }
    return painter.end() ? 0 : 1;
}
