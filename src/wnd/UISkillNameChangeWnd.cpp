#include "wnd/UISkillNameChangeWnd.h"

#include "state/SkillQueries.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

using gamewnd::AddButton;
using gamewnd::SendToMode;
using gamewnd::ValueOf;

void UISkillNameChangeWnd::OnCreate(int width, int height) {
  m_edit = new UIEditCtrl;
  m_edit->UIWindow::Create(width - 77, 16);
  m_edit->Move(15, 22);
  m_edit->maxLength = kMaxBytes;
  m_edit->SetBackColor(232, 232, 232);
  AddChild(m_edit);
  AddButton(this, "btn_ok", kIdOk, width - 55, height - 32);
  defaultOkId = kIdOk;
  m_skillId = -1;
  SetFocusWindow(m_edit);
  m_edit->SelectAll();
}

void UISkillNameChangeWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
  PrintText(15, 6, m_skillName.c_str(), 0, 0, kDefaultFontHeight, 0x000000);
}

std::int64_t UISkillNameChangeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kMsgSkill:
      m_skillId = static_cast<int>(v1);
      m_skillName = QuerySkillName(m_skillId);
      if (m_edit) {
        m_edit->SetText(m_skillName.c_str());
        SetFocusWindow(m_edit);
        m_edit->SelectAll();
      }
      Invalidate();
      return 0;
    case kWndMsgNotice: {
      if (v1 != kIdOk) return 0;
      const std::string text = m_edit ? m_edit->GetText() : std::string();
      const int skill = m_skillId;
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kSkillNameChangeWnd);
      if (skill != -1 && !text.empty()) SendToMode(kModeRenameSkill, skill, ValueOf(text.c_str()));
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISkillNameChangeWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UISkillNameChangeWnd;
    w->Create(kWidth, kHeight);
    w->Move(ScreenCenteredX(185), ScreenCenteredY(180));
    return w;
  };
  RegisterWindowClass(kSkillNameChangeWnd, std::move(cls));
}
