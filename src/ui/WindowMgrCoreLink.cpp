#include "ui/WindowMgrCoreLink.h"

#include <algorithm>

#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/Trace.h"
#include "core/WindowMessages.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"
#include "ui/UIComboBoxDefWnd.h"
#include "ui/UIComboBoxWnd.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/WindowFactory.h"

namespace {

// The mode's balloon: it clears the link's slot when it goes, by whatever path.
class CModeBalloon : public UITransBalloonText {
 public:
  explicit CModeBalloon(std::shared_ptr<UITransBalloonText*> slot) : slot_(std::move(slot)) {}
  ~CModeBalloon() override {
    if (*slot_ == this) *slot_ = nullptr;
  }

 private:
  std::shared_ptr<UITransBalloonText*> slot_;
};

UIWindowMgr* Mgr() {
  return UIWindowMgr::GetInstance();
}

UIWindow* Find(int windowId) {
  return Mgr() ? Mgr()->GetWindow(windowId) : nullptr;
}

constexpr int kBalloonSide = 8;
// The drawn error box: an OK box, wider and taller than the road's, for file names and paths.
constexpr int kErrorBoxKindOk = 0;
constexpr int kErrorBoxWidth = 400;
constexpr int kErrorBoxHeight = 150;
constexpr int kDropLines = 8;
constexpr int kDropLineHeight = 16;

}  // namespace

CWindowMgrCoreLink::CWindowMgrCoreLink() : slot_(std::make_shared<UITransBalloonText*>(nullptr)) {}

CWindowMgrCoreLink::~CWindowMgrCoreLink() {
  *slot_ = nullptr;
}

std::int64_t CWindowMgrCoreLink::SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                         std::int64_t v4) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->SendMsg(message, v1, v2, v3, v4) : 0;
}

void CWindowMgrCoreLink::AddChatLine(const char* text, std::uint32_t colour, int kind) {
  UIWindowMgr* mgr = Mgr();
  if (!mgr) return;
  if (kind < 0)
    mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text), colour);
  else
    mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text), colour, kind);
}

int CWindowMgrCoreLink::RunModalMessageBox(const char* text, int kind, const char* title) {
  UIWindowMgr* mgr = Mgr();
  if (!mgr) return kIdOk;
  return mgr->RunModalMessageBox(text, kind, false, false, 0, title, kBoxWidth, kBoxHeight, 0);
}

void CWindowMgrCoreLink::SetPendingChatText(const char* text) {
  if (UIWindowMgr* mgr = Mgr()) mgr->SetPendingChatText(text);
}

void CWindowMgrCoreLink::RefreshItemWindows() {
  if (UIWindowMgr* mgr = Mgr()) mgr->RefreshItemWindows();
}

void CWindowMgrCoreLink::RefreshDataWindows() {
  if (UIWindowMgr* mgr = Mgr()) mgr->RefreshDataWindows();
}

void CWindowMgrCoreLink::RefreshGuildWindows() {
  if (UIWindowMgr* mgr = Mgr()) mgr->RefreshGuildWindows();
}

void CWindowMgrCoreLink::RefreshAllWindows() {
  if (UIWindowMgr* mgr = Mgr()) mgr->RefreshAllWindows();
}

void CWindowMgrCoreLink::DrawBitmap(const char* name, int x, int y) {
  UIWindowMgr* mgr = Mgr();
  if (!mgr || !name) return;
  mgr->DrawBitmapAt(x, y, dynamic_cast<const CBitmapRes*>(GetResourceCache().GetRes(name)));
}

void CWindowMgrCoreLink::RecenterWallpaper() {
  if (UIWindowMgr* mgr = Mgr()) mgr->RecenterWallpaper();
}

void CWindowMgrCoreLink::RenderWindows() {
  if (UIWindowMgr* mgr = Mgr()) mgr->RenderWindows();
}

// ---- Windows by id ----

bool CWindowMgrCoreLink::IsWindowOpen(int windowId) {
  return Find(windowId) != nullptr;
}

std::int64_t CWindowMgrCoreLink::SendToWindow(int windowId, int message, std::int64_t v1, std::int64_t v2,
                                              std::int64_t v3) {
  UIWindow* window = Find(windowId);
  return window ? window->SendMsg(nullptr, message, v1, v2, v3) : 0;
}

void CWindowMgrCoreLink::RedrawWindow(int windowId) {
  if (UIWindow* window = Find(windowId)) window->Invalidate();
}

int CWindowMgrCoreLink::DisplayMode() {
  UIWindowMgr* mgr = Mgr();
  return mgr ? mgr->displayMode : 0;
}

void CWindowMgrCoreLink::ShowLoadingPercent(int percent) {
  Trace("map load " + std::to_string(percent) + "%");
  if (UIWindowMgr* mgr = Mgr()) mgr->SendMsg(kMgrLoadingValue, percent);
}

