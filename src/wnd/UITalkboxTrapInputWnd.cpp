#include "wnd/UITalkboxTrapInputWnd.h"

#include <cstring>
#include <string>

#include "core/MsgStringTable.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {
constexpr int kTrapTextHeight = 12;
}  // namespace

void UITalkboxTrapInputWnd::OnCreate(int, int) {
  m_text = new UIEditCtrl;
  m_text->UIWindow::Create(240, 16);
  m_text->Move(22, 50);
  m_text->maxLength = 78;
  m_text->SetBackColor(242, 242, 242);
  AddChild(m_text);
  AddButton(this, "btn_ok", kIdOk, 189, 96);
  AddButton(this, "btn_cancel", kIdCancel, 234, 96);
  defaultOkId = kIdOk;
  SetFocusWindow(m_text);
}

void UITalkboxTrapInputWnd::OnDraw() {
  const int bar = DrawTitleBar(false, "", 0);
  DrawBackground(bar, 0, "");
  DrawButtonBar(2, 0, 1);
  for (const auto& [text, y] : {std::pair{435, 3}, std::pair{436, 23}}) {
    PrintText(17, y, GetMessageText(text), 0, 0, kTrapTextHeight, 0xFFFFFF);
    PrintText(16, y - 1, GetMessageText(text), 0, 0, kTrapTextHeight, 0x000000);
  }
}

std::int64_t UITalkboxTrapInputWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgSkill:
      if (v1)
        std::memcpy(m_values, reinterpret_cast<const void*>(static_cast<std::intptr_t>(v1)), sizeof m_values);
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk && v1 != kIdCancel) return 0;
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      if (v1 == kIdOk) {
        const std::string text = m_text ? m_text->GetText() : std::string();
        TrapTextRequest request;
        request.skillId = m_values[0];
        request.targetX = m_values[1];
        request.targetY = m_values[2];
        request.level = m_values[3];
        request.text = text.c_str();
        SendToMode(kModeTrapText, ValueOf(&request));
        if (mgr) mgr->PostDestroyWindow(this);
        return 0;
      }
      if (mgr) mgr->PostDestroyWindow(this);
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UITalkboxTrapInputWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UITalkboxTrapInputWnd; };
  RegisterWindowClass(kTalkboxTrapInputWnd, std::move(cls));
}
