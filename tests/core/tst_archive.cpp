/*
 * Checks the byte format of stored month documents in both directions: documents built in memory
 * are stored and compared with expected bytes, and fixture files are loaded, compared by member
 * and stored again. Broken and shortened input must give a set error and, through LoadDocument,
 * leave a new document behind. A replaced global operator new records the largest request in a
 * shared counter, which the tests for damaged lengths reset just before a load and read just after
 * it. A byte sink that refuses data covers failures on the writing side. The last tests exercise
 * the Windows-1252 conversion on its own and compare the loads that pass over some texts with the
 * loads that read them.
 */
#include "TestSupport.h"

#include "document/Cp1252.h"
#include "document/DocumentArchive.h"
#include "document/HlxArchive.h"
#include "document/HoraluxDoc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation passes through here so that a test can prove a length
// field is checked against the input before anything is allocated for it.
namespace {
// High-water mark of a single request, not a running total. It is atomic because any thread may
// allocate, and its constant initialisation makes it usable by allocations that happen before
// main.
std::atomic<size_t> s_nLargestAllocation{0};
}

// Replaces the global operator new for the whole test program. The default array form calls this
// one, so the buffers of vectors and strings are counted too.
void* operator new(std::size_t nSize) {
    size_t prev = s_nLargestAllocation.load();
    // A failed exchange reloads prev with the current value, so the loop ends either when nSize is
    // recorded or when another thread has already recorded something at least as large.
    while (nSize > prev && !s_nLargestAllocation.compare_exchange_weak(prev, nSize)) {
    }
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a usable pointer for size 0. That is why one byte is requested instead.
    if (void* p = std::malloc(nSize ? nSize : 1))
        return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so it has to go back through free. Replacing operator new alone
// would leave the pairing to the library's own operator delete.
void operator delete(void* p) noexcept {
    std::free(p);
}
// Compilers may call the sized form when the type is known, so it has to release memory the same
// way. The size is not needed.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Bytes = std::vector<uint8_t>;

// Takes a non-const reference because storing changes the document: it sets m_strSavedMarker to
// "OK".
Bytes Store(CHoraluxDoc& doc) {
    return StoreDocumentToBytes(doc);
}

// There is no bounds check, so nFrom + nCount must not exceed b.size(). The layout tests assert
// the total size before they slice for this reason.
Bytes Slice(const Bytes& b, size_t nFrom, size_t nCount) {
    return Bytes(b.begin() + static_cast<long>(nFrom), b.begin() + static_cast<long>(nFrom + nCount));
}

// ---- Layout of a never-edited document -------------------------------------

TEST(ArchiveLayout, NeverEditedDocumentIs409Bytes) {
    CHoraluxDoc doc = NewDoc();
    const Bytes bytes = StoreDocumentToBytes(doc);

    // An empty text takes a single zero length byte. The 62 bytes after the long date are
    // therefore 31 labels and 31 notes, and the 248 bytes after those are 31 hours and 31 minutes
    // of four bytes each.
    Bytes expected = {0x02, 'O', 'K', 0x00};    // 0-3: marker, long date
    expected.insert(expected.end(), 62, 0x00);  // 4-65: labels and notes
    expected.insert(expected.end(), 248, 0x00); // 66-313: hours and minutes
    expected.insert(expected.end(), 31, 0x00);  // 314-344: holiday bytes
    expected.insert(expected.end(), 31, 0x00);  // 345-375: shifts
    expected.insert(expected.end(), 8, 0x00);   // 376-383: target
    expected.insert(expected.end(), 19, 0x00);  // 384-402: items 11 to 16
    expected.push_back(0x00);                   // 403: sign word
    expected.insert(expected.end(), 4, 0x00);   // 404-407: night allowance
    expected.push_back(0x00);                   // 408: notes pad
    ASSERT_EQ(expected.size(), 409u);
    EXPECT_EQ(bytes, expected);
    // The same bytes must also be in the fixture, which ties the hand-written layout to the file
    // that later tests cut at 408 and extend.
    EXPECT_EQ(bytes, ReadBytes(DataPath("empty.hlx")));
    EXPECT_EQ(doc.m_strSavedMarker, "OK");
}

// With all texts empty, the offsets can be computed. Hours start at 66, so m_nHours[30] is at 66 +
// 30 * 4 = 186. Minutes start at 66 + 124 = 190, so m_nMinutes[1] is at 194. Distinct bytes such
// as 0x01020304 show the little-endian order, and negative values show two's complement.
TEST(ArchiveLayout, NumbersAndBoolsSitAtTheirPositions) {
    CHoraluxDoc doc = NewDoc();
    doc.m_nHours[0] = 8;
    doc.m_nHours[30] = -2;
    doc.m_nMinutes[1] = 0x01020304;
    doc.m_bHoliday[2] = true;
    doc.m_nTargetHours = 160;
    doc.m_nTargetMinutes = -1;
    doc.m_nNightMinutes = 90;
    const Bytes b = Store(doc);
    ASSERT_EQ(b.size(), 409u);
    EXPECT_EQ(Slice(b, 66, 4), (Bytes{8, 0, 0, 0}));
    EXPECT_EQ(Slice(b, 186, 4), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Slice(b, 194, 4), (Bytes{4, 3, 2, 1}));
    // A bool takes one byte, so m_bHoliday[2] is the third byte of this slice, at 316.
    EXPECT_EQ(Slice(b, 314, 4), (Bytes{0, 0, 1, 0}));
    EXPECT_EQ(Slice(b, 376, 8), (Bytes{160, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Slice(b, 404, 4), (Bytes{90, 0, 0, 0}));
}

// ---- Length prefixes -------------------------------------------------------

struct PrefixCase {
    size_t nLength;
    Bytes prefix;
};

class LengthPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(LengthPrefix, IsWrittenInItsFormAndReadBack) {
    CHoraluxDoc doc = NewDoc();
    // The notes pad is the last item, starting at 408, so its prefix and text can grow without
    // moving anything before them.
    doc.m_strNotesPad.assign(GetParam().nLength, 'a');
    const Bytes b = Store(doc);
    const Bytes& prefix = GetParam().prefix;
    ASSERT_EQ(b.size(), 408 + prefix.size() + GetParam().nLength);
    EXPECT_EQ(Slice(b, 408, prefix.size()), prefix);

    // Loading into a filled document rather than a new one makes a member that the load fails to
    // overwrite show up in the comparison.
    CHoraluxDoc loaded = FilledDoc();
    ASSERT_EQ(LoadDocument(b, loaded), EArchiveError::None);
    EXPECT_TRUE(SameMembers(loaded, doc));
}

// The cases sit on the borders between the forms. One byte holds lengths up to 254, and 0xFF
// announces a 16-bit length, up to 65533. A 16-bit 0xFFFE would read as the FF FE FF mark of wide
// text, and 0xFFFF announces the 32-bit form, so 65534 already needs 32 bits. 100000 is
// 0x000186A0, stored as A0 86 01 00.
INSTANTIATE_TEST_SUITE_P(Forms, LengthPrefix,
                         testing::Values(PrefixCase{0, {0x00}}, PrefixCase{1, {0x01}},
                                         PrefixCase{254, {0xFE}}, PrefixCase{255, {0xFF, 0xFF, 0x00}},
                                         PrefixCase{65533, {0xFF, 0xFD, 0xFF}},
                                         PrefixCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                                         PrefixCase{100000, {0xFF, 0xFF, 0xFF, 0xA0, 0x86, 0x01, 0x00}}));

// ---- Text encodings --------------------------------------------------------

struct TextCase {
    const char* szUtf8;
    Bytes encoded;
};

class TextEncoding : public testing::TestWithParam<TextCase> {};

TEST_P(TextEncoding, IsWrittenAsExpectedAndReadBackWhole) {
    CHoraluxDoc doc = NewDoc();
    doc.m_strLongDate = GetParam().szUtf8;
    const Bytes b = Store(doc);
    const Bytes& enc = GetParam().encoded;
    // Only the long date differs from the 409-byte layout. Its empty form took one byte, which
    // leaves 408 for everything else, and it starts at 3, right after 02 'O' 'K'.
    ASSERT_EQ(b.size(), 408 + enc.size());
    EXPECT_EQ(Slice(b, 3, enc.size()), enc);

    CHoraluxDoc loaded = NewDoc();
    ASSERT_EQ(LoadDocument(b, loaded), EArchiveError::None);
    EXPECT_EQ(loaded.m_strLongDate, GetParam().szUtf8);
}

// Lengths count stored units, not UTF-8 bytes: "Grüße" is seven bytes in UTF-8 but has prefix 5,
// and the emoji counts 2 for its surrogate pair D83D DE00. U+0080 has to go wide because byte 0x80
// already stands for the euro sign in Windows-1252.
INSTANTIATE_TEST_SUITE_P(CodePage, TextEncoding,
                         testing::Values(
                             // Everything Windows-1252 holds is written as 8-bit text.
                             TextCase{"Grüße", {0x05, 'G', 'r', 0xFC, 0xDF, 'e'}},
                             TextCase{"€", {0x01, 0x80}}, TextCase{"Ÿ‰", {0x02, 0x9F, 0x89}},
                             TextCase{"ÿ", {0x01, 0xFF}},
                             // The five undefined bytes travel as the C1 controls of their number.
                             TextCase{"\u0081\u008D\u008F\u0090\u009D", {0x05, 0x81, 0x8D, 0x8F, 0x90, 0x9D}},
                             TextCase{"a\r\nb", {0x04, 'a', '\r', '\n', 'b'}},
                             // The rest is written in the UTF-16LE form rather than damaged.
                             TextCase{"日", {0xFF, 0xFE, 0xFF, 0x01, 0xE5, 0x65}},
                             TextCase{"a€日", {0xFF, 0xFE, 0xFF, 0x03, 'a', 0x00, 0xAC, 0x20, 0xE5, 0x65}},
                             TextCase{"😀", {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE}},
                             TextCase{"\u0080", {0xFF, 0xFE, 0xFF, 0x01, 0x80, 0x00}}));

TEST(TextEncoding, LongWideTextUsesTheLongerCount) {
    CHoraluxDoc doc = NewDoc();
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "ω";
    doc.m_strNotesPad = text;
    const Bytes b = Store(doc);
    // The six bytes are the mark FF FE FF followed by a normal length prefix, here FF 2C 01 for
    // 300 (0x012C). Then come 300 units of two bytes, the first being U+03C9 as C9 03.
    ASSERT_EQ(b.size(), 408 + 6 + 600u);
    EXPECT_EQ(Slice(b, 408, 8), (Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01, 0xC9, 0x03}));
}

TEST(TextEncoding, EveryByteValueSurvivesLoadAndStore) {
    Bytes file = ReadBytes(DataPath("empty.hlx"));
    // Drops the pad's single zero length byte at 408, so that a pad written by hand can take its
    // place.
    file.resize(408);
    // 0x0100 is 256, one unit for each byte value from 0x00 to 0xFF. Since 256 is above 254, the
    // 16-bit form is also what storing chooses, so the whole file can be compared.
    file.insert(file.end(), {0xFF, 0x00, 0x01});
    for (int v = 0; v < 256; ++v)
        file.push_back(static_cast<uint8_t>(v));

    CHoraluxDoc doc = NewDoc();
    ASSERT_EQ(LoadDocument(file, doc), EArchiveError::None);
    EXPECT_EQ(Store(doc), file);
}

TEST(TextEncoding, LoneSurrogateInWideTextBecomesReplacementCharacter) {
    Bytes file = ReadBytes(DataPath("empty.hlx"));
    file.resize(408);
    // Two units: 'a' and 0xD800, a high surrogate with nothing after it to pair with.
    file.insert(file.end(), {0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 0x00, 0xD8});
    CHoraluxDoc doc = NewDoc();
    ASSERT_EQ(LoadDocument(file, doc), EArchiveError::None);
    EXPECT_EQ(doc.m_strNotesPad, "a\uFFFD");
}

// Stored units and the UTF-8 text they must become. The number of bytes has to be even, and the
// unit count must stay below 255 because the test writes it as a one-byte length.
struct WideCase {
    Bytes units; // UTF-16LE code units as stored
    const char* szUtf8;
};

class WideText : public testing::TestWithParam<WideCase> {};

// Pairs become one character, every surrogate outside a pair U+FFFD, and the
// UTF-8 forms change length where they must; read into a month whose notes
// pad held a longer text, as a reused month does.
TEST_P(WideText, SurrogatesAndEveryFormLengthReadAsTheirCharacters) {
    const Bytes& units = GetParam().units;
    Bytes file = ReadBytes(DataPath("empty.hlx"));
    file.resize(408);
    file.insert(file.end(), {0xFF, 0xFE, 0xFF, static_cast<uint8_t>(units.size() / 2)});
    file.insert(file.end(), units.begin(), units.end());
    CHoraluxDoc doc = NewDoc();
    // Longer than any result in the cases, so the load has to shorten the string. The terminator
    // check below would catch text of the old content left behind the new end.
    doc.m_strNotesPad = std::string(200, 'x');
    ASSERT_EQ(LoadDocument(file, doc), EArchiveError::None);
    EXPECT_EQ(doc.m_strNotesPad, GetParam().szUtf8);
    EXPECT_EQ(doc.m_strNotesPad.c_str()[doc.m_strNotesPad.size()], '\0');
    std::u16string wide;
    // Joins the low byte first: 3D D8 becomes 0xD83D. Utf16::ToUtf8 must then agree with what the
    // load produced from the same units.
    for (size_t i = 0; i + 1 < units.size(); i += 2)
        wide.push_back(static_cast<char16_t>(units[i] | units[i + 1] << 8));
    EXPECT_EQ(Utf16::ToUtf8(wide), GetParam().szUtf8);
}

// The final case walks the borders of the UTF-8 lengths: U+007F is the last one-byte form, U+0080
// and U+07FF take two bytes, and U+0800 to U+FFFF take three. U+D7FF and U+E000 lie directly
// outside the surrogate range and must not be replaced.
INSTANTIATE_TEST_SUITE_P(
    Units, WideText,
    testing::Values(WideCase{{0x3D, 0xD8, 0x00, 0xDE}, "😀"}, WideCase{{0xFF, 0xDB, 0xFF, 0xDF}, "\U0010FFFF"},
                    WideCase{{'a', 0x00, 0x3D, 0xD8}, "a\uFFFD"},                 // a high half at the end
                    WideCase{{0x3D, 0xD8, 'a', 0x00}, "\uFFFDa"},                 // a high half before no low half
                    WideCase{{0x00, 0xDE, 'a', 0x00}, "\uFFFDa"},                 // a low half alone
                    WideCase{{0x00, 0xDE, 0x3D, 0xD8}, "\uFFFD\uFFFD"},           // the halves the wrong way round
                    WideCase{{0x00, 0xDE, 0x00, 0xDE}, "\uFFFD\uFFFD"},           // two low halves
                    WideCase{{0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE}, "\uFFFD😀"}, // two high halves, then a low one
                    WideCase{{0x7F, 0x00, 0x80, 0x00, 0xFF, 0x07, 0x00, 0x08, 0xFF, 0xD7, 0x00, 0xE0, 0xFF, 0xFF},
                             "\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF"}));

// ---- Golden files ----------------------------------------------------------

class CanonicalFixture : public testing::TestWithParam<const char*> {};

// Demands identical bytes, not just equal members, so a different choice of length form or text
// encoding on storing fails here even if it would load the same.
TEST_P(CanonicalFixture, RoundTripsByteForByte) {
    const Bytes file = ReadBytes(DataPath(GetParam()));
    ASSERT_FALSE(file.empty());
    CHoraluxDoc doc = FilledDoc();
    ASSERT_EQ(LoadDocument(file, doc), EArchiveError::None);
    EXPECT_EQ(doc.m_strSavedMarker, "OK");
    EXPECT_EQ(Store(doc), file);
}

INSTANTIATE_TEST_SUITE_P(Files, CanonicalFixture,
                         testing::Values("empty.hlx", "rich.hlx", "all_bytes.hlx", "wide.hlx",
                                         "long_texts.hlx"));

// Checks against literal values, which a round trip cannot do: two members swapped in both load
// and store would still reproduce the file.
TEST(GoldenFiles, RichMonthReadsIntoTheRightMembers) {
    CHoraluxDoc doc = NewDoc();
    ASSERT_EQ(LoadDocument(ReadBytes(DataPath("rich.hlx")), doc), EArchiveError::None);
    EXPECT_EQ(doc.m_strLongDate, "Monday, March 01, 2010");
    EXPECT_EQ(doc.m_strDayLabel[0], "01.03.2010   Montag  (Montag)");
    EXPECT_EQ(doc.m_strDayLabel[30], "31.03.2010   Mittwoch");
    EXPECT_EQ(doc.m_strDayNote[3], "Übergabe an Jürgen\r\nSchlüssel im Büro\r\n3 €");
    EXPECT_EQ(doc.m_strDayNote[4], "");
    EXPECT_EQ(doc.m_nHours[0], 8);
    EXPECT_EQ(doc.m_nHours[5], 0);
    EXPECT_EQ(doc.m_nHours[30], -2);
    EXPECT_EQ(doc.m_nMinutes[1], 7);
    EXPECT_EQ(doc.m_nMinutes[29], -15);
    // The index is zero-based, so the set entries are the 1st, 13th and 28th of the month.
    for (int d = 0; d < 31; ++d)
        EXPECT_EQ(doc.m_bHoliday[d], d == 0 || d == 12 || d == 27) << d;
    // Texts made of blanks, and the trailing blank in "Urlaub " below, must come back untrimmed.
    EXPECT_EQ(doc.m_strShift[0], std::string(18, ' '));
    EXPECT_EQ(doc.m_strShift[2], "Urlaub ");
    EXPECT_EQ(doc.m_strShift[6], "Spätschicht");
    EXPECT_EQ(doc.m_strShift[8], std::string(22, ' '));
    EXPECT_EQ(doc.m_strShift[9], "Bereitschaft (eigene Eingabe)");
    EXPECT_EQ(doc.m_nTargetHours, 160);
    EXPECT_EQ(doc.m_nTargetMinutes, 30);
    EXPECT_EQ(doc.m_strTotalTime, "Stunden: 180    Minuten: 15 ");
    // The fixture's figures fit together: 180 h 15 min less the target of 160 h 30 min is 19 h 45
    // min. The load only reads these texts; nothing is calculated here.
    EXPECT_EQ(doc.m_strBalance, "PLUS Stunden: 19    Minuten: 45 ");
    EXPECT_EQ(doc.m_strHidden1235, "12:30");
    EXPECT_EQ(doc.m_strHidden1236, "7,5 Std.");
    EXPECT_EQ(doc.m_strHidden1255, "Sonntag: 4");
    EXPECT_EQ(doc.m_strVacation[0], "30");
    EXPECT_EQ(doc.m_strVacation[3], "5.5");
    EXPECT_EQ(doc.m_strVacation[13], "21.5");
    EXPECT_EQ(doc.m_strBalanceSign, "Plus");
    EXPECT_EQ(doc.m_nNightMinutes, 45);
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the pad is left open.
    EXPECT_EQ(doc.m_strNotesPad.rfind("Notizen für März – “Zitat” ‘a’ • … ™ ŠšŽžŸ Œœ ƒ ˆ ˜ ‰ ‹ › †‡\r\n", 0),
              0u);
}

TEST(GoldenFiles, WideTextsAreKeptWhole) {
    CHoraluxDoc doc = NewDoc();
    ASSERT_EQ(LoadDocument(ReadBytes(DataPath("wide.hlx")), doc), EArchiveError::None);
    EXPECT_EQ(doc.m_strDayNote[0], "日本語 Notiz");
    EXPECT_EQ(doc.m_strShift[1], "Ĉefo");
    EXPECT_EQ(doc.m_strNotesPad.rfind("Emoji 😀 und € ωω", 0), 0u);
    EXPECT_EQ(doc.m_strVacation[0], "\u0080");
}

TEST(GoldenFiles, AllBytesDecodeToTheirCharacters) {
    CHoraluxDoc doc = NewDoc();
    ASSERT_EQ(LoadDocument(ReadBytes(DataPath("all_bytes.hlx")), doc), EArchiveError::None);
    // The zero is appended as a char because a string literal would end at it when converted to
    // std::string.
    EXPECT_EQ(doc.m_strDayNote[4], std::string("\u0081\u008D\u008F\u0090\u009D€") + '\0' + "ÿ");
    std::string ascii;
    for (int c = 0; c < 128; ++c)
        ascii += static_cast<char>(c);
    EXPECT_EQ(doc.m_strNotesPad.substr(0, 128), ascii);
    // Bytes 0x80, 0x81 and 0x82 turn into characters of 3, 2 and 3 UTF-8 bytes, which gives the 8
    // taken here. The three last characters checked below take two bytes each, hence 6.
    EXPECT_EQ(doc.m_strNotesPad.substr(128, 8), "€\u0081‚");
    EXPECT_EQ(doc.m_strNotesPad.substr(doc.m_strNotesPad.size() - 6), "ýþÿ");
}

// Files the program reads although it never writes them so; stored again they
// come out as the program writes.
class SameAsRich : public testing::TestWithParam<const char*> {};

TEST_P(SameAsRich, LoadsAsTheRichMonthAndStoresCanonically) {
    const Bytes rich = ReadBytes(DataPath("rich.hlx"));
    CHoraluxDoc expected = NewDoc();
    ASSERT_EQ(LoadDocument(rich, expected), EArchiveError::None);

    CHoraluxDoc doc = FilledDoc();
    ASSERT_EQ(LoadDocument(ReadBytes(DataPath(std::string("noncanonical/") + GetParam())), doc),
              EArchiveError::None);
    // Equal members show that the unusual form was read correctly; the comparison of bytes after
    // it shows that nothing of that form is carried over into the stored file.
    EXPECT_TRUE(SameMembers(doc, expected));
    EXPECT_EQ(Store(doc), rich);
}

INSTANTIATE_TEST_SUITE_P(Files, SameAsRich,
                         testing::Values("utf16_all.hlx", "utf16_prefix16.hlx", "utf16_prefix32.hlx",
                                         "len64.hlx", "len16_short.hlx", "trailing.hlx"));

TEST(GoldenFiles, NonZeroBoolByteReadsAsSetAndIsStoredAsOne) {
    const Bytes file = ReadBytes(DataPath("noncanonical/bool_02.hlx"));
    CHoraluxDoc doc = NewDoc();
    ASSERT_EQ(LoadDocument(file, doc), EArchiveError::None);
    for (bool b : doc.m_bHoliday)
        EXPECT_TRUE(b);
    const Bytes stored = Store(doc);
    // The loop below indexes both buffers by file.size(), so the sizes have to match first.
    ASSERT_EQ(stored.size(), file.size());
    // The bools are the only difference: every 0x02 became 0x01.
    size_t nDiffs = 0;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] != stored[i]) {
            ++nDiffs;
            EXPECT_EQ(file[i], 0x02);
            EXPECT_EQ(stored[i], 0x01);
        }
    }
    // One difference for each of the 31 holiday bytes. A lower count would mean that some 0x02 was
    // written back unchanged.
    EXPECT_EQ(nDiffs, 31u);
}

