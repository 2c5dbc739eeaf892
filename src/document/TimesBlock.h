#pragma once

#include <cstdint>
#include <span>

#include "worktime/WorkTimes.h"

class CHlxArchive;

// The month's working times travel in one block after the notes pad: an
// 8-byte marker, a 32-bit version, a 32-bit length of the data, the data.
// Readers stop after the notes pad, so the block is invisible to them, and a
// month without times has no block at all.
namespace TimesBlock {

inline constexpr uint8_t kMarker[8] = {'H', 'L', 'X', 'T', 'I', 'M', 'E', 'S'};
inline constexpr int32_t kVersion = 1;

enum class ELoad {
    Absent, // nothing after the notes pad, or bytes that are no block
    Loaded,
    Damaged, // a block that is cut short, of an unknown version or inconsistent
};

// Appends the block unless the times are empty.
void Store(const SMonthTimes& times, CHlxArchive& ar);

// Reads the bytes after the notes pad into times, which are empty (a new
// month's) and stay so unless Loaded; a length or text in the block is never
// trusted beyond the bytes present.
ELoad Load(std::span<const uint8_t> rest, SMonthTimes& times);

} // namespace TimesBlock
