#include "app/LoginLinks.h"

#include "app/StandIns.h"
#include "ui/UIListBox.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"

namespace {

UIWindowMgr* Mgr() {
  return UIWindowMgr::GetInstance();
}

UIWindow* Find(int windowId) {
  return Mgr() ? Mgr()->GetWindow(windowId) : nullptr;
}

// The first list box among a window's children (depth first), or null.
UIListBox* FindList(UIWindow* window) {
  if (!window) return nullptr;
  if (auto* list = dynamic_cast<UIListBox*>(window)) return list;
  for (UIWindow* child : window->Children())
    if (UIListBox* list = FindList(child)) return list;
  return nullptr;
}

}  // namespace

int CLoginWindowMgrLink::RunModalMessageBox(const std::string& text, int kind, const std::string& caption) {
  if (!Mgr()) return kIdOk;
  return Mgr()->RunModalMessageBox(text.c_str(), kind, false, false, 0, caption.c_str(), 280, 120, 0);
}

bool CLoginWindowMgrLink::MakeWindow(int windowId) {
  return Mgr() && Mgr()->MakeWindow(windowId) != nullptr;
}

bool CLoginWindowMgrLink::IsWindowOpen(int windowId) {
  return Find(windowId) != nullptr;
}

void CLoginWindowMgrLink::DeleteWindow(int windowId) {
  if (Mgr()) Mgr()->DeleteWindow(windowId);
}

std::int64_t CLoginWindowMgrLink::SendToWindow(int windowId, int message, std::int64_t v1, std::int64_t v2,
                                               std::int64_t v3) {
  UIWindow* window = Find(windowId);
  return window ? window->SendMsg(nullptr, message, v1, v2, v3) : 0;
}

void CLoginWindowMgrLink::AddListLine(int windowId, const std::string& text, const std::string&) {
  if (UIListBox* list = FindList(Find(windowId))) list->AddItem(text.c_str());
}

void CLoginWindowMgrLink::MoveWindow(int windowId, int x, int y) {
  if (UIWindow* window = Find(windowId)) window->Move(x, y);
}

bool CLoginWindowMgrLink::GetWindowSize(int windowId, int& width, int& height) {
  UIWindow* window = Find(windowId);
  if (!window) return false;
  width = window->Width();
  height = window->Height();
  return true;
}

void CLoginWindowMgrLink::SetWaitMessage(const std::string& text) {
  SendToWindow(kWaitWnd, kStandInMsgSetText,
               static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text.c_str())), 0, 0);
}

void CLoginWindowMgrLink::DestroyAllWindows() {
  if (Mgr()) Mgr()->DestroyAllWindows();
}

bool CLoginWindowMgrLink::IsModalBoxOpen() {
  return Mgr() && Mgr()->IsModalRunning();
}

void CLoginWindowMgrLink::SetWallpaper(const std::string& fileName) {
  if (!Mgr()) return;
  Mgr()->SetWallpaper(fileName.empty() ? nullptr : LoadUiBitmap(fileName));
}

void CLoginWindowMgrLink::RefreshAllWindows() {
  if (Mgr()) Mgr()->RefreshAllWindows();
}