TEST(GoldenFiles, ForeignSavedMarkerLoadsAndIsReplacedOnStore) {
    CHoraluxDoc doc = NewDoc();
    ASSERT_EQ(LoadDocument(ReadBytes(DataPath("noncanonical/marker_xy.hlx")), doc), EArchiveError::None);
    // A marker other than "OK" is no load error, and the member shows what the file held. Storing
    // then overwrites the member as well as the bytes.
    EXPECT_EQ(doc.m_strSavedMarker, "XY");
    EXPECT_EQ(Store(doc), ReadBytes(DataPath("rich.hlx")));
    EXPECT_EQ(doc.m_strSavedMarker, "OK");
}

TEST(Loading, ReplacesStoredMembersOnly) {
    CHoraluxDoc doc = FilledDoc();
    ASSERT_EQ(LoadDocument(ReadBytes(DataPath("empty.hlx")), doc), EArchiveError::None);
    // The expected value is a new document with the marker set, since the marker is itself a
    // stored item and empty.hlx contains "OK".
    EXPECT_TRUE(SameMembers(doc, [] {
        CHoraluxDoc d = NewDoc();
        d.m_strSavedMarker = "OK";
        return d;
    }()));
    // Title, path and modified flag belong to the file handling around the load.
    EXPECT_EQ(doc.m_strTitle, "monat.hlx");
    EXPECT_EQ(doc.m_strPathName, "/tmp/monat.hlx");
    EXPECT_TRUE(doc.IsModified());
}

