#include "wnd/UIGuildSkillWnd.h"

#include <algorithm>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/SkillQueries.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {
constexpr int kSkillParkedX = -200;
constexpr std::uint32_t kSkillGrey = 0x787878;
}  // namespace

void UIGuildSkillWnd::OnCreate(int, int height) {
  CreateTabs();
  list_.visible = std::clamp((height - 62) / kRowHeight, 0, kMaxRows);
  list_.hovered = -1;
  list_.bar = AddScrollBar(width_ - 15, 41, height_ - 70);
  for (int k = 0; k < kMaxRows; ++k)
    raiseButtons_[k] =
        gamewnd::AddButton3(this, "basic_interface\\skill_up_a", "basic_interface\\skill_up_b",
                            "basic_interface\\skill_up_c", kIdFirstRaise + k, 78, 45 + kRowHeight * k);
  useButton_ = gamewnd::AddButton(this, "btn_use", kIdOk, 46, height_ - 24);
  closeButton_ = gamewnd::AddButton(this, "btn_close", kIdClose, 92, height_ - 24);
  RequestPages({3});
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIGuildSkillWnd::Reload() {
  skills_.clear();
  const CClientState& state = g_clientState;
  const int count = static_cast<int>(state.m_guildSkills.size());
  for (int i = 0; i < count; ++i) {
    SkillEntry entry = state.GetGuildSkillAt(i);
    if (entry.valid && (entry.upgradable || entry.level != 0)) skills_.push_back(std::move(entry));
  }
  if (list_.hovered >= static_cast<int>(skills_.size())) list_.hovered = -1;
  RefreshAll();
  UpdateScroll(list_, static_cast<int>(skills_.size()));
  PlaceSkillButtons();
}

void UIGuildSkillWnd::PlaceSkillButtons() {
  const bool points = g_clientState.m_guildSkillPoints != 0;
  for (int i = 0; i < kMaxRows; ++i) {
    UIBitmapButton* button = raiseButtons_[i];
    if (!button) continue;
    const int index = list_.first + i;
    const bool exists = index >= 0 && index < static_cast<int>(skills_.size());
    const SkillEntry* skill = exists ? &skills_[static_cast<std::size_t>(index)] : nullptr;
    if (IsMaster() && i < list_.visible && skill && points && skill->valid && skill->upgradable)
      button->Move(78, 45 + kRowHeight * i);
    else
      button->Move(kSkillParkedX, 17 + kRowHeight * i);
  }
}

void UIGuildSkillWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  for (int r = 0; r < list_.visible; ++r) {
    const int index = list_.first + r;
    if (index < 0 || index >= static_cast<int>(skills_.size())) break;
    const SkillEntry& s = skills_[static_cast<std::size_t>(index)];
    if (index == list_.hovered) {
      const std::uint32_t band = s.level == 0    ? ColorChipArgb(10, 2)
                                 : s.spCost == 0 ? ColorChipArgb(14, 2)
                                                 : ColorChipArgb(6, 2);
      FillRect(104, 43 + kRowHeight * r, 164, 28, band);
    }
    DrawBitmap(44, 45 + kRowHeight * r, LoadUiBitmap(CClientState::MakeItemIconPath(s.idName.c_str())), true);
    if (s.level != 0) {
      const std::string level = (ServiceType == 12 ? "Nv : " : "Lv : ") + std::to_string(s.level);
      PrintText(113, 58 + kRowHeight * r, level.c_str());
      const std::string sp =
          s.targetType == 0 ? GetMessageText(kTextPassive) : "Sp : " + std::to_string(s.spCost);
      PrintText(212, 58 + kRowHeight * r, sp.c_str());
    }
    const std::string name = GetSkillEntryName(s);
    PrintText(112, 46 + kRowHeight * r, name.c_str(), 0, 0, kDefaultFontHeight,
              s.level == 0 ? kSkillGrey : 0);
  }
  const std::string points = gamewnd::FormatText(kTextPoints, "d", {g_clientState.m_guildSkillPoints});
  PrintText(width_ - 100, height_ - 20, points.c_str());
}

