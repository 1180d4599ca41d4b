#include "app/StandInMode.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "core/FrameTimer.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "core/SceneOverlays.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowMgrLink.h"
#include "platform/api/Device3D.h"
#include "render/DC.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/TestScene.h"
#include "render/Texture.h"
#include "state/ClientState.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"

const char* const CStandInMode::kNoticeTitle = "Velmoria";

namespace {

constexpr int kEditTop = 66;
constexpr int kWaitWindowId = 6;
constexpr int kEditHeight = 18;

// A framed window with the title, two lines of text and an edit line to type into (the input method
// composes there), centred on the screen. Enter keeps the typed line; a click on the line gives it the
// keyboard focus.
class CStandInNotice : public UIFrameWnd {
 public:
  explicit CStandInNotice(std::string line) : line_(std::move(line)) {}
  void OnCreate(int width, int) override {
    auto* edit = new UIEditCtrl;
    edit->Create(width - 24, kEditHeight);
    edit->Move(12, kEditTop);
    edit->keepText = true;
    edit->hint = "Type here";
    AddChild(edit);
    edit_ = edit;
  }
  void OnDraw() override {
    ClearSurface(kDCColorKey);
    const int top = DrawTitleBar(true, CStandInMode::kNoticeTitle, 0);
    DrawBackground(top, 0, "");
    PrintText(12, top + 12, line_.c_str());
    PrintText(12, top + 30, "The game mode is not built yet. Close the window to end.");
  }
  UIEditCtrl* Edit() const { return edit_; }

 private:
  std::string line_;
  UIEditCtrl* edit_ = nullptr;
};

}  // namespace

void CStandInMode::OnInit(const char* worldName) {
  // The game mode is told the world and the cell the map server placed the player on.
  const std::string world = worldName ? worldName : "";
  const CClientState& state = g_clientState;
  const std::string line = "Game mode stand-in on " + world + ", cell (" + std::to_string(state.m_posX) +
                           ", " + std::to_string(state.m_posY) + ")";
  TraceStandIn((std::string(modeType_ == kModeGame ? "game mode" : "login mode") + " on " + world).c_str());
  Trace(std::string("mode ") + std::to_string(modeType_) + " init " + world + " cell " +
        std::to_string(state.m_posX) + " " + std::to_string(state.m_posY) + " direction " +
        std::to_string(state.m_posDir));
  ResetFrameTimer();
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    // The login road's wait windows waited for this mode: it has started.
    const std::vector<UIWindow*> open = windows->Windows();
    for (UIWindow* w : open)
      if (w->Id() == kWaitWindowId) windows->PostDestroyWindow(w);
    auto* notice = new CStandInNotice(line);
    notice->Create(kNoticeWidth, kNoticeHeight);
    notice->Move((UiScreenWidth() - kNoticeWidth) / 2, (UiScreenHeight() - kNoticeHeight) / 2);
    windows->AddWindow(notice);
    notice_ = notice;
    // The edit line takes the keyboard focus at once: typed text goes there.
    SetFocusWindow(notice->Edit());
  }
}

int CStandInMode::Run() {
  while (loopFlag && !g_mainWindow.windowClosed) {
    OnUpdate();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return 0;
}

void CStandInMode::OnUpdate() {
  PumpWindowMessages();
  if (g_mainWindow.windowClosed) return;
  g_mouse.Update();
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (windows) windows->ProcessMouse();
  UpdateHook();
  if (g_mainWindow.restoreSurfaces) {
    g_displayDevice.RestoreAllSurfaces();
    WindowMgrLink().RefreshAllWindows();
    g_mainWindow.restoreSurfaces = false;
  }
  ExpireBalloonNotice();
  GetElapsedFrameTicks();
  if (!ShouldRenderFrame() || (!g_mainWindow.appActive && IsFullScreenDisplay())) return;
  CreatePendingTextures();  // textures that loader threads made wait for the main thread
  // Black behind the windows (a frame that is as the last one is not drawn again, nor cleared).
  if (g_renderer)
    g_renderer->ClearBeforeDraw(0xFF000000u);
  else
    plat::Device3DPort().Clear(0xFF000000u);
  // As the login mode: the windows' per-frame work, then the windows drawn over the scene.
  if (windows) windows->ProcessWindows();
  if (g_renderer) {
    if (TestSceneRequested) FileTestScene(*g_renderer, frames);
    if (windows) windows->RenderWindows();
    g_renderer->DrawScene();
  }
  // As the game mode: the overlays after the scene (drawn by the next frame's flush), then the cursor.
  DrawOverlays();
  DrawCursor();
  if (FrameStatsRequested) g_presenter.DrawFrameStats();
  if (g_presenter.Present(true) == kDisplayOk) ++frames;
  TakeScreenshot();
}

void CStandInMode::OnExit() {
  // Unless something closed it already (then it is no longer listed).
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (windows && notice_ &&
      std::find(windows->Windows().begin(), windows->Windows().end(), notice_) != windows->Windows().end())
    windows->PostDestroyWindow(notice_);
  notice_ = nullptr;
  Trace(std::string("mode ") + std::to_string(modeType_) + " exit after " + std::to_string(frames) +
        " presented frames");
}
