#include "wnd/UINewChatWnd.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/Mouse.h"
#include "core/MsgStringTable.h"
#include "platform/api/FileSystem.h"
#include "render/DC.h"
#include "render/ScreenDraw.h"
#include "res/BitmapRes.h"
#include "res/ServiceSettings.h"
#include "state/ChatCommand.h"
#include "state/ClientState.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIResizer.h"
#include "ui/UITabControl.h"
#include "ui/UIWhisperEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/UiText.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/ChatLayoutFile.h"
#include "wnd/ChatLogFiles.h"
#include "wnd/ChatTabs.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UISubChatHisWnd.h"

using gamewnd::CutText;
using gamewnd::SendToMode;
using gamewnd::TextOf;
using gamewnd::ValueOf;

namespace {

// Mode messages.
constexpr int kNcModeWhisper = 11;
constexpr int kNcModeChatCommand = 42;
// The replay option that keeps chat during a playback.
constexpr int kNcReplayChatOption = 6;
// The drop-down list window's owner message.
constexpr int kNcDropDownWidth = 112;
constexpr int kNcDropDownLine = 16;
constexpr int kNcDropDownMaxHeight = 80;
constexpr int kNcTargetListHeight = 48;
constexpr int kNcNoRoomMargin = 90;
constexpr int kNcOutOfSight = -100;
// Below this height (tab strip and input bar) a tab is not renamed.
constexpr int kNcRenameMinHeight = UINewChatWnd::kTabStripHeight + UINewChatWnd::kInputBarHeight;
constexpr int kNcTopGripHeight = 6;
constexpr int kNcGripSize = 16;
constexpr int kNcTitleButtonY = 4;
constexpr int kNcLockIconOffset = 20;
constexpr int kNcLockIconWidth = 9;
constexpr int kNcChatModeIconWidth = 14;
constexpr int kNcTopArea = 20;
constexpr int kNcTitleIconArea = 14;
constexpr int kNcFirstStepHeight = 90;
constexpr int kNcFirstStepSpan = 42;
constexpr int kNcFirstStepMax = 4;
constexpr int kNcTopGripSmallest = UINewChatWnd::kTabStripHeight + 56;
constexpr std::uint32_t kNcGrey = 0xFF8E8E8Eu;
constexpr std::uint32_t kNcWhite = 0xFFFFFFFFu;
constexpr const char* kNcDefaultTabName = "Chat";
// The switch box at the chat window's lower right corner follows it (window 133's button 182).
constexpr int kNcMiniFollow = 182;
// Where a tab dropped off the strip puts its window: its title tab under the pointer.
constexpr int kNcDropOffsetX = 10;
constexpr int kNcDropOffsetY = 8;

UIBitmapButton* NcButton(UIWindow* parent, const std::string& normal, const std::string& hover,
                         const std::string& pressed, int id) {
  auto* button = new UIBitmapButton;
  button->SetBitmap(UiPath("basic_interface\\" + normal).c_str(), 0);
  button->SetBitmap(UiPath("basic_interface\\" + hover).c_str(), 1);
  button->SetBitmap(UiPath("basic_interface\\" + pressed).c_str(), 2);
  button->SetId(id);
  parent->AddChild(button);
  return button;
}

// base + "_a.bmp" normal, base + "_b.bmp" hover and pressed.
UIBitmapButton* NcTitleButton(UIWindow* parent, const std::string& base, int id) {
  return NcButton(parent, base + "_a.bmp", base + "_b.bmp", base + "_b.bmp", id);
}

int NcBitmapWidth(const char* name, int fallback) {
  const CBitmapRes* bitmap = LoadUiBitmap(UiPath(std::string("basic_interface\\") + name));
  return bitmap ? static_cast<int>(bitmap->width) : fallback;
}

bool NcChatBlockedByReplay() {
  return IsReplayPlayingBack() && ReplayLink().GetRecordOption(kNcReplayChatOption) == 0;
}

bool NcSpeakerKind(int kind) {
  return kind == 1 || kind == 3 || kind == 4;
}

}  // namespace

// ---- Values kept by the window manager ----

WindowInfoRecord* UINewChatWnd::Record() const {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->InfoStore().Find(kChatWindowRecord) : nullptr;
}

bool UINewChatWnd::StickOn() const {
  const WindowInfoRecord* record = Record();
  return !record || record->Field(kChatStickOnField) != 0;
}

bool UINewChatWnd::InputBarShown() const {
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return !mgr || mgr->inputBarShown;
}

bool UINewChatWnd::EnterToChat() const {
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr && mgr->enterToChat;
}

UIChatHisBox* UINewChatWnd::CurrentBox() const {
  if (current_ < 0 || current_ >= static_cast<int>(boxes_.size())) return nullptr;
  return boxes_[static_cast<std::size_t>(current_)];
}

// ---- Creation and life ----

