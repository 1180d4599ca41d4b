#include "wnd/UISubChatHisWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "render/DC.h"
#include "render/ScreenDraw.h"
#include "res/ServiceSettings.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIResizer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "wnd/ChatTabs.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::CutText;
using gamewnd::TextOf;

namespace {

constexpr std::size_t kScSpeakerBytes = 24;
constexpr int kScOutOfSight = -100;
constexpr int kScButtonY = 4;
constexpr int kScGripSize = 14;
constexpr int kScNameX = 5, kScNameY = 4;
constexpr int kScNameHeight = 12;
constexpr int kScNarrowName = 15;
constexpr int kScNarrowTab = 25;
constexpr int kScNameMargin = 10;
constexpr int kScTooWideMargin = 50;
constexpr int kScChatTakeFocus = 54;  // the chat window's message: its edit line takes the keyboard
constexpr std::uint32_t kScWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kScGrey = 0xFF8E8E8Eu;

UIBitmapButton* ScButton(UIWindow* parent, const std::string& base, int id) {
  auto* button = new UIBitmapButton;
  const std::string folder = "basic_interface\\";
  button->SetBitmap(UiPath(folder + base + "_a.bmp").c_str(), 0);
  button->SetBitmap(UiPath(folder + base + "_b.bmp").c_str(), 1);
  button->SetBitmap(UiPath(folder + base + "_b.bmp").c_str(), 2);
  button->SetId(id);
  parent->AddChild(button);
  return button;
}

// The title tab's width before a record names the window.
int ScDefaultTabWidth() {
  if (ServiceType == 1 || ServiceType == 7 || ServiceType == 11) return 110;
  if (ServiceType == 18) return 90;
  return 71;
}

}  // namespace

int UISubChatHisWnd::SteppedWidth(int width) {
  width = std::min(width, kMaxWidth);
  return (width < kMinWidth ? 0 : width - kMinWidth) / kSizeStep * kSizeStep + kMinWidth;
}

int UISubChatHisWnd::SteppedHeight(int height) {
  height = std::min(height, kMaxHeight);
  return (height < kMinHeight ? 0 : height - kMinHeight) / kSizeStep * kSizeStep + kMinHeight;
}

void UISubChatHisWnd::SetIndex(int index) {
  index_ = index;
}

void UISubChatHisWnd::OnCreate(int width, int height) {
  tabWidth_ = ScDefaultTabWidth();
  box_ = new UIChatHisBox;
  box_->Create(5, 20, width - 8, height - kBottomMargin - kTitleTabHeight - 4);
  AddChild(box_);
  closeButton_ = ScButton(this, "wnd_mini", kIdCloseTab);
  dockButton_ = ScButton(this, "stickon", kIdDock);
  filterButton_ = ScButton(this, "battle_option2", kIdFilter);
  grip_ = new UIResizer;
  grip_->UIWindow::Create(kScGripSize, kScGripSize);
  grip_->SetDirection(UIResizer::kLowerRight);
  grip_->SetBitmap(UiPath("btn_resize.bmp").c_str());
  grip_->SetColors(kDCColorKey, kDCColorKey);
  grip_->Move(width - 15, height - 15);
  AddChild(grip_);
  nameEdit_ = new UIEditCtrl2;
  nameEdit_->UIWindow::Create(100, 19);
  nameEdit_->Move(kScOutOfSight, kScOutOfSight);
  AddChild(nameEdit_);
  ReadRecord();
  AlignButtons();
}

void UISubChatHisWnd::ReadRecord() {
  ChatTabRecord* record = FindChatTab(ChatSubWndList(), index_);
  if (!record) return;
  name_ = record->name;
  std::copy(std::begin(record->options), std::end(record->options), std::begin(flags_));
  record->values[kChatTabWidth] = width_;
  record->values[kChatTabHeight] = height_;
  ComputeTabWidth();
}

void UISubChatHisWnd::ComputeTabWidth() {
  const int width = GetTextWidth(name_.c_str(), 0, 0, kScNameHeight);
  tabWidth_ = width < kScNarrowName ? kScNarrowTab : width + kScNameMargin;
}

void UISubChatHisWnd::AlignButtons() {
  int x = width_;
  for (UIBitmapButton* button : {closeButton_, dockButton_, filterButton_}) {
    if (!button) continue;
    x -= button->Width() + 2;
    button->Move(x, kScButtonY);
  }
  Invalidate();
}

