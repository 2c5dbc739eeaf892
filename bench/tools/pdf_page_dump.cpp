// Prepares the PDF comparison (pdf_cli.sh): writes the full month of the
// benchmarks as a .hlx file, and the time sheet page the program composes for
// it as one line per shape and text run, for floor_pdf to draw without any of
// the program's code.
//
// usage: pdf_page_dump MONTH.hlx PAGE.tsv
#include "../FullMonth.h"

#include "document/DocumentFile.h"
#include "print/DocumentPrint.h"
#include "print/PrintDateNow.h"

#include <QApplication>

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pdf_page_dump MONTH.hlx PAGE.tsv\n");
        return 2;
    }
    // The notes are broken into lines as the form's boxes show them.
    QApplication app(argc, argv);
    CHoraluxDoc doc = FullMonth();
    if (!SaveDocumentFile(argv[1], doc).ok) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const CPrintPage page = ComposeTimeSheetFromDocument(doc, PrintDateNow());
    std::ofstream out(argv[2], std::ios::binary);
    // font FACE HEIGHT WEIGHT | rect X Y W H R G B | line X1 Y1 X2 Y2 R G B WIDTH
    // | text X Y ALIGN(0 left, 1 centre, 2 right) R G B HEIGHT TEXT
    out << "font\t" << page.m_font.strFace << '\t' << page.m_font.nHeight << '\t' << page.m_font.nWeight << '\n';
    for (const CPrintRect& r : page.m_rects)
        out << "rect\t" << r.nX << '\t' << r.nY << '\t' << r.nWidth << '\t' << r.nHeight << '\t' << r.fill.nRed
            << '\t' << r.fill.nGreen << '\t' << r.fill.nBlue << '\n';
    for (const CPrintLine& l : page.m_lines)
        out << "line\t" << l.nX1 << '\t' << l.nY1 << '\t' << l.nX2 << '\t' << l.nY2 << '\t' << l.colour.nRed << '\t'
            << l.colour.nGreen << '\t' << l.colour.nBlue << '\t' << l.nWidth << '\n';
    for (const CTextRun& t : page.m_runs)
        out << "text\t" << t.nX << '\t' << t.nY << '\t' << static_cast<int>(t.eAlign) << '\t' << t.colour.nRed
            << '\t' << t.colour.nGreen << '\t' << t.colour.nBlue << '\t' << t.nHeight << '\t' << t.strText << '\n';
    return out.good() ? 0 : 1;
}
