/*
 * Picks a control's colours from fixed id lists, the id range of the day labels and two global
 * texts. Nothing is remembered between calls, so an answer holds for the state at that moment, and
 * a changed weekend or sign shows only once the colours are asked for again.
 */
#include "view/FormColors.h"

#include "document/Globals.h"
#include "view/Colors.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 4> kTotalsFields = {1232, 1235, 1255, 1236};
constexpr std::array<int, 16> kCaptions = {1256, 1242, 1243, 1244, 1245, 1246, 1247, 1248,
                                           1249, 1250, 1251, 1252, 1253, 1261, 1259, 1260};
constexpr int kFirstLabel = 1201;
constexpr int kLastLabel = 1231;

template <size_t N> bool Contains(const std::array<int, N>& ids, int nId) {
    return std::find(ids.begin(), ids.end(), nId) != ids.end();
}

CCtlColor LabelColors(int nId) {
    using namespace Rgb;
    // Label 1201 reads entry 0 and 1231 entry 30. The index is not checked here, so callers pass
    // only ids from kFirstLabel to kLastLabel.
    if (g_strWeekend[nId - kFirstLabel] == "OK")
        return {kYellow, kBlue};
    return {kMint, kBlue};
}

} // namespace

CCtlColor FormCtlColor(int nId, ECtlColorKind kind) {
    using namespace Rgb;
    if (Contains(kTotalsFields, nId))
        return {kPeach, kBlue};
    if (Contains(kCaptions, nId))
        return {kMint, kBrick};
    if (kind == ECtlColorKind::Dialog)
        return {kMint, QColor()};
    if (nId == 1233) {
        if (g_strBalanceSign == "Minus")
            return {kPeach, kRed};
        if (g_strBalanceSign == "Plus")
            return {kPeach, kBlue};
        // No sign yet (a new time sheet before its first sum): day 1's label.
        return LabelColors(kFirstLabel);
    }
    if (nId >= kFirstLabel && nId <= kLastLabel)
        return LabelColors(nId);
    return {};
}
