#include "wnd/UIMemorialDunWnd.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "net/VelConnection.h"
#include "render/DC.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIMerInfoWnd.h"

namespace {

constexpr int kTextMemorialTitle = 1336, kTextMemorialHeading = 1337, kTextMemorialQueue = 1342;
constexpr int kTextMemorialEnds = 1343, kTextMemorialStarted = 1344, kTextMemorialTimePattern = 1260;
constexpr int kMemorialOutOfSight = -100;
constexpr std::uint32_t kMemorialFrame = 0xFF8E8E8E, kMemorialBody = 0xFFFFFFFF;
constexpr int kRichCentred = 6;

std::string MemorialTime(std::uint32_t seconds) {
  return UIMerInfoWnd::FormatContractEnd(GetMessageText(kTextMemorialTimePattern), seconds);
}

}  // namespace

void UIMemorialDunWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("Alt+B", 0);
  m_ok = gamewnd::AddButton(this, "btn_ok", kIdOk, kMemorialOutOfSight, kMemorialOutOfSight);
  UpdateOkButton();
}

void UIMemorialDunWnd::UpdateOkButton() {
  const int state = g_clientState.m_memorialState;
  if (state >= 0 && state <= 2) {
    m_ok->Move(kMemorialOutOfSight, kMemorialOutOfSight);
    defaultOkId = kIdNone;
  } else {
    m_ok->Move(width_ - 44, height_ - 24);
    defaultOkId = kIdOk;
  }
}

void UIMemorialDunWnd::Move(int x, int y) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    if (x + width_ > mgr->ScreenWidth()) x = 0;
    if (y + height_ > mgr->ScreenHeight()) y = kOffScreenY;
    // Past the left or the top edge (a drag whose pointer left the client area) it stops at the edge,
    // so that its title stays within reach.
    x = std::max(x, 0);
    y = std::max(y, 0);
    UIWindow::Move(x, y);
    if (WindowInfoRecord* at = mgr->InfoStore().Find(kMemorialRecord)) {
      at->x = x_;
      at->y = y_;
    }
    return;
  }
  UIWindow::Move(x, y);
}

void UIMemorialDunWnd::OnDraw() {
  const CClientState& s = g_clientState;
  ClearSurface(kDCColorKey);
  DrawTitleBar(false, GetMessageText(kTextMemorialTitle), width_);
  if (height_ <= kTitleBarHeight) return;
  FillRect(0, kTitleBarHeight, width_, height_ - 19, kMemorialBody);
  FillRect(1, height_ - 2, width_ - 2, 1, kMemorialBody);
  FillRect(2, height_ - 1, width_ - 4, 1, kMemorialBody);
  // The dungeon's name in blue within brackets, put into the state's heading.
  char name[160];
  std::snprintf(name, sizeof name, "^%02X%02X%02X[%s]^%02X%02X%02X", 65, 105, 225,
                gamewnd::CutText(s.m_memorialName, 100).c_str(), 0, 0, 0);
  const int state = s.m_memorialState;
  if (state >= 0 && state <= 2) {
    const std::string heading = gamewnd::FormatText(kTextMemorialHeading + state, "s", {name});
    PrintRichText(0, 30, heading.c_str(), width_, 0, kRichCentred, 0, kDefaultFontHeight, 0, false);
  }
  if (state == 0) {
    const std::string queue = gamewnd::FormatText(kTextMemorialQueue, "d", {s.m_memorialQueuePosition});
    PrintTextCentred(0, (height_ - 17) / 2, queue.c_str(), width_);
  } else if (state == 1 && s.m_memorialTime2 != 0) {
    const std::string line =
        gamewnd::FormatText(kTextMemorialEnds, "s", {MemorialTime(s.m_memorialTime2).c_str()});
    std::vector<std::string> lines;
    SplitTextToLines(line.c_str(), lines, width_ - 20);
    if (lines.size() == 1) {
      PrintTextCentred(0, 55, lines[0].c_str(), width_);
    } else {
      const int n = static_cast<int>(lines.size());
      for (int i = 0; i < n; ++i)
        PrintText(10, (height_ - 17 * n - 72) / 2 + 40 + 17 * i, lines[static_cast<std::size_t>(i)].c_str());
    }
  } else if (state == 2 && s.m_memorialTime1 != 0) {
    PrintText(10, 55, GetMessageText(kTextMemorialStarted));
    const std::string when = "^ff0000" + MemorialTime(s.m_memorialTime1) + "^ffffff";
    PrintRichText(0, 75, when.c_str(), width_, 0, kRichCentred, 0, kDefaultFontHeight, 0, false);
  }
  DrawRoundRectOutline(0, 0, width_, height_, kMemorialFrame);
}

std::int64_t UIMemorialDunWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (message) {
    case kWndMsgEnter:
      return SendMsg(this, kWndMsgNotice, defaultOkId);
    case kWndMsgRefresh:
      UpdateOkButton();
      Invalidate();
      return 0;
    case kWndMsgNotice:
      switch (static_cast<int>(v1)) {
        case kIdOk:
          if (mgr) mgr->DeleteWindow(kMemorialDunWnd);
          return 0;
        case kIdClose:
          SetShow(false);
          if (g_clientState.m_memorialState == 2 && mgr) mgr->memorialReopen = false;
          return 0;
        case kIdLeave: {
          // Leaving is asked only while waiting (0) or inside (1); other states have nothing to leave.
          const int state = g_clientState.m_memorialState;
          if (state != 0 && state != 1) return 0;
          std::uint8_t packet[6] = {0xCF, 0x02, static_cast<std::uint8_t>(state), 0, 0, 0};
          CVelConnection::GetInstance()->Send(static_cast<int>(sizeof packet), packet);
          return 0;
        }
        default:
          return 0;
      }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMemorialDunWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMemorialDunWnd; };
  RegisterWindowClass(kMemorialDunWnd, std::move(cls));
}
