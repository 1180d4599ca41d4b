// Font data of any content registered with the FreeType port as an embedded font (the way the client
// hands over the fonts of its Embedded OpenType files) and drawn at a few sizes. A registered font
// gives fonts whose metrics hold together and glyphs whose masks and runs stay within their boxes.
// Accepted when the port takes the bytes as a font. The font's hinting zone sizes are capped first
// (see FontCapZones).
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/Text.h"
#include "writers/FontWriters.h"

namespace {

plat::ITextPort* Port() {
  static std::unique_ptr<plat::ITextPort> port = [] {
    std::string error;
    return plat::CreateFreeTypeTextPort(error);
  }();
  return port.get();
}

void CheckGlyph(const plat::Glyph& g) {
  FUZZ_CHECK(g.width >= 0 && g.height >= 0 && g.width <= 4096 && g.height <= 4096);
  FUZZ_CHECK(g.abc.a + g.abc.b + g.abc.c == g.advance);
  FUZZ_CHECK((g.width * g.height == 0) || g.mask);
  for (const plat::GlyphRun& r : g.runs) {
    FUZZ_CHECK(r.row >= 0 && r.row < g.height && r.column >= 0 && r.length > 0);
    FUZZ_CHECK(r.column + r.length <= g.width);
  }
}

// FreeType sizes a face's hinting zones by the font's maxp table (up to 65 535 twilight points,
// storage words, function and instruction definitions and stack entries, and a glyph program buffer
// as large), allocates and clears them for each face and clears them again for each size: megabytes
// for every input, most of a run. FreeType is not what this target checks (the system's library, built
// without the fuzzer's coverage or the sanitizers): in a plain font (not a collection) those six sizes
// are capped at kFontZoneCap before the bytes are registered. A glyph program that needs more than its
// font declares still fails to load, so every path of the port stays reachable.
constexpr std::uint16_t kFontZoneCap = 512;

std::uint32_t FontBigEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}

void FontCapZones(std::vector<std::uint8_t>& font) {
  if (font.size() < 12) return;
  const std::size_t tables = FontBigEndian(font.data() + 4, 2);
  for (std::size_t i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
    const std::uint8_t* record = font.data() + 12 + 16 * i;
    if (std::memcmp(record, "maxp", 4) != 0) continue;
    const std::size_t at = FontBigEndian(record + 8, 4);
    if (at > font.size() || font.size() - at < 28) return;
    for (std::size_t field = at + 16; field <= at + 26;
         field += 2) {  // maxTwilightPoints .. maxSizeOfInstructions
      if (FontBigEndian(font.data() + field, 2) > kFontZoneCap) {
        font[field] = static_cast<std::uint8_t>(kFontZoneCap >> 8);
        font[field + 1] = static_cast<std::uint8_t>(kFontZoneCap & 0xFF);
      }
    }
    return;
  }
}

}  // namespace

// Fontconfig keeps its configuration (read once, when the port starts) until the process ends: a leak
// report of the system library, not of the port.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ITextPort* port = Port();
  if (!port) return false;  // no FreeType on this machine: nothing to check
  static const char kFace[] = "Velmoria Fuzz Face";
  std::vector<std::uint8_t> font(data, data + size);
  FontCapZones(font);
  if (!port->AddMemoryFont(kFace, std::move(font))) {
    FUZZ_CHECK(!port->FaceExists(kFace, plat::kAnsiCharset));
    return false;
  }
  FUZZ_CHECK(port->FaceExists(kFace, plat::kHangulCharset));
  for (const int height : {12, -16, 40}) {
    plat::FontSpec spec;
    spec.face = kFace;
    spec.height = height;
    spec.weight = height == -16 ? 700 : 400;
    spec.italic = height == 40;
    const plat::FontHandle font = port->CreateFont(spec);
    if (!font) continue;
    const plat::FontMetrics m = port->Metrics(font);
    FUZZ_CHECK(m.height >= 0 && m.ascent >= 0 && m.descent >= 0 && m.overhang >= 0);
    for (const char32_t c : {U'A', U'B', U' ', U'\u00E9', U'\uAC00', U'\U0001F600', U'\0'}) {
      const plat::Glyph* g = port->GetGlyph(font, c);
      FUZZ_CHECK(g != nullptr);
      CheckGlyph(*g);
    }
    port->DeleteFont(font);
  }
  port->RemoveMemoryFont(kFace);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  seeds.push_back(fixtures::WriteTestTrueType());
  seeds.push_back(fixtures::WriteTestTrueType("Another Family"));
}

// Each input registers a font and draws glyphs at three sizes.
extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 300;
}
