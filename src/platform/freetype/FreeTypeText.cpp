// The real text port: fontconfig finds the face files, FreeType renders monochrome glyphs (the game's
// fonts are made without anti-aliasing). Missing styles are synthesised: bold thickens the outline by
// one pixel, italic shears it. A code point the face lacks is taken from the first font of
// fontconfig's fallback list that has it, at the same size and on the same baseline. A font with no
// face name (the face asked for is missing) prefers a semi-condensed cut of the default family, and a
// line of a cell height keeps its letters' ink inside that cell (CellAscent).
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/api/Text.h"

namespace plat {
namespace {

const char* LangOfCharset(int charset) {
  switch (charset) {
    case kHangulCharset:
      return "ko";
    case kShiftJisCharset:
      return "ja";
    case kGb2312Charset:
      return "zh-cn";
    case kChineseBig5Charset:
      return "zh-tw";
    case kThaiCharset:
      return "th";
    case kTurkishCharset:
      return "tr";
    case kGreekCharset:
      return "el";
    case kVietnameseCharset:
      return "vi";
    case kHebrewCharset:
      return "he";
    case kArabicCharset:
      return "ar";
    case kBalticCharset:
      return "lt";
    case kRussianCharset:
      return "ru";
    case kEastEuropeCharset:
      return "cs";
    default:
      return "en";
  }
}

constexpr FT_Fixed kItalicShear = 0x0366A;  // tan 12 degrees in 16.16

class FreeTypeTextPort : public ITextPort {
 public:
  bool Start(std::string& error) {
    if (!FcInit()) {
      error = "fontconfig cannot start";
      return false;
    }
    if (FT_Init_FreeType(&library_) != 0) {
      error = "FreeType cannot start";
      library_ = nullptr;
      return false;
    }
    return true;
  }

  ~FreeTypeTextPort() override {
    fonts_.clear();
    memoryFaces_.clear();  // their faces go before the library
    for (auto& [key, face] : faces_) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
  }

  bool FaceExists(std::string_view face, int charset) override {
    if (memoryFaces_.count(FoldFaceName(face))) return true;
    std::string name(face);
    auto key = std::make_pair(name, charset);
    auto known = exists_.find(key);
    if (known != exists_.end()) return known->second;
    bool found = false;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    const FcChar8* lang = reinterpret_cast<const FcChar8*>(LangOfCharset(charset));
    for (int i = 0; set && i < set->nfont && !found; ++i) {
      FcChar8* family = nullptr;
      bool nameMatches = false;
      for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
        if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(name.c_str())) == 0)
          nameMatches = true;
      }
      if (!nameMatches) continue;
      FcLangSet* langs = nullptr;
      found = FcPatternGetLangSet(set->fonts[i], FC_LANG, 0, &langs) != FcResultMatch ||
              FcLangSetHasLang(langs, lang) != FcLangDifferentLang;
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    exists_[key] = found;
    return found;
  }