void UINewChatWnd::OnCreate(int width, int height) {
  defaultOkId = kIdOk;
  step_ = height <= kInputBarHeight
              ? 0
              : std::min((height - kNcFirstStepHeight) / kNcFirstStepSpan + 1, kNcFirstStepMax);
  lockX_ = width - kNcLockIconOffset;

  strip_ = new UITabControl;
  strip_->Create(0, kTabStripHeight, UITabControl::kDefaultPadding, kDCColorKey, 0x000000);
  strip_->Move(3, 0);
  AddChild(strip_);
  detachButton_ = NcTitleButton(this, "stickoff", kIdDetach);
  filterButton_ = NcTitleButton(this, "battle_option2", kIdFilter);
  newTabButton_ = NcTitleButton(this, "battle_option", kIdNewTab);
  closeTabButton_ = NcTitleButton(this, "wnd_mini", kIdCloseTab);

  // Without a layout the window still shows every line: one tab that lets every kind in.
  if (ChatTabList().empty() && ChatTabTotal() < kMaxChatTabs) {
    ChatTabRecord record;
    record.name = kNcDefaultTabName;
    std::fill(std::begin(record.options), std::end(record.options), true);
    AppendChatTab(ChatTabList(), record);
  }
  for (const auto& entry : ChatTabList()) {
    strip_->AddTab(entry.second.name.c_str());
    boxes_.push_back(MakeHistoryBox(70));
  }
  RecomputeTabWidth();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    int index = 0;
    const ChatTabMap detached = ChatSubWndList();
    for (const auto& entry : detached) {
      const ChatTabRecord& r = entry.second;
      mgr->MakeSubChatWnd(index++, r.values[kChatTabX], r.values[kChatTabY], r.values[kChatTabWidth],
                          r.values[kChatTabHeight]);
    }
  }

  // The grips first: the edits and buttons of the input bar lie over them.
  bottomGrip_ = new UIResizer;
  const CBitmapRes* gripBitmap = LoadUiBitmap(UiPath("basic_interface\\dialog_mid.bmp"));
  bottomGrip_->UIWindow::Create(gripBitmap ? static_cast<int>(gripBitmap->width) : kNcGripSize,
                                gripBitmap ? static_cast<int>(gripBitmap->height) : kNcGripSize);
  bottomGrip_->SetDirection(UIResizer::kLeft);
  bottomGrip_->SetBitmap(UiPath("basic_interface\\dialog_mid.bmp").c_str());
  AddChild(bottomGrip_);
  topGrip_ = new UIResizer;
  topGrip_->UIWindow::Create(width - 26, kNcTopGripHeight);
  topGrip_->SetDirection(UIResizer::kTop);
  topGrip_->SetColors(kDCColorKey, kDCColorKey);
  AddChild(topGrip_);

  edit_ = new UIChatEditCtrl;
  edit_->UIWindow::Create(460, 16);
  edit_->maxLength = kChatEditBytes;
  // The window empties the line itself once it went out; a refused line stays.
  edit_->keepText = true;
  edit_->SetBackColor(240, 240, 240);
  AddChild(edit_);
  whisper_ = new UIWhisperEditCtrl;
  whisper_->UIWindow::Create(90, 16);
  whisper_->keepText = true;
  whisper_->SetBackColor(240, 240, 240);
  AddChild(whisper_);
  focusChild_ = edit_;
  whisperButton_ = NcButton(this, "dialog_btn0.bmp", "dialog_btn1.bmp", "dialog_btn2.bmp", kIdWhisperList);
  targetButton_ = NcButton(this, "sys_base_off.bmp", "sys_base_on.bmp", "sys_base_on.bmp", kIdTargetList);
  growButton_ = NcButton(this, "sys_base_off.bmp", "sys_base_on.bmp", "sys_base_on.bmp", kIdGrow);
  SetFocusWindow(edit_);

  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  boxX_ = ax + 3;
  boxY_ = ay + kTabStripHeight;
  boxWidth_ = width - 6;
  boxHeight_ = height - kTabStripHeight - kInputBarHeight;

  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance(); mgr && !mgr->enterToChat) mgr->inputBarShown = true;
  // The window keeps the height it was made at: the saved place (message 34) is checked against it
  // and the saved step keeps its bottom edge, so a step applied here would move the window up by the
  // difference at every start.
  ArrangeTitleButtons();
  ShowInputBar();
  if (InputBarShown()) SetFocusWindow(edit_);
}

void UINewChatWnd::OnDestroy() {
  SaveChatLayout();
  UIFrameWnd::OnDestroy();
}

void UINewChatWnd::StoreInfo() {
  WindowInfoRecord* record = Record();
  if (!record) return;
  record->Field(kChatStatusField) = step_;
  record->height = height_;
  record->x = x_;
  record->y = y_;
}

