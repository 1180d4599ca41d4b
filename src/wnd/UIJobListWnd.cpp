#include "wnd/UIJobListWnd.h"

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "ui/UICheckBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/PartyBookingSupport.h"
#include "wnd/UISeekPartyWnd.h"

namespace {
constexpr char kJlTitle[] = "Job List";
constexpr std::size_t kJlRequestLength = 14;
}  // namespace

void UIJobListWnd::OnCreate(int width, int height) {
  DeleteChildren();
  m_boxes.clear();
  AddCloseButton("", 0);
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - 92, height - 24);
}

void UIJobListWnd::BuildJobChecks() {
  for (UICheckBox* box : m_boxes)
    if (box) RemoveChild(box, true);
  m_boxes.clear();
  int i = 0;
  for (const auto& [code, selected] : BookingJobSet()) {
    const int index = i++;
    if (code == -1) {
      m_boxes.push_back(nullptr);
      continue;
    }
    auto* box = new UICheckBox;
    box->UIWindow::Create(120, 15);
    box->SetBitmaps(UiPath("basic_interface\\grp_online.bmp").c_str(),
                    UiPath("basic_interface\\grp_offline.bmp").c_str(), booking::JobName(code).c_str());
    box->Move(10, 25 + 25 * index);
    AddChild(box);
    if (selected) box->SetCheck(1);
    m_boxes.push_back(box);
  }
  Invalidate();
}

void UIJobListWnd::SendChange() {
  std::vector<std::uint8_t> packet(kJlRequestLength, 0xFF);
  booking::Put16(packet, 0, kChangeRequest);
  int ticked = 0;
  std::size_t i = 0;
  for (auto& [code, selected] : BookingJobSet()) {
    const std::size_t slot = i++;
    UICheckBox* box = slot < m_boxes.size() ? m_boxes[slot] : nullptr;
    const bool on = box && box->GetCheck();
    if (slot < static_cast<std::size_t>(booking::kJobSlots))
      booking::Put16(packet, 2 + 2 * slot, on ? code : -1);
    selected = on ? 1 : 0;
    if (on) ++ticked;
  }
  if (ticked == 0) {
    gamewnd::RunBox(GetMessageText(kTextNoneTicked), 0);
    return;
  }
  booking::SendRequest(packet);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kJobListWnd);
}

std::int64_t UIJobListWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        SendChange();
      } else if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kJobListWnd);
      }
      return 0;
    case kWndMsgInfoRecord:
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      booking::AdoptRecord(this, m_info);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIJobListWnd::StoreInfo() {
  booking::StoreRecord(this, m_info);
}

void UIJobListWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  PrintText(16, 2, kJlTitle, 0, 0, kDefaultFontHeight, kTitleColour);
  FillRect(0, kTitleBarHeight, Width(), Height() - 38, ColorChipArgb(2, 2));
  DrawButtonBar(0, 0, 1);
}

void UIJobListWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* window = new UIJobListWnd;
    window->Create(kWidth, kHeight);
    return window;
  };
  cls.afterMake = [](UIWindow* window, int) { window->Move(booking::DefaultX(), booking::DefaultY()); };
  RegisterWindowClass(kJobListWnd, std::move(cls));
}
