#include "wnd/UIGuildMemberManageWnd.h"

#include <algorithm>
#include <cstdio>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "res/ActRes.h"
#include "res/PaletteRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {

constexpr int kMemberColumns = 7;
constexpr int kMemberColumnWidths[kMemberColumns] = {85, 68, 43, 30, 40, 42, 62};
constexpr int kMemberHeaders[kMemberColumns] = {407, 503, 504, 408, 505, 506, 507};
constexpr int kMemberCellHeight = 34;
constexpr int kMemberChoiceWidth = 150, kMemberChoiceRowHeight = 16, kMemberChoiceMaxHeight = 80;
constexpr int kMemberFirstHovered = 10;
constexpr int kMemberPortraitX = 8;
constexpr int kMemberHeadLayer = 1;

// A sprite file of the resource cache; null for an empty name or a file that is not there (no error
// box for every drawn row).
template <class T>
const T* MemberPortraitRes(const std::string& name) {
  CResourceCache& cache = GetResourceCache();
  if (name.empty() || !cache.ExistsByString(name)) return nullptr;
  return dynamic_cast<const T*>(cache.GetResByString(name));
}

}  // namespace

void UIGuildMemberManageWnd::OnCreate(int, int) {
  CreateTabs();
  list_.visible = kRows;
  list_.hovered = kMemberFirstHovered;
  for (int i = 0; i < kRows; ++i) {
    names_[i] = AddLabel(44, 15);
    titles_[i] = AddLabel(52, 15);
    jobs_[i] = AddLabel(39, 15);
    memos_[i] = AddLabel(39, 15);
  }
  if (IsMaster()) {
    for (int i = 0; i < kRows; ++i)
      positionButtons_[i] =
          gamewnd::AddButton3(this, "basic_interface\\txtbox_btn_a", "basic_interface\\txtbox_btn_b",
                              "basic_interface\\txtbox_btn_c", kIdPosition, 142, kFirstRowY + kRowHeight * i);
  }
  list_.bar = AddScrollBar(width_ - 15, 63, height_ - 87);
  okButton_ = gamewnd::AddButton(this, "btn_ok", kIdOk, -200, -200);
  defaultOkId = kIdOk;
  Reload();
  RequestPages({1});
}

UIBitmapButton* UIGuildMemberManageWnd::PositionButton(int row) const {
  return row >= 0 && row < kRows ? positionButtons_[row] : nullptr;
}

void UIGuildMemberManageWnd::Reload() {
  // The hovered row names a member (the menu's and the position choice's target): it stays on that
  // member when members come or go above it, and names none once the member is gone, so that a menu
  // or choice open across the reload never acts on whoever took the row.
  auto follow = [this](int row) {
    if (row < 0 || row >= static_cast<int>(members_.size())) return row;
    const GuildMemberInfo& was = members_[static_cast<std::size_t>(row)];
    int at = 0;
    for (const GuildMemberInfo& m : g_guildInfo.m_members) {
      if (m.charId == was.charId && m.accountId == was.accountId) return at;
      ++at;
    }
    return -1;
  };
  const int hovered = follow(list_.hovered), changing = follow(changing_);
  members_.assign(g_guildInfo.m_members.begin(), g_guildInfo.m_members.end());
  list_.hovered = hovered;
  changing_ = changing;
  UpdateScroll(list_, static_cast<int>(members_.size()));
  PlaceOkButton();
  RefreshAll();
}

void UIGuildMemberManageWnd::PlaceOkButton() {
  if (!okButton_) return;
  if (IsMaster() && !pending_.empty())
    okButton_->Move(width_ - 61, height_ - 23);
  else
    Park(okButton_);
}

void UIGuildMemberManageWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  for (int i = 0; i < kRows; ++i) {
    for (UIWindow* control : {static_cast<UIWindow*>(names_[i]), static_cast<UIWindow*>(titles_[i]),
                              static_cast<UIWindow*>(jobs_[i]), static_cast<UIWindow*>(memos_[i]),
                              static_cast<UIWindow*>(positionButtons_[i])})
      Park(control);
  }
  FillRect(4, 45, width_ - 22, height_ - 106, ColorChipArgb(14, 6));
  for (int r = 0; r <= kRows; ++r) {
    int x = 5;
    for (int c = 0; c < kMemberColumns; ++c) {
      FillRect(x, 46 + kRowHeight * r, kMemberColumnWidths[c], kMemberCellHeight, ColorChipArgb(2, 2));
      if (r == 0) PrintText(x + 3, 49, GetMessageText(kMemberHeaders[c]));
      x += kMemberColumnWidths[c] + 1;
    }
  }
  CClientState& state = g_clientState;
  for (int r = 0; r < kRows; ++r) {
    const int index = list_.first + r;
    if (index < 0 || index >= static_cast<int>(members_.size())) break;
    const GuildMemberInfo& m = members_[static_cast<std::size_t>(index)];
    const int y0 = kFirstRowY + kRowHeight * r;
    const int y = y0 + 3;
    if (m.online) FillRect(5, y0, width_ - 24, kMemberCellHeight, kOnlineBand);
    if (index == list_.hovered) FillRect(5, y0, width_ - 24, kMemberCellHeight, ColorChipArgb(6, 2));
    if (positionButtons_[r]) positionButtons_[r]->Move(142, y0);
    SetRowText(names_[r], m.charName);
    names_[r]->Move(44, y);
    SetRowText(titles_[r], m.positionName);
    titles_[r]->Move(94, y);
    if (m.online) DrawPortrait(m, y);
    const char* job = state.GetJobName(m.job, m.look[2]);
    SetRowText(jobs_[r], job ? job : "");
    jobs_[r]->Move(163, y);
    PrintText(207, y, std::to_string(m.level).c_str());
    SetRowText(memos_[r], m.memo);
    memos_[r]->Move(238, y);
    char share[64];
    std::snprintf(share, sizeof share, "%0.0f %s", static_cast<double>(m.expShare), "%");
    PrintText(279, y, share);
    PrintText(322, y, std::to_string(m.contributedExp).c_str());
  }
}

void UIGuildMemberManageWnd::DrawPortrait(const GuildMemberInfo& m, int y) {
  CClientState& state = g_clientState;
  const int job = m.job, sex = m.look[2], hairColour = m.look[1];
  int hairStyle = m.look[0];
  const CActRes* act = MemberPortraitRes<CActRes>(state.GetHeadActName(job, sex, hairStyle));
  const CSprRes* spr = MemberPortraitRes<CSprRes>(state.GetHeadSprName(job, sex, hairStyle));
  if (!act || !spr) return;
  const ActLayer& head = act->GetFrame(0, 0).GetLayer(kMemberHeadLayer);
  if (head.imageIndex < 0) return;
  const SpritePalette* palette = nullptr;
  if (hairColour != 0) {
    if (const auto* own =
            MemberPortraitRes<CPaletteRes>(state.GetHairPaletteName(hairStyle, job, sex, hairColour)))
      palette = &own->converted;
  }
  // The image itself at (8, y), at its own size: none of the layer's offset, scale or mirroring.
  ActLayer placed;
  placed.imageIndex = head.imageIndex;
  placed.imageKind = head.imageKind;
  QueueSpriteQuad(kMemberPortraitX, y, act, spr, head.imageIndex, &placed, 1.0f, kNoRotation, GetColor(),
                  palette);
}

int UIGuildMemberManageWnd::HitTestMember(int x, int y) const {
  if (x < 4 || x > width_ - 14 || y < kFirstRowY || y > kFirstRowY - 1 + kRowHeight * list_.visible)
    return -1;
  const int member = list_.first + (y - kFirstRowY) / kRowHeight;
  return member < static_cast<int>(members_.size()) ? member : -1;
}

void UIGuildMemberManageWnd::OnLBtnDown(int x, int y) {
  SetHovered(list_, HitTestMember(x, y));
  UIGuildWnd::OnLBtnDown(x, y);
}

void UIGuildMemberManageWnd::OnRBtnDown(int x, int y) {
  SetHovered(list_, HitTestMember(x, y));
}

void UIGuildMemberManageWnd::OnRBtnUp(int, int) {
  SendMsg(this, kWndMsgOpenMenu);
}

void UIGuildMemberManageWnd::OnWheel(int delta) {
  WheelList(list_, delta);
}

const GuildMemberInfo* UIGuildMemberManageWnd::HoveredMember() const {
  if (list_.hovered < 0 || list_.hovered >= static_cast<int>(members_.size())) return nullptr;
  return &members_[static_cast<std::size_t>(list_.hovered)];
}

// ---- Positions ----

void UIGuildMemberManageWnd::ChoosePositionFor(int row) {
  changing_ = list_.first + row;
  list_.hovered = changing_;
  Invalidate();
  std::vector<std::string> names;
  const int count = static_cast<int>(g_guildInfo.m_positionNames.size());
  for (int id = 0; id < count; ++id) {
    const auto it = g_guildInfo.m_positionNames.find(id);
    names.push_back(it != g_guildInfo.m_positionNames.end() ? it->second : std::string());
  }
  OpenChoice(names, kMemberChoiceWidth, std::min(kMemberChoiceRowHeight * count, kMemberChoiceMaxHeight), 88,
             100 + kRowHeight * row);
}

