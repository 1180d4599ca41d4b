#include "render/TextDC.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include "platform/api/CodePage.h"
#include "render/Charset.h"
#include "render/DC.h"
#include "res/ServiceSettings.h"

namespace {

const InterfaceFace kFaces[] = {
    {"굴림", "Gulim", 129},                 // 0
    {"Arial", "Arial", 0},                  // 1
    {"ＭＳ Ｐゴシック", "MS Gothic", 128},  // 2
    {"宋体", "SimSun", 134},                // 3
    {"細明體", "MingLiU", 136},             // 4
    {"Tahoma", "Tahoma", 222},              // 5
    {"Arial", "Arial", 162},                // 6
    {"Verdana", "Verdana", 0},              // 7
    {"Verdana", "Verdana", 0},              // 8
    {"Arial", "Arial", 204},                // 9
    {"Arial", "Arial", 163},                // 10
    {"Tahoma", "Tahoma", 178},              // 11
};

const InterfaceFace kEmbeddedFaces[] = {
    {"RixSquirrel_10.eot", "RixSquirrel_10.eot", 1},
    {"RixLoveangel_10.eot", "RixLoveangel_10.eot", 1},
    {"RixNHCgogo_10.eot", "RixNHCgogo_10.eot", 1},
    {"RixDiary_10.eot", "RixDiary_10.eot", 1},
    {"RixMiniHeart_10.eot", "RixMiniHeart_10.eot", 1},
    {"RixFreshman_10.eot", "RixFreshman_10.eot", 1},
    {"RixKid_10.eot", "RixKid_10.eot", 1},
    {"RixMagic_10.eot", "RixMagic_10.eot", 1},
    {"RixJJangu_10.eot", "RixJJangu_10.eot", 1},
};

struct FontCacheEntry {
  int face;
  int height;
  int charset;
  bool bold;
  bool italic;
  plat::FontHandle font;
  plat::FontSpec spec;
};
std::vector<FontCacheEntry> g_fontCache;

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

const InterfaceFace* FindInterfaceFace(int face) {
  if (face >= 0 && face <= 11) return &kFaces[face];
  if (face >= kFirstEmbeddedFace && face <= kLastEmbeddedFace)
    return &kEmbeddedFaces[face - kFirstEmbeddedFace];
  return nullptr;
}

plat::FontHandle GetCachedFont(int face, int height, int charset, bool bold, bool italic) {
  for (const FontCacheEntry& e : g_fontCache) {
    if (e.face == face && e.height == height && e.charset == charset && e.bold == bold &&
        e.italic == italic) {
      return e.font;
    }
  }
  plat::ITextPort& port = plat::TextPort();
  plat::FontSpec spec;
  const InterfaceFace* named = FindInterfaceFace(face);
  if (!named) named = &kFaces[0];
  if (face >= kFirstEmbeddedFace && face <= kLastEmbeddedFace) {
    // The embedded faces come in one size whatever was asked.
    spec.face = named->primary;
    spec.height = -13;
    spec.weight = 400;
    spec.italic = false;
    spec.charset = plat::kDefaultCharset;
  } else {
    spec.height = height;
    spec.weight = bold ? 700 : 400;
    spec.italic = italic;
    spec.charset = charset;
    if (port.FaceExists(named->primary, charset)) {
      spec.face = named->primary;
    } else if (port.FaceExists(named->secondary, charset)) {
      spec.face = named->secondary;
    }
  }
  const plat::FontHandle font = port.CreateFont(spec);
  g_fontCache.push_back({face, height, charset, bold, italic, font, spec});
  std::sort(g_fontCache.begin(), g_fontCache.end(), [](const FontCacheEntry& a, const FontCacheEntry& b) {
    return std::tie(a.face, a.height, a.charset) < std::tie(b.face, b.height, b.charset);
  });
  return font;
}

const plat::FontSpec* CachedFontSpec(plat::FontHandle font) {
  for (const FontCacheEntry& e : g_fontCache) {
    if (e.font == font) return &e.spec;
  }
  return nullptr;
}

std::size_t FontCacheSize() {
  return g_fontCache.size();
}

void ReleaseFontCache() {
  for (const FontCacheEntry& e : g_fontCache) {
    if (e.font) plat::TextPort().DeleteFont(e.font);
  }
  g_fontCache.clear();
}

int FindPipeColorCode(const char* text, int length) {
  if (!MultiCodePageMode || !text || length <= 0) return length;
  const int n = static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
  for (int i = 0; i < n - 2; ++i) {
    if (text[i] == '|' && IsHex(text[i + 1]) && IsHex(text[i + 2])) return i;
  }
  return length;
}

bool IsPipeColorCode(const char* text) {
  if (MultiCodePageMode || !text) return false;
  return text[0] == '|' && IsHex(text[1]) && IsHex(text[2]);
}

bool IsCaretColorCode(const char* text, const char* end) {
  if (!text || !end || end - text < 7 || text[0] != '^') return false;
  for (int i = 1; i <= 6; ++i) {
    if (!IsHex(text[i])) return false;
  }
  return true;
}

int PipeCodeValue(const char* escape) {
  return HexValue(escape[1]) * 16 + HexValue(escape[2]);
}

// ---- CTextDC ----

CTextDC::CTextDC(CDC* surface) : surface_(surface) {
  if (surface_ && surface_->GetDC(&dc_) && dc_) {
    savedFont_ = dc_->CurrentFont();
    dc_->SetBkMode(plat::kTransparent);
  } else {
    dc_ = nullptr;
  }
}

CTextDC::~CTextDC() = default;

void CTextDC::Release() {
  if (surface_ && dc_) {
    dc_->SelectFont(savedFont_);
    surface_->ReleaseDC(dc_);
  }
  dc_ = nullptr;
}

void CTextDC::SelectFont(int face, int height, bool bold, bool italic) {
  if (!FindInterfaceFace(face)) face = 0;
  const int L = LanguageKind, S = ServiceType;
  const bool turkish = UserLanguageId == kLangTurkish;
  if (face == 0) {
    switch (L) {
      case 1:
        if (S == 6) {
          face = 8;
          height += 2;
        } else {
          height += 3;
          face = S == 14 ? 9 : (turkish ? 6 : 1);
        }
        break;
      case 2:
        face = 2;
        break;
      case 3:
        face = 3;
        break;
      case 4:
        face = 4;
        break;
      case 5:
        face = 5;
        height += 3;
        break;
      case 6:
        face = 7;
        if (S == 12) {
          height += 1;
        } else if (S == 18) {
          if (turkish) {
            face = 6;
            height += 3;
          } else {
            height += 1;
          }
        } else {
          height += 3;
        }
        break;
      case 7:
        face = 10;
        height += 3;
        break;
      case 11:
        face = 11;
        height += 3;
        break;
      default:
        break;
    }
  }
  face_ = face;
  height_ = height;
  bold_ = bold;
  italic_ = italic;
  if (face >= kFirstEmbeddedFace) {
    charset_ = L == 0 ? plat::kHangulCharset : plat::kAnsiCharset;
  } else {
    charset_ = FindInterfaceFace(face)->charset;
  }
}

void CTextDC::SetTextColor(std::uint32_t c) {
  if (dc_) dc_->SetTextColor(c);
}
void CTextDC::SetBkMode(int mode) {
  if (dc_) dc_->SetBkMode(mode);
}
void CTextDC::SetBkColor(std::uint32_t c) {
  if (dc_) dc_->SetBkColor(c);
}

plat::TextSize CTextDC::MeasureWide(const char* text, int length, int charset) {
  if (!text || length <= 0 || !dc_) return {};
  const std::u16string wide = plat::MultiByteToWide(CharsetToCodePage(charset),
                                                    std::string_view(text, static_cast<std::size_t>(length)));
  dc_->SelectFont(GetCachedFont(face_, height_, charset, bold_, italic_));
  plat::TextSize size = dc_->GetTextExtentPoint32W(wide);
  if (italic_) {
    // The overhang of the last character is not part of the width.
    size.cx = 0;
    for (std::size_t i = 0; i < wide.size();) {
      plat::CharAbc abc;
      const char32_t c = plat::NextCodePoint(wide, i);
      if (dc_->GetCharABCWidthsW(c, c, &abc)) size.cx += abc.a + abc.b;
    }
  }
  return size;
}

void CTextDC::DrawWide(int x, int y, const char* text, int length, int charset) {
  if (!text || length <= 0 || !dc_) return;
  const std::u16string wide = plat::MultiByteToWide(CharsetToCodePage(charset),
                                                    std::string_view(text, static_cast<std::size_t>(length)));
  dc_->SelectFont(GetCachedFont(face_, height_, charset, bold_, italic_));
  dc_->TextOutW(x, y, wide);
}

void CTextDC::DrawSegment(int x, int y, const char* text, int length) {
  const int p = FindPipeColorCode(text, length);
  DrawWide(x, y, text, p, charset_);
  if (p < length) {
    const int set = PipeCodeValue(text + p);
    const plat::TextSize lead = MeasureWide(text, p, charset_);
    DrawWide(x + lead.cx, y, text + p + 3, length - p - 3, set);
  }
}

plat::TextSize CTextDC::GetTextExtent(const char* text, int length) {
  if (!text) return {};
  if (length < 0) length = static_cast<int>(std::strlen(text));
  const int p = FindPipeColorCode(text, length);
  plat::TextSize size = MeasureWide(text, p, charset_);
  if (p < length) {
    const plat::TextSize rest = MeasureWide(text + p + 3, length - p - 3, PipeCodeValue(text + p));
    size.cx += rest.cx;
    size.cy = std::max(size.cy, rest.cy);
  }
  return size;
}

void CTextDC::TextOut(int x, int y, const char* text, int length) {
  if (!text) return;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  if (!MultiCodePageMode) {
    DrawSegment(x, y, text, length);
    return;
  }
  int s = 0;
  while (s < length) {
    const int e = s + FindPipeColorCode(text + s, length - s);
    if (e >= length) {
      DrawSegment(x, y, text + s, length - s);
      return;
    }
    if (e > s) {
      // Text before the first escape is drawn in the context's own set, then the escapes take over.
      DrawWide(x, y, text + s, e - s, charset_);
      x += MeasureWide(text + s, e - s, charset_).cx;
    }
    const int after = e + 3 + FindPipeColorCode(text + e + 3, length - e - 3);
    const int n = std::min(after, length);
    if (n - e < 4) return;
    DrawSegment(x, y, text + e, n - e);
    x += GetTextExtent(text + e, n - e).cx;
    s = n;
  }
}
