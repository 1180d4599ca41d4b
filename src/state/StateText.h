#pragma once
// Text helpers of the game data tables. Texts are multibyte in the service's code page
// (ServiceCodePage): they are stepped character by character, so the two bytes of a double-byte
// character are never split and its second byte is never taken for an ASCII letter.
#include <cstddef>
#include <cstdint>
#include <string>

// The byte length of the character at `text` (1 or 2; 1 at the end of the text or for a lead byte
// followed by the terminating zero).
std::size_t DbcsCharLength(const char* text);
// The same within `size` bytes (the last byte is always one character).
std::size_t DbcsCharLength(const char* text, std::size_t size);

// Adds 32 to every single-byte character from A to Z; returns the text.
char* ToLowerDbcs(char* text);
void ToLowerDbcs(std::string& text);
// The number of characters of the text (a double-byte character counts once).
int CountDbcsChars(const char* text);

// The C library's decimal conversion (leading white space, a sign, the digits up to the first other
// byte; 0 without digits), wrapping as a 32-bit number instead of overflowing.
std::int32_t ParseDecimal(const char* text);
// True for a non-empty text made only of the digits 0 to 9.
bool IsAllDigits(const char* text);

// Takes every comma out of a typed amount in place, the rest of the text moving one place to the left
// and a blank filling the end (the length stays); true when what is left is digits and blanks. A
// comma that follows a comma directly is stepped over and stays, which makes the amount invalid.
bool StripCommasCheckDigits(char* text);

// Whether a name from outside (a script's text) can be put into a resource path as it stands: not
// empty, no drive (":"), no leading "\" or "/", and no ".." folder, so the path stays below the folder
// it is put into. Separators are found character by character.
bool IsPlainResourceName(const char* text);
