#include "app/WindowMgrLinks.h"

#include "app/StandIns.h"
#include "core/LuaBridge.h"
#include "state/ClientState.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

namespace {

// The boxes of the client state are the standard ones: 280 x 120.
constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 120;

}  // namespace

void CStateWindowMgrLink::RefreshItemWindows() {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->RefreshItemWindows();
}
void CStateWindowMgrLink::RefreshDataWindows() {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->RefreshDataWindows();
}
void CStateWindowMgrLink::RefreshGuildWindows() {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->RefreshGuildWindows();
}
bool CStateWindowMgrLink::SendToWindow(int windowId, int message) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* w = mgr ? mgr->GetWindow(windowId) : nullptr;
  if (!w) return false;
  w->SendMsg(nullptr, message);
  return true;
}
bool CStateWindowMgrLink::WindowExists(int windowId) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr && mgr->GetWindow(windowId);
}
void CStateWindowMgrLink::RedrawWindow(int windowId) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* w = mgr ? mgr->GetWindow(windowId) : nullptr) w->Invalidate();
}
void CStateWindowMgrLink::AddChatLine(const char* text, std::uint32_t colour) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text), colour);
}
void CStateWindowMgrLink::AddChatLineOfKind(const char* text, std::uint32_t colour, int kind) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text), colour, kind);
}
int CStateWindowMgrLink::RunModalMessageBox(const char* text, int kind, const char* title) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return kIdOk;
  return mgr->RunModalMessageBox(text, kind, false, false, 0, title, kBoxWidth, kBoxHeight, 0);
}
void CStateWindowMgrLink::SetPendingChatText(const char* text) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetPendingChatText(text);
}

bool CWindowMgrUpLink::GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y) {
  CLuaBridge* lua = g_clientState.m_luaHost;
  if (!lua || !lua->IsOpen()) return false;
  int w = 0, h = 0, px = 0, py = 0;
  if (!lua->CallFunction("GetWindowInfo", "d>dddd", windowId, &w, &h, &px, &py)) return false;
  width = w;
  height = h;
  x = px;
  y = py;
  return true;
}

void CWindowMgrUpLink::PartyBookingWindowChanged(bool open) {
  g_clientState.m_partyBookingList.RegistrationWindowOpen = open ? 1 : 0;
}

int CWindowMgrUpLink::GetBehaviorOfHotKey(int key, int modifier) {
  CLuaBridge* lua = g_clientState.m_luaHost;
  int behavior = -1;
  if (!lua || !lua->IsOpen() || !lua->CallFunction("GetBehaviorOfHotKey", "dd>d", key, modifier, &behavior))
    return -1;
  return behavior;
}

int CWindowMgrUpLink::GetHotKeyListSize(int list) {
  return g_clientState.GetHotKeyListSize(list);
}

int CWindowMgrUpLink::GetHotKeyCode(int list, int index) {
  return g_clientState.GetHotKey(list, index).key;
}

bool CWindowMgrUpLink::ShortcutSlotHoldsSkill(int slot) {
  return slot >= 0 && slot < kShortcutBarSlots && g_clientState.m_shortcutSlots[slot].kind == 1 &&
         g_clientState.m_shortcutSlots[slot].id != 0;
}

std::string CWindowMgrUpLink::GetChatShortcutText(int n) {
  const std::vector<std::string>& texts = g_clientState.m_chatShortcutTexts;
  return n >= 0 && static_cast<std::size_t>(n) < texts.size() ? texts[static_cast<std::size_t>(n)]
                                                              : std::string();
}

bool CWindowMgrUpLink::IsEmotionText(const char* text) {
  return g_clientState.IsEmotionText(text);
}

int CWindowMgrUpLink::ParseChatCommand(const char* text, std::string args[3]) {
  if (!text) return -1;
  ChatCommandId id = kChatCommandChat;
  ChatCommandArgs parsed;
  g_clientState.ParseChatCommand(text, id, parsed);
  if (id == kChatCommandChat) return -1;  // ordinary chat: no command
  for (int i = 0; i < 3; ++i) args[i] = parsed[static_cast<std::size_t>(i)];
  return id;
}

std::string CWindowMgrUpLink::GetShortcutName(int slot) {
  return g_clientState.GetShortcutName(slot);
}

void CWindowMgrUpLink::SetShortcutName(int slot, const std::string& name) {
  if (slot >= 0 && slot < kShortcutBarSlots) g_clientState.m_shortcutNames[slot] = name;
}

int CWindowMgrUpLink::GetShortcutUseLevel(int slot) {
  return g_clientState.GetShortcutUseLevel(slot);
}

void CWindowMgrUpLink::SetShortcutUseLevel(int slot, int level) {
  g_clientState.SetShortcutValue(level, slot);
}