void CWindowMgrCoreLink::ReapplyBasicInfoLayout() {
  UIWindow* basic = Find(kBasicInfoWnd);
  const WindowClass* cls = FindWindowClass(kBasicInfoWnd);
  if (basic && cls && cls->request) cls->request(basic, WindowRequest::kReapplyLayout, 0, 0, 0);
}

bool CWindowMgrCoreLink::SeekPartyListMatches(const PartyBookingEntry& entry) {
  UIWindow* list = Find(kSeekPartyListWnd);
  const WindowClass* cls = FindWindowClass(kSeekPartyListWnd);
  if (!list || !cls || !cls->request) return false;
  return cls->request(list, WindowRequest::kBookingMatches, reinterpret_cast<std::intptr_t>(&entry), 0, 0) !=
         0;
}

void CWindowMgrCoreLink::SeekPartyListNewRecruitment() {
  UIWindow* list = Find(kSeekPartyListWnd);
  const WindowClass* cls = FindWindowClass(kSeekPartyListWnd);
  if (list && cls && cls->request) cls->request(list, WindowRequest::kBookingAlarm, 0, 0, 0);
}

// ---- The mode base's balloon ----

UITransBalloonText* CWindowMgrCoreLink::Balloon() {
  if (*slot_) return *slot_;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return nullptr;
  auto* balloon = new CModeBalloon(slot_);
  balloon->Create(kBalloonSide, kBalloonSide);
  mgr->AddWindow(balloon);
  *slot_ = balloon;
  return balloon;
}

void* CWindowMgrCoreLink::BalloonCreate() {
  // A balloon of an earlier mode goes first.
  if (UITransBalloonText* old = *slot_) {
    *slot_ = nullptr;
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(old);
  }
  return Balloon();
}

void CWindowMgrCoreLink::BalloonBringToTop(void*) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UITransBalloonText* balloon = Balloon(); mgr && balloon) mgr->BringToTop(balloon);
}

void CWindowMgrCoreLink::BalloonSet(void*, const char* text, std::uint32_t gdiColour, std::uint8_t flag) {
  UITransBalloonText* balloon = Balloon();
  if (!balloon) return;
  balloon->SetFlag(flag);
  balloon->SetText(text, UITransBalloonText::kDefaultLineBytes);
  balloon->SetTextColor(gdiColour);
  balloon->SetSecondColor(0);
  balloon->SetBackColor(kBalloonBackground);
}

void CWindowMgrCoreLink::BalloonSize(void*, int& width, int& height) {
  UITransBalloonText* balloon = Balloon();
  width = balloon ? balloon->Width() : 0;
  height = balloon ? balloon->Height() : 0;
}

void CWindowMgrCoreLink::BalloonMove(void*, int x, int y) {
  if (UITransBalloonText* balloon = Balloon()) balloon->Move(x, y);
}

void CWindowMgrCoreLink::BalloonPostDestroy(void*) {
  UITransBalloonText* balloon = *slot_;
  *slot_ = nullptr;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && balloon) mgr->PostDestroyWindow(balloon);
}

// ---- Drop-down controls ----

UIWindow* CComboBoxMgrLink::FindWindow(int windowId) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->GetWindow(windowId) : nullptr;
}

void CComboBoxMgrLink::CloseWindow(int windowId) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(windowId);
}

UIWindow* CComboBoxMgrLink::OpenDropList(UIComboBoxDefWnd* control) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* list = mgr && control ? mgr->MakeWindow(kComboBoxWnd) : nullptr;
  if (!list) return nullptr;
  // Its lines through the window, as every opener fills it; sized to the control's width and up to
  // eight lines of 16 pixels, under the control.
  for (int i = 0; i < control->GetCount(); ++i)
    list->SendMsg(control, kWndMsgAddLine, reinterpret_cast<std::intptr_t>(control->GetItem(i).c_str()));
  list->SendMsg(control, kWndMsgSelectIndex, control->GetSelected());
  // The chosen row comes back to the control through the list window.
  list->SendMsg(control, kWndMsgOwner, kComboBoxWnd);
  if (auto* dropDown = dynamic_cast<UIComboBoxWnd*>(list)) dropDown->SetSecondaryControl(control);
  list->Resize(control->Width(), std::max(1, std::min(control->GetCount(), kDropLines)) * kDropLineHeight);
  int x = 0, y = 0;
  control->GetAbsolutePos(x, y);
  list->Move(x, y + control->Height());
  return list;
}

bool CWindowMgrCoreLink::RunErrorBox(const char* title, const char* text) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  // The box runs the current mode's frames until it is answered: there must be a mode, and no other box.
  if (!mgr || mgr->IsModalRunning() || !GetMessageBoxMaker() || !g_modeController.GetCurrentMode() ||
      !g_modeController.running || g_mainWindow.windowClosed)
    return false;
  mgr->RunModalMessageBox(text, kErrorBoxKindOk, false, false, 0, title, kErrorBoxWidth, kErrorBoxHeight, 0);
  return true;
}

std::string CWindowMgrCoreLink::DrawnTexts() {
  std::string out;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    for (const std::string& line : mgr->DrawnTexts()) out += line + "\n";
  return out;
}
