#pragma once
// Scanning of displayed texts: texts are multibyte in the service's code page and stepped by character;
// "^RRGGBB" switches the colour of what follows and "|xx" (honoured only in the multi-code-page mode)
// the character set. Every scanner stops at the end it is given and never cuts a double-byte character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The code page texts are stepped in (the service's).
unsigned UiTextCodePage();
// The character after the one at p (a lead byte takes its trail byte along; the language object's rules,
// such as Thai marks staying with their consonant), never past end.
const char* NextUiChar(const char* p, const char* end);

// "^" and six hexadecimal digits (either case) at p, all before end; the colour as a GDI colour
// 0x00BBGGRR.
bool ParseColorCode(const char* p, const char* end, std::uint32_t& gdiColour);
constexpr int kColorCodeLength = 7;
// "|" and two hexadecimal digits at p, before end, while the multi-code-page mode is on.
bool IsCodePageEscape(const char* p, const char* end);
constexpr int kEscapeLength = 3;

// 0xAARRGGBB and 0x00BBGGRR turned into each other (red and blue exchanged, the top byte kept).
constexpr std::uint32_t SwapRedBlue(std::uint32_t c) {
  return (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}

// Pieces of at most maxBytes bytes, split at blanks where one lies within reach, else at a character
// boundary; blanks at the start of each piece are dropped. A double-byte character is never cut (with
// maxBytes 1 such a character makes a piece of its own). Nothing for maxBytes below 1.
void SplitTextByLength(const char* text, std::vector<std::string>& out, int maxBytes);

// One entry of a pop-up menu.
struct MenuEntry {
  std::string text;
  int command = 0;
};