void UINewChatWnd::Place(WindowInfoRecord* record) {
  if (!record) return;
  const int sw = UiScreenWidth(), sh = UiScreenHeight();
  // A record never saved (0, 0) puts the window at the bottom of the screen too.
  const bool unsaved = record->x == 0 && record->y == 0;
  if (unsaved || record->y > sh - height_ || record->x > sw - width_ || record->x < 0 || record->y < 0) {
    record->x = 0;
    record->y = sh - height_;
  }
  Move(record->x, record->y);
  SetSizeStep(record->Field(kChatStatusField));
}

void UINewChatWnd::Move(int x, int y) {
  UIFrameWnd::Move(x, y);
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  boxX_ = ax + 3;
  boxY_ = ay + kTabStripHeight;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    if (UIWindow* mini = mgr->GetWindow(kSubChatMiniWnd))
      mini->SendMsg(this, kWndMsgNotice, kNcMiniFollow, x_ + width_, y_ + height_);
  }
}

void UINewChatWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  boxWidth_ = width - 6;
  boxHeight_ = height - kTabStripHeight;
}

void UINewChatWnd::SetShow(bool shown) {
  UIFrameWnd::SetShow(shown);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (shown)
    mgr->UpdateSnapRect(this);
  else
    mgr->RemoveSnapRect(this);
  for (UIChatHisBox* box : boxes_) box->SetShow(shown);
  for (std::size_t i = 0; i < ChatSubWndList().size(); ++i) {
    if (UIWindow* sub = mgr->GetSubChatWnd(static_cast<int>(i))) sub->SetShow(shown);
  }
}

// ---- Layout ----

UIChatHisBox* UINewChatWnd::MakeHistoryBox(int height) {
  auto* box = new UIChatHisBox;
  box->Create(0, 0, width_ - 8, std::max(height, 1));
  box->SetId(kHistoryBoxId);
  HideBox(box);
  AddChild(box);
  return box;
}

void UINewChatWnd::HideBox(UIChatHisBox* box) {
  box->Move(-width_ - 100, kNcOutOfSight);
}

void UINewChatWnd::RecomputeTabWidth() {
  const int tabs = strip_ ? strip_->GetTabCount() : 0;
  perTabWidth_ = tabs > 0 ? strip_->StripWidth() / tabs : 0;
}

void UINewChatWnd::ClearStripArea(int) {
  // The surface is drawn again whole: the old tabs' pixels go with it.
  Invalidate();
}

void UINewChatWnd::ApplyHeight(int height) {
  const int bottom = y_ + height_;
  if (height != height_) UIFrameWnd::Resize(width_, height);
  boxWidth_ = width_ - 6;
  boxHeight_ = height - kTabStripHeight;
  Move(x_, bottom - height);
}

void UINewChatWnd::SetSizeStep(int step) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && dropDown_ >= 0 && mgr->GetWindow(kComboBoxWnd)) {
    mgr->DeleteWindow(kComboBoxWnd);
    dropDown_ = -1;
  }
  if (GetCaptureWindow() == this) return;
  if (step < 0) step = kMaxSizeStep;
  if (step > kMaxSizeStep) step = 0;
  step_ = step;
  Invalidate();
  if (step > 0) {
    const int height = kInputBarHeight + step * kLineStep + kTabStripHeight + 42;
    ApplyHeight(height);
    const int boxHeight = height - kInputBarHeight - kTabStripHeight - 4;
    for (UIChatHisBox* box : boxes_) {
      if (box->Width() != width_ - 8 || box->Height() != boxHeight) box->Resize(width_ - 8, boxHeight);
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (static_cast<int>(i) == current_)
        boxes_[i]->Move(5, 18);
      else
        HideBox(boxes_[i]);
    }
    strip_->Move(3, 0);
    topGrip_->Move(3, kTabStripHeight);
  } else {
    ApplyHeight(kInputBarHeight);
    for (UIChatHisBox* box : boxes_) HideBox(box);
    strip_->Move(kNcOutOfSight, kNcOutOfSight);
    topGrip_->Move(kNcOutOfSight, kNcOutOfSight);
  }
  ArrangeTitleButtons();
  ShowInputBar();
}

void UINewChatWnd::ArrangeTitleButtons() {
  UIBitmapButton* order[] = {closeTabButton_, newTabButton_, detachButton_, filterButton_};
  int x = lockX_;
  for (UIBitmapButton* button : order) {
    if (!button) continue;
    if (step_ > 0) {
      x -= button->Width() + 2;
      button->Move(x, kNcTitleButtonY);
    } else {
      button->Move(kNcOutOfSight, kNcOutOfSight);
    }
  }
  if (filterButton_)
    chatModeX_ = filterButton_->X() - NcBitmapWidth("chatmode_on.bmp", kNcChatModeIconWidth) - 2;
  Invalidate();
}

void UINewChatWnd::PlaceInputControls() {
  const int h = height_;
  whisperButton_->Move(97, h - 21);
  targetButton_->Move(572, h - 17);
  growButton_->Move(586, h - 17);
  whisper_->Move(6, h - 20);
  edit_->Move(110, h - 20);
  bottomGrip_->Move(3, h - bottomGrip_->Height());
}

