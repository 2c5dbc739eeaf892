#pragma once

#include <array>
#include <string>
#include <vector>

// The lines of the notes pad that fit on its page: the first 32 display lines
// of the pad's text box, each with a flag set when the line exists and is not
// empty.
struct CNotesPrintLines {
    static constexpr int kLines = 32;

    void Prepare(const std::vector<std::string>& displayLines);

    std::array<std::string, kLines> m_strLine;
    std::array<bool, kLines> m_bLine{};
};
