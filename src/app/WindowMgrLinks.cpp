#include "app/WindowMgrLinks.h"

#include "app/core/LuaBridge.h"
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
  if (!mgr) return kBoxOk;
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
