#include "TestSupport.h"

#include "document/DocumentArchive.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"
#include "document/TimesBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using Bytes = std::vector<uint8_t>;

// Every field of the record differs from its neighbours, so a field read into
// the wrong place shows.
SMonthTimes FullTimes() {
    SMonthTimes t;
    t.strEmployee = "Zoë Łukaszewicz-Müller";
    for (int d = 0; d < SMonthTimes::kDays; ++d) {
        SDayTimes& day = t.days[d];
        day.periods[0] = {300 + d, 780 + d};
        if (d % 3 == 0)
            day.periods[1] = {900 + d, 1100 + d};
        day.nBreak = d % 4 == 0 ? SDayTimes::kNoBreak : d;
    }
    // The extremes each field may hold.
    t.days[1].periods[0] = {0, 1440};
    t.days[2].periods[0] = {1439, 0};
    t.days[3].periods[0] = {SWorkPeriod::kEmpty, 600}; // still being entered
    t.days[4] = SDayTimes{};
    t.days[5].nBreak = 1440;
    return t;
}

// FilledDoc as a store leaves it: the saved marker becomes "OK".
CHoraluxDoc Filled() {
    CHoraluxDoc doc = FilledDoc();
    doc.m_strSavedMarker = "OK";
    return doc;
}

Bytes Store(CHoraluxDoc doc) {
    return StoreDocumentToBytes(doc);
}

CHoraluxDoc Load(const Bytes& bytes) {
    CHoraluxDoc doc = NewDoc();
    EXPECT_EQ(LoadDocument(bytes, doc), EArchiveError::None);
    return doc;
}

TEST(TimesInFile, EveryFieldRoundTrips) {
    CHoraluxDoc doc = Filled();
    doc.m_times = FullTimes();
    const Bytes bytes = Store(doc);
    const CHoraluxDoc back = Load(bytes);
    EXPECT_TRUE(SameMembers(back, doc));
    EXPECT_EQ(back.m_times, doc.m_times);
    EXPECT_FALSE(back.m_bTimesDamaged);
    // And it stays put over a second save.
    EXPECT_EQ(Store(back), bytes);
}

TEST(TimesInFile, ANameAloneOrOneDayIsKept) {
    CHoraluxDoc doc = NewDoc();
    doc.m_times.strEmployee = "A";
    EXPECT_EQ(Load(Store(doc)).m_times, doc.m_times);
    doc.m_times = SMonthTimes{};
    doc.m_times.days[30].nBreak = 0;
    EXPECT_EQ(Load(Store(doc)).m_times.days[30].nBreak, 0);
}

// The stored month without times is the month as it always was, byte for
// byte: the fixtures were written by the format's own encoder.
TEST(TimesInFile, MonthWithoutTimesIsByteIdentical) {
    for (const char* szName : {"empty.hlx", "rich.hlx", "wide.hlx", "long_texts.hlx", "all_bytes.hlx"}) {
        const Bytes original = ReadBytes(DataPath(szName));
        CHoraluxDoc doc = Load(original);
        EXPECT_TRUE(doc.m_times.IsEmpty()) << szName;
        EXPECT_EQ(Store(doc), original) << szName;
    }
    // Times entered and cleared again leave no trace.
    CHoraluxDoc doc = Filled();
    const Bytes before = Store(doc);
    doc.m_times = FullTimes();
    doc.m_times = SMonthTimes{};
    EXPECT_EQ(Store(doc), before);
}

// What earlier versions and every other reader see: the file up to the last
// item, which must be the same month.
TEST(TimesInFile, CutAfterTheLastItemIsTheSameMonth) {
    CHoraluxDoc plain = Filled();
    const Bytes withoutTimes = Store(plain);
    CHoraluxDoc timed = plain;
    timed.m_times = FullTimes();
    const Bytes withTimes = Store(timed);
    ASSERT_GT(withTimes.size(), withoutTimes.size());
    const Bytes cut(withTimes.begin(), withTimes.begin() + static_cast<long>(withoutTimes.size()));
    EXPECT_EQ(cut, withoutTimes);
    // The block starts right after the notes pad with its marker.
    EXPECT_EQ(0, std::memcmp(withTimes.data() + withoutTimes.size(), TimesBlock::kMarker, 8));

    const CHoraluxDoc fromCut = Load(cut);
    EXPECT_TRUE(SameMembers(fromCut, plain));
    EXPECT_FALSE(fromCut.m_bTimesDamaged);

    CHoraluxDoc fromFull = Load(withTimes);
    EXPECT_EQ(fromFull.m_times, timed.m_times);
    fromFull.m_times = SMonthTimes{};
    EXPECT_TRUE(SameMembers(fromFull, fromCut));
}

