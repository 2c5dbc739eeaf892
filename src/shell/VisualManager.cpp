/*
 * Turns a look command's number into a complete set of style names and colours. Select first
 * records the Office 2007 variant if the number names one, then builds the whole look anew through
 * LookOf, which keeps no state. The variant outlives a change to another family: after 217 and
 * then 208, choosing 219 gives silver again.
 */
#include "shell/VisualManager.h"

namespace {
// Seven colours of the same type follow each other, so a swapped pair compiles unnoticed; the
// order is that of CLook's fields.
CLook Make(const char* pszManager, const char* pszStyle, const char* top, const char* bottom,
           const char* border, const char* window, const char* text, const char* highlight,
           const char* highlightText) {
    return {QString::fromLatin1(pszManager),
            QString::fromLatin1(pszStyle),
            QColor(top),
            QColor(bottom),
            QColor(border),
            QColor(window),
            QColor(text),
            QColor(highlight),
            QColor(highlightText)};
}

CLook Office2007Look(CVisualManager::Office2007Style style) {
    switch (style) {
    case CVisualManager::ObsidianBlack:
        return Make("Office2007", "Fusion", "#6a6a6a", "#2b2b2b", "#111111", "#474747", "#f0f0f0", "#ffc83c",
                    "#000000");
    case CVisualManager::Silver:
        return Make("Office2007", "Fusion", "#f4f6f8", "#c4c9d2", "#8a919c", "#e4e7ec", "#3c434c", "#ffd86b",
                    "#000000");
    case CVisualManager::Aqua:
        return Make("Office2007", "Fusion", "#e8f3f8", "#9fc6d9", "#5f8ea6", "#d6e8f0", "#17375e", "#ffd86b",
                    "#000000");
    // Shares the default, so a value outside the enumeration gives blue too.
    case CVisualManager::LunaBlue:
    default:
        return Make("Office2007", "Fusion", "#e3efff", "#afd2ff", "#6593cf", "#dbe8f9", "#15428b", "#ffd86b",
                    "#000000");
    }
}
} // namespace

// The variant passed in counts only for numbers without a look of their own: 212 with Silver gives
// silver, but 216 with Silver still gives black.
CLook CVisualManager::LookOf(int nId, Office2007Style office2007) {
    switch (nId) {
    case 205:
        // Top and bottom are the same colour, which leaves the bar flat, without a gradient.
        return Make("Basic", "Windows", "#d4d0c8", "#d4d0c8", "#808080", "#d4d0c8", "#000000", "#0a246a",
                    "#ffffff");
    case 206:
        return Make("OfficeXP", "Fusion", "#fbfaf8", "#e9e7e0", "#a7a6aa", "#f9f8f7", "#000000", "#b6bdd2",
                    "#000000");
    case 207:
        return Make("WindowsXP", "Windows", "#fefefd", "#ece9d8", "#aca899", "#ece9d8", "#000000", "#316ac5",
                    "#ffffff");
    case 208:
        return Make("Office2003", "Fusion", "#e3effe", "#7ea5e6", "#3b619c", "#f6f6f6", "#000000", "#ffc669",
                    "#000000");
    case 209:
        return Make("VS2005", "Fusion", "#fafaf9", "#d6d2c2", "#a19f94", "#f7f6f1", "#000000", "#c1d2ee",
                    "#000000");
    case 210:
        return Make("VS2008", "Fusion", "#eef0f7", "#c4cbe0", "#8d96b4", "#f0f0f0", "#000000", "#b3c7e8",
                    "#000000");
    case 215:
        return Office2007Look(LunaBlue);
    case 216:
        return Office2007Look(ObsidianBlack);
    case 217:
        return Office2007Look(Silver);
    case 218:
        return Office2007Look(Aqua);
    // Any number outside the range ends here as well, so a look is always returned.
    default: // 211 to 214 and 219
        return Office2007Look(office2007);
    }
}

void CVisualManager::Select(int nId) {
    switch (nId) {
    case 215:
        m_office2007 = LunaBlue;
        break;
    case 216:
        m_office2007 = ObsidianBlack;
        break;
    case 217:
        m_office2007 = Silver;
        break;
    case 218:
        m_office2007 = Aqua;
        break;
    // The other families leave the variant untouched.
    default:
        break;
    }
    m_look = LookOf(nId, m_office2007);
}
