#include "wnd/UIEmotionWnd.h"

#include <string>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "platform/api/Registry.h"
#include "state/ClientState.h"
#include "state/HotKeyInfo.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextShortcutTitle = 574;
constexpr int kShortcutHotKeyList = 2;
constexpr int kShortcutButtonBar = 2;
static_assert(UIEmotionWnd::kLineBytes + 1 == CClientState::kChatShortcutValueBytes,
              "a line holds what the shortcut texts read back");

std::string ShortcutText(int i) {
  const std::vector<std::string>& texts = g_clientState.m_chatShortcutTexts;
  return static_cast<std::size_t>(i) < texts.size() ? texts[static_cast<std::size_t>(i)] : std::string();
}

}  // namespace

void UIEmotionWnd::OnCreate(int, int) {
  for (int i = 0; i < kLines; ++i) {
    const int y = 23 + 21 * i;
    auto* line = new UIEditCtrl2;
    line->Create(270, 16);
    line->Move(83, y - 3);
    line->maxLength = kLineBytes;
    line->SetBackColor(232, 232, 232);
    line->SetText(ShortcutText(i).c_str());
    AddChild(line);
    lines_[i] = line;
    auto* label = new UIStaticText;
    label->Create(70, 16);
    label->Move(20, y);
    label->SetText(("Alt + " + std::to_string(i + 1)).c_str());
    AddChild(label);
    labels_[i] = label;
  }
  labels_[kLines - 1]->SetText("Alt + 0");
  AddCloseButton("Alt+M", 0);
  gamewnd::AddButton3(this, "btn_view", "btn_view_a", "btn_view_b", kIdView, 0, 0);
  for (UIWindow* c : children_)
    if (c && c->Id() == kIdView) c->Move(width_ - 50, height_ - 25);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetFocusWindow(lines_[0]);
  lines_[0]->SetCaretPos(255);
  for (int i = 0; i < kLines; ++i) {
    const HotKeyInfo key = g_clientState.GetHotKey(kShortcutHotKeyList, i);
    if (!key.text2.empty()) labels_[i]->SetText(key.text1.c_str());
  }
}

void UIEmotionWnd::OnDraw() {
  DrawTitleBar(false, GetMessageText(kTextShortcutTitle), width_);
  DrawBackground(kTitleBarHeight, 0, "");
  DrawButtonBar(kShortcutButtonBar, 0, 1);
}

void UIEmotionWnd::OnLBtnDown(int x, int y) {
  if (y < kTitleBarHeight) UIFrameWnd::OnLBtnDown(x, y);
}

void UIEmotionWnd::SetEditText(const char* text, int index) {
  UIEditCtrl2* target = nullptr;
  if (index == -1) {
    const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    const UIWindow* focus = mgr ? mgr->GetFocusWindow() : nullptr;
    for (UIEditCtrl2* line : lines_)
      if (line && line == focus) target = line;
  } else if (index >= 0 && index < kLines) {
    target = lines_[index];
  }
  if (target) target->SetText(text ? text : "");
}

void UIEmotionWnd::SaveTexts() {
  const std::string key = ClientInfo().registryKey + "\\ShortCutList\\";
  if (!plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, key)) return;
  std::vector<std::string>& texts = g_clientState.m_chatShortcutTexts;
  if (texts.size() < static_cast<std::size_t>(kLines)) texts.resize(kLines);
  for (int i = 0; i < kLines; ++i) {
    if (!lines_[i]) continue;
    const std::string text = lines_[i]->GetText();
    plat::RegSetString(plat::RegRoot::kLocalMachine, key, std::to_string(i), text);
    if (!text.empty()) texts[static_cast<std::size_t>(i)] = text;
  }
}

void UIEmotionWnd::StoreInfo() {
  if (record_) {
    StoreWindowRect(*this, record_);
  }
  SaveTexts();
}

std::int64_t UIEmotionWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (message) {
    case kWndMsgEnter:
      SaveTexts();
      return 0;
    case kWndMsgNotice:
      if (!mgr) return 0;
      if (v1 == kIdClose) {
        mgr->DeleteWindow(kEmotionWnd);
      } else if (v1 == kIdView) {
        if (!mgr->GetWindow(kEmotionListWnd))
          mgr->MakeWindow(kEmotionListWnd);
        else
          mgr->DeleteWindow(kEmotionListWnd);
      }
      return 0;
    case kWndMsgInfoRecord: {
      record_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (!record_) return 0;
      if (!record_->OnScreen(UiScreenWidth(), UiScreenHeight()) || record_->width <= 0 ||
          record_->height <= 0) {
        record_->x = 200;
        record_->y = 150;
        record_->width = 375;
        record_->height = 280;
      }
      Move(record_->x, record_->y);
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIEmotionWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIEmotionWnd; };
  RegisterWindowClass(kEmotionWnd, std::move(cls));
}