// ---- Broken input ----------------------------------------------------------

void ExpectNewDocument(const CHoraluxDoc& doc) {
    EXPECT_TRUE(SameMembers(doc, NewDoc()));
    EXPECT_EQ(doc.m_strTitle, "Unbenannt");
    EXPECT_TRUE(doc.m_strPathName.empty());
}

struct BrokenCase {
    const char* szFile;
    EArchiveError error;
};

class BrokenFixture : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFixture, FailsWithoutOverAllocatingAndLeavesNewDocument) {
    const Bytes file = ReadBytes(DataPath(std::string("broken/") + GetParam().szFile));
    ASSERT_FALSE(file.empty());
    CHoraluxDoc doc = FilledDoc();
    // Reset as late as possible and read directly after the load, because building the document,
    // reading the file and the assertions themselves allocate as well.
    s_nLargestAllocation = 0;
    const EArchiveError err = LoadDocument(file, doc);
    const size_t nLargest = s_nLargestAllocation;
    EXPECT_EQ(err, GetParam().error);
    // The 64 bytes leave room for small allocations that do not depend on a length in the file.
    EXPECT_LE(nLargest, file.size() + 64) << "allocated more than the file can hold";
    ExpectNewDocument(doc);
}

// BadLength is for a 64-bit length beyond the accepted range. A length within range that the
// remaining bytes cannot supply is UnexpectedEnd, the same as a file that simply stops.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFixture,
                         testing::Values(BrokenCase{"cut_in_bools.hlx", EArchiveError::UnexpectedEnd},
                                         BrokenCase{"cut_in_pad.hlx", EArchiveError::UnexpectedEnd},
                                         BrokenCase{"len64_too_big.hlx", EArchiveError::BadLength},
                                         BrokenCase{"len64_past_end.hlx", EArchiveError::UnexpectedEnd},
                                         BrokenCase{"len32_past_end.hlx", EArchiveError::UnexpectedEnd},
                                         BrokenCase{"wide_past_end.hlx", EArchiveError::UnexpectedEnd},
                                         BrokenCase{"one_byte.hlx", EArchiveError::UnexpectedEnd}));

