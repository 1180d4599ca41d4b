#pragma once
// Text, number and folder helpers shared by the whole client. None keeps state between calls.
// Texts are multibyte in the service's code page; folder paths are game paths (see the files port).
#include <cstddef>
#include <cstdint>
#include <istream>
#include <list>
#include <string>
#include <string_view>
#include <vector>

// Formats into `out` (at most 4095 characters) and returns it.
std::string& FormatToString(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Decimal text with "," between groups of three digits (1234567 -> "1,234,567"); a minus sign stays
// in front of the digits. The int form needs 15 bytes of buffer; the 64-bit form writes at most
// `size` bytes (27 hold any value).
char* FormatIntWithCommas(int value, char* buffer);
char* FormatInt64WithCommas(std::int64_t value, char* buffer, std::size_t size);

// "A" to "Z" become "a" to "z"; a byte of 0x80 or above starts a double-byte character whose two
// bytes are left alone (the second may look like an ASCII capital).
void LowerCaseDbcs(std::string& text);
void UpperCaseDbcs(std::string& text);
void LowerCaseAll(std::vector<std::string>& texts);
void UpperCaseAll(std::vector<std::string>& texts);

// Splits a line into words: blanks separate, "..." is one word (blanks kept, may be empty), "//"
// ends the line. Clears `words` first. A word is at most 1023 bytes.
void SplitLineIntoWords(std::vector<std::string>& words, const std::string& line);
// Reads one line (at most 1023 characters) and splits it.
void ReadLineWords(std::vector<std::string>& words, std::istream& in);

// Creates every missing folder along a path ("a\\b\\c", a trailing backslash allowed). False at the
// first folder that cannot be made.
bool MakeDirectoryPath(const std::string& path);
// Deletes a folder with all its files (read-only ones too) and subfolders. Symbolic links are
// removed, never followed. Failures are ignored. The working folder itself is never deleted.
void DeleteDirectoryTree(const std::string& path);
// Appends the names matching `folder` followed directly by `pattern` ("*.mp3"), folders included.
void ListFolderFiles(std::list<std::string>& names, const char* folder, const char* pattern);
void ListFolderFilesToVector(std::vector<std::string>& names, const char* folder, const char* pattern);

// The last occurrence of `ch`, or null.
const char* FindLastChar(const char* text, char ch);
// Hexadecimal digits after the first two characters ("0x1A" -> 26); a non-digit counts as 0. Only
// the last eight digits count.
int ParseHexNumber(const char* text);
// The name check of character creation (code page 1251): Latin letters and digits only, or Cyrillic
// letters and digits only.
bool IsLatinOrCyrillicName(const std::string& name);

// Replaces backslash-r, backslash-n and backslash-quote by the characters they name.
void UnescapeText(std::string& text);
// The bytes as "0x%02x" joined by ", " (an empty text gives "0x00"); empty for null.
std::string FormatBytesAsHex(const char* text);
// Puts a text of the service's code page on the clipboard as plain text (converted to the desktop's
// UTF-8 on the way). True when the clipboard could be reached and, for a non-empty text, took it; an
// empty or null text copies nothing and leaves the clipboard as it was. Main thread only.
bool CopyTextToClipboard(const char* text);
// The character after the one at `p` in the code page (CharNextExA): a lead byte takes its trail byte
// along when one follows before `end` (and is not a terminating 0). Never steps past `end`.
const char* NextChar(unsigned codePage, const char* p, const char* end);
// The first characters of the text that fit in `max` bytes: a double-byte character of the code page
// that would not fit whole is left out, never cut in half.
std::string_view WholeCharsPrefix(unsigned codePage, std::string_view text, std::size_t max);
// Each backslash, slash, colon, asterisk, question mark, double quote, less-than, greater-than and bar
// becomes "_", stepping by character in the service's code page so that the trail byte of a
// double-byte character (0x5C and 0x7C are trail bytes in code page 932) is left alone.
void SanitizeFileName(char* text);
std::string SanitizeFileName(std::string text);
// Short texts go straight to atoi; longer ones lose every "," and "-" and are cut to 9 characters.
int ParseGroupedNumber(const char* text);

// Beside the name check; nothing creates one.
class RUrivodUvarad {
 public:
  virtual ~RUrivodUvarad() = default;
};