  FontHandle CreateFont(const FontSpec& spec) override {
    auto font = std::make_unique<Font>();
    font->spec = spec;
    font->match = MatchFor(spec);
    FT_Face face = nullptr;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    auto memory = spec.face.empty() ? memoryFaces_.end() : memoryFaces_.find(FoldFaceName(spec.face));
    if (memory != memoryFaces_.end()) {
      // A registered face answers for its name; fontconfig's fallback list still covers what it lacks.
      font->memory = memory->second;
      face = font->memory->face;
      if (face->style_flags & FT_STYLE_FLAG_BOLD) weight = FC_WEIGHT_BOLD;
      if (face->style_flags & FT_STYLE_FLAG_ITALIC) slant = FC_SLANT_ITALIC;
    } else {
      Match& m = *font->match;
      if (!m.face) {
        // Asked again while no face was found: a file that could not be opened may open later.
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, m.pattern, &result);
        if (!match) return 0;
        m.face = OpenMatched(match);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &m.weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &m.slant);
        FcPatternDestroy(match);
      }
      face = m.face;
      weight = m.weight;
      slant = m.slant;
    }
    if (!face) return 0;
    font->face = face;
    font->emboldern = spec.weight >= 700 && weight < FC_WEIGHT_DEMIBOLD;
    font->shear = spec.italic && slant == FC_SLANT_ROMAN;
    // Size: the cell (ascender - descender) for a positive height, the em for a negative one.
    const int h = std::max(1, std::abs(spec.height));
    font->sizeRequest.type = spec.height < 0 ? FT_SIZE_REQUEST_TYPE_NOMINAL : FT_SIZE_REQUEST_TYPE_REAL_DIM;
    font->sizeRequest.width = 0;
    font->sizeRequest.height = static_cast<FT_Long>(h) << 6;
    if (!ApplySize(*font, face)) return 0;
    const FT_Size_Metrics& sm = face->size->metrics;
    // A font's own numbers may be upside down (an ascender below the baseline, a descender above it):
    // no part of the cell is less than empty.
    const int ascent = std::max(0, static_cast<int>((sm.ascender + 32) >> 6));
    const int descent = std::max(0, static_cast<int>((-sm.descender + 32) >> 6));
    font->metrics.ascent = ascent;
    if (spec.height > 0) {
      font->metrics.height = h;
      font->metrics.ascent = CellAscent(face, h, LettersOnTop(spec.charset));
      font->metrics.descent = h - font->metrics.ascent;
    } else {
      font->metrics.height = ascent + descent;
      font->metrics.descent = descent;
    }
    if (spec.italic) font->metrics.overhang = std::max(1, (font->metrics.ascent * 0x366A + 0xFFFF) >> 16);
    fonts_.push_back(std::move(font));
    return static_cast<FontHandle>(fonts_.size());
  }

  void DeleteFont(FontHandle h) override {
    if (h == 0 || h > fonts_.size()) return;
    fonts_[h - 1].reset();
  }

  FontMetrics Metrics(FontHandle h) override {
    Font* f = Find(h);
    return f ? f->metrics : FontMetrics{};
  }

  const Glyph* GetGlyph(FontHandle h, char32_t cp) override {
    Font* f = Find(h);
    if (!f) return nullptr;
    const Glyph** page = nullptr;
    if (cp < 0x10000) {
      auto& p = f->pages[cp >> 8];
      if (!p) p = std::make_unique<const Glyph*[]>(256);
      page = p.get();
      if (const Glyph* hit = page[cp & 0xFF]) return hit;
    }
    auto it = f->glyphs.find(cp);
    if (it != f->glyphs.end()) return &it->second;
    Glyph g;
    FT_Face face = f->face;
    FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0 && cp >= 0x20) {
      if (FT_Face other = FallbackFor(*f, cp)) {
        face = other;
        index = FT_Get_Char_Index(face, cp);
      }
    }
    Render(*f, face, index, g);
    Glyph* stored = &f->glyphs.emplace(cp, std::move(g)).first->second;
    if (page) page[cp & 0xFF] = stored;
    return stored;
  }

  const char* Name() const override { return "freetype"; }

  bool AddMemoryFont(std::string_view faceName, std::vector<std::uint8_t> bytes) override {
    if (faceName.empty() || bytes.empty()) return false;
    std::string key = FoldFaceName(faceName);
    if (memoryFaces_.count(key)) return false;
    auto memory = std::make_shared<MemoryFace>();
    memory->bytes = std::move(bytes);  // FreeType reads the face from these bytes for as long as it lives
    if (FT_New_Memory_Face(library_, memory->bytes.data(), static_cast<FT_Long>(memory->bytes.size()), 0,
                           &memory->face) != 0) {
      memory->face = nullptr;
      return false;
    }
    if (!FT_IS_SCALABLE(memory->face)) return false;
    memoryFaces_.emplace(std::move(key), std::move(memory));
    return true;
  }

  void RemoveMemoryFont(std::string_view faceName) override { memoryFaces_.erase(FoldFaceName(faceName)); }

 private:
  // A face opened over bytes the port keeps; shared by the fonts made from it, so that a removed
  // registration stays readable until its last font is deleted.
  struct MemoryFace {
    ~MemoryFace() {
      if (face) FT_Done_Face(face);
    }
    std::vector<std::uint8_t> bytes;
    FT_Face face = nullptr;
  };

  // What fontconfig answers for one face name, language and style, whatever the size: the pattern,
  // the face it matches best (asked when a font first needs it) and the sorted fallback list (asked
  // when a glyph is first missing). Every font of that style shares it, so making a font at another
  // size, or again after it was deleted, asks fontconfig nothing.
  struct Match {
    ~Match() {
      if (pattern) FcPatternDestroy(pattern);
      if (fallbacks) FcFontSetDestroy(fallbacks);
    }
    FcPattern* pattern = nullptr;
    FT_Face face = nullptr;  // one of faces_
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcFontSet* fallbacks = nullptr;
  };
  using MatchKey = std::tuple<std::string, std::string, bool, bool>;  // face, language, bold, italic

  struct Font {
    FontSpec spec;
    Match* match = nullptr;  // one of matches_
    FT_Face face = nullptr;
    std::shared_ptr<MemoryFace> memory;  // set when face is a registered memory face
    FT_Size_RequestRec sizeRequest{};
    bool emboldern = false;
    bool shear = false;
    FontMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;
    // Direct look-up of the glyphs of the basic plane: 256 pages of 256, made on first use.
    std::unique_ptr<const Glyph*[]> pages[256];
  };

  Font* Find(FontHandle h) { return h == 0 || h > fonts_.size() ? nullptr : fonts_[h - 1].get(); }

  Match* MatchFor(const FontSpec& spec) {
    MatchKey key{spec.face, LangOfCharset(spec.charset), spec.weight >= 700, spec.italic};
    std::unique_ptr<Match>& m = matches_[key];
    if (!m) {
      m = std::make_unique<Match>();
      m->pattern = MakePattern(spec);
    }
    return m.get();
  }

  static FcPattern* MakePattern(const FontSpec& spec) {
    FcPattern* p = FcPatternCreate();
    if (!spec.face.empty()) {
      FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(spec.face.c_str()));
    } else {
      // No face named: the face the game asked for is missing. Its layouts are measured for the
      // narrow interface faces (Arial, Gulim), which the usual default sans sets wider, cutting
      // labels; a semi-condensed cut of the default family comes closer. The language still comes
      // first: a Hangul face stays the Hangul face.
      FcPatternAddInteger(p, FC_WIDTH, FC_WIDTH_SEMICONDENSED);
    }
    FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(LangOfCharset(spec.charset)));
    FcPatternAddInteger(p, FC_WEIGHT, spec.weight >= 700 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, spec.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    return p;
  }

  // Faces are opened once per file and index; every font sets its own size before it renders.
  FT_Face OpenMatched(FcPattern* match) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    auto key = std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, key.first.c_str(), index, &face) != 0) return nullptr;
    faces_.emplace(key, face);
    return face;
  }

  // The size request a face was given last, kept in the face's client field and freed with the face.
  struct AppliedSize {
    FT_Size_RequestRec request{};
  };
  static void FreeAppliedSize(void* object) {
    const FT_Face face = static_cast<FT_Face>(object);
    delete static_cast<AppliedSize*>(face->generic.data);
    face->generic.data = nullptr;
  }
  static bool SameRequest(const FT_Size_RequestRec& a, const FT_Size_RequestRec& b) {
    return a.type == b.type && a.width == b.width && a.height == b.height &&
           a.horiResolution == b.horiResolution && a.vertResolution == b.vertResolution;
  }

  // Gives the face the font's size, unless it has that size already: every request, even of the size
  // the face has, makes FreeType clear the font's zones and run its size program again before the next
  // glyph (for a font claiming the largest zones, megabytes cleared for each glyph drawn).
  static bool ApplySize(Font& f, FT_Face face) {
    auto* applied = static_cast<AppliedSize*>(face->generic.data);
    if (applied && SameRequest(applied->request, f.sizeRequest)) return true;
    if (FT_Request_Size(face, &f.sizeRequest) != 0) {
      if (applied) applied->request = FT_Size_RequestRec{};  // the face's size is unknown now
      return false;
    }
    if (!applied) {
      applied = new AppliedSize;
      face->generic.data = applied;
      face->generic.finalizer = FreeAppliedSize;
    }
    applied->request = f.sizeRequest;
    return true;
  }

  // The rows above and below the baseline that the letters of kTallLetters and kLowLetters cover
  // when the face draws them at its current size (0 for a letter it lacks or cannot draw).
  static constexpr char32_t kTallLetters[] = {U'H', U'd', U'l', U'f'};
  static constexpr char32_t kLowLetters[] = {U'p', U'g', U'j', U'q', U'y', U'_'};
  struct InkReach {
    int above = 0;
    int below = 0;
  };
  static InkReach LetterInk(FT_Face face) {
    InkReach reach;
    const std::int64_t most = MaxGlyphSide(face);
    auto rows = [&](char32_t c, bool tall) {
      const FT_UInt index = FT_Get_Char_Index(face, c);
      if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return;
      FT_GlyphSlot slot = face->glyph;
      if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      const std::int64_t w = ((static_cast<std::int64_t>(box.xMax) + 63) >> 6) - (box.xMin >> 6);
      const std::int64_t hgt = ((static_cast<std::int64_t>(box.yMax) + 63) >> 6) - (box.yMin >> 6);
      if (w > most || hgt > most || FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
      if (slot->bitmap.rows == 0) return;
      if (tall)
        reach.above = std::max(reach.above, slot->bitmap_top);
      else
        reach.below = std::max(reach.below, static_cast<int>(slot->bitmap.rows) - slot->bitmap_top);
    };
    for (char32_t c : kTallLetters) rows(c, true);
    for (char32_t c : kLowLetters) rows(c, false);
    return reach;
  }

  // Latin text (the ANSI and the default character sets) sets its capitals and ascenders at the top
  // of the cell. The services whose interface texts are Latin draw them 2 to 3 rows taller than the
  // rows the layouts give them; with the room a face keeps above its capitals for accents on top, the
  // descenders fall out of those rows (titles, check boxes, counts, edit fields). An accented capital
  // then reaches above the cell. Scripts whose marks stand over most letters keep that room.
  static bool LettersOnTop(int charset) { return charset == kAnsiCharset || charset == kDefaultCharset; }

  // The ascent of a cell of h rows, the face at that cell's size. As GDI shares a cell out: the
  // ascender's part of it rounded to the nearest row (FreeType's hinted ascender is rounded up, which
  // sets the line a row low at some heights), the rest below the baseline; with lettersOnTop, no more
  // than the tops of the capitals and ascenders. Where the face's descenders reach further down than
  // the rest, the baseline rises until they fit, but not past those tops: a line's letters stay in
  // the rows its height promises.
  static int CellAscent(FT_Face face, int h, bool lettersOnTop) {
    const FT_Size_Metrics& sm = face->size->metrics;
    const FT_Long scaled = sm.y_scale != 0 ? FT_MulFix(face->ascender, sm.y_scale) : sm.ascender;
    int ascent = static_cast<int>(std::clamp<FT_Long>((scaled + 32) >> 6, 0, h));
    const InkReach ink = LetterInk(face);
    if (lettersOnTop && ink.above > 0) ascent = std::min(ascent, ink.above);
    ascent = std::min(ascent, h - std::min(ink.below, h));
    ascent = std::max(ascent, std::min(ink.above, h));
    return ascent;
  }

  FT_Face FallbackFor(Font& f, char32_t cp) {
    Match& m = *f.match;
    if (!m.fallbacks) {
      FcResult result;
      m.fallbacks = FcFontSort(nullptr, m.pattern, FcTrue, nullptr, &result);
      if (!m.fallbacks) return nullptr;
    }
    for (int i = 0; i < m.fallbacks->nfont; ++i) {
      FcCharSet* chars = nullptr;
      if (FcPatternGetCharSet(m.fallbacks->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch) continue;
      if (!FcCharSetHasChar(chars, cp)) continue;
      FT_Face face = OpenMatched(m.fallbacks->fonts[i]);
      if (face && FT_Get_Char_Index(face, cp) != 0) return face;
    }
    return nullptr;
  }

  static constexpr unsigned kMaxGlyphSide = 4096;
  // The eight mask bytes (0 or 1, the highest bit first) of each byte of a monochrome bitmap.
  static constexpr std::array<std::array<std::uint8_t, 8>, 256> kMonoBits = [] {
    std::array<std::array<std::uint8_t, 8>, 256> bits{};
    for (int b = 0; b < 256; ++b)
      for (int i = 0; i < 8; ++i) bits[b][i] = static_cast<std::uint8_t>((b >> (7 - i)) & 1);
    return bits;
  }();
  // The largest side of a glyph box drawn at the face's current size: four ems (64 pixels at the
  // least), never past kMaxGlyphSide. Letters stay well inside it; a box of many ems is a broken
  // outline, and every glyph drawn is kept with its font, so such boxes would pile up megabytes each.
  static std::int64_t MaxGlyphSide(FT_Face face) {
    const std::int64_t em =
        face->size ? std::max<std::int64_t>(face->size->metrics.x_ppem, face->size->metrics.y_ppem) : 0;
    return std::clamp<std::int64_t>(4 * em, 64, kMaxGlyphSide);
  }

  void Render(Font& f, FT_Face face, FT_UInt index, Glyph& g) {
    if (!ApplySize(f, face)) return;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    int extraAdvance = 0;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      if (f.emboldern) {
        FT_Outline_EmboldenXY(&slot->outline, 64, 0);
        extraAdvance = 1;
      }
      if (f.shear) {
        FT_Matrix m{0x10000, kItalicShear, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &m);
      }
    }
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6) + extraAdvance;
    g.abc.b = g.advance;
    // The outline's box on the pixel grid, before FreeType makes and clears a bitmap of that size: a
    // font can claim a box of tens of thousands of pixels each way (hundreds of megabytes and seconds).
    const std::int64_t most = MaxGlyphSide(face);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      const std::int64_t w = ((static_cast<std::int64_t>(box.xMax) + 63) >> 6) - (box.xMin >> 6);
      const std::int64_t h = ((static_cast<std::int64_t>(box.yMax) + 63) >> 6) - (box.yMin >> 6);
      if (w > most || h > most) return;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0) return;
    // A font's outline can claim any size: a glyph box past what any text line can show is drawn as
    // nothing (its advance kept) rather than allocated and kept with the font.
    if (bm.width > most || bm.rows > most) return;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = f.metrics.ascent - slot->bitmap_top;
    g.mask.reset(new std::uint8_t[static_cast<std::size_t>(g.width) * g.height]);
    for (int r = 0; r < g.height; ++r) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
      std::uint8_t* out = g.mask.get() + static_cast<std::size_t>(r) * g.width;
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        // Eight pixels of a monochrome row at a time, from the table of every byte's bits.
        int c = 0;
        for (; g.width - c >= 8; c += 8) std::memcpy(out + c, kMonoBits[row[c >> 3]].data(), 8);
        if (c < g.width)
          std::memcpy(out + c, kMonoBits[row[c >> 3]].data(), static_cast<std::size_t>(g.width - c));
      } else {
        for (int c = 0; c < g.width; ++c) out[c] = row[c] >= 128 ? 1 : 0;
      }
    }
    FinishGlyph(g);
    // A-B-C widths from the black box; a box reaching past the advance leaves a negative C.
    g.abc.a = g.left;
    g.abc.b = g.width;
    g.abc.c = g.advance - g.left - g.width;
  }

  FT_Library library_ = nullptr;
  std::vector<std::unique_ptr<Font>> fonts_;
  std::map<std::pair<std::string, int>, FT_Face> faces_;
  std::map<std::pair<std::string, int>, bool> exists_;
  std::map<std::string, std::shared_ptr<MemoryFace>> memoryFaces_;  // by folded face name
  std::map<MatchKey, std::unique_ptr<Match>> matches_;
};

}  // namespace

namespace {
std::unique_ptr<ITextPort> g_realPort;
}

bool InstallRealTextPort(std::string& error) {
  if (!g_realPort) g_realPort = CreateFreeTypeTextPort(error);
  if (!g_realPort) return false;
  SetTextPort(g_realPort.get());
  return true;
}

void RemoveRealTextPort() {
  SetTextPort(nullptr);
  g_realPort.reset();
}

std::unique_ptr<ITextPort> CreateFreeTypeTextPort(std::string& error) {
  auto port = std::make_unique<FreeTypeTextPort>();
  if (!port->Start(error)) return nullptr;
  return port;
}

}  // namespace plat
