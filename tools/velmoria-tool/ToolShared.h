#pragma once
// Helpers that several of velmoria-tool's commands share: the number parsers of their options, the
// lines of the `res info` summaries, what the ui commands draw with (the text rules, the font, the
// surface as a picture) and the stand-ins a game-mode run installs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDCBitmap;
class CWindowMgrCoreLink;
namespace plat {
class ITextPort;
}

// Splits "a,b,c" (or "WxH" with sep 'x') into numbers; false unless there are count of them (or
// count2 when given).
bool ParseNumbers(const std::string& text, char sep, std::vector<float>& out, std::size_t count,
                  std::size_t count2 = 0);

// A whole decimal number from lo to hi; false for anything else.
bool ParseIntInRange(const std::string& text, long lo, long hi, int& out);

// Says on stderr what a command's option parser did not take, before the caller prints its usage: the
// arguments from first to last (an option and the value it read: "velmoria-tool map render: not taken:
// --size 0x0"), or, with first 0, that the arguments, each taken, make none of the command's forms.
void SayNotTaken(const char* command, const std::vector<std::string>& args, std::size_t first,
                 std::size_t last);

// Appends one printf-formatted line (at most 511 bytes) and its line break to out.
void ResInfoLine(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// The Korean service's text rules, which the ui commands draw with: service 0, language 0, code
// page 949 and no mixing of code pages.
void UseKoreanTextRules();

// Unless fixedFont, makes the machine's font (FreeType) the text port, saying on stderr when it cannot
// start; the fixed-metric font stays otherwise. The caller keeps the port (null when none was made)
// while it is in use and sets the text port back to null after.
std::unique_ptr<plat::ITextPort> InstallTextPort(bool fixedFont);

// A surface pixel as the pictures hold it: the colour key transparent (what stays clear on the
// screen), every other pixel opaque.
std::uint32_t SurfacePicturePixel(std::uint32_t pixel);
// The surface's pixels, top row first, as SurfacePicturePixel gives them.
std::vector<std::uint32_t> SurfacePicture(const CDCBitmap& bitmap);
// After a write to path that failed part-way (a full disk, a size limit): removes the file, so that no
// half-written output is left behind looking like a good one. Only a regular file is removed; an output
// such as /dev/stdout stays.
void RemoveUnfinishedOutput(const std::string& path);

// Writes SurfacePicture of the surface as a PNG file.
bool WriteSurfacePng(const std::string& path, const CDCBitmap& bitmap);

// The links of the subsystems a game-mode run does not build, as the program installs them: the
// window manager (the caller's link, which it keeps), the effect manager (the program's, with its
// pools), the group B, C and D windows and the world's object factory, each the stand-in's.
void InstallGameStandIns(CWindowMgrCoreLink& windows);
// The end of such a run: the textures the world asked for released (the texture manager keeps them
// until the program's shut-down) and the links of InstallGameStandIns removed.
void RemoveGameStandIns();
