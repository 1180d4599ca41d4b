// The text port's selection, the fixed-metric font and the device context that draws glyphs into a
// 32-bit memory surface. Nothing here needs a font library.
#include "platform/api/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {
namespace {

class FixedTextPort : public ITextPort {
 public:
  bool FaceExists(std::string_view face, int) override { return memoryFaces_.count(FoldFaceName(face)) != 0; }

  FontHandle CreateFont(const FontSpec& spec) override {
    Font f;
    f.height = std::max(1, spec.height < 0 ? -spec.height : spec.height);
    f.bold = spec.weight >= 700;
    f.italic = spec.italic;
    fonts_.push_back(std::move(f));
    return static_cast<FontHandle>(fonts_.size());
  }

  void DeleteFont(FontHandle font) override {
    if (Font* f = Find(font)) {
      f->glyphs.clear();
      f->deleted = true;
    }
  }

  FontMetrics Metrics(FontHandle font) override {
    FontMetrics m;
    if (Font* f = Find(font)) {
      m.height = f->height;
      m.ascent = f->height - f->height / 5;
      m.descent = f->height - m.ascent;
      m.overhang = f->italic ? std::max(1, f->height / 6) : 0;
    }
    return m;
  }

  const Glyph* GetGlyph(FontHandle font, char32_t cp) override {
    Font* f = Find(font);
    if (!f) return nullptr;
    auto it = f->glyphs.find(cp);
    if (it != f->glyphs.end()) return &it->second;
    Glyph g;
    g.advance = FixedAdvance(f->height, f->bold, cp);
    g.abc.b = g.advance;
    if (cp != U' ') {
      g.left = g.advance > 2 ? 1 : 0;
      g.width = std::max(1, g.advance - 2);
      g.top = f->height > 2 ? 1 : 0;
      g.height = std::max(1, f->height - 2);
      g.mask.reset(new std::uint8_t[static_cast<std::size_t>(g.width) * g.height]);
      std::fill_n(g.mask.get(), static_cast<std::size_t>(g.width) * g.height, std::uint8_t{1});
    }
    FinishGlyph(g);
    return &f->glyphs.emplace(cp, std::move(g)).first->second;
  }

  const char* Name() const override { return "fixed"; }

  bool AddMemoryFont(std::string_view face, std::vector<std::uint8_t> bytes) override {
    if (face.empty() || bytes.empty()) return false;
    return memoryFaces_.insert(FoldFaceName(face)).second;
  }
  void RemoveMemoryFont(std::string_view face) override { memoryFaces_.erase(FoldFaceName(face)); }

