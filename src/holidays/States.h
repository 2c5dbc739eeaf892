#pragma once

#include <array>
#include <optional>
#include <string_view>

// The sixteen German states (Bundesländer), in the order of their usual
// two-letter codes as lists of them are sorted by name.
enum class EState { BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH };

inline constexpr int kStateCount = 16;

struct SStateInfo {
    EState eState;
    std::string_view strCode; // "BW"
    std::string_view strName; // "Baden-Württemberg", UTF-8
};

const std::array<SStateInfo, kStateCount>& States();
const SStateInfo& StateInfo(EState eState);

// The state of a code, upper or lower case; nothing for an unknown code.
std::optional<EState> StateFromCode(std::string_view strCode);
