// The data's file names are in its code page (949): a string in the sources that names a resource (a
// path with a backslash, or a file with an extension) and holds Hangul written as UTF-8 would never be
// found in an archive, whose names are code page bytes ("\xBB\xA1\xB0\xA3..." for the red potion's
// animation). Such a name must be written with its code page bytes, the readable name in a comment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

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

TEST(ResourceNames, NoSourceNamesAResourceInUtf8Hangul) {
  const std::filesystem::path src = std::filesystem::path(VELMORIA_SOURCE_DIR) / "src";
  // A string literal, and what marks it as a resource's name.
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  const std::regex resource(R"(\\\\|\.(wav|str|spr|act|bmp|tga|imf|pal|gr2|rsm|txt|lua|lub|ebm|jpg)\b)",
                            std::regex::icase);
  std::string found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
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
        if (HoldsUtf8Hangul(text) && std::regex_search(text, resource))
          found += std::filesystem::relative(entry.path(), src).generic_string() + ":" +
                   std::to_string(number) + ": " + text + "\n";
      }
    }
  }
  EXPECT_TRUE(found.empty()) << found;
}

TEST(ResourceNames, Utf8HangulIsRecognised) {
  EXPECT_TRUE(HoldsUtf8Hangul("effect\\\xED\x9D\xA1\xEA\xB8\xB0.wav"));  // "흡기" in UTF-8
  EXPECT_FALSE(HoldsUtf8Hangul("effect\\\xC8\xED\xB1\xE2.wav"));         // the same in code page 949
  EXPECT_FALSE(HoldsUtf8Hangul("plain.wav"));
}

}  // namespace
