/*
 * Copies the leading display lines; slots past the input's end are emptied, so Prepare can be
 * repeated.
 */
#include "print/page/NotesPrintLines.h"

void CNotesPrintLines::Prepare(const std::vector<std::string>& displayLines) {
    for (int i = 0; i < kLines; ++i) {
        m_strLine[i] = i < static_cast<int>(displayLines.size()) ? displayLines[i] : std::string();
        m_bLine[i] = !m_strLine[i].empty();
    }
}
