// The plain daily and weekly rules the reader expands itself against libical's
// own iterator, on many rules of the kinds rosters use; and the texts the
// calendar writer passes on without converting them.
#include "document/Cp1252.h"
#include "ical/IcalItem.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const std::vector<icaltimetype>& times) {
    std::vector<std::string> out;
    for (const icaltimetype& t : times)
        out.push_back(icaltime_as_ical_string(t));
    return out;
}

TEST(IcalRules, PlainRulesGiveWhatLibicalGives) {
    std::mt19937 random(20261031);
    const char* const days[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    for (int nCase = 0; nCase < 600; ++nCase) {
        const bool bWeekly = random() % 3 != 0;
        std::string text = bWeekly ? "FREQ=WEEKLY" : "FREQ=DAILY";
        const int nInterval = int(random() % 3) + 1;
        if (nInterval > 1)
            text += ";INTERVAL=" + std::to_string(nInterval);
        const int64_t nStartDay = BerlinTime::DaysFromCivil(2026, 1, 1) + int64_t(random() % 365);
        const int nStartWeekday = int(((nStartDay + 4) % 7 + 7) % 7);
        if (bWeekly && random() % 4 != 0) {
            std::string list = days[nStartWeekday];
            for (int d = 0; d < 7; ++d)
                if (d != nStartWeekday && random() % 3 == 0)
                    list += std::string(",") + days[d];
            text += ";BYDAY=" + list;
            // Another first day of the week only where every week counts.
            if (nInterval == 1 && random() % 2)
                text += std::string(";WKST=") + (random() % 2 ? "SU" : "TH");
        }
        if (random() % 2) {
            text += ";COUNT=" + std::to_string(random() % 80 + 1);
        } else {
            const BerlinTime::SCivilDate u = BerlinTime::CivilFromDays(nStartDay + int64_t(random() % 300));
            char buf[32];
            std::snprintf(buf, sizeof buf, random() % 2 ? ";UNTIL=%04d%02d%02d" : ";UNTIL=%04d%02d%02dT235959",
                          u.nYear, u.nMonth, u.nDay);
            text += buf;
        }
        SCOPED_TRACE(text);
        const icalrecurrencetype rule = icalrecurrencetype_from_string(text.c_str());
        const BerlinTime::SCivilDate s = BerlinTime::CivilFromDays(nStartDay);
        icaltimetype start = icaltime_null_time();
        start.year = s.nYear;
        start.month = s.nMonth;
        start.day = s.nDay;
        start.hour = 6;
        // The months asked for: somewhere within the rule's reach.
        const int64_t nFrom = nStartDay + int64_t(random() % 200) - 30, nTo = nFrom + int64_t(random() % 90) + 28;

        SCOPED_TRACE("from " + std::to_string(nFrom) + " to " + std::to_string(nTo) + " start " + std::to_string(nStartDay));
        std::vector<icaltimetype> expected;
        icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
        ASSERT_NE(it, nullptr);
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it))
            if (Ical::DayOf(t) >= nFrom - 2 && Ical::DayOf(t) <= nTo + 1)
                expected.push_back(t);
        icalrecur_iterator_free(it);

        std::vector<icaltimetype> plain;
        ASSERT_TRUE(Ical::PlainRuleStarts(rule, start, Ical::SZone{}, nFrom, nTo, plain));
        EXPECT_EQ(Texts(plain), Texts(expected));
    }
}

TEST(IcalRules, OtherRulesAreLeftToLibical) {
    icaltimetype start = icaltime_from_string("20260105T060000");
    std::vector<icaltimetype> plain;
    for (const char* szRule : {"FREQ=MONTHLY;BYDAY=1MO", "FREQ=WEEKLY;BYDAY=TU", "FREQ=DAILY;BYDAY=MO",
                               "FREQ=WEEKLY;BYMONTH=3", "FREQ=YEARLY", "FREQ=HOURLY", "FREQ=WEEKLY;BYDAY=-1MO",
                               "FREQ=DAILY;BYHOUR=6,18", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO;WKST=SU"})
        EXPECT_FALSE(Ical::PlainRuleStarts(icalrecurrencetype_from_string(szRule), start, Ical::SZone{}, 20000, 20100, plain))
            << szRule;
}

} // namespace

// A calendar text's stray bytes are replaced in one pass, as the round trip
// through UTF-16 replaces them: every one- and two-byte text, three- and
// four-byte texts around the edges of the forms (overlong, surrogates, past
// U+10FFFF, cut short), and random bytes.
TEST(CalendarText, MendedAsTheRoundTripMendsIt) {
    std::vector<std::string> texts = {"", "Frühschicht – Übergabe", "\xf0\x9f\x98\x80", "\xe0\x80\xaf",
                                      "\xed\xa0\x80", "\xed\x9f\xbf", "\xf4\x8f\xbf\xbf", "\xf4\x90\x80\x80",
                                      "\xc0\xaf", "\xe2\x82", "a\xf0\x9f\x98", "\xff\xfe"};
    for (int a = 0; a < 256; ++a) {
        texts.push_back(std::string(1, char(a)));
        for (int b = 0; b < 256; ++b)
            texts.push_back({char(a), char(b)});
    }
    for (int a = 0xe0; a < 0x100; ++a)
        for (int b : {0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0})
            for (int c : {0x7f, 0x80, 0xbf, 0xc0}) {
                texts.push_back({char(a), char(b), char(c)});
                texts.push_back({char(a), char(b), char(c), char(0x80)});
                texts.push_back({char(a), char(b), char(c), char(0xbf), 'x'});
            }
    std::mt19937 random(33);
    for (int i = 0; i < 20000; ++i) {
        std::string text(random() % 12, ' ');
        for (char& c : text)
            c = char(random() % 4 ? 0x80 + random() % 0x80 : random() % 0x80);
        texts.push_back(text);
    }
    size_t nValid = 0;
    for (const std::string& text : texts) {
        const std::string roundTrip = Utf16::ToUtf8(Utf16::FromUtf8(text));
        ASSERT_EQ(Utf8::Mended(text), roundTrip) << testing::PrintToString(text);
        nValid += roundTrip == text;
    }
    // Both answers occur often, or the table proves nothing.
    EXPECT_GT(nValid, 2000u);
    EXPECT_GT(texts.size() - nValid, 2000u);
}
