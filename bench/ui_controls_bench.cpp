// The chat history box with 80-byte Korean chat lines (40 Hangul syllables with blanks), measured with
// the real FreeType font and with the fixed-metric font:
//  - AddDisplayLine into a box holding 100 lines, 1 000 lines and its full 2 000 (each new line drops the
//    oldest): the cost of a line must not grow with the lines held (target 10 microseconds a line);
//  - Resize of a box whose store is full (1 000 lines): every line wrapped again (target 10 ms);
//  - one page of 12 lines drawn into the box's surface (target 0.3 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/api/Text.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "ui/UIChatHisBox.h"

namespace {

// Chat lines of 80 bytes: "Name : " and Hangul syllables in words of four, in code page 949.
std::vector<std::string> KoreanLines(int count) {
  std::vector<std::string> lines;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    std::string text = "Name : ";
    while (text.size() + 2 <= 80) {
      if (text.size() > 7 && (text.size() - 7) % 9 == 8) {
        text += ' ';
        continue;
      }
      const int k = n++ % 2350;
      text += static_cast<char>(0xB0 + k / 94);
      text += static_cast<char>(0xA1 + k % 94);
    }
    lines.push_back(text);
  }
  return lines;
}

struct FontScope {
  explicit FontScope(plat::ITextPort* port) {
    plat::SetTextPort(port);
    ReleaseFontCache();
    ServiceType = 0;
    LanguageKind = 0;
    ServiceCodePage = 949;
    MultiCodePageMode = 0;
  }
  ~FontScope() {
    ReleaseFontCache();
    plat::SetTextPort(nullptr);
  }
};

std::unique_ptr<plat::ITextPort> MakePort(benchmark::State& state, bool real) {
  if (!real) return plat::CreateFixedTextPort();
  std::string error;
  std::unique_ptr<plat::ITextPort> port = plat::CreateFreeTypeTextPort(error);
  if (!port) state.SkipWithError(error.c_str());
  return port;
}

// A box 400 pixels wide, 12 lines high.
UIChatHisBox* MakeBox() {
  auto* box = new UIChatHisBox;
  box->Create(0, 0, 400, 12 * UIListBox::kLineHeight);
  return box;
}

// A box already full: every line added drops the oldest, nothing to reset.
void BM_ChatAddDisplayLineFullBox(benchmark::State& state) {
  std::unique_ptr<plat::ITextPort> port = MakePort(state, state.range(0) != 0);
  if (!port) return;
  FontScope scope(port.get());
  const std::vector<std::string> lines = KoreanLines(4096);
  UIChatHisBox* box = MakeBox();
  for (std::size_t k = 0; k < UIChatHisBox::kMaxDisplayLines; ++k)
    box->AddDisplayLine(lines[k % lines.size()].c_str(), 0xFFFFFF, "Name");
  std::size_t i = 0;
  for (auto _ : state) box->AddDisplayLine(lines[i++ % lines.size()].c_str(), 0xFFFFFF, "Name");
  state.SetItemsProcessed(state.iterations());
  UIWindow::Destroy(box);
}
BENCHMARK(BM_ChatAddDisplayLineFullBox)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A box holding only some lines (100, 1 000): the same cost as the full one shows it does not grow.
void BM_ChatAddDisplayLinePartBox(benchmark::State& state) {
  std::unique_ptr<plat::ITextPort> port = MakePort(state, false);
  FontScope scope(port.get());
  const std::vector<std::string> lines = KoreanLines(4096);
  UIChatHisBox* box = MakeBox();
  const int held = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    if (box->GetCount() >= held) {
      state.PauseTiming();
      UIWindow::Destroy(box);
      box = MakeBox();
      for (int k = 0; k < held - 64; ++k)
        box->AddDisplayLine(lines[k % lines.size()].c_str(), 0xFFFFFF, "Name");
      state.ResumeTiming();
    }
    box->AddDisplayLine(lines[i++ % lines.size()].c_str(), 0xFFFFFF, "Name");
  }
  state.SetItemsProcessed(state.iterations());
  UIWindow::Destroy(box);
}
BENCHMARK(BM_ChatAddDisplayLinePartBox)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ChatResizeRewrap(benchmark::State& state) {
  std::unique_ptr<plat::ITextPort> port = MakePort(state, state.range(0) != 0);
  if (!port) return;
  FontScope scope(port.get());
  const std::vector<std::string> lines = KoreanLines(static_cast<int>(UIChatHisBox::kMaxStoredLines));
  UIChatHisBox* box = MakeBox();
  for (const std::string& line : lines) box->AddLine(line.c_str(), 0xFFFFFF, "Name");
  int width = 400;
  for (auto _ : state) {
    width = width == 400 ? 300 : 400;
    box->Resize(width, 12 * UIListBox::kLineHeight);
    benchmark::DoNotOptimize(box->GetCount());
  }
  state.counters["display lines"] = box->GetCount();
  UIWindow::Destroy(box);
}
BENCHMARK(BM_ChatResizeRewrap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChatDrawPage(benchmark::State& state) {
  std::unique_ptr<plat::ITextPort> port = MakePort(state, state.range(0) != 0);
  if (!port) return;
  FontScope scope(port.get());
  const std::vector<std::string> lines = KoreanLines(200);
  UIChatHisBox* box = MakeBox();
  for (const std::string& line : lines) {
    box->AddLine(line.c_str(), 0xFFFFFF, "Name");
    box->AddWrappedText(line.c_str(), 0xFFFFFF, "Name");
  }
  box->UpdateSurface();  // warms the glyph cache
  for (auto _ : state) {
    box->Invalidate();
    box->UpdateSurface();
    benchmark::DoNotOptimize(box->Surface()->Pixels());
  }
  state.SetItemsProcessed(state.iterations());
  UIWindow::Destroy(box);
}
BENCHMARK(BM_ChatDrawPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