TEST(TimesInFile, ForeignBytesAfterTheLastItemAreStillIgnored) {
    for (const Bytes& tail :
         {Bytes{0}, Bytes{'H', 'L', 'Y'}, Bytes{'x', 'y', 'z', 0xFF, 0xFE, 1, 2, 3, 4, 5, 6, 7}}) {
        Bytes bytes = Store(Filled());
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        const CHoraluxDoc doc = Load(bytes);
        EXPECT_TRUE(SameMembers(doc, Filled()));
        EXPECT_FALSE(doc.m_bTimesDamaged);
    }
    const CHoraluxDoc trailing = Load(ReadBytes(DataPath("noncanonical/trailing.hlx")));
    EXPECT_FALSE(trailing.m_bTimesDamaged);
}

struct Damage {
    const char* szName;
    std::function<void(Bytes& block)> spoil;
};

// Offsets inside the block: marker 0-7, version 8-11, length 12-15, data 16-.
const Damage kDamages[] = {
    {"CutInMarker", [](Bytes& b) { b.resize(5); }},
    {"CutInVersion", [](Bytes& b) { b.resize(10); }},
    {"CutInLength", [](Bytes& b) { b.resize(14); }},
    {"CutInData", [](Bytes& b) { b.resize(b.size() - 1); }},
    {"CutAfterHeader", [](Bytes& b) { b.resize(16); }},
    {"UnknownVersion", [](Bytes& b) { b[8] = 2; }},
    {"NegativeVersion", [](Bytes& b) { b[11] = 0x80; }},
    {"LengthPastTheEnd", [](Bytes& b) { b[12] += 1; }},
    {"LengthHuge", [](Bytes& b) { b[12] = b[13] = b[14] = b[15] = 0xFF; }},
    {"LengthShort", [](Bytes& b) { b[12] -= 4; }},
    {"LengthZero", [](Bytes& b) { b[12] = b[13] = 0; }},
    {"NameRunsPast", [](Bytes& b) { b[16] = 0xFE; }},
    // The first day's begin (after the one-byte length and "A") is 5000.
    {"BeginOutOfRange",
     [](Bytes& b) {
         b[18] = 0x88;
         b[19] = 0x13;
     }},
    {"BreakBelowEmpty", [](Bytes& b) { std::fill(b.end() - 4, b.end(), 0xFE); }},
    // One below the empty mark, and the largest figure there is.
    {"BeginJustBelowEmpty",
     [](Bytes& b) {
         b[18] = 0xFE;
         b[19] = b[20] = b[21] = 0xFF;
     }},
    {"EndLargest",
     [](Bytes& b) {
         b[22] = b[23] = b[24] = 0xFF;
         b[25] = 0x7F;
     }},
    // A begin of 24:00 (1440) is the next day's 00:00, never a begin.
    {"BeginOf2400",
     [](Bytes& b) {
         b[18] = 0xA0;
         b[19] = 0x05;
     }},
    {"EndPast2400",
     [](Bytes& b) {
         b[22] = 0xA1;
         b[23] = 0x05;
     }},
    // The length claims four bytes more than the days take: bytes inside the
    // block that nothing reads.
    {"UnreadBytesInside",
     [](Bytes& b) {
         b[12] += 4;
         b.insert(b.end(), 4, 0);
     }},
};

class DamagedBlock : public testing::TestWithParam<Damage> {};

// The month loads whole; only its times are lost, and the user is told.
TEST_P(DamagedBlock, MonthLoadsAndTheTimesAreMarkedDamaged) {
    CHoraluxDoc doc = Filled();
    const Bytes items = Store(doc);
    doc.m_times.strEmployee = "A";
    doc.m_times.days[0].periods[0] = {360, 840};
    const Bytes full = Store(doc);
    Bytes block(full.begin() + static_cast<long>(items.size()), full.end());
    ASSERT_EQ(block.size(), 16u + 2u + 31u * 5u * 4u);
    GetParam().spoil(block);
    Bytes bytes = items;
    bytes.insert(bytes.end(), block.begin(), block.end());

    CHoraluxDoc loaded = NewDoc();
    loaded.m_times = FullTimes(); // must not survive
    ASSERT_EQ(LoadDocument(bytes, loaded), EArchiveError::None);
    EXPECT_TRUE(loaded.m_times.IsEmpty());
    EXPECT_TRUE(SameMembers(loaded, Filled()));
    EXPECT_TRUE(loaded.m_bTimesDamaged);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedBlock, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.szName; });

