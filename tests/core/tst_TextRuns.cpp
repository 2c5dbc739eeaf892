#include "TestSupport.h"

#include "document/DocumentArchive.h"
#include "document/HoraluxDoc.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

// A month's texts are read one after the other, the short ones (a length
// below 255 in one byte) in one walk and every other form on its own: texts of
// every form next to each other, at the first, a middle and the last place of
// the day texts, read and passed over in every way a reader loads a month.

namespace {

using Bytes = std::vector<uint8_t>;

// The lengths and forms around the one-byte length: empty, one byte, the
// longest and the shortest of the three-byte form, a text the code page cannot
// hold (written wide), and high bytes.
const std::vector<std::string>& Forms() {
    static const std::vector<std::string> forms = {
        "",
        "a",
        std::string(254, 'x'),
        std::string(255, 'y'),
        "Ωμέγα – ein Text, den nur die breite Form hält",
        std::string(253, 'z') + "ä",
        "Übergabe an die Spätschicht",
        std::string(300, 'w'),
    };
    return forms;
}

// The forms in turn over the days of the labels, the notes and the shifts,
// each array starting one form further: over every nShift each form lies
// first, last and next to every other.
CHoraluxDoc MonthOfEveryForm(size_t nShift) {
    CHoraluxDoc doc = FilledDoc();
    const std::vector<std::string>& forms = Forms();
    for (size_t d = 0; d < size_t(CHoraluxDoc::kDays); ++d) {
        doc.m_strDayLabel[d] = forms[(d + nShift) % forms.size()];
        doc.m_strDayNote[d] = forms[(d + nShift + 1) % forms.size()];
        doc.m_strShift[d] = forms[(d + nShift + 2) % forms.size()];
    }
    doc.m_strNotesPad = forms[(nShift + 3) % forms.size()];
    doc.m_strVacation[0] = forms[(nShift + 4) % forms.size()];
    doc.m_strVacation[13] = forms[(nShift + 5) % forms.size()];
    doc.m_times.strEmployee = forms[(nShift + 6) % forms.size()];
    doc.m_times.days[30].nBreak = 45;
    return doc;
}

// What a read in each way leaves of a month.
CHoraluxDoc AsRead(CHoraluxDoc doc, ELoadNotes eNotes) {
    doc.m_strSavedMarker = "OK";
    if (eNotes == ELoadNotes::Read)
        return doc;
    for (auto& s : doc.m_strDayNote)
        s.clear();
    doc.m_strNotesPad.clear();
    if (eNotes == ELoadNotes::Skip)
        return doc;
    for (auto& s : doc.m_strDayLabel)
        s.clear();
    doc.m_strSavedMarker.clear();
    doc.m_strBalanceSign.clear();
    if (eNotes == ELoadNotes::SurchargesOnly)
        for (auto& s : doc.m_strShift)
            s.clear();
    return doc;
}

constexpr ELoadNotes kWays[] = {ELoadNotes::Read, ELoadNotes::Skip, ELoadNotes::ReportOnly,
                                ELoadNotes::SurchargesOnly};

// The items of a month in the order of the file, each compared on its own.
std::vector<std::function<bool(const CHoraluxDoc&, const CHoraluxDoc&)>> ItemsInFileOrder() {
    using Item = std::function<bool(const CHoraluxDoc&, const CHoraluxDoc&)>;
    std::vector<Item> items;
    const auto add = [&](auto member) {
        items.push_back([member](const CHoraluxDoc& a, const CHoraluxDoc& b) { return a.*member == b.*member; });
    };
    const auto addEach = [&](auto member, size_t n) {
        for (size_t i = 0; i < n; ++i)
            items.push_back(
                [member, i](const CHoraluxDoc& a, const CHoraluxDoc& b) { return (a.*member)[i] == (b.*member)[i]; });
    };
    constexpr size_t kDays = CHoraluxDoc::kDays;
    add(&CHoraluxDoc::m_strSavedMarker);
    add(&CHoraluxDoc::m_strLongDate);
    addEach(&CHoraluxDoc::m_strDayLabel, kDays);
    addEach(&CHoraluxDoc::m_strDayNote, kDays);
    addEach(&CHoraluxDoc::m_nHours, kDays);
    addEach(&CHoraluxDoc::m_nMinutes, kDays);
    addEach(&CHoraluxDoc::m_bHoliday, kDays);
    addEach(&CHoraluxDoc::m_strShift, kDays);
    add(&CHoraluxDoc::m_nTargetHours);
    add(&CHoraluxDoc::m_nTargetMinutes);
    add(&CHoraluxDoc::m_strTotalTime);
    add(&CHoraluxDoc::m_strBalance);
    add(&CHoraluxDoc::m_strHidden1235);
    add(&CHoraluxDoc::m_strHidden1236);
    add(&CHoraluxDoc::m_strHidden1255);
    addEach(&CHoraluxDoc::m_strVacation, CHoraluxDoc::kVacationEntries);
    add(&CHoraluxDoc::m_strBalanceSign);
    add(&CHoraluxDoc::m_nNightMinutes);
    add(&CHoraluxDoc::m_strNotesPad);
    add(&CHoraluxDoc::m_times);
    return items;
}

} // namespace

