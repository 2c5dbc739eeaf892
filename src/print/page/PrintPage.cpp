/*
 * Records drawing calls as lists in the page, for a renderer to draw later, and builds document
 * titles.
 */
#include "print/page/PrintPage.h"

#include "calendar/DateText.h"

#include <utility>

void CPrintPage::TextOut(int nX, int nY, std::string strText) {
    // Alignment, colour and height are copied into the run, so later setter calls leave it
    // unchanged.
    m_runs.push_back(CTextRun{nX, nY, m_eAlign, m_colour, std::move(strText), m_nTextHeight});
}

void CPrintPage::Line(int nX1, int nY1, int nX2, int nY2, int nWidth) {
    m_lines.push_back(CPrintLine{nX1, nY1, nX2, nY2, m_colour, nWidth});
}

void CPrintPage::FillRect(int nX, int nY, int nWidth, int nHeight, CPrintColour fill) {
    m_rects.push_back(CPrintRect{nX, nY, nWidth, nHeight, fill});
}

std::string MonthDocumentTitle(int nYear, int nMonth, std::string_view strWhat, std::string_view strName) {
    static constexpr std::string_view kDash = " \u2013 ";
    std::string title;
    // With year 0 the month is not looked at.
    if (nYear != 0)
        title.append(GermanMonthName(nMonth)).append(" ").append(std::to_string(nYear)).append(kDash);
    title.append(strWhat);
    if (!strName.empty())
        title.append(kDash).append(strName);
    return title;
}
