// One frame of interface text: 1 000 strings of 30 Korean characters (CP949) drawn into a 1024 x 768
// window bitmap through the text context, with the glyph cache warm. Measured with the real FreeType
// font and with the fixed-metric font (the cost of everything but glyph rendering).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "platform/api/Text.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"

namespace {

// 1 000 strings of 30 syllables each, walking the 2 350 syllables of the CP949 Hangul block.
std::vector<std::string> KoreanStrings() {
  std::vector<std::string> out;
  int n = 0;
  for (int s = 0; s < 1000; ++s) {
    std::string text;
    for (int c = 0; c < 30; ++c, ++n) {
      const int k = n % 2350;
      text += static_cast<char>(0xB0 + k / 94);
      text += static_cast<char>(0xA1 + k % 94);
    }
    out.push_back(text);
  }
  return out;
}

void DrawFrames(benchmark::State& state, plat::ITextPort* port) {
  plat::SetTextPort(port);
  ReleaseFontCache();
  LanguageKind = 0;
  MultiCodePageMode = 0;
  const std::vector<std::string> strings = KoreanStrings();
  CDCBitmap surface(1024, 768);
  auto frame = [&] {
    CTextDC dc(&surface);
    dc.SelectFont(0, 12, false, false);
    dc.SetTextColor(0x00FFFFFF);
    for (int i = 0; i < 1000; ++i) {
      dc.TextOut((i % 3) * 340, (i % 60) * 12, strings[i].data(), static_cast<int>(strings[i].size()));
    }
    dc.Release();
  };
  frame();  // fills the glyph cache
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(surface.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  ReleaseFontCache();
  plat::SetTextPort(nullptr);
}

void BM_TextFrameFreeType(benchmark::State& state) {
  std::string error;
  std::unique_ptr<plat::ITextPort> port = plat::CreateFreeTypeTextPort(error);
  if (!port) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawFrames(state, port.get());
}
BENCHMARK(BM_TextFrameFreeType)->Unit(benchmark::kMillisecond);

void BM_TextFrameFixedFont(benchmark::State& state) {
  std::unique_ptr<plat::ITextPort> port = plat::CreateFixedTextPort();
  DrawFrames(state, port.get());
}
BENCHMARK(BM_TextFrameFixedFont)->Unit(benchmark::kMillisecond);

}  // namespace
