#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

// Reads PDF files back with the poppler tools, as a reader of the printed page
// would see them. Positions in millimetres from the page's top left corner.
struct CPdfWord {
    QString strText;
    qreal rLeft = 0;
    qreal rTop = 0;
    qreal rRight = 0;
    qreal rBottom = 0;
    bool operator==(const CPdfWord&) const = default;
};

struct CPdfText {
    bool bOk = false; // the tool ran and its output was read
    int nPages = 0;
    QSizeF pageSize;       // of the first page, mm
    QList<CPdfWord> words; // of every page, in reading order
};

// `pdftotext -bbox`: every word with its box. A word's box spans the face's
// ascent and descent around the baseline.
CPdfText ReadPdfText(const QString& strPdfPath);

// `pdftoppm`: the first page as an image of the given resolution.
QImage RenderPdfPage(const QString& strPdfPath, int nDpi);
