// The window manager's hot keys: the behaviour of a key, the behaviours themselves, the chat shortcuts,
// the chat input's shortcut keys, and the registry's shortcut names and skill use levels.
#include <algorithm>
#include <cstdint>

#include "core/ClientStateLink.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"
#include "platform/api/Window.h"
#include "res/TextUtils.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowRules.h"

namespace {

constexpr int kShortcutSlots = 36;
constexpr int kShortcutColumns = 9;
constexpr int kChatShortcuts = 10;
constexpr int kBarShowMessageKind = 3;  // the shortcut bar's message 14: (3, shown)
constexpr char kEmptyShortcut[] = "nothing";
constexpr std::int32_t kMaxUseLevel = 32767;  // a shortcut slot keeps its level in 16 bits

// Whether a control lies at least partly on its parent's area (windows park controls they do not show,
// as rows scrolled away, at places outside it).
bool OnParentArea(const UIWindow* w) {
  const UIWindow* parent = w->Parent();
  if (!parent) return true;
  return w->X() < parent->Width() && w->Y() < parent->Height() && w->X() + w->Width() > 0 &&
         w->Y() + w->Height() > 0;
}

// The editable controls of a window that can be seen, in tree order; `keep` (the focus) is listed
// wherever it is, so that Tab leads away from it.
void CollectEditable(UIWindow* w, std::vector<UIWindow*>& out, const UIWindow* keep = nullptr) {
  for (UIWindow* child : w->Children()) {
    if (!child || !child->IsShown()) continue;
    if (child->TakesTextInput() && (child == keep || OnParentArea(child))) out.push_back(child);
    CollectEditable(child, out, keep);
  }
}

}  // namespace

// ---- The behaviour of a key ----

bool UIWindowMgr::OffersHotKey(unsigned key, unsigned) const {
  if (!TextInputOn()) return true;
  // While an edit holds the focus the typing keys are the edit's: only the function keys and the keys
  // held with Alt or Ctrl can be hot keys.
  plat::IWindowPort& port = plat::WindowPort();
  if (key >= plat::kVkF1 && key <= plat::kVkF1 + 23) return true;
  return (port.IsKeyDown(plat::kVkMenu) && key != plat::kVkMenu) ||
         (port.IsKeyDown(plat::kVkControl) && key != plat::kVkControl);
}

int UIWindowMgr::GetHotKeyBehavior(unsigned key, unsigned modifier) {
  IClientStateLink& link = ClientStateLink();
  const int behavior = link.GetBehaviorOfHotKey(static_cast<int>(key), static_cast<int>(modifier));
  if (behavior != -1 || modifier != plat::kVkShift || TextInputOn()) return behavior;
  // Shift with a skill key: the skill at the slot of that key.
  const int size = std::min(link.GetHotKeyListSize(0), kShortcutSlots);
  for (int i = 0; i < size; ++i) {
    if (link.GetHotKeyCode(0, i) == static_cast<int>(key) && link.ShortcutSlotHoldsSkill(i)) return i;
  }
  return -1;
}

void UIWindowMgr::ToggleWhileBasicOpen(int id) {
  if (!GetWindow(kBasicInfoWnd)) return;
  if (!DeleteWindow(id)) MakeWindow(id);
}

void UIWindowMgr::ShowMessengerTab(int tab) {
  WindowInfoRecord* record = Records().Find(kMessengerRecord);
  if (!record) return;
  const bool openOnTab = GetWindow(kMessengerGroupWnd) && record->Field(kMessengerTabField) == tab;
  record->Field(kMessengerTabField) = tab;
  DeleteWindow(kMessengerAuxWnd);
  if (!openOnTab) MakeWindow(kMessengerAuxWnd);
}

