#pragma once

#include <string>
#include <vector>

// A printed page as a list of text runs, composed without any device. The
// renderer on the Qt side draws it onto a printer, a PDF file or an image.
//
// Units are 0.1 mm. The origin is the top left corner of the printable area,
// x grows to the right and y upwards, so every y on the page is negative.
// A run's position is the baseline of its text: its left end, or its middle
// when the run is centred.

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

enum class EPrintAlign { Left, Centre };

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
    bool operator==(const CTextRun&) const = default;
};

class CPrintPage {
  public:
    // A4 portrait.
    static constexpr int kWidth = 2100;
    static constexpr int kHeight = 2970;

    // Alignment and colour stay in force for the texts that follow, as on a
    // device context, so a composition reads like the drawing it stands for.
    void SetAlign(EPrintAlign eAlign) { m_eAlign = eAlign; }
    void SetColour(CPrintColour colour) { m_colour = colour; }
    void TextOut(int nX, int nY, std::string strText);

    std::string m_strDocName = "Horalux";
    CPrintFont m_font;
    std::vector<CTextRun> m_runs;

  private:
    EPrintAlign m_eAlign = EPrintAlign::Left;
    CPrintColour m_colour = kPrintBlack;
};
