// One dirty framed window: 280 x 120 with a title, six lines of Korean rich text and four bitmap buttons,
// invalidated, drawn (title bar, background, text, button bar) and its children composited into its
// surface. 30 dirty windows in half a 60 Hz frame leave 250 microseconds a window. Measured with the real
// FreeType font and the fixed-metric font; also with every child redrawn (RefreshAll).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "platform/api/Text.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIFrameWnd.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<std::uint32_t> Solid(int w, int h, std::uint32_t c) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, c);
}

// The interface bitmaps the window draws, in an archive.
void AddBitmaps() {
  CQPakWriter archive;
  auto add = [&](const std::string& name, int w, int h, std::uint32_t c) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + name,
                fixtures::WriteBmp24(w, h, Solid(w, h, c)));
  };
  add("basic_interface\\titlebar_left.bmp", 16, 17, 0xFF4A6EA8);
  add("basic_interface\\titlebar_mid.bmp", 8, 17, 0xFF3A5E98);
  add("basic_interface\\titlebar_right.bmp", 16, 17, 0xFF4A6EA8);
  add("basic_interface\\sys_base_off.bmp", 12, 11, 0xFFF0C040);
  add("basic_interface\\sys_close_off.bmp", 11, 11, 0xFF5A7AAC);
  add("basic_interface\\sys_close_on.bmp", 11, 11, 0xFF86A6D6);
  add("basic_interface\\btnbar_left.bmp", 8, 21, 0xFFDCE2EC);
  add("basic_interface\\btnbar_mid.bmp", 8, 21, 0xFFD0D6E0);
  add("basic_interface\\btnbar_right.bmp", 8, 21, 0xFFDCE2EC);
  add("basic_interface\\btn_off.bmp", 42, 20, 0xFFB0B8C8);
  add("basic_interface\\btn_on.bmp", 42, 20, 0xFFC0C8D8);
  add("colorchip.bmp", 32, 8, 0xFFE0E4EC);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

// Six lines of Korean text (code page 949) with colour codes and a bold span.
std::string RichText() {
  std::string text;
  int n = 0;
  for (int line = 0; line < 6; ++line) {
    if (line) text += "\n";
    if (line % 2) text += "^C92114";
    for (int word = 0; word < 4; ++word) {
      if (word) text += " ";
      if (line == 2 && word == 1) text += "^b";
      for (int c = 0; c < 4; ++c, ++n) {
        const int k = n % 2350;
        text += static_cast<char>(0xB0 + k / 94);
        text += static_cast<char>(0xA1 + k % 94);
      }
      if (line == 2 && word == 1) text += "^/b";
    }
    if (line % 2) text += "^000000";
  }
  return text;
}

class BenchFrame : public UIFrameWnd {
 public:
  void OnCreate(int, int) override {
    AddCloseButton("Alt+X", 0);
    for (int i = 0; i < 4; ++i) {
      auto* b = new UIBitmapButton;
      b->SetBitmap((std::string(kUiFolder) + "basic_interface\\btn_off.bmp").c_str(), 0);
      b->SetBitmap((std::string(kUiFolder) + "basic_interface\\btn_on.bmp").c_str(), 1);
      b->Move(20 + i * 62, 120 - 21);
      AddChild(b);
    }
  }
  void OnDraw() override {
    ClearSurface(kDCColorKey);
    const int top = DrawTitleBar(true, "\xC3\xA2 \xC1\xA6\xB8\xF1 Window", 0);
    DrawBackground(top, 0, "");
    PrintRichText(8, top + 4, text.c_str(), width_ - 16, 1, 0, 0, 12, 0x000000, false);
    DrawButtonBar(0, 0, 1);
  }
  std::string text = RichText();
};

void DrawWindow(benchmark::State& state, plat::ITextPort* port, bool refreshAll) {
  plat::SetTextPort(port);
  ReleaseFontCache();
  ServiceType = 0;
  LanguageKind = 0;
  ServiceCodePage = 949;
  MultiCodePageMode = 0;
  GetFileStore().Clear();
  GetResourceCache().UnloadAll();
  AddBitmaps();
  auto* frame = new BenchFrame;
  frame->Create(280, 120);
  frame->UpdateSurface();  // warms the glyph cache and loads the bitmaps
  for (auto _ : state) {
    if (refreshAll) {
      frame->RefreshAll();
    } else {
      frame->Invalidate();
    }
    frame->UpdateSurface();
    benchmark::DoNotOptimize(frame->Surface()->Pixels());
  }
  state.SetItemsProcessed(state.iterations());
  UIWindow::Destroy(frame);
  GetResourceCache().UnloadAll();
  GetFileStore().Clear();
  ReleaseFontCache();
  plat::SetTextPort(nullptr);
}

void BM_FramedWindowFreeType(benchmark::State& state) {
  std::string error;
  std::unique_ptr<plat::ITextPort> port = plat::CreateFreeTypeTextPort(error);
  if (!port) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawWindow(state, port.get(), state.range(0) != 0);
}
BENCHMARK(BM_FramedWindowFreeType)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FramedWindowFixedFont(benchmark::State& state) {
  std::unique_ptr<plat::ITextPort> port = plat::CreateFixedTextPort();
  DrawWindow(state, port.get(), state.range(0) != 0);
}
BENCHMARK(BM_FramedWindowFixedFont)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