void UINewChatWnd::ShowInputBar() {
  if (InputBarShown()) {
    PlaceInputControls();
  } else {
    for (UIWindow* w : std::initializer_list<UIWindow*>{edit_, whisper_, bottomGrip_, whisperButton_,
                                                        targetButton_, growButton_})
      w->Move(kNcOutOfSight, kNcOutOfSight);
    // Edits out of sight take no typing: the keys go back to being hot keys until the bar opens.
    if (UIWindow* focus = GetFocusWindow(); focus == edit_ || focus == whisper_) SetFocusWindow(nullptr);
  }
  Invalidate();
}

void UINewChatWnd::SetStickOn(bool on) {
  if (WindowInfoRecord* record = Record()) record->Field(kChatStickOnField) = on ? 1 : 0;
  if (on) {
    current_ = 0;
    SetSizeStep(rememberedStep_ < 0 ? 1 : rememberedStep_);
    SelectTab(0);
  } else {
    rememberedStep_ = step_;
    SetSizeStep(0);
  }
}

void UINewChatWnd::CycleStep(int direction) {
  const int c = step_;
  int target = c == 0 ? direction : c + 3 * direction;
  if (target < 1) {
    if (c != 0) target = 0;
  } else {
    target = target / 3 * 3 + 1;
  }
  SetSizeStep(target);
}

void UINewChatWnd::OnTopGrip(int height) {
  if (height < kNcTopGripSmallest) {
    if (step_ != 0) SetSizeStep(0);
    return;
  }
  const int step = std::min((height - kNcTopGripSmallest) / kLineStep + 1, kMaxSizeStep);
  if (step != step_) SetSizeStep(step);
}

void UINewChatWnd::ToggleInputBar() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (mgr->inputBarShown && mgr->enterToChat) {
    if (edit_->GetTextLength() == 0) {
      mgr->inputBarShown = false;
      ShowInputBar();
    }
    return;
  }
  mgr->inputBarShown = true;
  ShowInputBar();
  SetFocusWindow(edit_);
  edit_->SetText("");
  if (!mgr->enterToChat) SetSizeStep(step_);
}

void UINewChatWnd::RefreshChatInput() {
  UIWindow* focus = GetFocusWindow();
  if (focus != edit_ && focus != whisper_) return;
  edit_->SetText("");
  const std::string name = whisper_->GetText();
  whisper_->SetText(name.c_str());
}

// ---- Tabs ----

void UINewChatWnd::SelectTab(int index) {
  if (boxes_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(boxes_.size()) - 1);
  current_ = index;
  if (step_ > 0) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (static_cast<int>(i) == current_) {
        boxes_[i]->Move(5, 18);
        boxes_[i]->Invalidate();
      } else {
        HideBox(boxes_[i]);
      }
    }
  }
  NotifyFilterWindow(current_, 2);
  strip_->SetSelected(current_);
  strip_->Invalidate();
  Invalidate();
}

void UINewChatWnd::NotifyFilterWindow(int index, int mode) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* filter = mgr ? mgr->GetWindow(kBattleMsgOptionWnd) : nullptr)
    filter->SendMsg(this, kWndMsgNotice, kIdFilter, index, 1, mode);
}

void UINewChatWnd::ToggleFilterWindow() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* filter = mgr ? mgr->MakeWindow(kBattleMsgOptionWnd) : nullptr)
    filter->SendMsg(this, kWndMsgNotice, kIdFilter, current_, 1, 0);
}

void UINewChatWnd::AddNewTab() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  const int docked = static_cast<int>(ChatTabList().size());
  const int detached = static_cast<int>(ChatSubWndList().size());
  if (docked + detached >= kMaxChatTabs) {
    gamewnd::RunBox(GetMessageText(kTextTabLimit), kBoxKindOk);
    return;
  }
  ChatTabRecord record;
  record.name = "NewTab_" + std::to_string(docked + detached + 1);
  if ((docked + 1) * perTabWidth_ > width_ - kNcNoRoomMargin) {
    if (!mgr || !FindWindowClass(kSubChatHisWnd)) return;
    const int key = AppendChatTab(ChatSubWndList(), record);
    mgr->MakeSubChatWnd(key, -1, -1, 0, 0);
    return;
  }
  AppendChatTab(ChatTabList(), record);
  strip_->AddTab(record.name.c_str());
  RecomputeTabWidth();
  boxes_.push_back(MakeHistoryBox(height_ - kInputBarHeight - kTabStripHeight - 4));
  ClearStripArea(strip_->StripWidth() + 3);
  SelectTab(docked);
  ArrangeTitleButtons();
}

