#include "document/FileName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* szName;
    std::string bytes;
    std::string readable;
};

class FileNames : public testing::TestWithParam<NameCase> {};

// Every name survives the trip through the UTF-16 form byte for byte, and a
// name that is UTF-8 is decoded as such (so Qt shows and compares it as text).
TEST_P(FileNames, KeepEveryByteAndReadAsText) {
    const std::string& bytes = GetParam().bytes;
    EXPECT_EQ(FileName::FromUtf16(FileName::ToUtf16(bytes)), bytes);
    EXPECT_EQ(FileName::Readable(bytes), GetParam().readable);
    // In these rows a name reads as itself exactly when it is UTF-8.
    EXPECT_EQ(FileName::IsUtf8(bytes), GetParam().readable == bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FileNames,
    testing::Values(NameCase{"ascii", "/tmp/a.hlx", "/tmp/a.hlx"},
                    NameCase{"utf8", "/tmp/März 日本 😀.hlx", "/tmp/März 日本 😀.hlx"},
                    NameCase{"latin1", "/tmp/M\xe4rz.hlx", "/tmp/März.hlx"},
                    NameCase{"cp1252", "\x80 \x93x\x94", "€ “x”"},
                    // Half of a UTF-8 sequence, an overlong form, an encoded surrogate.
                    NameCase{"cutUtf8", "a\xc3", "aÃ"}, NameCase{"overlong", "\xc0\xaf", "À¯"},
                    NameCase{"surrogate", "\xed\xb2\x80", "í²€"}, NameCase{"empty", "", ""}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.szName); });

TEST(FileNameUtf16, DecodesUtf8AndEscapesOnlyTheBadBytes) {
    EXPECT_EQ(FileName::ToUtf16("M\xc3\xa4rz"), u"März");
    EXPECT_EQ(FileName::ToUtf16("M\xe4rz"), std::u16string(u"M\xdce4rz"));
    EXPECT_EQ(FileName::ToUtf16("\xf0\x9f\x98\x80"), u"😀");
    EXPECT_EQ(FileName::ToUtf16("\xed\xb2\x80"), std::u16string(u"\xdced\xdcb2\xdc80"));
}

TEST(FileNameUtf16, TextFromElsewhereIsWrittenAsUtf8) {
    EXPECT_EQ(FileName::FromUtf16(u"Grüße"), "Grüße");
    EXPECT_EQ(FileName::FromUtf16(std::u16string(u"a\xd800")), "a\xef\xbf\xbd") << "lone high surrogate";
    EXPECT_EQ(FileName::FromUtf16(std::u16string(u"\xdc20")), "\xef\xbf\xbd") << "not an escaped byte";
}

// A name on a terminal: what would act on it becomes a visible escape, all
// else stays as the messages show names (Latin-1 read as such).
TEST(FileNameVisible, EscapesWhatWouldDriveATerminal) {
    const std::pair<const char*, const char*> cases[] = {
        {"\x1b]0;Titel\x07.hlx", "\\x1B]0;Titel\\x07.hlx"},
        {"zwei\nZeilen\tund\rmehr", "zwei\\x0AZeilen\\x09und\\x0Dmehr"},
        {"DEL\x7f C1 \xc2\x9b" "2J", "DEL\\x7F C1 \\x9B2J"},
        {"\xe2\x80\xaertl \xe2\x81\xa6iso", "\\u202Ertl \\u2066iso"},
        {"M\xe4rz.hlx", "M\xc3\xa4rz.hlx"},
        {"Pfad\\mit Backslash und Grüßen", "Pfad\\mit Backslash und Grüßen"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FileName::Visible(in), out) << in;
}

} // namespace
