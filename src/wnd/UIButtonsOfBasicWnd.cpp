#include "wnd/UIButtonsOfBasicWnd.h"

#include <algorithm>
#include <string>

#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton3;

namespace {

// The buttons in the order they are made: their bitmaps (base + "_1", "_2", "_3" under the interface
// folder) and the window each opens or closes (-1: a button of its own).
struct StripButton {
  const char* base;
  int id;
  int window;
};
constexpr const char kStripIconFolder[] = "VO_menu_icon\\";
const StripButton kStripButtons[UIButtonsOfBasicWnd::kButtonCount] = {
    {"info", UIButtonsOfBasicWnd::kIdInfo, kEquipWnd},
    {"skill", UIButtonsOfBasicWnd::kIdSkill, kNewSkillListWnd},
    {"item", UIButtonsOfBasicWnd::kIdItem, kItemWnd},
    {"map", UIButtonsOfBasicWnd::kIdMap, kVoMapWnd},
    {"party", UIButtonsOfBasicWnd::kIdParty, kMessengerAuxWnd},
    {"guild", UIButtonsOfBasicWnd::kIdGuild, kGuildAuxWnd},
    {"quest", UIButtonsOfBasicWnd::kIdQuest, kQuestWnd},
    {"option", UIButtonsOfBasicWnd::kIdOption, kEscOptionWnd},
    {"booking", UIButtonsOfBasicWnd::kIdBooking, kSeekPartyListWnd},
    {"rec", UIButtonsOfBasicWnd::kIdRec, kReplayRECControlWnd},
    {"battle", UIButtonsOfBasicWnd::kIdBattle, kEntryQueueWnd},
    {"mail", UIButtonsOfBasicWnd::kIdMail, kTarvoInboxWnd},
};
// The mail button's bitmaps have a folder of their own.
constexpr const char kStripMailBitmap[] = "basic_interface\\tarvosystem\\renewal\\mail";
// The order of the places after the info button.
constexpr int kStripLayoutOrder[] = {
    UIButtonsOfBasicWnd::kIdSkill, UIButtonsOfBasicWnd::kIdItem,   UIButtonsOfBasicWnd::kIdBooking,
    UIButtonsOfBasicWnd::kIdParty, UIButtonsOfBasicWnd::kIdGuild,  UIButtonsOfBasicWnd::kIdQuest,
    UIButtonsOfBasicWnd::kIdMap,   UIButtonsOfBasicWnd::kIdOption, UIButtonsOfBasicWnd::kIdRec,
    UIButtonsOfBasicWnd::kIdMail,
};
constexpr int kStripOutOfSight = -100;
constexpr char kStripRecEndText[] = "REC End please";

const StripButton* FindStripButton(int id) {
  for (const StripButton& b : kStripButtons)
    if (b.id == id) return &b;
  return nullptr;
}

}  // namespace

UIBitmapButton* UIButtonsOfBasicWnd::Button(int id) const {
  for (int i = 0; i < kButtonCount; ++i)
    if (kStripButtons[i].id == id) return m_buttons[i];
  return nullptr;
}

void UIButtonsOfBasicWnd::OnCreate(int, int) {
  // Made at its own size first; the script's size, when it gives one, creates it again: lay the buttons
  // out anew then.
  if (m_buttons[0]) {
    Layout();
    return;
  }
  StartFade(kFadeAlpha);
  for (int i = 0; i < kButtonCount; ++i) {
    const StripButton& b = kStripButtons[i];
    const std::string base =
        b.id == kIdMail ? std::string(kStripMailBitmap) : std::string(kStripIconFolder) + b.base;
    m_buttons[i] =
        AddButton3(this, base + "_1", base + "_2", base + "_3", b.id, kStripOutOfSight, kStripOutOfSight);
    m_buttons[i]->StartFade(kFadeAlpha);
  }
  Layout();
}

void UIButtonsOfBasicWnd::Layout() {
  UIBitmapButton* info = Button(kIdInfo);
  if (!info) return;
  info->Move(0, 0);
  // Held in 64 bits: the script gives the strip's width, the bitmaps the buttons' sizes.
  std::int64_t x = 0, y = 0;
  std::int64_t w = info->Width(), h = info->Height();
  std::int64_t bottom = h;
  for (int id : kStripLayoutOrder) {
    UIBitmapButton* button = Button(id);
    if (!button) continue;
    if (width_ < x + 2 * w) {
      x = 0;
      y += h;
    } else {
      x += w;
    }
    button->Move(static_cast<int>(std::min<std::int64_t>(x, INT32_MAX)),
                 static_cast<int>(std::min<std::int64_t>(y, INT32_MAX)));
    w = button->Width();
    h = button->Height();
    bottom = std::max(bottom, y + h);
  }
  if (UIBitmapButton* battle = Button(kIdBattle)) battle->Move(kStripOutOfSight, kStripOutOfSight);
  if (bottom > height_ && bottom <= INT32_MAX) Resize(width_, static_cast<int>(bottom));
  Invalidate();
}

void UIButtonsOfBasicWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
}

bool UIButtonsOfBasicWnd::AllowedInPlayback(int id) {
  if (id == kIdNoReplayCheck || !IsReplayPlayingBack()) return true;
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  // The replay's window choice (its first recording option) allows window use at all; then the window
  // flags of the inventory, equipment, skill list and party say which of those may open.
  if (!mgr || !mgr->ReplayOption(0)) return false;
  switch (id) {
    case kIdItem:
    case kIdInfo:
    case kIdSkill:
    case kIdParty:
      return mgr->GetWindowFlag(FindStripButton(id)->window, kFlagUsable) != 0;
    case kIdMap:
    case kIdQuest:
      return true;
    default:
      return false;
  }
}

void UIButtonsOfBasicWnd::Press(int id) {
  if (!AllowedInPlayback(id)) return;
  switch (id) {
    case kIdBattle:
      // While the player stands in a queue the entry-queue manager asks the server about that queue;
      // otherwise the button opens or closes the entry window.
      if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance(); queue && queue->queued) {
        queue->SendQueueQuery();
        return;
      }
      gamewnd::ToggleWindow(kEntryQueueWnd);
      return;
    case kIdRec:
      if (ReplayLink().GetState() != ReplayState::kIdle) {
        gamewnd::RunBox(kStripRecEndText, kBoxKindOk);
        return;
      }
      gamewnd::ToggleWindow(kReplayRECControlWnd);
      return;
    case kIdWindow191:
      gamewnd::ToggleWindow(kUnnamedWnd191);
      return;
    default:
      if (const StripButton* b = FindStripButton(id)) gamewnd::ToggleWindow(b->window);
      return;
  }
}

std::int64_t UIButtonsOfBasicWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t, std::int64_t,
                                          std::int64_t) {
  switch (message) {
    case kWndMsgNotice:
      Press(static_cast<int>(v1));
      return 0;
    case kWndMsgRefresh:
      Layout();
      return 0;
    default:
      return 0;
  }
}

void UIButtonsOfBasicWnd::Register() {
  WindowClass cls;
  // The script's "GetWindowInfo" sizes it when it knows the window; else it keeps this size.
  cls.make = [](int, int) -> UIWindow* {
    auto* window = new UIButtonsOfBasicWnd;
    window->Create(kDefaultWidth, kDefaultHeight);
    return window;
  };
  RegisterWindowClass(kButtonsOfBasicWnd, std::move(cls));
}