// The block's bytes as the first release wrote them: any change of order or
// width in reader and writer alike would still round-trip, and would read
// every file written before it wrongly.
TEST(TimesInFile, TheBlockKeepsItsBytes) {
    CHoraluxDoc doc = Filled();
    const Bytes items = Store(doc);
    doc.m_times.strEmployee = "A";
    doc.m_times.days[0].periods[0] = {360, 840}; // 06:00-14:00
    doc.m_times.days[0].nBreak = 30;
    doc.m_times.days[1].periods[1] = {900, 1100}; // a second period only, the break left empty
    const Bytes full = Store(doc);
    const Bytes block(full.begin() + static_cast<long>(items.size()), full.end());
    const Bytes golden = {
        'H',  'L',  'X',  'T',  'I',  'M',  'E',  'S',  0x01, 0x00, 0x00, 0x00, 0x6E, 0x02, 0x00, 0x00, // header
        0x01, 'A',                                                                                      // name
        0x68, 0x01, 0x00, 0x00, 0x48, 0x03, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // day 1
        0x1E, 0x00, 0x00, 0x00,                                                                         // break 30
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x84, 0x03, 0x00, 0x00, 0x4C, 0x04, 0x00, 0x00, // day 2
        0xFF, 0xFF, 0xFF, 0xFF,                                                                         // no break
    };
    ASSERT_EQ(block.size(), golden.size() + 29u * 20u);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + static_cast<long>(golden.size())), golden);
    EXPECT_TRUE(std::all_of(block.begin() + static_cast<long>(golden.size()), block.end(),
                            [](uint8_t b) { return b == 0xFF; }));
}

class TimesFile : public ScratchFolderTest {};

TEST_F(TimesFile, DamageIsReportedAndASaveClearsIt) {
    CHoraluxDoc doc = Filled();
    doc.m_times = FullTimes();
    Bytes bytes = Store(doc);
    bytes[bytes.size() - 1] = 0xFE; // the last day's break below empty
    const std::string path = Path("März.hlx");
    WriteBytes(path, bytes);

    CHoraluxDoc loaded = NewDoc();
    const LoadResult result = LoadDocumentFile(path, loaded);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.touched);
    EXPECT_EQ(result.message, "Die Arbeitszeiten in " + path + " sind beschädigt und wurden nicht geladen.");
    EXPECT_TRUE(loaded.m_bTimesDamaged);
    EXPECT_EQ(loaded.m_strTitle, "März.hlx");

    ASSERT_TRUE(SaveDocumentFile(path, loaded).ok);
    EXPECT_FALSE(loaded.m_bTimesDamaged);
    CHoraluxDoc reread = NewDoc();
    const LoadResult again = LoadDocumentFile(path, reread);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.message, "");
    EXPECT_FALSE(reread.m_bTimesDamaged);
    EXPECT_EQ(ReadBytes(path), Store(Filled()));
}

TEST_F(TimesFile, SavedAndReopenedWithTimes) {
    CHoraluxDoc doc = Filled();
    doc.m_times = FullTimes();
    const std::string path = Path("monat.hlx");
    ASSERT_TRUE(SaveDocumentFile(path, doc).ok);
    CHoraluxDoc reread = NewDoc();
    const LoadResult result = LoadDocumentFile(path, reread);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(reread.m_times, doc.m_times);
}

TEST(TimesInDocument, NewDocumentForgetsTimesAndDamage) {
    CHoraluxDoc doc = Filled();
    doc.m_times = FullTimes();
    doc.m_bTimesDamaged = true;
    doc.OnNewDocument();
    EXPECT_TRUE(doc.m_times.IsEmpty());
    EXPECT_FALSE(doc.m_bTimesDamaged);
    // A month whose items fail to load is reset with them.
    doc.m_times = FullTimes();
    const Bytes whole = Store(Filled());
    const Bytes cut(whole.begin(), whole.begin() + 100);
    EXPECT_NE(LoadDocument(cut, doc), EArchiveError::None);
    EXPECT_TRUE(doc.m_times.IsEmpty());
}

} // namespace
