#pragma once

#include <string>
#include <string_view>
#include <vector>

// A printed page as a list of text runs, lines and rectangles, composed without
// any device. The renderer on the Qt side draws it onto a printer, a PDF file or
// an image: rectangles first, then lines, then the texts on top.
//
// Units are 0.1 mm. The origin is the top left corner of the printable area,
// x grows to the right and y upwards, so every y on the page is negative.
// A run's position is the baseline of its text: its left end, or its middle
// when the run is centred, its right end when it is right-aligned.

struct CPrintColour {
    int nRed = 0;
    int nGreen = 0;
    int nBlue = 0;
    bool operator==(const CPrintColour&) const = default;
};

inline constexpr CPrintColour kPrintBlack{0, 0, 0};
inline constexpr CPrintColour kPrintGreen{0, 130, 0};
inline constexpr CPrintColour kPrintRed{255, 0, 0};
inline constexpr CPrintColour kPrintBlue{0, 0, 255};

enum class EPrintAlign { Left, Centre, Right };

enum class EPrintOrientation { Portrait, Landscape };

// One font for the whole page.
struct CPrintFont {
    std::string strFace = "Times New Roman";
    int nHeight = 40;  // height of the characters without internal leading, 0.1 mm
    int nWeight = 100; // thin
};

struct CTextRun {
    int nX = 0;
    int nY = 0;
    EPrintAlign eAlign = EPrintAlign::Left;
    CPrintColour colour;
    std::string strText; // UTF-8
    int nHeight = 0;     // character height, 0.1 mm; 0 for the page's font
    bool operator==(const CTextRun&) const = default;
};

// A straight line; nWidth is its thickness in 0.1 mm (0: the thinnest the
// device draws).
struct CPrintLine {
    int nX1 = 0;
    int nY1 = 0;
    int nX2 = 0;
    int nY2 = 0;
    CPrintColour colour;
    int nWidth = 0;
    bool operator==(const CPrintLine&) const = default;
};

// A filled rectangle without border; (nX, nY) is its top left corner, so the
// rectangle reaches down to nY - nHeight.
struct CPrintRect {
    int nX = 0;
    int nY = 0;
    int nWidth = 0;
    int nHeight = 0;
    CPrintColour fill;
    bool operator==(const CPrintRect&) const = default;
};

class CPrintPage {
  public:
    // A4 portrait; a landscape page swaps the two.
    static constexpr int kWidth = 2100;
    static constexpr int kHeight = 2970;

    // Alignment and colour stay in force for the texts that follow, as on a
    // device context, so a composition reads like the drawing it stands for.
    void SetAlign(EPrintAlign eAlign) { m_eAlign = eAlign; }
    void SetColour(CPrintColour colour) { m_colour = colour; }
    // 0 returns to the page's font.
    void SetTextHeight(int nHeight) { m_nTextHeight = nHeight; }
    void TextOut(int nX, int nY, std::string strText);
    void Line(int nX1, int nY1, int nX2, int nY2, int nWidth = 0);
    void FillRect(int nX, int nY, int nWidth, int nHeight, CPrintColour fill);

    int Width() const { return m_eOrientation == EPrintOrientation::Portrait ? kWidth : kHeight; }
    int Height() const { return m_eOrientation == EPrintOrientation::Portrait ? kHeight : kWidth; }

    // The document's title ("März 2026 – Arbeitszeitnachweis – Erika
    // Mustermann"), its author (the employee, empty for none), and whether its
    // PDF is kept as an archive file (PDF/A-1b).
    std::string m_strDocName = "Horalux";
    std::string m_strAuthor;
    bool m_bArchive = false;
    EPrintOrientation m_eOrientation = EPrintOrientation::Portrait;
    CPrintFont m_font;
    std::vector<CTextRun> m_runs;
    std::vector<CPrintLine> m_lines;
    std::vector<CPrintRect> m_rects;

  private:
    EPrintAlign m_eAlign = EPrintAlign::Left;
    CPrintColour m_colour = kPrintBlack;
    int m_nTextHeight = 0;
};

// The title of a month's document: "März 2026 – Stundenzettel – Erika
// Mustermann"; the month left out when nYear is 0, the name when empty.
std::string MonthDocumentTitle(int nYear, int nMonth, std::string_view strWhat, std::string_view strName);