void UIGuildMemberManageWnd::TakePosition(std::int64_t position) {
  if (list_.hovered >= 0 && list_.hovered < static_cast<int>(members_.size())) {
    GuildMemberInfo& m = members_[static_cast<std::size_t>(list_.hovered)];
    const auto it = g_guildInfo.m_positionNames.find(static_cast<std::int32_t>(position));
    // The master's position 0 is neither given nor taken; a position the guild lacks is not given.
    if (position > 0 && m.positionId != 0 && position != m.positionId &&
        it != g_guildInfo.m_positionNames.end()) {
      m.positionId = static_cast<std::int32_t>(position);
      m.positionName = it->second;
      pending_[m.charId] = PendingPosition{m.accountId, m.charId, m.positionId};
    }
  }
  PlaceOkButton();
  Invalidate();
}

void UIGuildMemberManageWnd::SendChanges() {
  if (pending_.empty()) return;
  for (const auto& entry : pending_)
    g_guildInfo.m_memberPositionEdits[entry.second.charId] = entry.second.positionId;
  SendToMode(kModePositionChanges);
  pending_.clear();
  PlaceOkButton();
  Invalidate();
}

// ---- Menu ----

void UIGuildMemberManageWnd::BuildMenu() {
  menu_.clear();
  CloseMenu();
  const GuildMemberInfo* m = HoveredMember();
  if (!m) return;
  CClientState& state = g_clientState;
  const std::string own = state.GetCharName();
  const CGuildInfo& guild = g_guildInfo;
  menu_.push_back(MenuEntry{GetMessageText(kTextQuery), kCmdQuery});
  if (m->charId == state.m_charId) {
    if (own != guild.m_masterName) menu_.push_back(MenuEntry{GetMessageText(kTextLeave), kCmdLeave});
  } else {
    const bool master = own == guild.m_masterName;
    if (master || (guild.m_ownPositionValues[1] != 0 && m->charName != guild.m_masterName))
      menu_.push_back(MenuEntry{GetMessageText(kTextExpel), kCmdExpel});
    if (m->online && state.m_isPartyLeader && state.FindPartyMemberByName(m->charName).valid == 0)
      menu_.push_back(
          MenuEntry{gamewnd::FormatText(kTextInvite, "s", {m->charName.c_str()}), kCmdPartyInvite});
  }
  OpenMenu(menu_);
}

void UIGuildMemberManageWnd::RunMenuCommand(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(menu_.size())) return;
  const GuildMemberInfo* m = HoveredMember();
  if (!m) return;
  const GuildMemberInfo member = *m;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (menu_[static_cast<std::size_t>(index)].command) {
    case kCmdPartyInvite:
      SendToMode(kModePartyInvite, ValueOf(member.charName.c_str()));
      return;
    case kCmdExpel:
      if (UIWindow* prompt = mgr ? mgr->MakeWindow(kGuildBanReasonDescWnd) : nullptr)
        prompt->SendMsg(this, kWndMsgInfoRecord, g_guildInfo.m_guildId, member.accountId, member.charId);
      return;
    case kCmdLeave:
      if (member.accountId == g_clientState.m_accountId && mgr) mgr->MakeWindow(kGuildLeaveReasonDescWnd);
      return;
    case kCmdQuery:
      SendToMode(kModeMemberQuery, member.accountId);
      return;
    default:
      return;
  }
}

std::int64_t UIGuildMemberManageWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                             std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        SendChanges();
        return 0;
      }
      if (v1 == kIdPosition) {
        for (int i = 0; i < kRows; ++i)
          if (sender && positionButtons_[i] == sender) ChoosePositionFor(i);
        return 0;
      }
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
    case kWndMsgScrollRows:
    case kWndMsgPageUp:
    case kWndMsgPageDown:
      return ScrollList(list_, message, v1, static_cast<int>(members_.size()));
    case kWndMsgChoice:
      TakePosition(v1);
      return 0;
    case kWndMsgMenuChosen:
      RunMenuCommand(v1);
      return 0;
    case kWndMsgOpenMenu:
      BuildMenu();
      return 0;
    case kWndMsgRefresh:
      pending_.clear();
      Reload();
      return 0;
    default:
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
