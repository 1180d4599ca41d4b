#include "wnd/UIPartyBookingHelpWnd.h"

#include <string>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "ui/Language.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

void UIPartyBookingHelpWnd::OnCreate(int width, int height) {
  DeleteChildren();
  AddBaseButton();
  AddCloseButton("", 0);
  m_viewer = new UITextViewer;
  m_viewer->Create(10, 25, width - 20, height - 35, 1);
  AddChild(m_viewer);
  std::string help;
  CLuaBridge* host = g_clientState.m_luaHost;
  if (host && host->CallFunction("GetPartyBookingHelp", "d>s", -1, &help) && !help.empty()) {
    const std::string text = Language().GetColorEscape(1) + help;
    m_viewer->SendMsg(this, kWndMsgSetText, gamewnd::ValueOf(text.c_str()));
  }
}

void UIPartyBookingHelpWnd::OnDraw() {
  const int top = DrawTitleBar(false, GetMessageText(kTextTitle), 0);
  DrawBackground(top, 0, "");
}

std::int64_t UIPartyBookingHelpWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice && v1 == kIdClose) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kPartyBookingHelpWnd);
    return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIPartyBookingHelpWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIPartyBookingHelpWnd; };
  RegisterWindowClass(kPartyBookingHelpWnd, std::move(cls));
}
