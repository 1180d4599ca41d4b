#pragma once
// Text on window surfaces. Texts are kept in the game's multibyte code pages and drawn as wide text:
// each piece is converted with the code page of its character set and drawn with a cached font of that
// set. Two inline codes may appear in any displayed text: "^RRGGBB" colours what follows (the window
// text functions read it; this context never does) and "|xx" names the character set of what follows,
// honoured only while MultiCodePageMode is on.
#include <cstdint>
#include <string>

#include "platform/api/Text.h"
#include "render/RenderGlobals.h"

class CDC;

// UserLanguageId (the user's interface language): RenderGlobals.h.
constexpr int kLangTurkish = 31;

// The interface faces: 0 to 11 by table, 20 to 28 the embedded faces named after their font files.
struct InterfaceFace {
  const char* primary;  // UTF-8
  const char* secondary;
  int charset;
};
// The face's entry, or null for a face without a name (those are drawn as face 0).
const InterfaceFace* FindInterfaceFace(int face);
constexpr int kFirstEmbeddedFace = 20;
constexpr int kLastEmbeddedFace = 28;

// The cached font for the five key values; made on first request and kept until ReleaseFontCache.
plat::FontHandle GetCachedFont(int face, int height, int charset, bool bold, bool italic);
// What GetCachedFont asked the text port for, by handle (tests, diagnostics).
const plat::FontSpec* CachedFontSpec(plat::FontHandle font);
std::size_t FontCacheSize();
// Deletes every cached font (program end, and tests that change the text port).
void ReleaseFontCache();

// Position of the first code-page escape in text[0, length), or length. Never reads past length or
// past a terminating 0.
int FindPipeColorCode(const char* text, int length);
// An escape at the start of the text while the multi-code-page mode is off (the window text functions
// step over such text as it stands).
bool IsPipeColorCode(const char* text);
bool IsCaretColorCode(const char* text, const char* end);
// The character set an escape names: 'a'-'f' count 10-15, every other non-decimal character 0.
int PipeCodeValue(const char* escape);

class CTextDC {
 public:
  explicit CTextDC(CDC* surface);
  ~CTextDC();
  CTextDC(const CTextDC&) = delete;
  CTextDC& operator=(const CTextDC&) = delete;

  // Puts the saved font back and gives the device context back to the surface.
  void Release();
  // Records the selection, with face 0 chosen by language and service.
  void SelectFont(int face, int height, bool bold, bool italic);
  void SetTextColor(std::uint32_t colorRef);
  void SetBkMode(int mode);
  void SetBkColor(std::uint32_t colorRef);
  plat::TextSize GetTextExtent(const char* text, int length);
  void TextOut(int x, int y, const char* text, int length);

  int Face() const { return face_; }
  int Height() const { return height_; }
  int Charset() const { return charset_; }
  bool Bold() const { return bold_; }
  bool Italic() const { return italic_; }
  plat::DeviceContext* DC() const { return dc_; }

  // One piece in one character set.
  plat::TextSize MeasureWide(const char* text, int length, int charset);
  void DrawWide(int x, int y, const char* text, int length, int charset);
  // One piece that may start with an escape.
  void DrawSegment(int x, int y, const char* text, int length);

 private:
  plat::DeviceContext* dc_ = nullptr;
  plat::FontHandle savedFont_ = 0;
  CDC* surface_ = nullptr;
  int face_ = 0;
  int height_ = 12;
  int charset_ = 129;
  bool bold_ = false;
  bool italic_ = false;
};