bool UIWindowMgr::RunHotKeyBehavior(int behavior) {
  // A replay being played answers only to its own keys.
  if (IsReplayPlayingBack() && (behavior < kHotKeyReplayPlay || behavior > kHotKeyReplaySlower)) return false;
  if (behavior >= kHotKeyFirstShortcut && behavior <= kHotKeyLastShortcut) {
    if (UIWindow* bar = GetWindow(kShortCutWnd))
      bar->SendMsg(nullptr, kWndMsgShortcutKey, behavior % kShortcutColumns, behavior / kShortcutColumns);
    return true;
  }
  if (behavior >= kHotKeyFirstChatShortcut && behavior <= kHotKeyLastChatShortcut) {
    if (g_modeController.GetCurrentMode()) SendChatShortcut(behavior - kHotKeyFirstChatShortcut);
    return true;
  }
  switch (behavior) {
    case kHotKeyEmotionList:
      ToggleWhileBasicOpen(kEmotionListWnd);
      return true;
    case kHotKeyEmotion:
      ToggleWhileBasicOpen(kEmotionWnd);
      return true;
    case kHotKeyShortcutBar:
      if (UIWindow* bar = GetWindow(kShortCutWnd))
        bar->SendMsg(nullptr, kWndMsgResize, kBarShowMessageKind, shortcutBarShown_ ? 1 : 0);
      return true;
    case kHotKeyChatInputBar: {
      // The chat window's input bar, unless a box runs or another window's edit holds the focus.
      UIWindow* chat = GetWindow(kNewChatWnd);
      UIWindow* focus = ::GetFocusWindow();
      if (chat && chat->IsShown() && !modalRunning_ && (!focus || WithinWindow(focus, chat))) {
        if (const WindowClass* cls = ClassOf(chat); cls && cls->request)
          cls->request(chat, WindowRequest::kToggleInputBar, 0, 0, 0);
      }
      return true;
    }
    case kHotKeyMessengerFriends:
      ShowMessengerTab(0);
      return true;
    case kHotKeyMessengerGuild:
      ShowMessengerTab(1);
      return true;
    case kHotKeyMemorial:
      if (UIWindow* memorial = GetWindow(kMemorialDunWnd)) {
        memorial->SetShow(!memorial->IsShown());
      } else {
        MakeWindow(kMemorialDunWnd);
      }
      return true;
    case kHotKeyReplayPlay:
      if (UIWindow* control = GetWindow(kReplayControlWnd)) {
        const bool stopped = ReplayLink().GetState() == ReplayState::kPlayStopped;
        control->SendMsg(nullptr, kWndMsgNotice, stopped ? kIdReplayStart : kIdReplayPause);
        control->SendMsg(nullptr, kWndMsgReplaySwap);
      }
      return true;
    case kHotKeyReplayFaster:
      if (UIWindow* control = GetWindow(kReplayControlWnd))
        control->SendMsg(nullptr, kWndMsgNotice, kIdReplayFaster);
      return true;
    case kHotKeyReplaySlower:
      if (UIWindow* control = GetWindow(kReplayControlWnd))
        control->SendMsg(nullptr, kWndMsgNotice, kIdReplaySlower);
      return true;
    default:
      return false;
  }
}

void UIWindowMgr::SendChatShortcut(int n) {
  CMode* mode = g_modeController.GetCurrentMode();
  if (!mode || n < 0 || n >= kChatShortcuts) return;
  IClientStateLink& link = ClientStateLink();
  const std::string text = link.GetChatShortcutText(n);
  if (text.empty()) return;
  if (text[0] == '/') {
    if (link.IsEmotionText(text.c_str())) return;
    std::string args[3];
    int offset = -1;
    const int command = link.ParseChatCommand(text.c_str(), args, offset);
    if (command < 0) return;
    // A line with a message part ("/b text") sends that part: it becomes the pending chat text, as a
    // line typed into a chat input does.
    if (offset >= 0)
      SetPendingChatText(text.c_str() + std::min(static_cast<std::size_t>(offset), text.size()));
    mode->SendMsg(kModeMsgChatCommand, command, reinterpret_cast<std::intptr_t>(args[0].c_str()),
                  reinterpret_cast<std::intptr_t>(args[1].c_str()),
                  reinterpret_cast<std::intptr_t>(args[2].c_str()));
    return;
  }
  const int message = chatTarget == 2   ? kModeMsgGuildChat
                      : chatTarget == 1 ? kModeMsgPartyChat
                                        : kModeMsgChatLine;
  // The game mode's chat messages send the pending chat text: the shortcut's line becomes it.
  SetPendingChatText(text.c_str());
  mode->SendMsg(message, reinterpret_cast<std::intptr_t>(text.c_str()));
}

// ---- The chat input's keys ----

