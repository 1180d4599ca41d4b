#include "wnd/UIEscOptionWnd.h"

#include <string>

#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton3;
using gamewnd::SendToMode;

namespace {

// The buttons in the order they are made, with their bitmaps' base names ("a", "b", "c" follow).
struct EscButton {
  const char* base;
  int id;
};
constexpr EscButton kEscButtons[] = {
    {"esc_01", UIEscOptionWnd::kIdCharSelect}, {"esc_06", UIEscOptionWnd::kIdGraphics},
    {"esc_07", UIEscOptionWnd::kIdSound},      {"esc_08", UIEscOptionWnd::kIdHotKeys},
    {"esc_09", UIEscOptionWnd::kIdExit},       {"esc_02", UIEscOptionWnd::kIdCloseMenu},
    {"esc_05", UIEscOptionWnd::kIdRevive},     {"esc_10", UIEscOptionWnd::kIdRespawn},
};
constexpr int kEscOutOfSight = -100;

// The buttons each kind shows, top to bottom, and the menu's height below the title bar.
struct EscLayout {
  int ids[6];
  int count;
  int heightBelowTitle;
};
constexpr EscLayout kEscLayouts[] = {
    {{UIEscOptionWnd::kIdCharSelect, UIEscOptionWnd::kIdGraphics, UIEscOptionWnd::kIdSound,
      UIEscOptionWnd::kIdHotKeys, UIEscOptionWnd::kIdExit, UIEscOptionWnd::kIdCloseMenu},
     6,
     145},
    {{UIEscOptionWnd::kIdRespawn, UIEscOptionWnd::kIdCloseMenu}, 2, 53},
    {{UIEscOptionWnd::kIdRevive, UIEscOptionWnd::kIdRespawn, UIEscOptionWnd::kIdCloseMenu}, 3, 76},
};

void CloseEscMenu() {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kEscOptionWnd);
}

}  // namespace

UIEscOptionWnd::UIEscOptionWnd(int kind) : m_kind(kind) {}

int UIEscOptionWnd::KindNow() {
  auto* game = dynamic_cast<CGameMode*>(g_modeController.GetGameMode());
  if (!game || !game->m_playerDead) return kAlive;
  // The revival items (7621, 6833, 6316, 6293), which count only where the game mode offers them, or
  // the revival status.
  return game->HasDeathMenuItem() || game->HasStatus(kStatusRevival) ? kDeadWithRevival : kDead;
}

std::string UIEscOptionWnd::Title() {
  const auto id = static_cast<std::uint32_t>(g_clientState.m_charId);
  return std::string(GetMessageText(kTextTitle)) + " (" + CClientState::MakeIdDisplayCode(id) + ")";
}

UIBitmapButton* UIEscOptionWnd::Button(int id) const {
  for (std::size_t i = 0; i < std::size(kEscButtons); ++i)
    if (kEscButtons[i].id == id) return m_buttons[i];
  return nullptr;
}

void UIEscOptionWnd::OnCreate(int, int) {
  for (std::size_t i = 0; i < std::size(kEscButtons); ++i) {
    const std::string base = kEscButtons[i].base;
    m_buttons[i] = AddButton3(this, base + "a", base + "b", base + "c", kEscButtons[i].id, kEscOutOfSight,
                              kEscOutOfSight);
  }
  Layout();
}

void UIEscOptionWnd::Layout() {
  const EscLayout& layout = kEscLayouts[m_kind >= kAlive && m_kind <= kDeadWithRevival ? m_kind : kAlive];
  const int t = m_titleHeight;
  for (std::size_t i = 0; i < std::size(kEscButtons); ++i) {
    m_buttons[i]->Move(kEscOutOfSight, kEscOutOfSight);
    m_buttons[i]->SetShow(false);
  }
  for (int k = 0; k < layout.count; ++k) {
    if (UIBitmapButton* button = Button(layout.ids[k])) {
      button->Move(kButtonX, t + 5 + kButtonStep * k);
      button->SetShow(true);
    }
  }
  if (height_ != t + layout.heightBelowTitle) Resize(width_, t + layout.heightBelowTitle);
}

void UIEscOptionWnd::OnDraw() {
  const std::string title = Title();
  const int bar = DrawTitleBar(true, title.c_str(), 0);
  DrawBackground(bar, 0, "");
}

void UIEscOptionWnd::Press(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (id) {
    case kIdCharSelect:
      SendToMode(kModeRestart, 1);
      CloseEscMenu();
      if (mgr) mgr->DeleteWindow(kSeekPartyWnd);
      return;
    case kIdGraphics:
      gamewnd::ToggleWindow(kDetailLevelWnd);
      return;
    case kIdSound:
      gamewnd::ToggleWindow(kOptionWnd);
      return;
    case kIdHotKeys:
      gamewnd::ToggleWindow(kHotKeyWnd);
      return;
    case kIdExit:
      CloseEscMenu();
      SendToMode(kModeExit);
      return;
    case kIdCloseMenu:
      CloseEscMenu();
      return;
    case kIdRevive:
      SendToMode(kModeRevive);
      CloseEscMenu();
      return;
    case kIdRespawn:
      // The box runs frames of its own: what happens then may close the menu, so nothing of it is used
      // after the answer.
      if (gamewnd::RunBox(GetMessageText(kTextRespawnAsk), kBoxKindYesNo) == kIdYes) {
        SendToMode(kModeRestart, 0);
        CloseEscMenu();
      }
      return;
    case kIdWindow236:
      gamewnd::ToggleWindow(kUnnamedWnd236);
      return;
    default:
      return;
  }
}

std::int64_t UIEscOptionWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice) {
    Press(static_cast<int>(v1));
    return 0;
  }
  return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIEscOptionWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIEscOptionWnd(KindNow()); };
  RegisterWindowClass(kEscOptionWnd, std::move(cls));
}