TEST(TextRuns, EveryFormLoadsWhereverItLiesAndIsPassedOverAlike) {
    for (size_t nShift = 0; nShift < Forms().size(); ++nShift) {
        CHoraluxDoc month = MonthOfEveryForm(nShift);
        const Bytes bytes = StoreDocumentToBytes(month);
        CHoraluxDoc whole = FilledDoc();
        ASSERT_EQ(LoadDocument(bytes, whole), EArchiveError::None) << "shift " << nShift;
        ASSERT_TRUE(SameMembers(whole, AsRead(month, ELoadNotes::Read))) << "shift " << nShift;
        // Stored again, the same bytes.
        ASSERT_EQ(StoreDocumentToBytes(whole), bytes) << "shift " << nShift;
        for (const ELoadNotes eWay : kWays) {
            CHoraluxDoc doc = FilledDoc();
            ASSERT_EQ(LoadReadableItems(bytes, doc, eWay), EArchiveError::None)
                << "shift " << nShift << ", way " << int(eWay);
            ASSERT_TRUE(SameMembers(doc, AsRead(month, eWay))) << "shift " << nShift << ", way " << int(eWay);
        }
    }
}

// A month cut anywhere keeps, in each way of reading, exactly the items
// before the cut as read whole, and every item from the cut on as in a new
// month: none half read, none read past the cut.
TEST(TextRuns, ACutKeepsExactlyTheItemsBeforeIt) {
    CHoraluxDoc month = MonthOfEveryForm(0);
    month.m_times = SMonthTimes{}; // the cut is followed into the items, not the times
    const Bytes bytes = StoreDocumentToBytes(month);
    const auto items = ItemsInFileOrder();
    const CHoraluxDoc fresh = NewDoc();
    // Every text read, and every text that can be passed over passed over.
    for (const ELoadNotes eWay : {ELoadNotes::Read, ELoadNotes::SurchargesOnly}) {
        CHoraluxDoc whole = NewDoc();
        ASSERT_EQ(LoadReadableItems(bytes, whole, eWay), EArchiveError::None);
        size_t nLastCut = 0; // the item reached by the previous cut
        for (size_t nCut = 1; nCut < bytes.size(); ++nCut) {
            CHoraluxDoc doc = FilledDoc();
            ASSERT_EQ(LoadReadableItems(std::span(bytes.data(), nCut), doc, eWay), EArchiveError::UnexpectedEnd)
                << "cut at " << nCut << ", way " << int(eWay);
            size_t nRead = 0;
            while (nRead < items.size() && items[nRead](doc, whole))
                ++nRead;
            for (size_t i = nRead; i < items.size(); ++i)
                ASSERT_TRUE(items[i](doc, fresh)) << "item " << i << ", cut at " << nCut << ", way " << int(eWay);
            // A longer cut never reads less.
            ASSERT_GE(nRead, nLastCut) << "cut at " << nCut << ", way " << int(eWay);
            nLastCut = nRead;
        }
        // The last cut stops in the notes pad, after every other item.
        EXPECT_GE(nLastCut, items.size() - 2) << "way " << int(eWay);
    }
}
