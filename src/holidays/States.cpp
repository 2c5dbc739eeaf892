/*
 * Keeps one table of the German states and serves two lookups from it: by enum value as a direct
 * index, by two-letter code as a scan.
 */
#include "holidays/States.h"

#include <cctype>

const std::array<SStateInfo, kStateCount>& States() {
    // Rows must follow the numeric order of EState, because StateInfo uses the value as the index.
    static constexpr std::array<SStateInfo, kStateCount> kStates = {{
        {EState::BW, "BW", "Baden-Württemberg"},
        {EState::BY, "BY", "Bayern"},
        {EState::BE, "BE", "Berlin"},
        {EState::BB, "BB", "Brandenburg"},
        {EState::HB, "HB", "Bremen"},
        {EState::HH, "HH", "Hamburg"},
        {EState::HE, "HE", "Hessen"},
        {EState::MV, "MV", "Mecklenburg-Vorpommern"},
        {EState::NI, "NI", "Niedersachsen"},
        {EState::NW, "NW", "Nordrhein-Westfalen"},
        {EState::RP, "RP", "Rheinland-Pfalz"},
        {EState::SL, "SL", "Saarland"},
        {EState::SN, "SN", "Sachsen"},
        {EState::ST, "ST", "Sachsen-Anhalt"},
        {EState::SH, "SH", "Schleswig-Holstein"},
        {EState::TH, "TH", "Thüringen"},
    }};
    return kStates;
}

const SStateInfo& StateInfo(EState eState) {
    return States()[static_cast<size_t>(eState)];
}

std::optional<EState> StateFromCode(std::string_view strCode) {
    // Also keeps the two index accesses below within the text.
    if (strCode.size() != 2)
        return std::nullopt;
    for (const SStateInfo& info : States()) {
        // Only the input is raised to capitals, so "by" finds "BY". The casts matter because
        // toupper is undefined for negative char values, such as UTF-8 bytes.
        if (std::toupper(static_cast<unsigned char>(strCode[0])) == info.strCode[0] &&
            std::toupper(static_cast<unsigned char>(strCode[1])) == info.strCode[1])
            return info.eState;
    }
    return std::nullopt;
}