TEST(BrokenInput, LargestLengthsAreCheckedBeforeAllocation) {
    struct Case {
        Bytes prefix;
        EArchiveError error;
    };
    // After FF, FFFF and FFFFFFFF comes a 64-bit length. There 0x80000000 is a BadLength, while
    // 0x7FFFFFFF is accepted as a length and then fails as UnexpectedEnd. The 32-bit form has no
    // such limit: 0x80000000 and 0xFFFFFFFE are both UnexpectedEnd. The wide cases repeat the
    // prefix after FF FE FF.
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         EArchiveError::BadLength},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0},
         EArchiveError::BadLength},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0},
         EArchiveError::UnexpectedEnd},
        {{0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}, EArchiveError::UnexpectedEnd},
        {{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}, EArchiveError::UnexpectedEnd},
        // Wide text: 0x7FFFFFFF characters are twice as many bytes.
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, EArchiveError::UnexpectedEnd},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0},
         EArchiveError::BadLength},
    };
    for (const Case& c : cases) {
        // The prefix takes the place of the long date's length, directly after the marker, so it
        // is the second item read.
        Bytes file = {0x02, 'O', 'K'};
        file.insert(file.end(), c.prefix.begin(), c.prefix.end());
        // Enough bytes follow to make sure that the load fails on the length and not on a prefix
        // that is itself cut short.
        file.insert(file.end(), 100, 'x');
        CHoraluxDoc doc = FilledDoc();
        s_nLargestAllocation = 0;
        EXPECT_EQ(LoadDocument(file, doc), c.error);
        // The longest input here is 3 + 18 + 100 = 121 bytes, so 256 leaves some slack yet is far
        // below any of the lengths claimed.
        EXPECT_LE(s_nLargestAllocation.load(), 256u);
        ExpectNewDocument(doc);
    }
}

