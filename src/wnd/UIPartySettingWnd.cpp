#include "wnd/UIPartySettingWnd.h"

#include "core/MsgStringTable.h"
#include "state/ClientState.h"
#include "ui/UIRadioBtn.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton;
using gamewnd::SendToMode;
using gamewnd::ShowChatLine;

namespace {
constexpr int kPartyRadioWidth = 160, kPartyRadioHeight = 12;
constexpr int kPartyTextHeight = 12;
constexpr int kPartyExpTexts[2] = {287, 288};
constexpr int kPartyPickupTexts[2] = {289, 290};
constexpr int kPartyDistributeTexts[2] = {739, 740};
constexpr int kPartyTextTitle = 291, kPartyTextExp = 292, kPartyTextPickup = 293, kPartyTextDistribute = 738;

bool PartyHasMembers() {
  return g_clientState.GetPartyMemberCount() > 0;
}

UIRadioBtn* MakePartyRadio(UIWindow* parent, int text, int x, int y, bool checked, bool enabled) {
  auto* radio = new UIRadioBtn;
  radio->UIWindow::Create(kPartyRadioWidth, kPartyRadioHeight);
  radio->SetText(GetMessageText(text));
  radio->Move(x, y);
  radio->SendMsg(nullptr, kWndMsgSelect, checked ? 1 : 0);
  radio->SetDisabled(!enabled);
  parent->AddChild(radio);
  return radio;
}

}  // namespace

void UIPartySettingWnd::ReadPartyOptions(int& exp, int& pickup, int& distribute) {
  const std::int32_t* f = g_clientState.m_partyFlags;
  exp = f[0] == 1 ? 1 : 0;  // 2, the split with its bonus, shows as each taking his own
  pickup = f[1] != 0 ? 1 : 0;
  distribute = f[2] != 0 ? 1 : 0;
}

UIRadioBtn* UIPartySettingWnd::Radio(int pair, int index) const {
  if (index < 0 || index > 1) return nullptr;
  switch (pair) {
    case 0:
      return m_expRadios[index];
    case 1:
      return m_pickupRadios[index];
    case 2:
      return m_distributeRadios[index];
    default:
      return nullptr;
  }
}

void UIPartySettingWnd::OnCreate(int width, int height) {
  ReadPartyOptions(m_expShare, m_itemPickup, m_itemDistribute);
  m_layoutOffset = height == kPartyHeight ? kPartyOffset : kNoPartyOffset;
  const CClientState& state = g_clientState;
  const bool leader = state.m_isPartyLeader != 0;
  if (InPartyLayout()) {
    for (int i = 0; i < 2; ++i)
      m_expRadios[i] = MakePartyRadio(this, kPartyExpTexts[i], 20, 42 + 20 * i, m_expShare == i, leader);
  }
  const bool itemsEnabled = !PartyHasMembers() || leader;
  for (int i = 0; i < 2; ++i) {
    m_pickupRadios[i] = MakePartyRadio(this, kPartyPickupTexts[i], 20, m_layoutOffset + 37 + 20 * i,
                                       m_itemPickup == i, itemsEnabled);
    m_distributeRadios[i] = MakePartyRadio(this, kPartyDistributeTexts[i], 20, m_layoutOffset + 102 + 20 * i,
                                           m_itemDistribute == i, itemsEnabled);
  }
  AddButton(this, "btn_ok", kIdOk, width - 92, height - 24);
  AddButton(this, "btn_cancel", kIdCancel, width - 46, height - 24);
  AddCloseButton("Alt+P", 0);
}

void UIPartySettingWnd::OnDraw() {
  const int bar = DrawTitleBar(false, GetMessageText(kPartyTextTitle), 0);
  DrawBackground(bar, 0, "");
  DrawButtonBar(2, 0, 1);
  if (InPartyLayout()) PrintText(10, 22, GetMessageText(kPartyTextExp), 0, 0, kPartyTextHeight, 0x000000);
  PrintText(10, m_layoutOffset + 17, GetMessageText(kPartyTextPickup), 0, 0, kPartyTextHeight, 0x000000);
  PrintText(10, m_layoutOffset + 82, GetMessageText(kPartyTextDistribute), 0, 0, kPartyTextHeight, 0x000000);
}

void UIPartySettingWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
}

void UIPartySettingWnd::StoreInfo() {
  if (!m_rectInfo) return;
  StoreWindowRect(*this, m_rectInfo);
}

void UIPartySettingWnd::CheckPair(int pair) {
  const int value = pair == 0 ? m_expShare : pair == 1 ? m_itemPickup : m_itemDistribute;
  for (int i = 0; i < 2; ++i)
    if (UIRadioBtn* radio = Radio(pair, i)) radio->SendMsg(this, kWndMsgSelect, value == i ? 1 : 0);
}

void UIPartySettingWnd::Confirm() {
  const int exp = m_expShare, pickup = m_itemPickup, distribute = m_itemDistribute;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kPartySettingWnd);
  if (PartyHasMembers()) {
    if (g_clientState.m_isPartyLeader == 0) return;
    int nowExp = 0, nowPickup = 0, nowDistribute = 0;
    ReadPartyOptions(nowExp, nowPickup, nowDistribute);
    if (exp == nowExp && pickup == nowPickup && distribute == nowDistribute) return;
    SendToMode(kModePartyOptions, exp, pickup, distribute);
    return;
  }
  SendToMode(kModeMakeParty, 0, pickup, distribute);
}

std::int64_t UIPartySettingWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdOk:
          Confirm();
          return 0;
        case kIdCancel:
        case kIdClose:
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kPartySettingWnd);
          return 0;
        case kIdRadio: {
          if (PartyHasMembers() && g_clientState.m_isPartyLeader == 0) {
            ShowChatLine(GetMessageText(kTextLeaderOnly), kLeaderOnlyColour);
            return 0;
          }
          for (int pair = 0; pair < 3; ++pair) {
            for (int i = 0; i < 2; ++i) {
              if (!sender || Radio(pair, i) != sender) continue;
              (pair == 0 ? m_expShare : pair == 1 ? m_itemPickup : m_itemDistribute) = i;
              CheckPair(pair);
              return 0;
            }
          }
          return 0;
        }
        default:
          return 0;
      }
    case kWndMsgInfoRecord: {
      m_rectInfo = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!m_rectInfo) return 0;
      // A record never written, or one no longer on the screen (saved on a larger one), keeps the
      // window where it was made.
      const WindowInfoRecord& r = *m_rectInfo;
      if (r.width <= 0 || r.height <= 0 || !r.OnScreen(UiScreenWidth(), UiScreenHeight()))
        StoreInfo();
      else
        Move(r.x, r.y);
      return 0;
    }
    case kWndMsgRefresh:
      if (!InPartyLayout()) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kPartySettingWnd);
        return 0;
      }
      ReadPartyOptions(m_expShare, m_itemPickup, m_itemDistribute);
      for (int pair = 0; pair < 3; ++pair) CheckPair(pair);
      Invalidate();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIPartySettingWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* w = new UIPartySettingWnd;
    w->Create(kWidth, PartyHasMembers() ? kPartyHeight : kNoPartyHeight);
    w->Move(ScreenCenteredX(200), ScaleToScreenHeight(120));
    return w;
  };
  RegisterWindowClass(kPartySettingWnd, std::move(cls));
}
