#include "document/HoraluxDoc.h"

#include "document/Globals.h"
#include "document/HlxArchive.h"
#include "document/TimesBlock.h"

namespace {

// Every load starts with no times; the name's room is kept for the next month.
void ClearTimes(SMonthTimes& times) {
    times.strEmployee.clear();
    times.days.fill(SDayTimes{});
}

} // namespace

CHoraluxDoc::CHoraluxDoc() = default;

bool CHoraluxDoc::OnNewDocument() {
    // What a framework's new-document step does before ours.
    m_strPathName.clear();
    m_strTitle = kUntitled;
    m_bModified = false;
    m_bRestored = false;

    m_strSavedMarker.clear();
    m_strNotesPad.clear();
    m_strBalanceSign.clear();
    m_nNightMinutes = 0;

    // Every load starts here: the arrays are walked by their iterators, since
    // a fuzzing build traces each comparison of a day counter.
    m_strLongDate.clear();
    for (auto& s : m_strDayLabel)
        s.clear();
    for (auto& s : m_strDayNote)
        s.clear();
    m_nHours.fill(0);
    m_nMinutes.fill(0);
    m_bHoliday.fill(false);
    for (auto& s : m_strShift)
        s.clear();
    m_nTargetHours = 0;
    m_nTargetMinutes = 0;

    m_strTotalTime.clear();
    m_strBalance.clear();
    m_strHidden1235.clear();
    m_strHidden1236.clear();
    m_strHidden1255.clear();
    for (auto& s : m_strVacation)
        s.clear();
    ClearTimes(m_times);
    m_bTimesDamaged = false;
    return true;
}

void CHoraluxDoc::MarkModifiedBySavedRule() {
    if (g_strDocSaved == "OK")
        SetModifiedFlag(true);
}

void CHoraluxDoc::Serialize(CHlxArchive& ar) {
    if (ar.IsStoring())
        m_strSavedMarker = "OK";
    // The file order differs from the declaration order.
    ar.ExchangeUnreported(m_strSavedMarker);
    ar.Exchange(m_strLongDate);
    ar.ExchangeLabels(m_strDayLabel, m_strLongDate);
    ar.ExchangeNote(m_strDayNote);
    ar.Exchange(m_nHours);
    ar.Exchange(m_nMinutes);
    ar.Exchange(m_bHoliday);
    ar.ExchangeShifts(m_strShift);
    ar.Exchange(m_nTargetHours);
    ar.Exchange(m_nTargetMinutes);
    ar.Exchange(m_strTotalTime);
    ar.Exchange(m_strBalance);
    ar.Exchange(m_strHidden1235);
    ar.Exchange(m_strHidden1236);
    ar.Exchange(m_strHidden1255);
    ar.Exchange(m_strVacation);
    ar.ExchangeUnreported(m_strBalanceSign);
    ar.Exchange(m_nNightMinutes);
    ar.ExchangeNote(m_strNotesPad);

    if (ar.IsStoring()) {
        TimesBlock::Store(m_times, ar);
    } else if (ar.Ok()) {
        // A block that cannot be read costs the times, never the month.
        ClearTimes(m_times);
        m_bTimesDamaged = TimesBlock::Load(ar.Rest(), m_times) == TimesBlock::ELoad::Damaged;
    }
}