class CutFixture : public testing::TestWithParam<const char*> {};

TEST_P(CutFixture, EveryCutPointFailsAndLeavesNewDocument) {
    const Bytes file = ReadBytes(DataPath(GetParam()));
    // Runs from one byte to one byte short of the whole file. Cuts inside prefixes, texts and
    // numbers must all give the same error; an empty input is not part of this test.
    for (size_t nCut = 1; nCut < file.size(); ++nCut) {
        CHoraluxDoc doc = FilledDoc();
        const EArchiveError err = LoadDocument(std::span(file.data(), nCut), doc);
        ASSERT_EQ(err, EArchiveError::UnexpectedEnd) << "cut at " << nCut;
        ASSERT_TRUE(SameMembers(doc, NewDoc())) << "cut at " << nCut;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CutFixture, testing::Values("rich.hlx", "wide.hlx", "all_bytes.hlx"));

// ---- Write failures ---------------------------------------------------------

// Takes nLimit bytes, then refuses everything.
class CFailingSink : public CByteSink {
  public:
    CFailingSink(size_t nLimit, bool bFailFlush = false) : m_nLimit(nLimit), m_bFailFlush(bFailFlush) {}
    bool Write(const uint8_t* pData, size_t nSize) override {
        // A write that would pass the limit is refused whole, so m_bytes can end up shorter than
        // the limit. With a limit of 10 and 8 bytes held, a write of 4 is refused and the 8 stay,
        // while a write of 2 would still fit.
        if (m_bytes.size() + nSize > m_nLimit)
            return false;
        m_bytes.insert(m_bytes.end(), pData, pData + nSize);
        return true;
    }
    bool Flush() override { return !m_bFailFlush; }
    Bytes m_bytes;

  private:
    size_t m_nLimit;
    bool m_bFailFlush;
};

// Each limit below the full size moves the refusal to another place in the file, and each one must
// end in WriteFailed.
TEST(WriteFailure, EveryFailurePointIsReportedAndMarkerIsSet) {
    CHoraluxDoc source = NewDoc();
    ASSERT_EQ(LoadDocument(ReadBytes(DataPath("rich.hlx")), source), EArchiveError::None);
    const Bytes full = ReadBytes(DataPath("rich.hlx"));
    for (size_t nLimit = 0; nLimit < full.size(); ++nLimit) {
        CHoraluxDoc doc = source;
        // The loaded marker is already "OK", so it is changed first. Otherwise the check below
        // could not tell whether storing set it, which it must do even when the write fails.
        doc.m_strSavedMarker = "XY";
        CFailingSink sink(nLimit);
        ASSERT_EQ(StoreDocument(doc, sink), EArchiveError::WriteFailed) << nLimit;
        EXPECT_EQ(doc.m_strSavedMarker, "OK");
        // What got through is the start of the file, no item is written twice.
        ASSERT_LE(sink.m_bytes.size(), nLimit);
        // If storing went on after a refusal, a later, smaller item might still fit into the sink,
        // and its contents would no longer be the start of the file.
        ASSERT_EQ(sink.m_bytes, Slice(full, 0, sink.m_bytes.size()));
    }
    CHoraluxDoc doc = source;
    // A limit equal to the file size must be enough, as the sink refuses only what goes beyond it.
    CFailingSink exact(full.size());
    EXPECT_EQ(StoreDocument(doc, exact), EArchiveError::None);
    EXPECT_EQ(exact.m_bytes, full);
}

TEST(WriteFailure, FailedFlushIsReported) {
    CHoraluxDoc doc = NewDoc();
    // The limit of 1000 is well above the 409 bytes of a new document, so the writes succeed and
    // only the flush can cause the error.
    CFailingSink sink(1000, true);
    EXPECT_EQ(StoreDocument(doc, sink), EArchiveError::WriteFailed);
}

} // namespace