int UIGuildSkillWnd::HitTestRow(int x, int y) const {
  if (x < 40 || y < kFirstRowY || y >= kFirstRowY + kRowHeight * list_.visible) return -1;
  const int index = list_.first + (y - kFirstRowY) / kRowHeight;
  return index < static_cast<int>(skills_.size()) ? index : -1;
}

void UIGuildSkillWnd::OnLBtnDown(int x, int y) {
  SetHovered(list_, HitTestRow(x, y));
  if (IsReplayPlayingBack()) return;
  UIGuildWnd::OnLBtnDown(x, y);
}

void UIGuildSkillWnd::OnRBtnDown(int x, int y) {
  SetHovered(list_, HitTestRow(x, y));
}

void UIGuildSkillWnd::OnRBtnUp(int, int) {
  SendMsg(this, kWndMsgOpenMenu);
}

void UIGuildSkillWnd::OnWheel(int delta) {
  WheelList(list_, delta);
}

void UIGuildSkillWnd::Raise(int row) {
  if (g_clientState.m_guildSkillPoints == 0) return;
  const int index = list_.first + row;
  if (index < 0 || index >= static_cast<int>(skills_.size())) return;
  const SkillEntry& s = skills_[static_cast<std::size_t>(index)];
  if (s.valid) SendToMode(kModeRaise, s.skillId);
}

void UIGuildSkillWnd::UseHovered() {
  if (list_.hovered < 0 || list_.hovered >= static_cast<int>(skills_.size())) return;
  const SkillEntry& s = skills_[static_cast<std::size_t>(list_.hovered)];
  if (s.level != 0) SendMsg(this, kWndMsgUseSkill, ValueOf(&s));
}

void UIGuildSkillWnd::BuildMenu() {
  menu_.clear();
  CloseMenu();
  if (list_.hovered < 0 || list_.hovered >= static_cast<int>(skills_.size())) return;
  menu_.push_back(MenuEntry{GetMessageText(kTextDescribe), kCmdDescribe});
  OpenMenu(menu_);
}

void UIGuildSkillWnd::RunMenuCommand(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(menu_.size())) return;
  if (menu_[static_cast<std::size_t>(index)].command != kCmdDescribe) return;
  if (list_.hovered < 0 || list_.hovered >= static_cast<int>(skills_.size())) return;
  const std::uint32_t skillId = skills_[static_cast<std::size_t>(list_.hovered)].skillId;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* describe = mgr ? mgr->MakeWindow(kSkillDescribeWnd) : nullptr)
    describe->SendMsg(this, kWndMsgShowSkill, skillId);
}

std::int64_t UIGuildSkillWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        UseHovered();
        return 0;
      }
      if (v1 >= kIdFirstRaise && v1 < kIdFirstRaise + kMaxRows) {
        Raise(static_cast<int>(v1 - kIdFirstRaise));
        return 0;
      }
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
    case kWndMsgScrollRows:
    case kWndMsgPageUp:
    case kWndMsgPageDown: {
      const std::int64_t change = ScrollList(list_, message, v1, static_cast<int>(skills_.size()));
      if (change != 0) PlaceSkillButtons();
      return change;
    }
    case kWndMsgReadDataAgain:
      Reload();
      return 0;
    case kWndMsgMenuChosen:
      RunMenuCommand(v1);
      return 0;
    case kWndMsgOpenMenu:
      BuildMenu();
      return 0;
    case kWndMsgUseSkill: {
      const auto* entry = reinterpret_cast<const SkillEntry*>(static_cast<std::intptr_t>(v1));
      if (!entry) return 0;
      // The game mode may keep the record while the skill is aimed: it is the page's own entry.
      for (const SkillEntry& s : skills_) {
        if (s.skillId != entry->skillId) continue;
        SendToMode(kModeUseSkill, ValueOf(&s),
                   g_clientState.GetSkillUseLevel(static_cast<std::int32_t>(s.skillId)));
        return 0;
      }
      return 0;
    }
    default:
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
