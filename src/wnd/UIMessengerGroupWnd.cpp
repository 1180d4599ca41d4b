#include "wnd/UIMessengerGroupWnd.h"

#include <algorithm>

#include "actor/Pc.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "math/Saturating.h"
#include "res/BitmapRes.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIPcGage.h"
#include "ui/UIRadioBtn.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "world/World.h"

using gamewnd::SendToMode;
using gamewnd::ValueOf;

namespace {

constexpr int kMsgrParked = -100;
constexpr int kMsgrDefaultX = 300, kMsgrDefaultY = 200, kMsgrDefaultW = 140, kMsgrDefaultH = 155;
constexpr int kMsgrToolTips[7][2] = {{98, 98},  {99, 99},     {100, 100},  {355, 101},
                                     {351, 97}, {1626, 1626}, {1627, 1627}};
constexpr int kMsgrTextInfo = 191, kMsgrTextDeleteFriend = 356, kMsgrTextExpel = 363, kMsgrTextLeave = 357;
constexpr int kMsgrTextHandOver = 1533, kMsgrTextNotHere = 1534, kMsgrTextInvite = 1330;
constexpr int kMsgrTextQuery = 129, kMsgrTextCmd58 = 2808, kMsgrTextLeaveMenu = 96, kMsgrTextWhisper = 360;
constexpr int kMsgrTextExpelMenu = 97, kMsgrTextHandOverMenu = 1532, kMsgrTextDelete = 351;
constexpr int kMsgrCmdRemove = 0, kMsgrCmdInfo = 3, kMsgrCmdInvite = 5, kMsgrCmdWhisper = 7,
              kMsgrCmdLeave = 9, kMsgrCmdRemoveFriend = 19, kMsgrCmdHandOver = 43, kMsgrCmd58 = 58;
constexpr std::uint32_t kMsgrRed = 0x0000FF;
constexpr int kMsgrMenuChosen = 48;

UIWindowMgr* MsgrMgr() {
  return UIWindowMgr::GetInstance();
}

bool MsgrOnline(const PartyMemberInfo& e) {
  return e.valid && e.state == 0;
}

// The world's actor of a party member's account: null without a world or such an actor.
CGameObject* MsgrWorldActor(std::int32_t accountId) {
  CWorld* world = GameModeLink().GetWorld();
  return world ? world->GetActor(static_cast<std::uint32_t>(accountId)) : nullptr;
}

// Whether a member's HP can be known: the player's own, or a member whose actor the world lists.
bool MsgrActorKnown(const PartyMemberInfo& e) {
  return e.accountId == g_clientState.m_accountId || MsgrWorldActor(e.accountId) != nullptr;
}

bool MsgrValidRecord(const WindowInfoRecord& r) {
  const int tab = r.Field(kMessengerTabField);
  return r.width >= kMsgrDefaultW && r.height >= kMsgrDefaultH &&
         r.OnScreen(UiScreenWidth(), UiScreenHeight()) && (tab == 0 || tab == 1);
}

}  // namespace

void UIMessengerGroupWnd::OnCreate(int width, int height) {
  for (UIPcGage*& gauge : gauges_) {
    gauge = new UIPcGage;
    gauge->Create(60, 5);
    gauge->Move(kMsgrParked, kMsgrParked);
    AddChild(gauge);
  }
  bar_ = new UIScrollBar;
  bar_->Create(width - 15, kListTop, UIScrollBar::kVertical, height - 58);
  AddChild(bar_);
  for (int k = 0; k < 2; ++k) {
    radios_[k] = new UIRadioBtn;
    const char* label = GetMessageText(k == 0 ? kTextFriends : kTextParty);
    radios_[k]->UIWindow::Create(k == 0 ? 48 : GetTextWidth(label) + 13, 12);
    radios_[k]->SetText(label);
    radios_[k]->Move(k == 0 ? 4 : 64, height - 16);
    radios_[k]->SendMsg(this, kWndMsgSelect, k == 1 ? 1 : 0);
    AddChild(radios_[k]);
  }
  title_ = new UIStaticText;
  title_->Create(width - 32, 15);
  title_->Move(16, 2);
  AddChild(title_);
  close_ = AddCloseButton("Alt+Z", 0);
  for (int k = 0; k < 7; ++k) {
    const std::string base = "basic_interface\\mesbtn_0" + std::to_string(k + 1);
    const int id = k < 5 ? kIdFirstButton + k : kIdLock;
    buttons_[k] = gamewnd::AddButton3(this, base, base + "_a", base + "_b", id, 5 + 26 * k, height - 40);
    buttons_[k]->SetToolTip(GetMessageText(kMsgrToolTips[k][tab_ == kPartyTab ? 1 : 0]));
  }
  buttons_[0]->SetDisabled(true);
  buttons_[2]->SetDisabled(true);
  grip_ = new UIResizer;
  grip_->Create(16, 16);
  grip_->SetBitmap(UiPath("btn_resize.bmp").c_str());
  grip_->SetDirection(UIResizer::kLowerRight);
  grip_->Move(width - 15, height - 15);
  AddChild(grip_);
  PlaceLockButtons();
  SendMsg(this, kWndMsgReadDataAgain);
}

