#include "document/HoraluxDoc.h"

#include "document/Globals.h"
#include "document/HlxArchive.h"
#include "document/TimesBlock.h"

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

    m_strLongDate.clear();
    for (int d = 0; d < kDays; ++d) {
        m_strDayLabel[d].clear();
        m_strDayNote[d].clear();
    }
    for (int d = 0; d < kDays; ++d) {
        m_nHours[d] = 0;
        m_nMinutes[d] = 0;
        m_bHoliday[d] = false;
    }
    for (int d = 0; d < kDays; ++d)
        m_strShift[d].clear();
    m_nTargetHours = 0;
    m_nTargetMinutes = 0;

    m_strTotalTime.clear();
    m_strBalance.clear();
    m_strHidden1235.clear();
    m_strHidden1236.clear();
    m_strHidden1255.clear();
    for (auto& s : m_strVacation)
        s.clear();
    m_times = SMonthTimes{};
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
        m_times = SMonthTimes{};
        m_bTimesDamaged = TimesBlock::Load(ar.Rest(), m_times) == TimesBlock::ELoad::Damaged;
    }
}
