// The shared text, number and time helpers.
#include "res/TextUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>

#include "platform/api/Clipboard.h"
#include "res/ServiceSettings.h"
#include "res/TimeStamp.h"
#include "support/ScopedValue.h"
#include "support/platform/ScopedMemoryClipboard.h"

namespace {

using Words = std::vector<std::string>;

TEST(TextUtils, SplitLineIntoWords) {
  struct Case {
    std::string line;
    Words words;
  } cases[] = {
      {" word  \"quoted text\" // comment", {"word", "quoted text"}},
      {"\"\"", {""}},
      {"", {}},
      {"   ", {}},
      {"a\tb\r\n", {"a", "b"}},
      {"// all comment", {}},
      {"one two", {"one", "two"}},
      {"\"open quote", {"open quote"}},
      {"a \"\" b", {"a", "", "b"}},
      {"http://x", {"http:"}},            // a word running into "//" is kept
      {"ab\"cd\" e", {"ab", "cd", "e"}},  // ... and one running into a quote
      {"\xB0\xA1 \xB3\xAA", {"\xB0\xA1", "\xB3\xAA"}},
      {"x \xA0y", {"x", "\xA0y"}},  // bytes of 0x80 and above are never blanks
  };
  for (const Case& c : cases) {
    Words w{"stale"};
    SplitLineIntoWords(w, c.line);
    EXPECT_EQ(w, c.words) << c.line;
  }
  Words w;
  SplitLineIntoWords(w, std::string(2000, 'z'));
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].size(), 1023u);

  std::istringstream in("first line\nsecond \"x y\"\n");
  ReadLineWords(w, in);
  EXPECT_EQ(w, (Words{"first", "line"}));
  ReadLineWords(w, in);
  EXPECT_EQ(w, (Words{"second", "x y"}));
}

TEST(TextUtils, CommaFormatting) {
  struct Case {
    long long value;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {1234, "1,234"},
               {123456, "123,456"},
               {1234567, "1,234,567"},
               {1000000, "1,000,000"},
               {-123, "-123"},
               {-1234, "-1,234"},
               {2147483647, "2,147,483,647"},
               {-2147483647LL - 1, "-2,147,483,648"}};
  for (const Case& c : cases) {
    char buf[15];
    EXPECT_STREQ(FormatIntWithCommas(static_cast<int>(c.value), buf), c.text);
    char buf64[27];
    EXPECT_STREQ(FormatInt64WithCommas(c.value, buf64, sizeof buf64), c.text);
  }
  char buf[27];
  EXPECT_STREQ(FormatInt64WithCommas(INT64_MIN, buf, sizeof buf), "-9,223,372,036,854,775,808");
  char small[6];
  EXPECT_STREQ(FormatInt64WithCommas(1234567, small, sizeof small), "1,234");  // cut, never overrun
  std::string s;
  EXPECT_EQ(FormatToString(s, "%s-%d", "a", 5), "a-5");
  EXPECT_EQ(FormatToString(s, "%s", std::string(5000, 'q').c_str()).size(), 4095u);
}

TEST(TextUtils, DoubleByteAwareCase) {
  struct Case {
    std::string in, lower;
  } cases[] = {
      {"ABC def", "abc def"},
      {"\x81"
       "AB",
       "\x81"
       "Ab"},  // the trail byte of a double-byte character stays a capital
      {"X\xB0\xA1Y", "x\xB0\xA1y"},
      {"END\x81", "end\x81"},  // a lead byte at the very end
  };
  for (const Case& c : cases) {
    std::string t = c.in;
    LowerCaseDbcs(t);
    EXPECT_EQ(t, c.lower);
  }
  std::vector<std::string> v{
      "ab\x81"
      "a",
      "Cd"};
  UpperCaseAll(v);
  EXPECT_EQ(v, (std::vector<std::string>{"AB\x81"
                                         "a",
                                         "CD"}));
  LowerCaseAll(v);
  EXPECT_EQ(v, (std::vector<std::string>{"ab\x81"
                                         "a",
                                         "cd"}));
}

