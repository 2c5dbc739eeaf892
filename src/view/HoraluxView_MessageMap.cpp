// The view's message map: which handler a control's notification or a frame
// command reaches. Day-row families have one entry per day, bound to the day.
#include "view/HoraluxView.h"

#include "platform/ControlTable.h"
#include "view/DayRows.h"

#include <map>
#include <utility>

namespace {

// Commands of the frame arrive with this code and their command id.
constexpr int kCommand = -1;

struct SMessageEntry {
    int nCode;
    int nId;
    void (CHoraluxView::*pfnDay)(int nDay); // family handler, told its day
    void (CHoraluxView::*pfn)();            // single handler
    int nDay;
};

std::vector<SMessageEntry> BuildMessageMap() {
    using V = CHoraluxView;
    std::vector<SMessageEntry> map = {
        {BN_CLICKED, 1238, nullptr, &V::OnChooseDate, 0},
        {EN_CHANGE, 1165, nullptr, &V::OnChangeTargetHours, 0},
        {EN_CHANGE, 1234, nullptr, &V::OnChangeTargetMinutes, 0},
        {BN_CLICKED, 1264, nullptr, &V::OnNotesPad, 0},
        {BN_CLICKED, 1183, nullptr, &V::OnUrlaub, 0},
        {BN_CLICKED, 1184, nullptr, &V::OnCalculator, 0},
        {BN_CLICKED, 1263, nullptr, &V::OnConversionTable, 0},
        {BN_CLICKED, 1265, nullptr, &V::OnNightAllowanceButton, 0},
        {EN_CHANGE, 1001, nullptr, &V::OnChangeHidden1001, 0},
        {EN_CHANGE, 1201, nullptr, &V::OnChangeLabel1201, 0},
        {CBN_SELCHANGE, 1006, nullptr, &V::OnSelChangeShift1006, 0},
        {kCommand, 32772, nullptr, &V::OnProgramHelp, 0},
        {kCommand, 32774, nullptr, &V::OnPrintTimeSheet, 0},
        {kCommand, 57608, nullptr, &V::OnQuickPrint, 0},
    };
    for (int d = 1; d <= 31; ++d) {
        const SDayRow& row = DayRow(d);
        map.push_back({EN_CHANGE, row.nHours, &V::OnChangeHours, nullptr, d});
        map.push_back({EN_CHANGE, row.nMinutes, &V::OnChangeMinutes, nullptr, d});
        map.push_back({BN_CLICKED, row.nHoliday, &V::OnClickHoliday, nullptr, d});
        map.push_back({CBN_KILLFOCUS, row.nShift, &V::OnKillFocusShift, nullptr, d});
        map.push_back({CBN_CLOSEUP, row.nShift, nullptr, &V::OnCloseUpShift, 0});
        map.push_back({BN_CLICKED, row.nNotes, &V::OnDayNotes, nullptr, d});
    }
    return map;
}

const SMessageEntry* FindEntry(int nCode, int nId) {
    static const std::vector<SMessageEntry> s_map = BuildMessageMap();
    static const std::map<std::pair<int, int>, const SMessageEntry*> s_index = [] {
        std::map<std::pair<int, int>, const SMessageEntry*> index;
        for (const SMessageEntry& e : s_map)
            index.emplace(std::make_pair(e.nCode, e.nId), &e);
        return index;
    }();
    const auto it = s_index.find({nCode, nId});
    return it == s_index.end() ? nullptr : it->second;
}

void Dispatch(CHoraluxView& view, const SMessageEntry* e) {
    if (!e)
        return;
    if (e->pfnDay)
        (view.*(e->pfnDay))(e->nDay);
    else
        (view.*(e->pfn))();
}

} // namespace

void CHoraluxView::OnNotify(int nId, int nCode) {
    // A transfer writes texts and ticks boxes; none of that is an edit.
    if (IsInTransfer() || m_bDestroying)
        return;
    const SMessageEntry* pEntry = FindEntry(nCode, nId);
    Dispatch(*this, pEntry);
    // Right after the field's own handler, which has stored the time.
    if (pEntry && (pEntry->pfnDay == &CHoraluxView::OnChangeHours || pEntry->pfnDay == &CHoraluxView::OnChangeMinutes))
        TickIfHolidayWithTime(pEntry->nDay);
}

void CHoraluxView::OnCommand(int nCommandId) {
    Dispatch(*this, FindEntry(kCommand, nCommandId));
}