// ASCII runs are copied whole; every other byte is converted on its own, at the
// start, in the middle and at the end of a text.
TEST(Cp1252Text, RunsOfAsciiAndSingleHighBytes) {
    EXPECT_EQ(Cp1252::ToUtf8(""), "");
    EXPECT_EQ(Cp1252::ToUtf8("Schicht"), "Schicht");
    EXPECT_EQ(Cp1252::ToUtf8("\x80"), "€");
    // The literals are split because a hex escape takes in all hex digits that follow: "\xe4b"
    // would be read as one escape. The same goes for "\xdc" before "bergabe" below.
    EXPECT_EQ(Cp1252::ToUtf8("\xe4"
                             "b\x80\x80"
                             "cd\xff"),
              "äb€€cdÿ");
    // The length is given because the text contains a zero byte. Four bytes become five, as 0x81
    // turns into C2 81.
    EXPECT_EQ(Cp1252::ToUtf8(std::string_view("a\0\x81z", 4)), std::string("a\0\xc2\x81z", 5));
    EXPECT_EQ(Cp1252::ToUtf8("Sp\xe4tschicht \x96 \xdc"
                             "bergabe"),
              "Spätschicht – Übergabe");
}

// Every byte value at every place of an eight-byte word, and in the tail
// after the last whole word, in the first block looked at for a high byte and
// after it: converted and stored again it is the same byte, and a string that
// held a longer text holds exactly the new one.
TEST(Cp1252Text, EveryByteAtEveryPlaceOfAWordRoundTrips) {
    // One string is carried through all combinations, so apart from the first, long content it is
    // assigned both longer and shorter texts than it held.
    std::string reused(300, 'z');
    // The lengths lie around one word (7, 8, 9), at two words with and without a tail (16, 19),
    // around 64 bytes, and well past that with a tail of three (131).
    for (size_t nLength : {1u, 7u, 8u, 9u, 16u, 19u, 64u, 65u, 131u})
        for (size_t nAt = 0; nAt < nLength; ++nAt)
            for (int b = 1; b < 256; ++b) {
                std::string bytes(nLength, 'a');
                bytes[nAt] = static_cast<char>(b);
                // A second high byte after it: the word holds more than one.
                if (nAt + 2 < nLength)
                    bytes[nAt + 2] = static_cast<char>(0x80);
                const std::string utf8 = Cp1252::ToUtf8(bytes);
                // This also holds for the five bytes Windows-1252 leaves undefined, since they
                // pass through UTF-8 as control characters and back.
                ASSERT_EQ(Cp1252::FromUtf8(utf8), bytes)
                    << "byte " << b << " at " << nAt << " of " << nLength;
                Cp1252::AssignUtf8(reused, bytes);
                ASSERT_EQ(reused, utf8);
                ASSERT_EQ(reused.c_str()[reused.size()], '\0');
            }
}

