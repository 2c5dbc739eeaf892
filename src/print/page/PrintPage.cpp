#include "print/page/PrintPage.h"

#include <utility>

void CPrintPage::TextOut(int nX, int nY, std::string strText) {
    m_runs.push_back(CTextRun{nX, nY, m_eAlign, m_colour, std::move(strText)});
}

std::vector<const CTextRun*> CPrintPage::RunsAt(int nX, int nY) const {
    std::vector<const CTextRun*> found;
    for (const CTextRun& run : m_runs)
        if (run.nX == nX && run.nY == nY)
            found.push_back(&run);
    return found;
}