std::string UIMessengerGroupWnd::Title() const {
  if (tab_ == kFriendTab)
    return std::string(GetMessageText(kTextFriends)) + "(" + std::to_string(entries_.size()) + "/" +
           std::to_string(kMaxFriends) + ")";
  const std::string& party = g_clientState.m_partyName;
  return party.empty() ? GetMessageText(kTextParty)
                       : std::string(GetMessageText(kTextParty)) + "(" + party + ")";
}

void UIMessengerGroupWnd::Reload() {
  entries_.clear();
  CClientState& state = g_clientState;
  const int count = tab_ == kFriendTab ? state.GetFriendCount() : state.GetPartyMemberCount();
  for (int i = 0; i < count; ++i) {
    PartyMemberInfo e = tab_ == kFriendTab ? state.GetFriendAt(i) : state.GetPartyMemberAt(i);
    if (e.valid) entries_.push_back(std::move(e));
  }
  for (UIPcGage* gauge : gauges_) gauge->Move(kMsgrParked, kMsgrParked);
  if (tab_ == kPartyTab) {
    for (std::size_t i = 0; i < entries_.size() && i < kGauges; ++i) {
      const PartyMemberInfo& e = entries_[i];
      if (!MsgrOnline(e)) continue;
      if (e.accountId == state.m_accountId) {
        gauges_[i]->SetHp(state.m_hp, state.m_maxHp);
        continue;
      }
      // Another member: the HP its actor's gauge shows (none yet: 0), when the world lists the actor.
      const CGameObject* actor = MsgrWorldActor(e.accountId);
      if (!actor) continue;
      const auto* pc = dynamic_cast<const CPc*>(actor);
      const UIPcGage* shown = pc && CGameActor::IsWindowListed(pc->m_hpGauge) ? pc->m_hpGauge : nullptr;
      gauges_[i]->SetHp(shown ? shown->Hp() : 0, shown ? shown->MaxHp() : 0);
    }
  }
  selected_ = -1;
  UpdateScroll();
  Invalidate();
  title_->SetTextWithEllipsis(Title().c_str());
  if (UIWindowMgr* mgr = MsgrMgr()) {
    if (UIWindow* map = mgr->GetWindow(kVoMapWnd)) map->SendMsg(this, kWndMsgRefresh);
  }
}

void UIMessengerGroupWnd::UpdateScroll() {
  const int rows = static_cast<int>(entries_.size());
  const int overflow = rows - visible_;
  scrollable_ = overflow > 0;
  first_ = scrollable_ ? std::clamp(first_, 0, overflow) : 0;
  if (bar_) {
    bar_->SetRange(std::max(0, overflow), visible_, rows);
    bar_->SetPos(first_);
    bar_->Invalidate();
  }
  PlaceGauges();
}

void UIMessengerGroupWnd::PlaceGauges() {
  for (int i = 0; i < kGauges; ++i) {
    const int row = i - first_;
    const bool inView = row >= 0 && row < visible_ && i < static_cast<int>(entries_.size());
    const bool known = inView && tab_ == kPartyTab && MsgrOnline(entries_[static_cast<std::size_t>(i)]) &&
                       MsgrActorKnown(entries_[static_cast<std::size_t>(i)]);
    if (known)
      gauges_[i]->Move(25, 37 + kRowHeight * row);
    else
      gauges_[i]->Move(kMsgrParked, kMsgrParked);
  }
}

void UIMessengerGroupWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  FillRect(0, kListTop, width_, height_ - 38, ColorChipArgb(2, 2));
  DrawRectOutline(0, kListTop, width_, height_ - 38, ColorChipArgb(14, 6));
  DrawButtonBar(0, 0, 1);
  const CBitmapRes* left = LoadUiBitmap(UiPath("basic_interface\\mesbtn_left.bmp"));
  const CBitmapRes* right = LoadUiBitmap(UiPath("basic_interface\\mesbtn_right.bmp"));
  const CBitmapRes* mid = LoadUiBitmap(UiPath("basic_interface\\mesbtn_mid.bmp"));
  DrawBitmap(0, height_ - 40, left, false);
  for (int k = 0; k < (width_ - 14 + 6) / 7; ++k) DrawBitmap(7 + 7 * k, height_ - 40, mid, false);
  if (right) DrawBitmap(width_ - right->width, height_ - 40, right, false);
  for (int r = 0; r < visible_; ++r) {
    const int index = first_ + r;
    if (index < 0 || index >= static_cast<int>(entries_.size())) break;
    const PartyMemberInfo& e = entries_[static_cast<std::size_t>(index)];
    const int y0 = kListTop + kRowHeight * r;
    const int nameWidth = GetTextWidth(e.name.c_str());
    if (index == selected_) FillRect(20, y0 + 3, nameWidth + 3, 16, ColorChipArgb(6, 2));
    const bool online = MsgrOnline(e);
    if (online) {
      const bool leader = tab_ == kPartyTab && e.role == 0;
      DrawBitmap(4, y0 + 4,
                 LoadUiBitmap(
                     UiPath(leader ? "basic_interface\\grp_leader.bmp" : "basic_interface\\grp_online.bmp")),
                 true);
    }
    const char* map =
        online && !e.mapName.empty() ? g_clientState.GetMapDisplayName(e.mapName.c_str()) : nullptr;
    const std::string text = map && *map ? e.name + "(" + map + ")" : e.name;
    // The entry's colour is 0xRRGGBB: the text routines take 0xBBGGRR.
    const std::uint32_t c = e.color & 0xFFFFFF;
    const std::uint32_t gdi = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    if (tab_ == kPartyTab && e.role == 0)
      PrintTextOutlined(22, y0 + 6, text.c_str(), 0, gdi, 0xFFFFFF);
    else
      PrintText(22, y0 + 6, text.c_str(), 0, 0, kDefaultFontHeight, gdi);
    if (tab_ == kPartyTab && online && index < kGauges && gauges_[index]->X() >= 0) {
      const std::string hp =
          std::to_string(gauges_[index]->Hp()) + "/" + std::to_string(gauges_[index]->MaxHp());
      PrintText(90, y0 + 18, hp.c_str(), 0, 0, 10, 0);
    }
  }
}

int UIMessengerGroupWnd::HitTestEntry(int x, int y) const {
  if (x <= 0 || x >= width_ - 20 || y <= 16 || y >= kRowHeight * visible_ + kListTop) return -1;
  const int index = first_ + (y - kListTop) / kRowHeight;
  if (index < 0 || index >= static_cast<int>(entries_.size())) return -1;
  const int nameWidth = GetTextWidth(entries_[static_cast<std::size_t>(index)].name.c_str());
  return x > 20 && x < nameWidth + 26 ? index : -1;
}

UIWindow* UIMessengerGroupWnd::SideWindow() const {
  UIWindowMgr* mgr = MsgrMgr();
  return mgr ? mgr->GetWindow(tab_ == kPartyTab ? kPartySettingWnd : kFriendOptionWnd) : nullptr;
}

void UIMessengerGroupWnd::PlaceSideWindow() const {
  if (UIWindow* side = SideWindow()) side->Move(x_ + width_ + 2, y_);
}

void UIMessengerGroupWnd::OnLBtnDown(int x, int y) {
  if (y >= kListTop) {
    const int hit = HitTestEntry(x, y);
    if (hit != selected_) {
      selected_ = hit;
      Invalidate();
    }
    // An online member is a target while a skill aimed at an actor waits for one (the game mode's list
    // rules decide); last, as the order may change windows.
    if (hit >= 0 && hit < static_cast<int>(entries_.size()) &&
        MsgrOnline(entries_[static_cast<std::size_t>(hit)]))
      GameModeLink().ClickActorFromList(
          static_cast<std::uint32_t>(entries_[static_cast<std::size_t>(hit)].accountId));
    return;
  }
  UIFrameWnd::OnLBtnDown(x, y);
  if (UIWindow* side = SideWindow()) side->StartFade(kDragAlpha);
}

void UIMessengerGroupWnd::OnLBtnUp(int x, int y) {
  UIFrameWnd::OnLBtnUp(x, y);
  if (UIWindow* side = SideWindow()) side->StartFade(255);
  PlaceSideWindow();
}

void UIMessengerGroupWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  if (IsDragging()) PlaceSideWindow();
}

void UIMessengerGroupWnd::OnLBtnDblClk(int, int) {
  if (!g_clientState.m_messengerLock) SendMsg(this, kWndMsgNotice, kIdWhisper);
}

void UIMessengerGroupWnd::OnRBtnUp(int x, int y) {
  if (g_clientState.m_messengerLock) return;
  selected_ = HitTestEntry(x, y);
  Invalidate();
  if (selected_ >= 0) SendMsg(this, kWndMsgOpenMenu);
}

void UIMessengerGroupWnd::OnWheel(int delta) {
  if (!scrollable_) return;
  const int step = WheelRows(visible_, 3);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? step : -step);
}

const PartyMemberInfo* UIMessengerGroupWnd::SelectedEntry() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<std::size_t>(selected_)];
}

void UIMessengerGroupWnd::PlaceLockButtons() {
  if (!buttons_[5] || !buttons_[6]) return;
  UIBitmapButton* shown = g_clientState.m_messengerLock ? buttons_[5] : buttons_[6];
  UIBitmapButton* parked = g_clientState.m_messengerLock ? buttons_[6] : buttons_[5];
  shown->Move(135, height_ - 40);
  parked->Move(kMsgrParked, kMsgrParked);
}

void UIMessengerGroupWnd::ResizeTo(int width, int height) {
  int w = std::max(std::min(width, (kRowHeight + 28) * 5), kMinWidth);
  w = kMinWidth + (w - kMinWidth) / kRowHeight * kRowHeight;
  const int most = kRowHeight * static_cast<int>(std::min<std::size_t>(entries_.size(), 1000)) + 65;
  int h = std::max(std::min(height, most), kMinHeight);
  h = kMinHeight + (h - kMinHeight) / kRowHeight * kRowHeight;
  if (w != width_ || h != height_) {
    first_ = 0;
    Resize(w, h);
    grip_->Move(w - 15, h - 15);
    bar_->Move(w - 15, kListTop);
    bar_->SetLength(h - 58);
    radios_[0]->Move(4, h - 16);
    radios_[1]->Move(64, h - 16);
    close_->Move(w - 14, 3);
    for (int k = 0; k < 7; ++k) buttons_[k]->Move(5 + 26 * k, h - 40);
    PlaceLockButtons();
    visible_ = (ServiceType == 10 || ServiceType == 12 || ServiceType == 15 || ServiceType == 18)
                   ? (h - 58) / kRowHeight
                   : (h - kMinHeight) / kRowHeight + 5;
    title_->Resize(w - 32, 12);
    title_->SetTextWithEllipsis(Title().c_str());
    title_->Move(16, 3);
    UpdateScroll();
    PlaceSideWindow();
  }
  if (UIWindowMgr* mgr = MsgrMgr()) mgr->UpdateSnapRect(this);
}

void UIMessengerGroupWnd::SelectTab(UIWindow* sender, std::int64_t which) {
  int checked = -1;
  if (which == 1 || which == 2) checked = static_cast<int>(which) - 1;
  for (int k = 0; k < 2 && checked < 0; ++k)
    if (sender && radios_[k] == sender) checked = k;
  if (checked < 0) return;
  for (int k = 0; k < 2; ++k) radios_[k]->SendMsg(this, kWndMsgSelect, k == checked ? 1 : 0);
  const bool changed = checked != tab_;
  tab_ = checked;
  buttons_[3]->SetToolTip(GetMessageText(kMsgrToolTips[3][tab_]));
  buttons_[4]->SetToolTip(GetMessageText(kMsgrToolTips[4][tab_]));
  if (changed) SendMsg(this, kWndMsgReadDataAgain);
}

