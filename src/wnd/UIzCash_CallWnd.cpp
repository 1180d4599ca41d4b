#include "wnd/UIzCash_CallWnd.h"

#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "res/BitmapRes.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIItemBaseWnd.h"

namespace {

constexpr std::uint16_t kCallReqOpen = 0x0844;
constexpr int kCallDefaultFromRight = 187, kCallDefaultY = 16, kCallDefaultSize = 50;
constexpr const char* kCallBitmapOff = "basic_interface\\cashshop_off.bmp";
constexpr const char* kCallBitmapOn = "basic_interface\\cashshop_on.bmp";
// Without its bitmap the button is a small box with a word on it.
constexpr std::uint32_t kCallBoxFill = 0xFFF0E0A0u, kCallBoxEdge = 0xFF806020u;
constexpr const char* kCallWord = "Cash";

bool CallWindowOpen(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr && mgr->GetWindow(id);
}

}  // namespace

void UIzCash_CallWnd::OnCreate(int width, int height) {
  m_button = new UIBitmapButton;
  m_button->UIWindow::Create(width, height);
  m_button->SetBitmap(UiPath(kCallBitmapOff).c_str(), 0);
  m_button->SetBitmap(UiPath(kCallBitmapOff).c_str(), 1);
  m_button->SetBitmap(UiPath(kCallBitmapOn).c_str(), 2);
  m_button->SetId(kIdCall);
  m_button->Move(0, 0);
  AddChild(m_button);
}

void UIzCash_CallWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  if (LoadUiBitmap(UiPath(kCallBitmapOff))) return;
  DrawRoundBox(0, 0, width_, height_, kCallBoxEdge);
  DrawRoundBox(1, 1, width_ - 2, height_ - 2, kCallBoxFill);
  PrintTextCentred(0, (height_ - kDefaultFontHeight) / 2, kCallWord, width_);
}

void UIzCash_CallWnd::OnLBtnDown(int x, int y) {
  UIFrameWnd::OnLBtnDown(x, y);
}

void UIzCash_CallWnd::StoreInfo() {
  if (!m_infoRecord) return;
  StoreWindowRect(*this, m_infoRecord);
}

std::int64_t UIzCash_CallWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgNotice && v1 == kIdCall) {
    if (CallWindowOpen(kItemShopWnd) || CallWindowOpen(kZCashWnd)) return 0;
    if (CGameMode* mode = UIItemBaseWnd::GameMode()) {
      GameRequest request(kCallReqOpen);
      mode->SendRequestOfLength(request, 2);
    }
    return 0;
  }
  if (message == kWndMsgInfoRecord) {
    if (v1 <= 0) return 0;
    m_infoRecord = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
    WindowInfoRecord& r = *m_infoRecord;
    if (r.width <= 0 || r.height <= 0 || !r.OnScreen(UiScreenWidth(), UiScreenHeight())) {
      r.x = UiScreenWidth() - kCallDefaultFromRight;
      r.y = kCallDefaultY;
      r.width = kCallDefaultSize;
      r.height = kCallDefaultSize;
    }
    Move(r.x, r.y);
    return 0;
  }
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

void UIzCash_CallWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIzCash_CallWnd; };
  RegisterWindowClass(kZCashCallWnd, std::move(cls));
}