void UINewChatWnd::CloseCurrentTab() {
  if (boxes_.size() < 2 || current_ < 0 || current_ >= static_cast<int>(boxes_.size())) return;
  const int index = current_;
  RemoveChatTab(ChatTabList(), index);
  UIChatHisBox* box = boxes_[static_cast<std::size_t>(index)];
  boxes_.erase(boxes_.begin() + index);
  RemoveChild(box, true);
  strip_->RemoveTab(index);
  RecomputeTabWidth();
  ClearStripArea(perTabWidth_ + strip_->StripWidth() + 3);
  if (current_ > 0) --current_;
  SelectTab(current_);
  ArrangeTitleButtons();
  NotifyFilterWindow(current_, 1);
}

void UINewChatWnd::OnTabRenamed(const char* name, int index, int stripWidth) {
  if (height_ <= kNcRenameMinHeight) return;
  if (ChatTabRecord* record = FindChatTab(ChatTabList(), index)) record->name = name ? name : "";
  RecomputeTabWidth();
  if (focusChild_) SetFocusWindow(focusChild_);
  NotifyFilterWindow(index, 2);
  ClearStripArea((stripWidth ? stripWidth : strip_->StripWidth()) + 3);
  ArrangeTitleButtons();
  Invalidate();
}

void UINewChatWnd::DetachCurrentTab(UIWindow* sender) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !CanDragWnd() || boxes_.size() < 2 || !FindWindowClass(kSubChatHisWnd)) return;
  const int index = current_;
  const ChatTabRecord* record = FindChatTab(ChatTabList(), index);
  if (!record) return;
  const ChatTabRecord moved = *record;
  RemoveChatTab(ChatTabList(), index);
  const int key = AppendChatTab(ChatSubWndList(), moved);
  strip_->RemoveTab(index);
  RecomputeTabWidth();
  UIChatHisBox* box = boxes_[static_cast<std::size_t>(index)];
  boxes_.erase(boxes_.begin() + index);
  UIWindow* made = mgr->MakeSubChatWnd(key, -1, -1, 0, 0);
  if (auto* sub = dynamic_cast<UISubChatHisWnd*>(made); sub && sub->History())
    sub->History()->CopyLines(*box);
  RemoveChild(box, true);
  ClearStripArea(strip_->StripWidth() + perTabWidth_ + 3);
  if (current_ > 0) --current_;
  SelectTab(current_);
  if (made && sender != this) {
    // The tab was dragged off the strip: the window goes on where the pointer holds it.
    const int px = g_mouse.GetX() - perTabWidth_ * index - x_;
    const int py = g_mouse.GetY() - y_;
    made->Move(x_, y_);
    ReleaseCaptureWindow();
    const int left = g_mouse.GetLButton();
    if (left == kMousePressed || left == kMouseHeld)
      made->OnLBtnDown(px, py);
    else
      made->Move(g_mouse.GetX() - kNcDropOffsetX, g_mouse.GetY() - kNcDropOffsetY);
  }
  ArrangeTitleButtons();
}

void UINewChatWnd::Reattach(UIWindow* sender) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  auto* sub = dynamic_cast<UISubChatHisWnd*>(sender);
  if (!mgr || !sub || !CanDragWnd()) return;
  if (strip_->StripWidth() + perTabWidth_ > width_ - kNcNoRoomMargin) return;
  const int key = sub->Index();
  const ChatTabRecord* record = FindChatTab(ChatSubWndList(), key);
  if (!record) return;
  const int docked = static_cast<int>(boxes_.size());
  if (GetTextWidth(record->name.c_str(), 0, 0, kDefaultFontHeight) * (docked + 1) >
      width_ - kNcNoRoomMargin) {
    mgr->SendMsg(kMgrShowChat);
    ShowErrorLine(kTextNoRoomForTab);
    mgr->BringToTop(sender);
    return;
  }
  const ChatTabRecord moved = *record;
  AppendChatTab(ChatTabList(), moved);
  strip_->AddTab(moved.name.c_str());
  RecomputeTabWidth();
  RemoveChatTab(ChatSubWndList(), key);
  const int boxHeight = height_ - kTabStripHeight - kInputBarHeight - 4;
  UIChatHisBox* box = MakeHistoryBox(boxHeight < 0 ? kInputBarHeight : boxHeight);
  if (sub->History()) box->CopyLines(*sub->History());
  boxes_.push_back(box);
  mgr->DeleteSubChatWnd(key);
  mgr->RenumberSubChatWnds();
  ClearStripArea(strip_->StripWidth() + 3);
  SelectTab(docked);
  ArrangeTitleButtons();
}

// ---- Lines ----

void UINewChatWnd::ShowErrorLine(int textNumber) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  mgr->SendMsg(kMgrChatLine, ValueOf(GetMessageText(textNumber)), kErrorColour, kChatKindSystem);
}

