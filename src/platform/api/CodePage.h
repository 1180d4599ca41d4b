#pragma once
// The code-pages port: conversions between the multibyte code pages the game's texts use and
// UTF-16 (what the Windows wide-character calls give) or UTF-8 (what the host uses for file names
// and fonts). Supported pages: 949 (Korean), 932 (Japanese), 936 (simplified Chinese), 950
// (traditional Chinese), 874 (Thai), 1250 to 1258, and 65001 (UTF-8). Code page 0 means 1252.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

enum : unsigned { kCpAcp = 0, kCpUtf8 = 65001 };

bool IsSupportedCodePage(unsigned codePage);

// Like MultiByteToWideChar without MB_ERR_INVALID_CHARS: a byte sequence that is not valid in the
// code page gives U+FFFD and the conversion goes on. `ok` (when given) is false if that happened
// or the code page is unknown (then the result is empty).
std::u16string MultiByteToWide(unsigned codePage, std::string_view text, bool* ok = nullptr);
// Like WideCharToMultiByte with the default character "?" for characters the page lacks.
std::string WideToMultiByte(unsigned codePage, std::u16string_view text, bool* ok = nullptr);

// The same conversions to and from UTF-8.
std::string MultiByteToUtf8(unsigned codePage, std::string_view text, bool* ok = nullptr);
std::string Utf8ToMultiByte(unsigned codePage, std::string_view text, bool* ok = nullptr);

// True when `byte` starts a two-byte character in the code page (IsDBCSLeadByteEx).
bool IsDbcsLeadByte(unsigned codePage, std::uint8_t byte);

}  // namespace plat
