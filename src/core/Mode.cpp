#include "core/Mode.h"

#include <algorithm>
#include <cstring>

#include "core/ErrorBox.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "core/WindowMgrLink.h"
#include "platform/api/Clock.h"
#include "platform/api/CodePage.h"
#include "platform/api/Shell.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"

CMode::CMode() {
  balloonTime = plat::TimeGetTime();
  cursorClock = balloonTime;
}

CMode::~CMode() = default;

int CMode::Run() {
  return 0;
}
void CMode::OnInit(const char*) {}
void CMode::OnExit() {}
void CMode::OnUpdate() {}
void CMode::PumpFrame(int) {}
void CMode::OnChangeState(int) {}

std::int64_t CMode::SendMsg(int message, std::int64_t v1, std::int64_t, std::int64_t, std::int64_t) {
  switch (message) {
    case kModeMsgQuit:
      g_modeController.Quit();
      return 0;
    case kModeMsgScreenshot:
      screenshotRequest = true;
      if (v1 != 0) screenshotText = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
      return 0;
    default:
      return 0;
  }
}

void CMode::SetCursorType(int type) {
  if (type == cursorType) return;
  cursorType = type;
  cursorFrame = 0;
  cursorClock = plat::TimeGetTime();
  WindowMgrLink().SendMsg(kMgrCursorType, type, 0, 0, 0);
}

int CMode::ComputeCursorFrame(int type, std::uint32_t units, int n, int leftState, bool& restartClock) {
  restartClock = false;
  if (n <= 0) return 0;  // no frames loaded: nothing to animate
  std::uint32_t d;
  switch (type) {
    case 5:
      d = 20;
      break;
    case 7:
      d = 10;
      break;
    case 9:
      d = 1;
      break;
    case 10:
      d = 6;
      break;
    case 11:
      d = 3;
      break;
    default:
      d = 4;
      break;
  }
  std::uint32_t step = units / d;
  std::uint32_t count = static_cast<std::uint32_t>(n);
  if (type == 2 || type == 9) {
    if (leftState == 0) {
      restartClock = true;
      return 0;
    }
  }
  if (type == 1 || type == 2 || type == 9) return step >= count ? n - 1 : static_cast<int>(step % count);
  return static_cast<int>(step % count);
}

void CMode::DrawCursor() {
  const CActRes* act = nullptr;
  const CSprRes* spr = nullptr;
  {
    // The cursor is always loaded at full size, whatever the saved sprite mode asks of other sprites.
    ScopedSpriteHalving fullSize({false, false});
    act = dynamic_cast<const CActRes*>(GetResourceCache().GetRes("cursors.act"));
    spr = dynamic_cast<const CSprRes*>(GetResourceCache().GetRes("cursors.spr"));
  }
  std::uint32_t now = plat::TimeGetTime();
  std::uint32_t units = (now - cursorClock) / 24;
  bool restart = false;
  const int frameCount = act ? act->GetFrameCount(cursorType) : 0;
  cursorFrame = ComputeCursorFrame(cursorType, units, frameCount, g_mouse.GetLButton(), restart);
  if (restart) cursorClock = now;
  WindowMgrLink().SendMsg(kMgrCursorFrame, cursorFrame, 0, 0, 0);
  DrawActSprite(static_cast<int>(g_mouse.GetX() + cursorOffsetX),
                static_cast<int>(g_mouse.GetY() + cursorOffsetY), act, spr, cursorType, cursorFrame, 1.0f,
                0.0f, 0xFAFFFFFFu, kRenderScreen | kRenderTranslucent);
}

void CMode::CopyBalloonText(const char* text, char (&out)[512]) {
  std::size_t o = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
  while (*p) {
    // A lead byte of the service's double-byte code page takes its trail byte along; a single-byte
    // code page steps byte by byte.
    std::size_t len = (p[1] != 0 && plat::IsDbcsLeadByte(static_cast<unsigned>(ServiceCodePage), *p)) ? 2 : 1;
    if (o + len > sizeof out - 1) break;
    for (std::size_t i = 0; i < len; ++i) out[o++] = static_cast<char>(p[i] == '_' && len == 1 ? ' ' : p[i]);
    p += len;
  }
  out[o] = '\0';
}

void CMode::PlaceBalloon(int x, int y, int width, int height, int screenW, int screenH, int& outX,
                         int& outY) {
  outX = std::min(std::max(x, -3), screenW - width + 3);
  outY = std::min(std::max(y, -3), screenH - height + 3);
}

int CMode::ShowBalloonNotice(const char* text, int x, int y, std::uint32_t rgb, std::uint8_t flag) {
  if (!text || !*text) return 0;
  char copy[512];
  CopyBalloonText(text, copy);
  balloonTime = plat::TimeGetTime();
  IWindowMgrLink& s = WindowMgrLink();
  if (!balloon) {
    balloon = s.BalloonCreate();
    if (!balloon) return 0;
  } else {
    s.BalloonBringToTop(balloon);
  }
  std::uint32_t gdi = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
  s.BalloonSet(balloon, copy, gdi, flag);
  int w = 0, h = 0;
  s.BalloonSize(balloon, w, h);
  int bx = 0, by = 0;
  PlaceBalloon(x, y, w, h, ScreenWidth(), ScreenHeight(), bx, by);
  s.BalloonMove(balloon, bx, by);
  return 0;
}

void CMode::ExpireBalloonNotice() {
  if (balloon && plat::TimeGetTime() - balloonTime >= 100) {
    WindowMgrLink().BalloonPostDestroy(balloon);
    balloon = nullptr;
  }
}

void CMode::UpdateHook() {
  ShowPendingErrorBoxes();
}

void CMode::ClearBalloonNotice() {
  if (balloon) WindowMgrLink().BalloonPostDestroy(balloon);
  balloon = nullptr;
  balloonTime = plat::TimeGetTime();
}
