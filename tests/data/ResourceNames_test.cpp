// The data's file names are in its code page (949): a string in the sources that names a resource (a
// path with a backslash, or a file with an extension) and holds Hangul written as UTF-8 would never be
// found in an archive, whose names are code page bytes ("\xBB\xA1\xB0\xA3..." for the red potion's
// animation). Such a name must be written with its code page bytes, the readable name in a comment.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Whether a text holds a UTF-8 encoded Hangul syllable or letter (U+3131 to U+318E, U+AC00 to U+D7A3).
bool HoldsUtf8Hangul(const std::string& text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]),
               b2 = static_cast<unsigned char>(text[i + 2]);
    if ((b1 & 0xC0u) != 0x80u || (b2 & 0xC0u) != 0x80u) continue;
    if ((b0 >= 0xEA && b0 <= 0xED) || b0 == 0xE3) {
      const unsigned code = (b0 & 0x0Fu) << 12 | (b1 & 0x3Fu) << 6 | (b2 & 0x3Fu);
      if ((code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x3131 && code <= 0x318E)) return true;
    }
  }
  return false;
}

// A string literal of the sources that holds UTF-8 Hangul: where it is and what it says.
struct HangulLiteral {
  std::string where;  // file (relative to src/) and line
  std::string file;
  std::string text;
};

std::vector<HangulLiteral> HangulLiteralsInSources() {
  const std::filesystem::path src = std::filesystem::path(VELMORIA_SOURCE_DIR) / "src";
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::vector<HangulLiteral> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string file = std::filesystem::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (!HoldsUtf8Hangul(line)) continue;
      // The code before a comment (a "//" outside the string literals).
      std::size_t cut = line.size();
      bool inLiteral = false;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (inLiteral) {
          if (line[i] == '\\')
            ++i;
          else if (line[i] == '"')
            inLiteral = false;
        } else if (line[i] == '"') {
          inLiteral = true;
        } else if (line.compare(i, 2, "//") == 0) {
          cut = i;
          break;
        }
      }
      const std::string code = line.substr(0, cut);
      for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
        const std::string text = (*it)[1].str();
        if (HoldsUtf8Hangul(text)) found.push_back({file + ":" + std::to_string(number), file, text});
      }
    }
  }
  return found;
}

TEST(ResourceNames, NoSourceNamesAResourceInUtf8Hangul) {
  // What marks a literal as a resource's name.
  const std::regex resource(R"(\\\\|\.(wav|str|spr|act|bmp|tga|imf|pal|gr2|rsm|txt|lua|lub|ebm|jpg)\b)",
                            std::regex::icase);
  std::string found;
  for (const HangulLiteral& l : HangulLiteralsInSources())
    if (std::regex_search(l.text, resource)) found += l.where + ": " + l.text + "\n";
  EXPECT_TRUE(found.empty()) << found;
}

// Every other text of the client is in the code page too: compared with the data and typed names,
// drawn by the interface's text code, shown in error boxes, written into files and packets. Hangul in
// UTF-8 is right only where the host takes the text: the font face names handed to the text port.
TEST(ResourceNames, NoSourceTextIsUtf8HangulBeyondTheHostFaceNames) {
  const std::vector<std::pair<std::string, std::string>> deliberate = {
      {"render/TextDC.cpp", "\xEA\xB5\xB4\xEB\xA6\xBC"},  // the face "굴림"
  };
  std::string found;
  for (const HangulLiteral& l : HangulLiteralsInSources())
    if (std::find(deliberate.begin(), deliberate.end(), std::make_pair(l.file, l.text)) == deliberate.end())
      found += l.where + ": " + l.text + "\n";
  EXPECT_TRUE(found.empty()) << "write these in the code page's bytes:\n" << found;
}

TEST(ResourceNames, Utf8HangulIsRecognised) {
  EXPECT_TRUE(HoldsUtf8Hangul("effect\\\xED\x9D\xA1\xEA\xB8\xB0.wav"));  // "흡기" in UTF-8
  EXPECT_FALSE(HoldsUtf8Hangul("effect\\\xC8\xED\xB1\xE2.wav"));         // the same in code page 949
  EXPECT_FALSE(HoldsUtf8Hangul("plain.wav"));
}

}  // namespace