void UINewChatWnd::OnChatLine(const char* text, std::uint32_t colour, int kind, const char* name) {
  if (!text) return;
  const std::string line = text;
  const std::string given = name ? name : "";
  if (ServiceType == 10 && given.size() > kSpeakerBytes) return;
  std::string speaker = CutText(given, kSpeakerBytes);
  if (NcSpeakerKind(kind)) {
    const std::size_t p = line.find(" :");
    if (p != std::string::npos && p > 0 && p < line.size() && p < kSpeakerBytes) speaker = line.substr(0, p);
  }
  if (speaker == g_clientState.GetCharName()) speaker.clear();
  std::vector<std::string> pieces;
  SplitTextByLength(StripColorCodes(text).c_str(), pieces, static_cast<int>(kPieceBytes));
  const char* who = speaker.empty() ? nullptr : speaker.c_str();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const ChatTabRecord* record = FindChatTab(ChatTabList(), static_cast<int>(i));
    if (!(record ? ChatTabShows(*record, kind, colour) : ChatLineForEveryTab(kind, colour))) continue;
    UIChatHisBox* box = boxes_[i];
    box->AddLine(text, colour, who);
    for (const std::string& piece : pieces) box->AddDisplayLine(piece.c_str(), colour, who);
  }
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  for (const auto& entry : ChatSubWndList()) {
    if (!ChatTabShows(entry.second, kind, colour)) continue;
    if (UIWindow* sub = mgr->GetSubChatWnd(entry.first))
      sub->SendMsg(this, kWndMsgAddChatLine, ValueOf(text), colour, ValueOf(speaker.c_str()));
  }
}

void UINewChatWnd::SendTypedLine() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (EnterToChat() && !InputBarShown()) return;
  const std::string line = edit_->GetText();
  edit_->AddToHistory();
  SetFocusWindow(edit_);
  if (line.empty()) return;
  if (ServiceType == 1 && !CClientState::IsAsciiOnly(line.c_str())) {
    if (mgr) mgr->SendMsg(kMgrShowChat);
    ShowErrorLine(kTextNotAscii);
    return;
  }
  edit_->SetText("");
  const std::string partner = whisper_->GetText();
  if (!partner.empty() && line[0] != '/') {
    if (mgr) mgr->SetPendingChatText(line.c_str());
    SendToMode(kNcModeWhisper, ValueOf(partner.c_str()));
    return;
  }
  if (g_clientState.IsEmotionText(line.c_str())) return;
  ChatCommandId id = kChatCommandChat;
  ChatCommandArgs args;
  const int offset = g_clientState.ParseChatCommand(line.c_str(), id, args);
  if (offset != -1 && mgr) {
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(offset, 0)), line.size());
    mgr->SetPendingChatText(line.c_str() + at);
  }
  SendToMode(kNcModeChatCommand, id, ValueOf(args[0].c_str()), ValueOf(args[1].c_str()),
             ValueOf(args[2].c_str()));
}

int UINewChatWnd::SaveChatLogs() {
  if (!plat::IsFolder(kChatLogFolder) && !plat::CreateFolder(kChatLogFolder)) return 0;
  // Copies: a report line may reach the boxes while they are saved.
  const std::vector<UIChatHisBox*> boxes = boxes_;
  int saved = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const ChatTabRecord* record = FindChatTab(ChatTabList(), static_cast<int>(i));
    if (!record || record->name.empty()) continue;
    if (SaveChatTabLog(record->name, *boxes[i])) ++saved;
  }
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return saved;
  for (std::size_t i = 0; i < mgr->SubChatWndCount(); ++i) {
    auto* sub = dynamic_cast<UISubChatHisWnd*>(mgr->GetSubChatWnd(static_cast<int>(i)));
    if (sub && sub->History() && SaveChatTabLog(sub->Name(), *sub->History())) ++saved;
  }
  return saved;
}

// ---- Whisper names and drop-downs ----

void UINewChatWnd::AddWhisperName(const char* name, bool select) {
  if (!name || !*name) return;
  const std::vector<std::string>& names = whisper_->Names();
  const int selected = whisper_->SelectedIndex();
  const std::string selectedName = selected >= 0 ? names[static_cast<std::size_t>(selected)] : std::string();
  whisper_->AddName(name);
  if (select) {
    whisper_->SelectName(0);
    return;
  }
  if (selectedName.empty() || whisper_->GetText() != selectedName) return;
  const auto it = std::find(names.begin(), names.end(), selectedName);
  if (it != names.end()) whisper_->SelectName(static_cast<int>(it - names.begin()));
}

void UINewChatWnd::RemoveWhisperName(const char* name) {
  if (!name) return;
  const std::vector<std::string>& names = whisper_->Names();
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return;
  const int removed = static_cast<int>(it - names.begin());
  const int selected = whisper_->SelectedIndex();
  const std::string keep = whisper_->GetText();
  whisper_->RemoveName(removed);
  // The selection follows its name; the removed one leaves the empty entry selected.
  if (selected >= 0 && selected != removed) {
    whisper_->SelectName(selected > removed ? selected - 1 : selected);
    whisper_->SetText(keep.c_str());
  }
}

