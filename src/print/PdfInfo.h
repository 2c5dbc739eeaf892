#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a PDF says about itself: its title, author and creating program, and
// the moment it was made.
struct SPdfInfo {
    QString strTitle;
    QString strAuthor; // empty: none
    QString strCreator;
    QString strProducer;
    QDateTime created; // UTC
};

// "Horalux 1.2.3.4": the program that made our documents.
QString PdfCreatorName();

// The moment a document says it was made: SOURCE_DATE_EPOCH where that is set
// (reproducible files for builds and tests), else now; always UTC.
QDateTime PdfCreationTime();

// The XMP packet of an archive PDF (PDF/A-1b) with the same facts as its
// document information, as that standard asks.
QByteArray ArchiveXmpMetadata(const SPdfInfo& info);

// Replaces the document information dictionary of a PDF made by QPdfWriter
// (which knows no author and always stamps the time of writing) and moves the
// cross-reference table to match. False when the file is not laid out as
// expected; it is then left as it was.
bool ReplacePdfInfo(QByteArray& pdf, const SPdfInfo& info);
