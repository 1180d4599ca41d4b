// Font data of any content registered with the FreeType port as an embedded font (the way the client
// hands over the fonts of its Embedded OpenType files) and drawn at a few sizes. A registered font
// gives fonts whose metrics hold together and glyphs whose masks and runs stay within their boxes.
// Accepted when the port takes the bytes as a font.
#include <cstdint>
#include <memory>
#include <string>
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
  if (!port->AddMemoryFont(kFace, std::vector<std::uint8_t>(data, data + size))) {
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
