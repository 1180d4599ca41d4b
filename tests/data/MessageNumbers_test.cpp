// The list of message numbers the client asks for. Its ranges lie in the table, and it holds every
// number the sources name where a message text is taken: GetMessageText with a number, the road's
// boxes, wait texts and formatted lines, the windows' labels and their kText constants, and the login
// mode's message choices (Msg, Fmt, "message = N", its tables of messages by code). A new call site with a
// number the list lacks fails here, naming the file.
#include "data/MessageNumbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(MessageNumbers, RangesLieInTheTable) {
  const std::size_t count = ClientMessageNumberRangeCount();
  ASSERT_GT(count, 0u);
  std::set<int> numbers;
  for (std::size_t i = 0; i < count; ++i) {
    const MessageNumberRange& r = ClientMessageNumberRanges()[i];
    EXPECT_LE(0, r.first) << i;
    EXPECT_LE(r.first, r.last) << i;
    EXPECT_LE(r.last, 3830) << i;
    for (int n = r.first; n <= r.last; ++n) numbers.insert(n);
  }
  std::string listed;
  for (int n : numbers) {
    EXPECT_TRUE(IsClientMessageNumber(n)) << n;
    listed += std::to_string(n) + " ";
  }
  EXPECT_FALSE(IsClientMessageNumber(-1));
  EXPECT_FALSE(IsClientMessageNumber(3831));
  EXPECT_TRUE(IsClientMessageNumber(0)) << "message 0 is the notice confirmation's question";
  // The list as it stands (1523 numbers), printed for whoever writes a message table for the client.
  EXPECT_EQ(numbers.size(), 1523u) << listed;
}

struct Pattern {
  const char* what;
  const char* key;  // a line without it cannot match (std::regex is slow: it runs on those lines only)
  std::regex re;
  bool loginOnly;  // the login mode's own helpers (Msg, Fmt, message choices)
};

TEST(MessageNumbers, EveryNumberTheSourcesNameIsListed) {
  const std::filesystem::path src = std::filesystem::path(VELMORIA_SOURCE_DIR) / "src";
  const Pattern patterns[] = {
      {"GetMessageText", "MessageText(", std::regex(R"(\bGet(?:Raw)?MessageText\(\s*(\d+)\s*\))"), false},
      {"RunBox", "RunBox(", std::regex(R"(\bRunBox\(\s*(\d+)\s*,)"), false},
      {"OpenWaitWindow", "OpenWaitWindow(", std::regex(R"(\bOpenWaitWindow\(\s*(\d+)\s*\))"), false},
      {"FormatLine", "FormatLine(", std::regex(R"(\bFormatLine\(\s*(\d+)\s*,)"), false},
      {"Label", "Label(", std::regex(R"(\bLabel\(\*this,\s*(\d+)\s*,)"), false},
      // kText..., or with the family prefix some files give their texts (kChTextRepeated, kSoText...).
      {"kText constant", "Text", std::regex(R"(\bk(?:[A-Z][a-z]{1,6}Text(?=[A-Z])|Text)(\w*)\s*=\s*(\d+))"),
       false},
      {"Msg", "Msg(", std::regex(R"(\bMsg\(\s*(\d+)\s*\))"), true},
      {"Fmt", "Fmt(", std::regex(R"(\bFmt\(\s*(\d+)\s*,)"), true},
      {"message choice", "message", std::regex(R"(^\s*message\s*=\s*(\d+)\s*;)"), true},
  };
  // Constants named for a message text (kTextShort = 21), not those of a text's place, size or limit.
  const std::regex notMessage(
      R"(^(ure\w*|\w*(X|Y|Height|Width|Left|Top|At|Bytes|Max|Min|Ms|Wnd|Head|Draw|Colour)))");
  std::string missing;
  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string rel = std::filesystem::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    const bool login = rel.rfind("login/", 0) == 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      for (const Pattern& p : patterns) {
        if ((p.loginOnly && !login) || line.find(p.key) == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), p.re), end; it != end; ++it) {
          const bool constant = it->size() > 2 && (*it)[2].matched;
          if (constant && std::regex_match((*it)[1].str(), notMessage)) continue;
          const int n = std::stoi((*it)[constant ? 2 : 1].str());
          ++seen;
          if (!IsClientMessageNumber(n)) missing += rel + ": " + p.what + " " + std::to_string(n) + "\n";
        }
      }
    }
    // A constant of the file passed to GetMessageText by name (kHoverBannerHintText = 234), whatever
    // the constant is called.
    {
      static const std::regex byName(R"(\bGet(?:Raw)?MessageText\(\s*(k\w+)\s*\))");
      std::set<std::string> names;
      for (std::sregex_iterator it(text.begin(), text.end(), byName), end; it != end; ++it)
        names.insert((*it)[1].str());
      for (const std::string& name : names) {
        const std::regex value("\\b" + name + R"(\s*=\s*(\d+)\b)");
        for (std::sregex_iterator it(text.begin(), text.end(), value), end; it != end; ++it) {
          const int n = std::stoi((*it)[1].str());
          ++seen;
          if (!IsClientMessageNumber(n)) missing += rel + ": " + name + " " + std::to_string(n) + "\n";
        }
      }
    }
    // The login mode's tables of messages by code ({code, message} rows; -1 stands for no message) and
    // the message taken for a code none of them holds (the last argument of MessageOf).
    if (login) {
      static const std::regex table(R"(CodeMessage\s+\w+\[\]\s*=\s*\{([^;]*)\};)");
      static const std::regex row(R"(\{\s*-?\d+\s*,\s*(-?\d+)\s*\})");
      static const std::regex otherwise(R"(\bMessageOf\(\s*\w+\s*,\s*\w+\s*,\s*(\d+)\s*\))");
      auto check = [&](const std::string& number) {
        const int n = std::stoi(number);
        if (n < 0) return;
        ++seen;
        if (!IsClientMessageNumber(n)) missing += rel + ": message table " + number + "\n";
      };
      for (std::sregex_iterator it(text.begin(), text.end(), table), end; it != end; ++it) {
        const std::string body = (*it)[1].str();
        for (std::sregex_iterator r(body.begin(), body.end(), row), e; r != e; ++r) check((*r)[1].str());
      }
      for (std::sregex_iterator it(text.begin(), text.end(), otherwise), end; it != end; ++it)
        check((*it)[1].str());
    }
  }
  EXPECT_GT(seen, 250) << "the patterns found the call sites";
  EXPECT_TRUE(missing.empty()) << missing;
}

}  // namespace