void UIMessengerGroupWnd::RunButton(int id, UIWindow* sender) {
  CClientState& state = g_clientState;
  UIWindowMgr* mgr = MsgrMgr();
  const PartyMemberInfo* entry = SelectedEntry();
  const std::string own = state.GetCharName();
  switch (id) {
    case kIdWhisper: {
      if (!entry || entry->name == own || !mgr) return;
      const std::string name = entry->name;
      const char* label = state.IsFriendName(name)        ? GetMessageText(kTextFriends)
                          : state.IsGuildMemberName(name) ? "GuildMember"
                                                          : "";
      const std::string code = CClientState::MakeIdDisplayCode(static_cast<std::uint32_t>(entry->charId));
      mgr->SendMsg(kMgrOpenWhisper, ValueOf(name.c_str()), ValueOf(label), ValueOf(code.c_str()));
      return;
    }
    case kIdInfo:
      if (entry) gamewnd::RunBox(GetMessageText(kMsgrTextInfo), 0);
      return;
    case kIdSide: {
      if (!mgr) return;
      const int side = tab_ == kPartyTab ? kPartySettingWnd : kFriendOptionWnd;
      const int other = tab_ == kPartyTab ? kFriendOptionWnd : kPartySettingWnd;
      mgr->DeleteWindow(other);
      if (!mgr->DeleteWindow(side) && (side == kFriendOptionWnd || state.GetPartyMemberCount() > 0))
        mgr->MakeWindow(side);
      PlaceSideWindow();
      return;
    }
    case kIdRemove: {
      if (!entry) return;
      const PartyMemberInfo target = *entry;
      if (tab_ == kFriendTab) {
        if (gamewnd::RunBox(GetMessageText(kMsgrTextDeleteFriend), 2) == kIdYes)
          SendToMode(kModeDeleteFriend, target.accountId, target.charId);
      } else if (target.name != own) {
        if (gamewnd::RunBox(GetMessageText(kMsgrTextExpel), 2) == kIdYes)
          SendToMode(kModeExpel, ValueOf(target.name.c_str()));
      }
      return;
    }
    case kIdLeave:
      if (entry && entry->name == own && gamewnd::RunBox(GetMessageText(kMsgrTextLeave), 2) == kIdYes)
        SendToMode(kModeLeave);
      return;
    case kIdLock:
      state.m_messengerLock = sender == buttons_[6] ? 1 : 0;
      PlaceLockButtons();
      return;
    default:
      return;
  }
}

void UIMessengerGroupWnd::BuildMenu() {
  menu_.clear();
  UIWindowMgr* mgr = MsgrMgr();
  if (mgr && mgr->GetWindow(kMenuWnd)) mgr->DeleteWindow(kMenuWnd);
  const PartyMemberInfo* e = SelectedEntry();
  if (!e || !mgr) return;
  const CClientState& state = g_clientState;
  const auto add = [this](const std::string& text, int command) {
    menu_.push_back(MenuEntry{text, command});
  };
  if (tab_ == kPartyTab) {
    add(GetMessageText(kMsgrTextQuery), kMsgrCmdInfo);
    add(GetMessageText(kMsgrTextCmd58), kMsgrCmd58);
    if (e->charId == state.m_charId) {
      add(GetMessageText(kMsgrTextLeaveMenu), kMsgrCmdLeave);
    } else {
      add(GetMessageText(kMsgrTextWhisper), kMsgrCmdWhisper);
      if (state.m_isPartyLeader) {
        add(GetMessageText(kMsgrTextExpelMenu), kMsgrCmdRemove);
        add(GetMessageText(kMsgrTextHandOverMenu), kMsgrCmdHandOver);
      }
    }
  } else {
    add(GetMessageText(kMsgrTextWhisper), kMsgrCmdWhisper);
    add(GetMessageText(kMsgrTextCmd58), kMsgrCmd58);
    add(GetMessageText(kMsgrTextDelete), kMsgrCmdRemoveFriend);
    if (MsgrOnline(*e) && state.m_isPartyLeader && state.FindPartyMemberByName(e->name).valid == 0)
      add(gamewnd::FormatText(kMsgrTextInvite, "s", {e->name.c_str()}), kMsgrCmdInvite);
  }
  UIWindow* menu = mgr->MakeWindow(kMenuWnd);
  if (!menu) return;
  for (const MenuEntry& m : menu_) menu->SendMsg(this, kWndMsgAddLine, ValueOf(m.text.c_str()));
  menu->SendMsg(this, kWndMsgOwner, kMessengerGroupWnd);
  menu->SendMsg(this, kWndMsgMenuFit);
  const int x = std::clamp(mgr->MouseX() + 1, 1, std::max(1, mgr->ScreenWidth() - menu->Width()));
  const int y = std::clamp(mgr->MouseY() + 1, 1, std::max(1, mgr->ScreenHeight() - menu->Height()));
  menu->Move(x, y);
}

