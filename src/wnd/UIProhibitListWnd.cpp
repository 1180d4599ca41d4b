#include "wnd/UIProhibitListWnd.h"

#include <cstdio>
#include <string>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "res/BitmapRes.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UINoneVisibleButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UICntWnd.h"

using gamewnd::AddButton3;
using gamewnd::FieldText;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {
constexpr int kBanListTextHeight = 12;
constexpr int kBanListLineStep = 18;
// "ProhibitTime : %d분   LogTime : %d년 %d월 %d일   %d시 %d분 %d초" in the game's code page.
constexpr char kBanLineFormat[] =
    "ProhibitTime : %d\xba\xd0   LogTime : %d\xb3\xe2 %d\xbf\xf9 %d\xc0\xcf   %d\xbd\xc3 %d\xba\xd0 "
    "%d\xc3\xca";
}  // namespace

void UIProhibitListWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  auto* area = new UINoneVisibleButton;
  area->UIWindow::Create(120, 18);
  area->Move(350, 59);
  area->SetId(kIdCommand);
  AddChild(area);
  UIBitmapButton* drop = AddButton3(this, "basic_interface\\txtbox_btn_a", "basic_interface\\txtbox_btn_b",
                                    "basic_interface\\txtbox_btn_c", kIdCommand, 0, 44);
  drop->Move(270 - drop->Width(), 44);
  drop->SetToolTip("Command");
}

void UIProhibitListWnd::OnProcess() {
  const std::size_t count = g_clientState.m_prohibitLog.size();
  if (count == m_recordCount) return;
  m_recordCount = count;
  Invalidate();
}

void UIProhibitListWnd::OnDraw() {
  const int bar = DrawTitleBar(false, GetMessageText(kTextTitle), 0);
  DrawBackground(bar, 0, "");
  if (CBitmapRes* ld = LoadUiBitmap(UiPath("sysboxs_ld.bmp")))
    DrawBitmap(0, height_ - static_cast<int>(ld->height), ld, true);
  if (CBitmapRes* rd = LoadUiBitmap(UiPath("sysboxs_rd.bmp")))
    DrawBitmap(width_ - static_cast<int>(rd->width), height_ - static_cast<int>(rd->height), rd, true);
  const CClientState& state = g_clientState;
  int shown = 0;
  for (const ChatBanRecord& r : state.m_prohibitLog) {
    const std::string server = FieldText(r.serverName, sizeof r.serverName);
    if (server != state.m_serverName || r.targetId != m_kind) continue;
    char line[256];
    if (shown == 0) {
      std::snprintf(line, sizeof line, "AccountName : %s        CharacterName : %s",
                    FieldText(r.accountName, sizeof r.accountName).c_str(),
                    FieldText(r.charName, sizeof r.charName).c_str());
      PrintText(10, 25, line, 0, 0, kBanListTextHeight, 0x000000);
      std::snprintf(line, sizeof line, "ServerName : %s", server.c_str());
      PrintText(10, 41, line, 0, 0, kBanListTextHeight, 0x000000);
    }
    std::snprintf(line, sizeof line, kBanLineFormat, r.minutes, static_cast<int>(r.date >> 16),
                  static_cast<int>((r.date >> 8) & 0xFF), static_cast<int>(r.date & 0xFF),
                  static_cast<int>(r.time >> 16), static_cast<int>((r.time >> 8) & 0xFF),
                  static_cast<int>(r.time & 0xFF));
    const long long y = 65LL + kBanListLineStep * static_cast<long long>(shown);
    if (y >= height_) break;  // the lines below the window are not drawn
    PrintText(10, static_cast<int>(y), line, 0, 0, kBanListTextHeight, 0x000000);
    ++shown;
  }
}

void UIProhibitListWnd::OpenCommandList() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* list = mgr ? mgr->MakeWindow(kComboBoxWnd) : nullptr;
  if (!list) return;
  for (int text : kTextRows) list->SendMsg(this, kWndMsgAddLine, ValueOf(GetMessageText(text)));
  list->SendMsg(this, kWndMsgSelectIndex, 0);
  list->Resize(130, 48);
  list->SendMsg(this, kWndMsgOwner, kProhibitListWnd);
  int x = 160, y = 44;
  GetAbsolutePos(x, y);
  list->Move(x, y);
}

void UIProhibitListWnd::RunCommand(std::int64_t row) {
  const auto account = static_cast<std::uint32_t>(g_clientState.m_accountId);
  switch (row) {
    case 0:
      if (IsYellowNameAccount(account)) UICntWnd::Open(kModeLengthen, GetMessageText(kTextLengthen));
      return;
    case 1:
      if (IsAdminAccount(account)) SendToMode(kModeShorten, kLiftMinutes);
      return;
    case 2:
      if (IsAdminAccount(account)) UICntWnd::Open(kModeShorten, GetMessageText(kTextShorten));
      return;
    default:
      return;
  }
}

std::int64_t UIProhibitListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kProhibitListWnd);
      } else if (v1 == kIdCommand) {
        OpenCommandList();
      }
      return 0;
    case kWndMsgInfoRecord:
      m_kind = static_cast<std::int32_t>(v1);
      Invalidate();
      return 0;
    case kWndMsgChoice:
      RunCommand(v1);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIProhibitListWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIProhibitListWnd;
    w->Create(kWidth, kHeight);
    w->Move(ScreenCenteredX(100), ScaleToScreenHeight(100));
    return w;
  };
  RegisterWindowClass(kProhibitListWnd, std::move(cls));
}
