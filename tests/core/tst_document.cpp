/*
 * Checks two rules of the document in memory: a new document starts with every member emptied, and
 * a document is marked as modified only when the global saved text reads exactly "OK". The first
 * test starts from a filled document so that a forgotten member shows; the second sets the global
 * text and calls the rule directly.
 */
#include "TestSupport.h"

#include "document/Globals.h"
#include "document/HoraluxDoc.h"

#include <gtest/gtest.h>

namespace {

TEST(Document, NewDocumentEmptiesEveryMember) {
    CHoraluxDoc doc = FilledDoc();
    ASSERT_TRUE(doc.OnNewDocument());

    int nTexts = 0;
    auto empty = [&](const std::string& s) {
        ++nTexts;
        EXPECT_TRUE(s.empty()) << s;
    };
    empty(doc.m_strSavedMarker);
    empty(doc.m_strNotesPad);
    empty(doc.m_strBalanceSign);
    empty(doc.m_strLongDate);
    for (const auto& s : doc.m_strDayLabel)
        empty(s);
    for (const auto& s : doc.m_strDayNote)
        empty(s);
    for (const auto& s : doc.m_strShift)
        empty(s);
    empty(doc.m_strTotalTime);
    empty(doc.m_strBalance);
    empty(doc.m_strHidden1235);
    empty(doc.m_strHidden1236);
    empty(doc.m_strHidden1255);
    for (const auto& s : doc.m_strVacation)
        empty(s);
    // Nine single texts and 107 from the four arrays. The count catches an array that changes its
    // size, which the loops alone would accept.
    EXPECT_EQ(nTexts, 116);

    EXPECT_EQ(doc.m_nNightMinutes, 0);
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        EXPECT_EQ(doc.m_nHours[d], 0);
        EXPECT_EQ(doc.m_nMinutes[d], 0);
        EXPECT_FALSE(doc.m_bHoliday[d]);
    }
    EXPECT_EQ(doc.m_nTargetHours, 0);
    EXPECT_EQ(doc.m_nTargetMinutes, 0);
    EXPECT_EQ(doc.m_strTitle, "Unbenannt");
    EXPECT_TRUE(doc.m_strPathName.empty());
    EXPECT_FALSE(doc.IsModified());
}

struct SavedRuleCase {
    const char* szDocSaved;
    bool bMarks;
};

class SavedDocumentRule : public testing::TestWithParam<SavedRuleCase> {};

TEST_P(SavedDocumentRule, MarksOnlyDocumentsShownAsStored) {
    ResetGlobals();
    // The text is shared by the whole process, so it is reset before and after; otherwise one row
    // would influence later tests.
    g_strDocSaved = GetParam().szDocSaved;
    CHoraluxDoc doc = NewDoc();
    doc.MarkModifiedBySavedRule();
    EXPECT_EQ(doc.IsModified(), GetParam().bMarks);

    // The rule never clears a flag that is already set.
    doc.SetModifiedFlag(true);
    doc.MarkModifiedBySavedRule();
    EXPECT_TRUE(doc.IsModified());
    ResetGlobals();
}

// The comparison is exact: lower case or a trailing blank does not count as stored.
INSTANTIATE_TEST_SUITE_P(Rows, SavedDocumentRule,
                         testing::Values(SavedRuleCase{"OK", true}, SavedRuleCase{"", false},
                                         SavedRuleCase{"NO", false}, SavedRuleCase{"ok", false},
                                         SavedRuleCase{"OK ", false}, SavedRuleCase{"XY", false}));

} // namespace