void UIMessengerGroupWnd::RunMenuCommand(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(menu_.size())) return;
  const PartyMemberInfo* e = SelectedEntry();
  if (!e) return;
  const PartyMemberInfo target = *e;
  switch (menu_[static_cast<std::size_t>(index)].command) {
    case kMsgrCmdRemove:
    case kMsgrCmdRemoveFriend:
      RunButton(kIdRemove, nullptr);
      return;
    case kMsgrCmdInfo:
      RunButton(kIdInfo, nullptr);
      return;
    case kMsgrCmdWhisper:
      RunButton(kIdWhisper, nullptr);
      return;
    case kMsgrCmdLeave:
      RunButton(kIdLeave, nullptr);
      return;
    case kMsgrCmdInvite:
      SendToMode(kModeInvite, ValueOf(target.name.c_str()));
      return;
    case kMsgrCmdHandOver:
      if (!MsgrOnline(target)) {
        gamewnd::ShowChatLine(GetMessageText(kMsgrTextNotHere), kMsgrRed);
        return;
      }
      if (gamewnd::RunBox(GetMessageText(kMsgrTextHandOver), 2) == kIdYes)
        SendToMode(kModeHandOver, target.accountId);
      return;
    case kMsgrCmd58:
      SendToMode(kModeCommand58, ValueOf(target.name.c_str()));
      return;
    default:
      return;
  }
}

void UIMessengerGroupWnd::StoreInfo() {
  if (!record_) return;
  StoreWindowRect(*this, record_);
  // The record's tab is the hot keys' (each tab's key shows its tab or closes the messenger shown on
  // it): a tab chosen with the radio buttons does not replace it.
}

std::int64_t UIMessengerGroupWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                          std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdHp: {
          if (tab_ != kPartyTab) return 0;
          for (std::size_t i = 0; i < entries_.size() && i < kGauges; ++i) {
            if (entries_[i].accountId != v2 || !MsgrOnline(entries_[i])) continue;
            const bool own = entries_[i].accountId == g_clientState.m_accountId;
            // The wide HP packet carries unsigned 32-bit values: held at the largest the gauge takes,
            // as the member's own gauge over its actor holds them, rather than wrapped below zero.
            gauges_[i]->SetHp(own ? g_clientState.m_hp : ClampInt64(v3),
                              own ? g_clientState.m_maxHp : ClampInt64(v4));
            PlaceGauges();
            Invalidate();
            return 1;
          }
          return 0;
        }
        case kIdClose:
          if (UIWindowMgr* mgr = MsgrMgr()) mgr->DeleteWindow(kMessengerAuxWnd);
          return 0;
        case kIdRadio:
          SelectTab(sender, v2);
          return 0;
        default:
          if ((v1 >= kIdFirstButton && v1 <= kIdLeave) || v1 == kIdLock)
            RunButton(static_cast<int>(v1), sender);
          return 0;
      }
    case kWndMsgScrollRows:
    case kWndMsgPageUp:
    case kWndMsgPageDown: {
      const int old = first_;
      std::int64_t next = old;
      if (message == kWndMsgScrollRows) next = old + v1;
      if (message == kWndMsgPageUp) next = old - PageRows(visible_);
      if (message == kWndMsgPageDown) next = old + PageRows(visible_);
      if (next != old) {
        first_ =
            static_cast<int>(std::clamp<std::int64_t>(next, 0, static_cast<std::int64_t>(entries_.size())));
        UpdateScroll();
        Invalidate();
      }
      return first_ - old;
    }
    case kWndMsgResize:
      if (v1 == kResizeDirection)
        ResizeTo(static_cast<int>(std::clamp<std::int64_t>(v2, 0, 4096)),
                 static_cast<int>(std::clamp<std::int64_t>(v3, 0, 4096)));
      return 0;
    case kWndMsgReadDataAgain:
      Reload();
      return 0;
    case kWndMsgInfoRecord:
      record_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!record_) return 0;
      if (!MsgrValidRecord(*record_)) {
        record_->x = kMsgrDefaultX;
        record_->y = kMsgrDefaultY;
        record_->width = kMsgrDefaultW;
        record_->height = kMsgrDefaultH;
        record_->Field(kMessengerShowField) = 0;
        record_->Field(kMessengerTabField) = 1;
      }
      SendMsg(this, kWndMsgResize, kResizeDirection, record_->width, record_->height);
      Move(record_->x, record_->y);
      return 0;
    case kMsgrMenuChosen:
      RunMenuCommand(v1);
      return 0;
    case kWndMsgOpenMenu:
      BuildMenu();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMessengerGroupWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMessengerGroupWnd; };
  RegisterWindowClass(kMessengerGroupWnd, std::move(cls));
}
