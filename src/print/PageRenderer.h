#pragma once

#include <vector>

#include "print/page/PrintPage.h"

#include <QFont>

class QPainter;
class QPaintDevice;
class QPrinter;

// The one paint routine of both print-outs: draws a page model onto any paint
// device (a printer, a PDF file, an image), so what is tested on an image or
// a PDF is what reaches the paper.
class CPageRenderer {
  public:
    // The page's font for a device: character height without internal leading
    // as the model gives it (the em size), thin, no kerning, so the texts keep
    // the widths of the face's own advance table.
    static QFont PrintFont(const CPrintFont& font);

    // Draws the page with the painter's origin at the top left of the printable
    // area; model units (0.1 mm, y upwards) become device pixels by the device's
    // resolution. The painter must be active.
    static void Draw(QPainter& painter, const CPrintPage& page);

    // Sets the printer up for the page: one A4 sheet in the page's orientation, the page's document
    // name, origin at the printable area. A PDF file has no unprintable border.
    static void SetUpPrinter(QPrinter& printer, const CPrintPage& page);

    // Prints the page as a document of exactly one page. False when the printer
    // refused to start the document (nothing was printed).
    static bool Print(const CPrintPage& page, QPrinter& printer);
    // Several pages in one print job, each in its own orientation.
    static bool PrintPages(const std::vector<CPrintPage>& pages, QPrinter& printer);
};