TEST(TextUtils, SmallParsers) {
  EXPECT_EQ(ParseHexNumber("0x1A"), 26);
  EXPECT_EQ(ParseHexNumber("0xff00"), 0xFF00);
  EXPECT_EQ(ParseHexNumber("0x1G"), 16);  // a non-digit counts as 0 but keeps its place
  EXPECT_EQ(ParseHexNumber("0x"), 0);
  EXPECT_EQ(ParseHexNumber("0xFFFFFFFF"), -1);
  EXPECT_EQ(ParseHexNumber("0x123456789"), 0x23456789);  // only eight digits count

  const char* t = "a\\b\\c";
  EXPECT_EQ(FindLastChar(t, '\\'), t + 3);
  EXPECT_EQ(FindLastChar(t, 'z'), nullptr);
  EXPECT_EQ(FindLastChar("", 'a'), nullptr);

  EXPECT_EQ(ParseGroupedNumber("12"), 12);
  EXPECT_EQ(ParseGroupedNumber("1,234,567"), 1234567);
  EXPECT_EQ(ParseGroupedNumber("-1,234"), 1234);
  EXPECT_EQ(ParseGroupedNumber("1,234,567,890,123"), 123456789);

  std::string u = "a\\nb\\r\\\"c\\\"";
  UnescapeText(u);
  EXPECT_EQ(u, "a\nb\r\"c\"");
  EXPECT_EQ(FormatBytesAsHex("AB"), "0x41, 0x42");
  EXPECT_EQ(FormatBytesAsHex(""), "0x00");
  EXPECT_EQ(FormatBytesAsHex(nullptr), "");
}

TEST(TextUtils, LatinOrCyrillicNames) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {{"Hero12", true}, {"\xC8\xE2\xE0\xED", true}, {"\xA8\xB8", true},  {"12345", false},
               {"", false},      {"Hero One", false},        {"Hero\xC8", false}, {"He_ro", false},
               {"!!", false}};
  for (const Case& c : cases) EXPECT_EQ(IsLatinOrCyrillicName(c.name), c.ok) << c.name;
}

