#include "print/page/PrintPage.h"

#include <utility>

void CPrintPage::TextOut(int nX, int nY, std::string strText) {
    m_runs.push_back(CTextRun{nX, nY, m_eAlign, m_colour, std::move(strText)});
}