bool UIWindowMgr::TabBetweenEdits(bool backwards) {
  UIWindow* focus = ::GetFocusWindow();
  if (!focus || !focus->TakesTextInput()) return false;
  UIWindow* top = focus;
  while (top->Parent()) top = top->Parent();
  std::vector<UIWindow*> edits;
  CollectEditable(top, edits, focus);
  auto at = std::find(edits.begin(), edits.end(), focus);
  if (edits.size() < 2 || at == edits.end()) return false;
  const std::size_t i = static_cast<std::size_t>(at - edits.begin());
  ::SetFocusWindow(edits[backwards ? (i + edits.size() - 1) % edits.size() : (i + 1) % edits.size()]);
  return true;
}

bool UIWindowMgr::OnShortcutKey(std::uintptr_t wparam, std::intptr_t) {
  if (wparam != plat::kVkTab || !ChatEditFocused()) return false;
  plat::IWindowPort& port = plat::WindowPort();
  if (port.IsKeyDown(plat::kVkMenu) || port.IsKeyDown(plat::kVkControl)) return false;
  UIWindow* chat = GetWindow(kNewChatWnd);
  std::vector<UIWindow*> edits;
  CollectEditable(chat, edits, ::GetFocusWindow());
  auto at = std::find(edits.begin(), edits.end(), ::GetFocusWindow());
  if (edits.size() < 2 || at == edits.end()) return false;
  const std::size_t i = static_cast<std::size_t>(at - edits.begin());
  const std::size_t next =
      port.IsKeyDown(plat::kVkShift) ? (i + edits.size() - 1) % edits.size() : (i + 1) % edits.size();
  ::SetFocusWindow(edits[next]);
  return true;
}

// ---- Shortcut names and skill use levels ----

std::string UIWindowMgr::ShortcutItemKey(const std::string& serverName) {
  // The server's name comes from the server list: it never adds a level to the key.
  return std::string(kProgramRegistryKey) + "\\ShortcutItem\\" + SanitizeFileName(serverName);
}

std::string UIWindowMgr::ShortcutValueName(const char* prefix, int slot) {
  return std::string(prefix) + std::to_string(slot / 100 % 10) + std::to_string(slot / 10 % 10) +
         std::to_string(slot % 10);
}

namespace {

// The key of the selected server's values; false before a server is chosen.
bool ServerKey(std::string& key) {
  const std::string server = ClientStateLink().SelectedServerName();
  if (server.empty()) return false;
  key = UIWindowMgr::ShortcutItemKey(server);
  return true;
}

constexpr plat::RegRoot kRoot = plat::RegRoot::kLocalMachine;

}  // namespace

void UIWindowMgr::LoadShortcutItems() {
  std::string key;
  if (!ServerKey(key)) return;
  IClientStateLink& link = ClientStateLink();
  for (int slot = 0; slot < kShortcutSlots; ++slot) {
    std::string name;
    if (plat::RegGetString(kRoot, key, ShortcutValueName("SITEM", slot), name))
      link.SetShortcutName(slot, name.empty() ? kEmptyShortcut : name);
  }
}

bool UIWindowMgr::SaveShortcutItems() {
  std::string key;
  if (!ServerKey(key)) return false;
  IClientStateLink& link = ClientStateLink();
  bool ok = true;
  for (int slot = 0; slot < kShortcutSlots; ++slot) {
    std::string name = link.GetShortcutName(slot);
    if (name.empty()) name = kEmptyShortcut;
    ok = plat::RegSetString(kRoot, key, ShortcutValueName("SITEM", slot), name) && ok;
  }
  return ok;
}

void UIWindowMgr::LoadSkillUseLevels() {
  std::string key;
  if (!ServerKey(key)) return;
  IClientStateLink& link = ClientStateLink();
  for (int slot = 0; slot < kShortcutSlots; ++slot) {
    std::uint32_t level = 0;
    if (plat::RegGetDword(kRoot, key, ShortcutValueName("S_SKILL_USE_LEVEL", slot), level) &&
        static_cast<std::int32_t>(level) >= 0 && static_cast<std::int32_t>(level) <= kMaxUseLevel)
      link.SetShortcutUseLevel(slot, static_cast<int>(level));
  }
}

bool UIWindowMgr::SaveSkillUseLevels() {
  std::string key;
  if (!ServerKey(key)) return false;
  IClientStateLink& link = ClientStateLink();
  bool ok = true;
  for (int slot = 0; slot < kShortcutSlots; ++slot) {
    ok = plat::RegSetDword(kRoot, key, ShortcutValueName("S_SKILL_USE_LEVEL", slot),
                           static_cast<std::uint32_t>(link.GetShortcutUseLevel(slot))) &&
         ok;
  }
  return ok;
}
