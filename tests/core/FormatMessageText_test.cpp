// Message texts filled with values only when their conversions match the values in number and kind;
// a text that does not match is shown empty and logged once per text number.
#include "core/FormatMessageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "res/ServiceSettings.h"

namespace {

class FormatMessageTextTest : public ::testing::Test {
 protected:
  FormatMessageTextTest() {
    SetTraceCatcher([this](const std::string& line) { traced.push_back(line); });
  }
  ~FormatMessageTextTest() override {
    SetTraceCatcher({});
    ResetMessageTable();
  }
  // Loads the texts as message numbers 0 upwards.
  void Load(const std::vector<const char*>& texts) {
    pointers = texts;
    const int saved = ServiceType;
    ServiceType = 0;
    SetBuiltinMessageTable(pointers.data(), pointers.size());
    LoadMessageTable();
    SetBuiltinMessageTable(nullptr, 0);
    ServiceType = saved;
  }
  std::vector<const char*> pointers;
  std::vector<std::string> traced;
};

TEST_F(FormatMessageTextTest, ConversionsMustMatchTheValues) {
  struct Case {
    const char* text;
    std::string expected;
    std::initializer_list<TemplateArg> values;
  };
  const Case cases[] = {
      {"lost %d points", "lost 5 points", {5}},
      {"%s has %d", "Alba has -3", {"Alba", -3}},
      {"%5d|%-3s|", "   42|ab |", {42, "ab"}},
      {"no values, 100%%", "no values, 100%", {}},
      {"%u", "4294967295", {4294967295u}},
      {"%s", "", {5}},         // a text conversion with a number
      {"%d", "", {"five"}},    // a number conversion with a text
      {"%d and %d", "", {1}},  // two conversions, one value
      {"%d", "", {1, 2}},      // one conversion, two values
      {"%n", "", {}},          // writes, never formats
      {"%d%n", "", {1}},
      {"%*d", "", {3, 4}},  // a width from the values
      {"%p", "", {1}},
      {"plain", "", {1}},  // values the text does not take
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatCheckedText(c.text, c.values), c.expected) << c.text;
  }
}

TEST_F(FormatMessageTextTest, AMismatchIsEmptyAndLoggedOncePerText) {
  Load({"zero", "got %d", "%s!", "%n"});
  EXPECT_EQ(FormatMessageText(1, {7}), "got 7");
  EXPECT_EQ(FormatMessageText(2, {"hey"}), "hey!");
  EXPECT_TRUE(traced.empty());
  EXPECT_EQ(FormatMessageText(2, {7}), "");
  EXPECT_EQ(FormatMessageText(2, {8}), "");
  EXPECT_EQ(FormatMessageText(3, {}), "");
  EXPECT_EQ(FormatMessageText(1, {}), "");
  ASSERT_EQ(traced.size(), 3u);
  EXPECT_NE(traced[0].find("message text 2 "), std::string::npos);
  EXPECT_NE(traced[1].find("message text 3 "), std::string::npos);
  EXPECT_NE(traced[2].find("message text 1 "), std::string::npos);
}

}  // namespace