void UINewChatWnd::OpenWhisperList() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (mgr->GetWindow(kComboBoxWnd)) mgr->DeleteWindow(kComboBoxWnd);
  dropDown_ = -1;
  const std::vector<std::string> names = whisper_->Names();
  dropDownNames_ = names;
  if (names.empty()) {
    mgr->SendMsg(kMgrShowChat);
    ShowErrorLine(kTextNoWhisperNames);
    return;
  }
  UIWindow* list = mgr->MakeWindow(kComboBoxWnd);
  if (!list) return;
  for (const std::string& name : names) list->SendMsg(this, kWndMsgAddLine, ValueOf(name.c_str()));
  list->SendMsg(this, kWndMsgAddLine, ValueOf(""));
  const int selected = whisper_->SelectedIndex();
  list->SendMsg(this, kWndMsgSelectIndex, selected < 0 ? static_cast<int>(names.size()) : selected);
  const int height = std::min((static_cast<int>(names.size()) + 1) * kNcDropDownLine, kNcDropDownMaxHeight);
  list->Resize(kNcDropDownWidth, height);
  list->SendMsg(this, kWndMsgOwner, kNewChatWnd);
  int x = 0, y = height_ - kInputBarHeight;
  GetAbsolutePos(x, y);
  list->Move(x + 1, y - height + 1);
  dropDown_ = 0;
}

void UINewChatWnd::OpenTargetList() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (mgr->GetWindow(kComboBoxWnd)) mgr->DeleteWindow(kComboBoxWnd);
  dropDown_ = -1;
  UIWindow* list = mgr->MakeWindow(kComboBoxWnd);
  if (!list) return;
  for (int text : {kTextTargetPublic, kTextTargetParty, kTextTargetGuild})
    list->SendMsg(this, kWndMsgAddLine, ValueOf(GetMessageText(text)));
  list->SendMsg(this, kWndMsgSelectIndex, g_clientState.m_chatInputMode);
  list->Resize(kNcDropDownWidth, kNcTargetListHeight);
  list->SendMsg(this, kWndMsgOwner, kNewChatWnd);
  int x = width_ - 115, y = height_ - kInputBarHeight;
  GetAbsolutePos(x, y);
  list->Move(x + 1, y - (kNcTargetListHeight - 1));
  dropDown_ = 1;
}

void UINewChatWnd::OnDropDownPick(int index) {
  const int which = dropDown_;
  dropDown_ = -1;
  if (which == 1) {
    if (index < 0 || index > 2) return;
    g_clientState.m_chatInputMode = index;
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->chatTarget = index;
    static constexpr int kColours[3][3] = {{0, 0, 0}, {128, 0, 128}, {0, 128, 128}};
    edit_->SetTextColor(kColours[index][0], kColours[index][1], kColours[index][2]);
    Invalidate();
  } else if (which == 0) {
    // The row of the list as it was opened: a whisper from a new partner meanwhile puts a name in
    // front of the others, and a removed one takes its name out.
    const std::vector<std::string> shown = std::move(dropDownNames_);
    dropDownNames_.clear();
    const int count = static_cast<int>(shown.size());
    if (index < 0 || index > count) return;
    if (index < count) {
      const std::vector<std::string>& names = whisper_->Names();
      const auto it = std::find(names.begin(), names.end(), shown[static_cast<std::size_t>(index)]);
      if (it == names.end()) return;
      whisper_->SelectName(static_cast<int>(it - names.begin()));
    } else {
      whisper_->SelectName(-1);
      whisper_->SetText("");
    }
    SetFocusWindow(whisper_);
    SetFocusWindow(edit_);
  }
}

// ---- Drawing and the mouse ----

void UINewChatWnd::OnDraw() {
  const int w = width_, h = height_;
  ClearSurface(kDCColorKey);
  FillRect(4, h - kInputBarHeight, w - 8, 1, kNcGrey);
  if (StickOn() && h > 40) {
    const int tabsRight = perTabWidth_ * strip_->GetTabCount() + 3;
    FillRect(3, kTabStripHeight, 1, h - kTabStripHeight - kInputBarHeight, kNcWhite);
    FillRect(tabsRight, kTabStripHeight, std::max(0, w - 7 - tabsRight), 1, kNcWhite);
    FillRect(w - 7, kTabStripHeight, 1, 1, kNcGrey);
    FillRect(w - 4, kTabStripHeight + 1, 1, h - kTabStripHeight - kInputBarHeight - 1, kNcGrey);
  }
  if (InputBarShown()) {
    if (const CBitmapRes* bar = LoadUiBitmap(UiPath("basic_interface\\dialog_bg.bmp")))
      DrawBitmap(0, h - static_cast<int>(bar->height), bar, true);
  }
  if (step_ > 0) {
    if (EnterToChat()) {
      const char* icon = InputBarShown() ? "chatmode_on.bmp" : "chatmode_off.bmp";
      DrawBitmap(chatModeX_, kNcTitleButtonY, LoadUiBitmap(UiPath(std::string("basic_interface\\") + icon)),
                 true);
    }
    const char* lock = CanDragWnd() ? "unlock_dragwnd.bmp" : "lock_dragwnd.bmp";
    DrawBitmap(lockX_, kNcTitleButtonY, LoadUiBitmap(UiPath(std::string("basic_interface\\") + lock)), true);
  }
}

