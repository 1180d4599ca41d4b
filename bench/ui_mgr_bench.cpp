// The window manager's passes. Mouse: one move over 100 windows of 10 children each (targets: 5 µs a
// move). Drawing: 30 framed text windows of 280 x 120 on the null device, all clean (0.5 ms a pass) and
// with three of them dirty (1.5 ms a pass), measured with the real FreeType font and the fixed-metric
// font. The render lists are emptied between passes, as a frame's flush would.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Mouse.h"
#include "platform/api/Text.h"
#include "platform/api/Window.h"
#include "render/DC.h"
#include "render/SceneRenderer.h"
#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

class Leaf : public UIWindow {
 public:
  void OnMouseMove(int x, int y) override { benchmark::DoNotOptimize(x + y); }
};

class TextWindow : public UIFrameWnd {
 public:
  void OnMouseMove(int x, int y) override { benchmark::DoNotOptimize(x + y); }
  void OnDraw() override {
    ClearSurface(kDCColorKey);
    const int top = DrawTitleBar(true, "Window", 0);
    DrawBackground(top, 0, "");
    for (int line = 0; line < 6; ++line)
      PrintText(8, top + 4 + line * 15, "\xC3\xA2 \xC1\xA6\xB8\xF1 the quick brown fox jumps over", 0, 0, 12,
                0x000000);
  }
};

struct Manager {
  Manager() {
    ServiceType = 0;
    LanguageKind = 0;
    ServiceCodePage = 949;
    MultiCodePageMode = 0;
    UIWindowMgr::CreateInstance();
    UIWindowMgr::GetInstance()->SetScreenSize(1024, 768);
  }
  ~Manager() {
    UIWindowMgr::DestroyInstance();
    ReleaseFontCache();
  }
  UIWindowMgr& operator*() const { return *UIWindowMgr::GetInstance(); }
};

// The mouse moved by one pixel to (x, y).
void MoveMouse(int x, int y) {
  auto& port = plat::DefaultHeadlessWindow();
  port.cursorX = x;
  port.cursorY = y;
  g_mouse.OnMouseMessage(0, plat::kWmMouseMove, 0, 0);
  g_mouse.Update();
}

void BM_ProcessMouseMove(benchmark::State& state) {
  Manager mgr;
  // 100 windows of 200 x 100 in a staggered pile, each with 10 children of 18 x 8 in a row.
  for (int i = 0; i < 100; ++i) {
    auto* w = new TextWindow;
    w->Create(200, 100);
    w->Move((i * 7) % 800, (i * 5) % 600);
    for (int c = 0; c < 10; ++c) {
      auto* leaf = new Leaf;
      leaf->Create(18, 8);
      w->AddChild(leaf);
      leaf->Move(2 + c * 19, 40);
    }
    (*mgr).AddWindow(w);
  }
  int step = 0;
  for (auto _ : state) {
    // Back and forth across the pile, over windows and children.
    MoveMouse(300 + (step & 63), 245 + (step & 1));
    ++step;
    benchmark::DoNotOptimize((*mgr).ProcessMouse());
  }
  state.SetItemsProcessed(state.iterations());
  g_mouse = CMouse();
}
BENCHMARK(BM_ProcessMouseMove)->Unit(benchmark::kMicrosecond);

void RenderThirty(benchmark::State& state, plat::ITextPort* port, int dirty) {
  plat::SetTextPort(port);
  ReleaseFontCache();
  CSceneRenderer renderer;
  g_renderer = &renderer;
  {
    Manager mgr;
    std::vector<UIWindow*> windows;
    for (int i = 0; i < 30; ++i) {
      auto* w = new TextWindow;
      w->Create(280, 120);
      w->Move((i % 6) * 120, (i / 6) * 110);
      (*mgr).AddWindow(w);
      windows.push_back(w);
    }
    (*mgr).RenderWindows();  // every surface drawn and uploaded once
    renderer.ResetRenderLists();
    int next = 0;
    for (auto _ : state) {
      for (int d = 0; d < dirty; ++d) windows[static_cast<std::size_t>(next++ % 30)]->Invalidate();
      (*mgr).RenderWindows();
      state.PauseTiming();
      renderer.ResetRenderLists();
      state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
  }
  g_renderer = nullptr;
  ReleaseFontCache();
  plat::SetTextPort(nullptr);
}

void BM_RenderWindowsFreeType(benchmark::State& state) {
  std::string error;
  std::unique_ptr<plat::ITextPort> port = plat::CreateFreeTypeTextPort(error);
  if (!port) {
    state.SkipWithError(error.c_str());
    return;
  }
  RenderThirty(state, port.get(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RenderWindowsFreeType)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_RenderWindowsFixedFont(benchmark::State& state) {
  std::unique_ptr<plat::ITextPort> port = plat::CreateFixedTextPort();
  RenderThirty(state, port.get(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RenderWindowsFixedFont)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