 private:
  struct Font {
    int height = 1;
    bool bold = false;
    bool italic = false;
    bool deleted = false;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  Font* Find(FontHandle h) {
    if (h == 0 || h > fonts_.size()) return nullptr;
    Font& f = fonts_[h - 1];
    return f.deleted ? nullptr : &f;
  }
  std::vector<Font> fonts_;
  std::set<std::string> memoryFaces_;
};

ITextPort* g_textPort = nullptr;

ITextPort& DefaultPort() {
  static std::unique_ptr<ITextPort> port = CreateFixedTextPort();
  return *port;
}

std::uint32_t ColorRefToPixel(std::uint32_t c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

}  // namespace

std::string FoldFaceName(std::string_view face) {
  std::string folded(face);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

ITextPort& TextPort() {
  return g_textPort ? *g_textPort : DefaultPort();
}
void SetTextPort(ITextPort* port) {
  g_textPort = port;
}

std::unique_ptr<ITextPort> CreateFixedTextPort() {
  return std::make_unique<FixedTextPort>();
}

int FixedAdvance(int height, bool bold, char32_t cp) {
  height = std::max(1, height < 0 ? -height : height);
  int advance = cp < 0x100 ? std::max(1, height / 2) : height;
  return advance + (bold ? 1 : 0);
}

void FinishGlyph(Glyph& g) {
  g.runs.clear();
  if (!g.mask) return;
  for (int r = 0; r < g.height; ++r) {
    const std::uint8_t* row = g.mask.get() + static_cast<std::size_t>(r) * g.width;
    for (int c = 0; c < g.width;) {
      // Blank pixels are skipped eight at a time, and a run ends at the next blank one.
      std::uint64_t eight = 0;
      if (g.width - c >= 8 && (std::memcpy(&eight, row + c, 8), eight == 0)) {
        c += 8;
        continue;
      }
      if (!row[c]) {
        ++c;
        continue;
      }
      const void* blank = std::memchr(row + c, 0, static_cast<std::size_t>(g.width - c));
      const int e = blank ? static_cast<int>(static_cast<const std::uint8_t*>(blank) - row) : g.width;
      g.runs.push_back(
          {static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), static_cast<std::int16_t>(e - c)});
      c = e;
    }
  }
}

char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
  char32_t c = text[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < text.size()) {
    char32_t d = text[i];
    if (d >= 0xDC00 && d <= 0xDFFF) {
      ++i;
      return 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
    }
  }
  return c;
}

// ---- DeviceContext ----

void DeviceContext::SetSurface(std::uint32_t* pixels, int width, int height, int pitchPixels) {
  pixels_ = pixels;
  width_ = pixels ? std::max(0, width) : 0;
  height_ = pixels ? std::max(0, height) : 0;
  pitch_ = pitchPixels > 0 ? pitchPixels : width_;
}

FontHandle DeviceContext::SelectFont(FontHandle font) {
  FontHandle old = font_;
  font_ = font;
  return old;
}

std::uint32_t DeviceContext::SetTextColor(std::uint32_t c) {
  std::uint32_t old = textColor_;
  textColor_ = c & 0xFFFFFF;
  return old;
}

int DeviceContext::SetBkMode(int mode) {
  int old = bkMode_;
  bkMode_ = mode;
  return old;
}

std::uint32_t DeviceContext::SetBkColor(std::uint32_t c) {
  std::uint32_t old = bkColor_;
  bkColor_ = c & 0xFFFFFF;
  return old;
}

bool DeviceContext::TextOutW(int x, int y, std::u16string_view text) {
  if (!font_) return false;
  ITextPort& port = TextPort();
  if (!pixels_) return true;
  // Locals: stores through the pixel pointer could otherwise alias the size members.
  std::uint32_t* const pixels = pixels_;
  const int width = width_, height = height_;
  const std::ptrdiff_t pitch = pitch_;
  const std::uint32_t ink = ColorRefToPixel(textColor_);
  if (bkMode_ == kOpaque) {
    const TextSize size = GetTextExtentPoint32W(text);
    const std::uint32_t bk = ColorRefToPixel(bkColor_);
    const int x0 = std::max(x, 0), x1 = std::min(x + size.cx, width);
    const int y0 = std::max(y, 0), y1 = std::min(y + size.cy, height);
    for (int row = y0; row < y1; ++row) std::fill(pixels + row * pitch + x0, pixels + row * pitch + x1, bk);
  }
  const FontHandle font = font_;
  int pen = x;
  for (std::size_t i = 0; i < text.size();) {
    const Glyph* g = port.GetGlyph(font, NextCodePoint(text, i));
    if (!g) return false;
    const int gx = pen + g->left, gy = y + g->top;
    if (gx >= 0 && gy >= 0 && gx + g->width <= width && gy + g->height <= height) {
      std::uint32_t* const origin = pixels + gy * pitch + gx;
      for (const GlyphRun& run : g->runs) {
        std::uint32_t* d = origin + run.row * pitch + run.column;
        // Runs of monochrome glyphs are short: most are written without a loop.
        switch (run.length) {
          case 4:
            d[3] = ink;
            [[fallthrough]];
          case 3:
            d[2] = ink;
            [[fallthrough]];
          case 2:
            d[1] = ink;
            [[fallthrough]];
          case 1:
            d[0] = ink;
            break;
          default:
            std::fill_n(d, run.length, ink);
            break;
        }
      }
    } else {
      for (const GlyphRun& run : g->runs) {
        const int ry = gy + run.row;
        if (ry < 0 || ry >= height) continue;
        const int x0 = std::max(gx + run.column, 0), x1 = std::min(gx + run.column + run.length, width);
        if (x0 < x1) std::fill(pixels + ry * pitch + x0, pixels + ry * pitch + x1, ink);
      }
    }
    pen += g->advance;
  }
  return true;
}

TextSize DeviceContext::GetTextExtentPoint32W(std::u16string_view text) {
  TextSize size;
  if (!font_) return size;
  ITextPort& port = TextPort();
  const FontMetrics m = port.Metrics(font_);
  size.cy = m.height;
  for (std::size_t i = 0; i < text.size();) {
    if (const Glyph* g = port.GetGlyph(font_, NextCodePoint(text, i))) size.cx += g->advance;
  }
  if (!text.empty()) size.cx += m.overhang;
  return size;
}

bool DeviceContext::GetCharABCWidthsW(char32_t first, char32_t last, CharAbc* out) {
  if (!font_ || !out || last < first) return false;
  ITextPort& port = TextPort();
  for (char32_t c = first; c <= last; ++c) {
    const Glyph* g = port.GetGlyph(font_, c);
    if (!g) return false;
    out[c - first] = g->abc;
  }
  return true;
}

}  // namespace plat