namespace {

// What a load gives, the notes taken out.
CHoraluxDoc WithoutNotes(CHoraluxDoc doc) {
    for (auto& s : doc.m_strDayNote)
        s.clear();
    doc.m_strNotesPad.clear();
    return doc;
}

// What a load gives, the texts no report reads taken out as well.
CHoraluxDoc WithoutUnreported(CHoraluxDoc doc) {
    doc = WithoutNotes(std::move(doc));
    for (auto& s : doc.m_strDayLabel)
        s.clear();
    doc.m_strSavedMarker.clear();
    doc.m_strBalanceSign.clear();
    return doc;
}

} // namespace

// Passing over the notes (and, for a report, the labels, the saved marker
// and the balance sign) fails where reading them fails, with the same error,
// and reads everything else alike: every fixture, and every cut through the
// texts and the items after them.
TEST(Loading, NotesPassedOverFailAndLoadAsRead) {
    std::vector<Bytes> files;
    for (const char* szFile :
         {"rich.hlx", "wide.hlx", "all_bytes.hlx", "long_texts.hlx", "empty.hlx",
          "noncanonical/utf16_all.hlx", "noncanonical/len64.hlx", "noncanonical/trailing.hlx",
          "broken/cut_in_pad.hlx", "broken/len64_too_big.hlx", "broken/wide_past_end.hlx",
          "broken/len32_past_end.hlx"})
        files.push_back(ReadBytes(DataPath(szFile)));
    const Bytes rich = ReadBytes(DataPath("rich.hlx"));
    const Bytes wide = ReadBytes(DataPath("wide.hlx"));
    // Adds each proper beginning of the file as an input of its own, so the error and the items
    // read so far are compared for a stop at any byte.
    for (size_t nCut = 1; nCut < rich.size(); ++nCut)
        files.push_back(Slice(rich, 0, nCut));
    for (size_t nCut = 1; nCut < wide.size(); ++nCut)
        files.push_back(Slice(wide, 0, nCut));
    size_t nNotesSeen = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        CHoraluxDoc read = FilledDoc();
        CHoraluxDoc passed = FilledDoc();
        // The full read sets the reference for the error, the members and the damage flag; the
        // other reads of the same bytes are measured against it.
        const EArchiveError eRead = LoadReadableItems(files[i], read);
        ASSERT_EQ(LoadReadableItems(files[i], passed, ELoadNotes::Skip), eRead) << "file " << i;
        // Since the target started out filled, a note that is passed over must end up empty and
        // not keep its earlier text.
        ASSERT_TRUE(SameMembers(passed, WithoutNotes(read))) << "file " << i;
        ASSERT_EQ(passed.m_bTimesDamaged, read.m_bTimesDamaged) << "file " << i;
        CHoraluxDoc reported = FilledDoc();
        ASSERT_EQ(LoadReadableItems(files[i], reported, ELoadNotes::ReportOnly), eRead) << "file " << i;
        ASSERT_TRUE(SameMembers(reported, WithoutUnreported(read))) << "file " << i;
        ASSERT_EQ(reported.m_bTimesDamaged, read.m_bTimesDamaged) << "file " << i;
        // A long date that does not place the month: the labels are read.
        CHoraluxDoc byLabels = FilledDoc();
        ASSERT_EQ(LoadReadableItems(files[i], byLabels, ELoadNotes::ReportOnly, [](std::string_view) { return false; }),
                  eRead)
            << "file " << i;
        // Only the labels come back when the callback returns false. The notes, the marker and the
        // balance sign stay empty as in the report read above.
        CHoraluxDoc withLabels = WithoutUnreported(read);
        withLabels.m_strDayLabel = read.m_strDayLabel;
        ASSERT_TRUE(SameMembers(byLabels, withLabels)) << "file " << i;
        if (!read.m_strNotesPad.empty())
            ++nNotesSeen;
    }
    // The fixtures have notes to pass over.
    EXPECT_GT(nNotesSeen, 0u);
}