bool UINewChatWnd::GetScreenBoxInfo() {
  return step_ > 0;
}

void UINewChatWnd::DrawScreenBoxes() {
  if (step_ <= 0) return;
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  const int tabs = strip_->GetTabCount();
  for (int i = 0; i < tabs; ++i) {
    const bool current = i == current_;
    DrawScreenRect(ax + 3 + i * perTabWidth_ + 1, ay + (current ? 1 : 2), perTabWidth_ - 1,
                   kTabStripHeight - (current ? 0 : 1), current ? kHistoryBoxColour : kOtherTabBoxColour);
  }
  DrawScreenRect(boxX_ + 1, boxY_ + 1, boxWidth_ - 2, boxHeight_ - 2, kHistoryBoxColour);
}

void UINewChatWnd::OnLBtnDown(int x, int y) {
  if (y >= kNcTopArea) {
    if (focusChild_ && InputBarShown()) SetFocusWindow(focusChild_);
    dragging_ = true;
    dragX_ = x;
    dragY_ = y;
    SetCaptureWindow(this);
    SetAlpha(kDragAlpha);
    return;
  }
  if (step_ <= 0 || y >= kNcTitleIconArea) return;
  if (x > lockX_ && x < lockX_ + kNcLockIconWidth) {
    SetCanDragWnd(!CanDragWnd());
    Invalidate();
  } else if (EnterToChat() && x > chatModeX_ && x < chatModeX_ + kNcChatModeIconWidth) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->inputBarShown = !mgr->inputBarShown;
    ShowInputBar();
  }
}

// ---- Messages ----

void UINewChatWnd::OnButton(int id, std::int64_t value) {
  switch (id) {
    case kIdOk:
      SendTypedLine();
      break;
    case kIdFilter:
      ToggleFilterWindow();
      break;
    case kIdCloseTab:
      CloseCurrentTab();
      break;
    case kIdGrow:
      SendMsg(this, kMsgCycleStep, 0);
      break;
    case kIdWhisperList:
      OpenWhisperList();
      break;
    case kIdTargetList:
      OpenTargetList();
      break;
    case kIdSpeaker:
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance(); mgr && value) mgr->SelectWhisperName(TextOf(value));
      break;
    case kIdStickOn:
      SetStickOn(true);
      break;
    case kIdDetach:
      SendMsg(this, kWndMsgTabDraggedOut, current_);
      break;
    case kIdNewTab:
      AddNewTab();
      break;
    default:
      break;
  }
}

std::int64_t UINewChatWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (NcChatBlockedByReplay()) return 1;
  switch (message) {
    case kMsgCycleStep:
      if (StickOn()) CycleStep(v1 == 0 ? 1 : -1);
      return 0;
    case kWndMsgKeyPageUp:
    case kWndMsgKeyPageDown:
      if (UIChatHisBox* box = CurrentBox(); box && box->ScrollBarShown())
        box->SendMsg(this, message == kWndMsgKeyPageUp ? kWndMsgPageUp : kWndMsgPageDown);
      return 0;
    case kWndMsgNotice:
      OnButton(static_cast<int>(v1), v2);
      return 0;
    case kWndMsgResize:
      if (sender == topGrip_ && v1 == UIResizer::kTop && StickOn()) OnTopGrip(static_cast<int>(v3));
      return 0;
    case kWndMsgChatSizeStep:
      SetSizeStep(static_cast<int>(v1));
      return 0;
    case kWndMsgChatShown:
      if (StickOn() && step_ == 0) SetSizeStep(1);
      return 0;
    case kWndMsgTabSelected:
      SelectTab(static_cast<int>(v1));
      return 0;
    case kWndMsgInfoRecord:
      Place(v1 == -1 ? nullptr : reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kWndMsgAddChatLine:
      OnChatLine(TextOf(v1), static_cast<std::uint32_t>(v2), static_cast<int>(v3), TextOf(v4));
      return 0;
    case kWndMsgAddChatLine2:
      return 0;
    case kWndMsgChoice:
      OnDropDownPick(static_cast<int>(v1));
      return 0;
    case kMsgFocusEdit:
      if (InputBarShown()) SetFocusWindow(edit_);
      return 0;
    case kMsgRemoveWhisperName:
      RemoveWhisperName(TextOf(v1));
      return 0;
    case kWndMsgTabRenamed:
      if (sender == strip_)
        OnTabRenamed(TextOf(v1), static_cast<int>(v2), static_cast<int>(v3));
      else
        Invalidate();
      return 0;
    case kWndMsgTabDraggedOut:
      DetachCurrentTab(sender);
      return 0;
    case kMsgReattach:
      Reattach(sender);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
