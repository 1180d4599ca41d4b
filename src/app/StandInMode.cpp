#include "app/StandInMode.h"

#include <chrono>
#include <thread>

#include "app/core/Trace.h"
#include "app/core/WindowMgrLink.h"
#include "app/core/FrameTimer.h"
#include "app/core/MainWindow.h"
#include "app/core/ModeController.h"
#include "app/core/Mouse.h"
#include "app/core/SceneOverlays.h"
#include "app/core/SoundMgr.h"
#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TestScene.h"

void CStandInMode::OnInit(const char* worldName) {
  TraceStandIn(modeType_ == kModeGame ? "game mode" : "login mode");
  Trace(std::string("mode ") + std::to_string(modeType_) + " init " + worldName);
  ResetFrameTimer();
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
  ProcessBgmFades();
  plat::IDevice3DPort& device = plat::Device3DPort();
  device.Clear(0xFF000000u);
  if (g_renderer) {
    if (TestSceneRequested) FileTestScene(*g_renderer, frames);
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
  Trace(std::string("mode ") + std::to_string(modeType_) + " exit after " + std::to_string(frames) +
                      " presented frames");
}
