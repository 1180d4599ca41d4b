#include "wnd/UISkillDescribeWnd.h"

#include <algorithm>
#include <cstdio>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "state/ClientState.h"
#include "state/SkillQueries.h"
#include "ui/Language.h"
#include "ui/UIBitmapButton.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"

namespace {

constexpr int kTextDescribeTitle = 526;
constexpr std::uint32_t kDescribeOuter = 0xFFC3C3C3u, kDescribeInner = 0xFFFFFFFFu;
constexpr int kDescribeFailWrap = 33;
constexpr const char kDescribeUnknown[] = "Unknown Skill";

}  // namespace

void UISkillDescribeWnd::OnCreate(int width, int height) {
  title_ = GetMessageText(kTextDescribeTitle);
  shownSkill_ = kNoSkill;
  viewer_ = new UITextViewer;
  viewer_->Create(3, 3, width - 6, height - 6, 1);
  viewer_->SetBackgroundColor(ColorChipArgb(2, 2));
  viewer_->Invalidate();
  AddChild(viewer_);
  close_ = AddCloseButton("ESC", 0);
}

void UISkillDescribeWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  DrawRoundRectOutline(0, 0, width_, height_, kDescribeOuter);
  DrawRoundRectOutline(2, 2, width_ - 4, height_ - 4, kDescribeInner);
}

std::int64_t UISkillDescribeWnd::ShowSkill(int skillId, std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  if (v4 != 0)
    close_->Move(-100, -100);
  else
    close_->Move(width_ - 14, 3);
  if (skillId == shownSkill_) return -1;
  shownSkill_ = skillId;

  CClientState& s = g_clientState;
  nameLine_ = QuerySkillName(skillId);
  const SkillEntry own = s.FindPlayerSkill(static_cast<std::uint32_t>(skillId));
  if (own.valid && own.level > 0 && own.spCost > 0) {
    char cost[32];
    std::snprintf(cost, sizeof cost, " (Sp : %d)", own.spCost);
    nameLine_ += cost;
  }
  iconPath_ = UiPath("item\\" + QuerySkillIdName(skillId) + ".bmp");

  viewer_->ResetContent();
  viewer_->AddText(nameLine_.c_str(), 0, false, true);
  std::string text;
  const int brief = v2 == 0 && v3 == 0 && v4 == 1 ? 1 : 0;
  CLuaBridge* lua = s.m_luaHost;
  if (lua && lua->CallFunction("GetSkillDescript", "ddd>s", s.m_job, skillId, brief, &text))
    viewer_->AddText((Language().GetColorEscape(1) + text).c_str(), 0, false, true);
  else
    viewer_->AddText(kDescribeUnknown, kDescribeFailWrap, false, false);
  // The box fits the lines, within the screen.
  const int lines = std::max(1, viewer_->GetCount());
  const int boxHeight = std::clamp(lines * kLineHeight + 10, 20, std::max(20, UiScreenHeight()));
  Resize(width_, boxHeight);
  viewer_->Resize(viewer_->Width(), boxHeight - 6);
  viewer_->UpdateScrollBar();
  Invalidate();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->BringToTop(this);
  return 0;
}

std::int64_t UISkillDescribeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose)
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kSkillDescribeWnd);
      return 0;
    case kMsgShowSkill:
      return ShowSkill(static_cast<int>(v1), v2, v3, v4);
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISkillDescribeWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UISkillDescribeWnd; };
  RegisterWindowClass(kSkillDescribeWnd, std::move(cls));
}