// The surcharges' read passes over the shift texts as well: it fails where
// the report's read fails, with the same error, and reads all else alike.
TEST(Loading, ShiftsPassedOverForSurchargesFailAndLoadAsRead) {
    std::vector<Bytes> files;
    for (const char* szFile : {"rich.hlx", "wide.hlx", "all_bytes.hlx", "long_texts.hlx", "empty.hlx",
                               "noncanonical/utf16_all.hlx", "broken/cut_in_pad.hlx", "broken/wide_past_end.hlx"})
        files.push_back(ReadBytes(DataPath(szFile)));
    const Bytes rich = ReadBytes(DataPath("rich.hlx"));
    for (size_t nCut = 1; nCut < rich.size(); ++nCut)
        files.push_back(Slice(rich, 0, nCut));
    size_t nShiftsSeen = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        CHoraluxDoc reported = FilledDoc();
        // The reference here is the report's read, not the full one, so the two tests together
        // link the surcharges' read to the full read.
        const EArchiveError eReported = LoadReadableItems(files[i], reported, ELoadNotes::ReportOnly);
        CHoraluxDoc surcharges = FilledDoc();
        ASSERT_EQ(LoadReadableItems(files[i], surcharges, ELoadNotes::SurchargesOnly), eReported) << "file " << i;
        // The shifts are the only members allowed to differ from the report's read, and they must
        // be empty, not left over from the filled document.
        CHoraluxDoc withoutShifts = reported;
        for (std::string& s : withoutShifts.m_strShift)
            s.clear();
        ASSERT_TRUE(SameMembers(surcharges, withoutShifts)) << "file " << i;
        ASSERT_EQ(surcharges.m_bTimesDamaged, reported.m_bTimesDamaged) << "file " << i;
        if (std::any_of(reported.m_strShift.begin(), reported.m_strShift.end(),
                        [](const std::string& s) { return !s.empty(); }))
            ++nShiftsSeen;
    }
    // The fixtures have shifts to pass over.
    EXPECT_GT(nShiftsSeen, 0u);
}
