/*
 * Supplies what a PDF states about itself, in two forms made from the same SPdfInfo: an XMP packet
 * for the writer to embed, and an information dictionary patched into the finished bytes. The
 * patch finds the old dictionary through the trailer, swaps it, and shifts the file offsets behind
 * it by the change in length. The creation time can be fixed through the environment.
 */
#include "print/PdfInfo.h"

#include "platform/Clock.h"

namespace {

// A PDF text string: UTF-16BE after its byte-order mark, in hex.
QByteArray PdfText(const QString& text) {
    QByteArray bytes("\xFE\xFF", 2);
    // "A" becomes <feff0041>. Hex needs no escaping of brackets or backslashes, and a character
    // beyond 16 bits simply gives its two surrogates.
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex() + '>';
}

// The ampersand goes first; done later, it would turn a fresh "&lt;" into "&amp;lt;". Quotes stay,
// so the result fits element content, not attributes.
QString XmlText(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

// Reads the decimal number at nPos; -1 for none.
qsizetype NumberAt(const QByteArray& bytes, qsizetype nPos) {
    qsizetype nValue = -1;
    // The bound stops a long digit string before it overflows; the ten digits of a table offset
    // stay below it and are read whole.
    while (nPos < bytes.size() && bytes.at(nPos) >= '0' && bytes.at(nPos) <= '9' &&
           nValue < (qsizetype(1) << 40))
        nValue = (nValue < 0 ? 0 : nValue * 10) + (bytes.at(nPos++) - '0');
    return nValue;
}

} // namespace

QString PdfCreatorName() {
    return QStringLiteral("Horalux " HORALUX_VERSION);
}

QDateTime PdfCreationTime() {
    bool bOk = false;
    const qint64 nEpoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&bOk);
    // An unset or non-numeric variable falls through to the clock. The year range keeps the date
    // at the four digits both output formats use.
    if (bOk) {
        const QDateTime stamp = QDateTime::fromSecsSinceEpoch(nEpoch, Qt::UTC);
        if (stamp.isValid() && stamp.date().year() >= 1 && stamp.date().year() <= 9999)
            return stamp;
    }
    return CurrentDateTime().toUTC();
}

QByteArray ArchiveXmpMetadata(const SPdfInfo& info) {
    const QString strAuthor =
        info.strAuthor.isEmpty()
            ? QString()
            : QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
                  .arg(XmlText(info.strAuthor));
    // One arg call fills all places in a single pass, so a "%3" inside a title stays text. The "Z"
    // is a literal, hence created must already be UTC.
    return QStringLiteral(
               "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
               "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" "
               "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
               "%2"
               "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
               "<xmp:CreateDate>%4</xmp:CreateDate>\n"
               "<pdf:Producer>%5</pdf:Producer>\n"
               "<pdfaid:part>1</pdfaid:part>\n"
               "<pdfaid:conformance>B</pdfaid:conformance>\n"
               "</rdf:Description>\n"
               "</rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end=\"w\"?>")
        .arg(XmlText(info.strTitle), strAuthor, XmlText(info.strCreator),
             info.created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")), XmlText(info.strProducer))
        .toUtf8();
}

bool ReplacePdfInfo(QByteArray& pdf, const SPdfInfo& info) {
    // The trailer names the information object; the last startxref gives the table.
    const qsizetype nTrailer = pdf.lastIndexOf("\ntrailer\n");
    const qsizetype nInfoRef = nTrailer < 0 ? -1 : pdf.indexOf("/Info ", nTrailer);
    const qsizetype nObject = nInfoRef < 0 ? -1 : NumberAt(pdf, nInfoRef + 6);
    const qsizetype nStartXref = pdf.lastIndexOf("\nstartxref\n");
    const qsizetype nXref = nStartXref < 0 ? -1 : NumberAt(pdf, nStartXref + 11);
    // Only a plain "xref" table is accepted, as the code below edits its entries as text.
    if (nObject < 1 || nXref < 0 || nXref >= nStartXref || !pdf.mid(nXref).startsWith("xref\n"))
        return false;
    // The leading newline keeps object 5 from matching inside "15 0 obj".
    const QByteArray head = '\n' + QByteArray::number(nObject) + " 0 obj\n";
    const qsizetype nBegin = pdf.indexOf(head);
    const qsizetype nBody = nBegin < 0 ? -1 : nBegin + head.size();
    const qsizetype nEnd = nBody < 0 ? -1 : pdf.indexOf("\nendobj\n", nBody);
    if (nEnd < 0 || nEnd > nXref)
        return false;

    QByteArray dict = "<<\n/Title " + PdfText(info.strTitle) + '\n';
    if (!info.strAuthor.isEmpty())
        dict += "/Author " + PdfText(info.strAuthor) + '\n';
    dict += "/Creator " + PdfText(info.strCreator) + "\n/Producer " + PdfText(info.strProducer) +
            "\n/CreationDate (D:" + info.created.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
            "Z)\n>>";
    // Negative when the new dictionary is shorter. If it grows from 180 to 200 bytes, an object at
    // 5000 moves to 5020.
    const qsizetype nDelta = dict.size() - (nEnd - nBody);

    // The table: "xref", then sections of "first count" and 20-byte entries.
    QByteArray table = pdf.mid(nXref, nStartXref + 1 - nXref);
    qsizetype nPos = 5;
    while (nPos < table.size() && !table.mid(nPos).startsWith("trailer")) {
        const qsizetype nSpace = table.indexOf(' ', nPos);
        const qsizetype nLineEnd = table.indexOf('\n', nPos);
        const qsizetype nCount = nSpace < 0 ? -1 : NumberAt(table, nSpace + 1);
        // The whole section must lie inside the table, so the fixed positions read below are in
        // range.
        if (nSpace < 0 || nLineEnd < 0 || nCount < 0 || nLineEnd + 1 + nCount * 20 > table.size())
            return false;
        nPos = nLineEnd + 1;
        for (qsizetype i = 0; i < nCount; ++i, nPos += 20) {
            const qsizetype nOffset = NumberAt(table, nPos);
            if (nOffset < 0 || table.at(nPos + 10) != ' ')
                return false;
            // Only entries in use ("n") hold file offsets. The information object starts before
            // nBody and stays put; later ones move. Padding to ten digits keeps each entry at 20
            // bytes, so the table's own length does not change.
            if (table.at(nPos + 17) == 'n' && nOffset >= nBody)
                table.replace(nPos, 10, QByteArray::number(nOffset + nDelta).rightJustified(10, '0'));
        }
    }
    QByteArray tail = "startxref\n" + QByteArray::number(nXref + nDelta) + " \n%%EOF\n";
    // The first write to pdf, after the last check that can fail: the part before the dictionary,
    // the new dictionary, the rest up to the table, then the patched table with its trailer.
    pdf = pdf.left(nBody) + dict + pdf.mid(nEnd, nXref - nEnd) + table + tail;
    return true;
}