void UISubChatHisWnd::StoreInfo() {
  if (!info_) return;
  StoreWindowRect(*this, info_);
}

void UISubChatHisWnd::Move(int x, int y) {
  UIFrameWnd::Move(x, y);
  if (ChatTabRecord* record = FindChatTab(ChatSubWndList(), index_)) {
    int ax = 0, ay = 0;
    GetAbsolutePos(ax, ay);
    record->values[kChatTabX] = ax;
    record->values[kChatTabY] = ay;
  }
}

void UISubChatHisWnd::ApplyResize(int width, int height) {
  if (width == width_ && height == height_) return;
  UIFrameWnd::Resize(width, height);
  if (box_) box_->Resize(width - 8, height - kBottomMargin - kTitleTabHeight - 4);
  if (ChatTabRecord* record = FindChatTab(ChatSubWndList(), index_)) {
    record->values[kChatTabWidth] = width;
    record->values[kChatTabHeight] = height;
  }
  if (grip_) grip_->Move(width - 15, height - 15);
  AlignButtons();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

// ---- Lines ----

void UISubChatHisWnd::OnChatLine(const char* text, std::uint32_t colour, const char* speaker) {
  if (!text || !box_) return;
  const std::string who = CutText(speaker ? speaker : "", kScSpeakerBytes);
  const char* name = who.empty() ? nullptr : who.c_str();
  box_->AddLine(text, colour, name);
  box_->AddWrappedText(text, colour, name);
}

// ---- Rename, close, filter ----

void UISubChatHisWnd::StartRename() {
  if (!CanDragWnd() || !nameEdit_) return;
  if (dragging_) {
    dragging_ = false;
    if (GetCaptureWindow() == this) ReleaseCaptureWindow();
    SetAlpha(255);
  }
  nameEdit_->SetText("");
  nameEdit_->Resize(std::max(1, tabWidth_ - 10), 14);
  nameEdit_->Move(5, 2);
  renaming_ = true;
  SetFocusWindow(nameEdit_);
}

void UISubChatHisWnd::EndRename() {
  const std::string typed = nameEdit_->GetText();
  const int typedWidth = GetTextWidth(typed.c_str(), 0, 0, kScNameHeight);
  if (!typed.empty() && typedWidth + kScNameMargin < width_ - kScTooWideMargin) {
    name_ = typed;
    if (ChatTabRecord* record = FindChatTab(ChatSubWndList(), index_)) record->name = typed;
    ComputeTabWidth();
  } else if (!typed.empty()) {
    const int index = index_;
    gamewnd::RunBox(GetMessageText(kTextNameTooWide), kBoxKindOk);
    // The box ran the frames: go on only while this window is still the tab's.
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (mgr && mgr->GetSubChatWnd(index) != this) return;
  }
  renaming_ = false;
  nameEdit_->SetText("");
  nameEdit_->Move(kScOutOfSight, kScOutOfSight);
  // The edit out of sight keeps no keyboard: what is typed next goes to the chat window's line.
  if (GetFocusWindow() == nameEdit_) {
    SetFocusWindow(nullptr);
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    if (UIWindow* chat = mgr ? mgr->GetWindow(kNewChatWnd) : nullptr) chat->SendMsg(this, kScChatTakeFocus);
  }
  AlignButtons();
  Invalidate();
  NotifyFilterWindow(2);
}

void UISubChatHisWnd::NotifyFilterWindow(int mode) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* filter = mgr ? mgr->GetWindow(kBattleMsgOptionWnd) : nullptr)
    filter->SendMsg(this, kWndMsgNotice, kIdFilter, index_, 0, mode);
}

void UISubChatHisWnd::CloseForGood() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  const int index = index_;
  RemoveChatTab(ChatSubWndList(), index);
  if (!mgr) return;
  mgr->DeleteSubChatWnd(index);
  if (UIWindow* filter = mgr->GetWindow(kBattleMsgOptionWnd))
    filter->SendMsg(this, kWndMsgNotice, kIdFilter, index, 0, 1);
  mgr->RenumberSubChatWnds();
}

// ---- Drawing and the mouse ----

void UISubChatHisWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  // The title tab and the window's edges.
  FillRect(0, 0, tabWidth_, 1, kScWhite);
  FillRect(0, 0, 1, height_, kScWhite);
  FillRect(tabWidth_ - 1, 1, 1, kTitleTabHeight - 1, kScGrey);
  FillRect(tabWidth_, kTitleTabHeight, std::max(0, width_ - tabWidth_), 1, kScWhite);
  FillRect(width_ - 1, kTitleTabHeight, 1, height_ - kTitleTabHeight, kScGrey);
  FillRect(0, height_ - 1, width_, 1, kScGrey);
  if (!renaming_)
    PrintTextShadowed(kScNameX, kScNameY, name_.c_str(), 0, 0xFFFFFF, 0x000000, 0, kScNameHeight);
}

bool UISubChatHisWnd::GetScreenBoxInfo() {
  return true;
}

void UISubChatHisWnd::DrawScreenBoxes() {
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  DrawScreenRect(ax + 1, ay + 1, tabWidth_ - 2, kTitleTabHeight, kBoxColour);
  DrawScreenRect(ax, ay + kTitleTabHeight, width_, height_ - kTitleTabHeight, kBoxColour);
}

void UISubChatHisWnd::OnLBtnDown(int x, int y) {
  if (!CanDragWnd()) return;
  UIFrameWnd::OnLBtnDown(x, y);
  if (dragging_) NotifyFilterWindow(2);
}

void UISubChatHisWnd::OnLBtnDblClk(int x, int y) {
  if (x > 0 && x < tabWidth_ && y > 0 && y < kTitleTabHeight) StartRename();
}

void UISubChatHisWnd::OnLBtnUp(int x, int y) {
  UIFrameWnd::OnLBtnUp(x, y);
  if (!CanDragWnd()) return;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* chat = mgr ? mgr->GetWindow(kNewChatWnd) : nullptr;
  if (!chat || !chat->IsShown()) return;
  int ax = 0, ay = 0, cx = 0, cy = 0;
  GetAbsolutePos(ax, ay);
  chat->GetAbsolutePos(cx, cy);
  const int bottom = ay + height_;
  if (ax >= cx && ax < cx + chat->Width() && bottom >= cy && bottom <= cy + chat->Height())
    chat->SendMsg(this, kMsgDockMe);
}

// ---- Messages ----

std::int64_t UISubChatHisWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (message) {
    case kWndMsgEnter:
      if (sender && sender == nameEdit_ && renaming_) {
        EndRename();
      } else if (UIWindow* chat = mgr ? mgr->GetWindow(kNewChatWnd) : nullptr) {
        chat->SendMsg(this, kWndMsgEnter);
      }
      return 0;
    case kWndMsgKeyPageUp:
    case kWndMsgKeyPageDown:
      if (box_ && box_->ScrollBarShown())
        box_->SendMsg(this, message == kWndMsgKeyPageUp ? kWndMsgPageUp : kWndMsgPageDown);
      return 0;
    case kWndMsgNotice:
      switch (v1) {
        case kIdFilter:
          if (UIWindow* filter = mgr ? mgr->MakeWindow(kBattleMsgOptionWnd) : nullptr)
            filter->SendMsg(this, kWndMsgNotice, kIdFilter, index_, 0, 0);
          return 0;
        case kIdCloseTab:
          CloseForGood();
          return 0;
        case kIdSpeaker:
          if (mgr && v2) mgr->SelectWhisperName(TextOf(v2));
          return 0;
        case kIdDock:
          if (UIWindow* chat = mgr ? mgr->GetWindow(kNewChatWnd) : nullptr) chat->SendMsg(this, kMsgDockMe);
          return 0;
        default:
          return 0;
      }
    case kWndMsgResize:
      if (v1 == UIResizer::kLowerRight && CanDragWnd())
        ApplyResize(SteppedWidth(static_cast<int>(v2)), SteppedHeight(static_cast<int>(v3)));
      return 0;
    case kWndMsgInfoRecord:
      if (v1 != -1) {
        info_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
        if (info_ && info_->width > 0 && info_->height > 0) {
          ApplyResize(SteppedWidth(info_->width), SteppedHeight(info_->height));
          Move(info_->x, info_->y);
        }
      }
      return 0;
    case kWndMsgAddChatLine:
      OnChatLine(TextOf(v1), static_cast<std::uint32_t>(v2), TextOf(v3));
      return 0;
    case kWndMsgTabRenamed:
      if (sender == box_) Invalidate();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