// File names lose the characters files cannot hold; double-byte characters stay whole, even where
// their second byte is a backslash or a bar (code page 932).
TEST(TextUtils, SanitizeFileNameSteppingByCharacter) {
  struct Case {
    int codePage;
    std::string text, expected;
  };
  const Case cases[] = {
      {1252, "a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {932, "x\x95\x5C|\x83\x7C\\", "x\x95\x5C_\x83\x7C_"},
      {949, "\xB0\xA1:\xB3\xAA", "\xB0\xA1_\xB3\xAA"},
      {1252, "\x95\x5C", "\x95_"},
      {932, "end\x95", "end\x95"},
      {1252, "", ""},
  };
  for (const Case& c : cases) {
    ScopedValue page(ServiceCodePage, c.codePage);
    EXPECT_EQ(SanitizeFileName(c.text), c.expected) << c.codePage << " " << c.text;
    std::string inPlace = c.text;
    SanitizeFileName(inPlace.data());
    EXPECT_EQ(inPlace, c.expected);
  }
  SanitizeFileName(static_cast<char*>(nullptr));
  const char text[] = "a\xB0\xA1";
  EXPECT_EQ(NextChar(949, text, text + 3), text + 1);
  EXPECT_EQ(NextChar(949, text + 1, text + 3), text + 3);
  EXPECT_EQ(NextChar(949, text + 1, text + 2), text + 2);  // a lead byte at the end stands alone
  EXPECT_EQ(NextChar(949, text + 3, text + 3), text + 3);
}

TEST(TextUtils, CopyTextToClipboardGivesTheDesktopUtf8) {
  plat::ScopedMemoryClipboard clipboard;
  ScopedValue page(ServiceCodePage, 949);
  EXPECT_TRUE(CopyTextToClipboard("C-Code a\xC7\xD1"));  // "\xC7\xD1" is U+D55C in code page 949
  EXPECT_EQ(clipboard.text, "C-Code a\xED\x95\x9C");
  std::string back;
  ASSERT_TRUE(plat::GetClipboardText(949, back));
  EXPECT_EQ(back, "C-Code a\xC7\xD1");

  page.Set(0);  // the system's default page: 1252 here
  EXPECT_TRUE(CopyTextToClipboard("caf\xE9"));
  EXPECT_EQ(clipboard.text, "caf\xC3\xA9");
  ASSERT_TRUE(plat::GetClipboardText(949, back));
  EXPECT_EQ(back, "caf?");  // 949 has no e with acute
  EXPECT_EQ(clipboard.setCount, 2);
}

TEST(TextUtils, CopyTextToClipboardEmptyUnreachableAndUnknownPage) {
  plat::ScopedMemoryClipboard clipboard;
  ScopedValue page(ServiceCodePage, 949);
  ASSERT_TRUE(CopyTextToClipboard("keep"));
  // An empty text copies nothing, but the clipboard was reachable.
  EXPECT_TRUE(CopyTextToClipboard(""));
  EXPECT_TRUE(CopyTextToClipboard(nullptr));
  EXPECT_EQ(clipboard.setCount, 1);
  EXPECT_EQ(clipboard.text, "keep");

  page.Set(12345);  // no such code page: nothing is copied and the failure is reported
  EXPECT_FALSE(CopyTextToClipboard("x"));
  EXPECT_EQ(clipboard.text, "keep");

  page.Set(949);
  clipboard.available = false;
  EXPECT_FALSE(CopyTextToClipboard("x"));
  EXPECT_FALSE(CopyTextToClipboard(""));
  std::string back = "untouched";
  EXPECT_FALSE(plat::GetClipboardText(949, back));
  EXPECT_EQ(back, "untouched");
  EXPECT_EQ(clipboard.setCount, 1);
}

class TimeStampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    oldTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (hadTz_)
      setenv("TZ", oldTz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    CTimeStamp::SetNowForTest(nullptr);
  }
  std::string oldTz_;
  bool hadTz_ = false;
};

TEST_F(TimeStampTest, DatesAndTheDateRecord) {
  CTimeStamp t(-5);
  DateRecord r;
  std::memset(&r, 0xAB, sizeof r);
  t.GetDateRecord(r);
  EXPECT_EQ(t.Get(), 0);
  EXPECT_EQ(r.year, 1970);
  EXPECT_EQ(r.month, 1);
  EXPECT_EQ(r.day, 1);
  EXPECT_EQ(r.hour, 0);
  EXPECT_EQ(r.reserved[0] | r.reserved[1] | r.reserved[2] | r.reserved[3], 0);

  t.SetDate(2013, 2, 30, 10);  // normalises to 2 March
  EXPECT_EQ(t.GetYear(), 2013);
  EXPECT_EQ(t.GetMonth(), 3);
  EXPECT_EQ(t.GetDay(), 2);
  EXPECT_EQ(t.GetHour(), 10);
  EXPECT_EQ(t.GetMinute(), 0);
  EXPECT_EQ(t.GetSecond(), 0);

  t.AddTime(1, 14, 30);
  std::uint16_t y, m, d, h;
  t.GetDate(y, m, d, h);
  EXPECT_EQ(y, 2013);
  EXPECT_EQ(m, 3);
  EXPECT_EQ(d, 4);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(t.GetMinute(), 30);
}

TEST_F(TimeStampTest, IsPastAgainstNow) {
  const std::int32_t now = 1700000000;
  CTimeStamp::SetNowForTest(&now);
  EXPECT_FALSE(CTimeStamp(now).IsPast());
  EXPECT_TRUE(CTimeStamp(now - 1).IsPast());
  EXPECT_FALSE(CTimeStamp(now + 1).IsPast());
  EXPECT_TRUE(CTimeStamp(INT32_MIN).IsPast());  // no overflow in the difference
  CTimeStamp later;
  later.SetNow();
  EXPECT_EQ(later.Get(), now);
  EXPECT_TRUE(CTimeStamp(5).IsBefore(6));
}

}  // namespace
