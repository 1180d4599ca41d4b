#include "wnd/UIWhisperWnd.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/MsgStringTable.h"
#include "platform/api/FileSystem.h"
#include "render/ScreenDraw.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ChatCommand.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIResizer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;
using gamewnd::TextOf;
using gamewnd::ValueOf;

namespace {

constexpr int kWhisperTextNotAscii = 190, kWhisperTextSaveLog = 312, kWhisperTextAddFriend = 358,
              kWhisperTextFriendLabel = 102;
constexpr int kWhisperTextLookalikeFriend = 917, kWhisperTextLookalikeMember = 919;
constexpr char kWhisperGuildMemberLabel[] = "GuildMember";
constexpr char kWhisperFolder[] = "Whisper";
constexpr char kWhisperCodeCopied[] = "C-Code copied to clipboard";
constexpr std::uint32_t kWhisperRefusedColour = 0x0000FF;
constexpr std::uint32_t kWhisperSavedColour = 0x00FF00;
constexpr std::uint32_t kWhisperLookalikeColour = 0x00FFFF;
constexpr std::uint32_t kWhisperFrameColour = 0xFFC0C0C0u;
constexpr std::uint32_t kWhisperTitleColour = 0xFFFFFF;
constexpr std::uint32_t kWhisperGripColour = 0xFFFF00FFu;
constexpr std::uint32_t kWhisperBodyBox = 0x66000000u, kWhisperTitleBox = 0x449EB6E4u;
constexpr int kWhisperMenuLineMessage = kWndMsgAddLine;

// The open whisper windows by partner name.
std::map<std::string, UIWhisperWnd*>& WhisperWindows() {
  static std::map<std::string, UIWhisperWnd*> windows;
  return windows;
}

int WhisperScreenW() {
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->ScreenWidth() : 0;
}
int WhisperScreenH() {
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->ScreenHeight() : 0;
}

// A size snapped down to the minimum plus whole steps, within the limits.
int SnapWhisperSize(std::int64_t size, int minimum, int maximum) {
  const std::int64_t limited = std::clamp<std::int64_t>(size, minimum, maximum);
  return static_cast<int>(minimum + (limited - minimum) / UIWhisperWnd::kSizeStep * UIWhisperWnd::kSizeStep);
}

}  // namespace

UIWhisperWnd::~UIWhisperWnd() {
  Forget();
}

void UIWhisperWnd::Forget() {
  auto& windows = WhisperWindows();
  const auto it = windows.find(m_partnerName);
  if (it != windows.end() && it->second == this) windows.erase(it);
}

// ---- Life and layout ----

void UIWhisperWnd::StoreInfo() {
  StoreWindowRect(*this, m_rectInfo);
  Forget();
}

void UIWhisperWnd::OnCreate(int width, int height) {
  defaultOkId = kIdOk;
  m_resizer = new UIResizer;
  m_resizer->UIWindow::Create(16, 16);
  m_resizer->SetDirection(UIResizer::kLowerRight);
  m_resizer->SetBitmap(UiPath("btn_resize.bmp").c_str());
  m_resizer->SetColors(kWhisperGripColour, kWhisperGripColour);
  AddChild(m_resizer);

  m_chatEdit = new UIChatEditCtrl;
  m_chatEdit->UIWindow::Create(width - 30, 16);
  m_chatEdit->maxLength = kEditMaxBytes;
  m_chatEdit->SetBackColor(255, 0, 255);
  m_chatEdit->SetTextColor(255, 255, 255);
  AddChild(m_chatEdit);

  m_history = new UIChatHisBox2;
  m_history->Create(0, 0, width - 2, height - 38);
  m_history->Move(1, 17);
  m_history->SetId(kIdOk);
  m_history->SetBackColor(255, 0, 255);
  AddChild(m_history);

  m_closeButton = AddCloseButton("/q", 0);
  Layout(width, height);
  SetFocusWindow(m_chatEdit);
}

void UIWhisperWnd::Layout(int w, int h) {
  if (m_resizer) m_resizer->Move(w - 15, h - 15);
  if (m_chatEdit) {
    if (m_chatEdit->Width() != w - 30 || m_chatEdit->Height() != 16) m_chatEdit->Resize(w - 30, 16);
    m_chatEdit->Move(3, h - 18);
  }
  if (m_history) {
    if (m_history->Width() != w - 2 || m_history->Height() != h - 38) m_history->Resize(w - 2, h - 38);
    m_history->Move(1, 17);
  }
  if (m_closeButton) m_closeButton->Move(w - 14, 3);
}

void UIWhisperWnd::ApplyResize(int width, int height) {
  width = SnapWhisperSize(width, kMinWidth, kMaxWidth);
  height = SnapWhisperSize(height, kMinHeight, kMaxHeight);
  if (width != width_ || height != height_) {
    Resize(width, height);
    Layout(width, height);
    RefreshAll();
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIWhisperWnd::AdoptRecord(WindowInfoRecord* record) {
  m_rectInfo = record;
  if (!record) return;
  const int sw = WhisperScreenW(), sh = WhisperScreenH();
  if (record->width < kMinWidth || record->height < kMinHeight || !record->OnScreen(sw, sh)) {
    // No usable rectangle yet: the smallest window in the middle of the screen.
    record->width = kMinWidth;
    record->height = kMinHeight;
    record->x = std::max(0, (sw - kMinWidth) / 2);
    record->y = std::max(0, (sh - kMinHeight) / 2);
  }
  SendMsg(this, kWndMsgResize, kResizeDirection, record->width, record->height);
  Move(record->x, record->y);
}

void UIWhisperWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  std::string title = "With  " + m_partnerTitle;
  if (!m_partnerCode.empty()) title += " [" + m_partnerCode + "]";
  DrawRoundRectOutline(0, 0, width_, height_, kWhisperFrameColour);
  FillRect(1, height_ - 20, width_ - 2, 1, kWhisperFrameColour);
  PrintText(10, 3, title.c_str(), 0, 0, kDefaultFontHeight, kWhisperTitleColour);
}

void UIWhisperWnd::DrawScreenBoxes() {
  int x = 1, y = 1;
  GetAbsolutePos(x, y);
  DrawScreenRect(x, y, width_ - 2, height_, kWhisperBodyBox);
  DrawScreenRect(x, y, width_ - 2, kTitleBarHeight, kWhisperTitleBox);
}

void UIWhisperWnd::OnLBtnDblClk(int, int y) {
  if (y > kTitleStripBottom || m_partnerCode.empty()) return;
  CopyTextToClipboard(m_partnerCode.c_str());
  gamewnd::ShowChatLine(kWhisperCodeCopied, kWhisperTitleColour);
}

void UIWhisperWnd::OnRBtnUp(int, int) {
  SendMsg(this, kWndMsgOpenMenu);
}

// ---- Typed lines ----

void UIWhisperWnd::SendTypedLine() {
  if (!m_chatEdit) return;
  const std::string line = m_chatEdit->GetText();
  m_chatEdit->AddToHistory();
  SetFocusWindow(m_chatEdit);
  if (line.empty()) return;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (ServiceType == 1 && !CClientState::IsAsciiOnly(line.c_str())) {
    if (mgr) mgr->SendMsg(kMgrChatLine, ValueOf(GetMessageText(kWhisperTextNotAscii)), kWhisperRefusedColour);
    return;
  }
  if (!m_partnerName.empty() && line[0] != '/') {
    if (mgr) mgr->SetPendingChatText(line.c_str());
    // A copy: the mode's answers may close windows.
    const std::string partner = m_partnerName;
    SendToMode(kModeWhisper, ValueOf(partner.c_str()));
    return;
  }
  if (g_clientState.IsEmotionText(line.c_str())) return;
  ChatCommandId id = 0;
  ChatCommandArgs args;
  const int offset = g_clientState.ParseChatCommand(line.c_str(), id, args);
  if (offset >= 0 && mgr) {
    const std::size_t at = std::min(static_cast<std::size_t>(offset), line.size());
    mgr->SetPendingChatText(line.c_str() + at);
  }
  switch (id) {
    case kCommandClose:
      if (mgr) mgr->PostDestroyWindow(this);
      return;
    case kCommandSaveLog:
      SaveLog();
      return;
    default:
      SendToMode(kModeChatCommand, id, ValueOf(args[0].c_str()), ValueOf(args[1].c_str()),
                 ValueOf(args[2].c_str()));
      return;
  }
}

// ---- Menu ----

void UIWhisperWnd::OpenMenu() {
  m_menuEntries.clear();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (mgr->GetWindow(kMenuWnd)) mgr->DeleteWindow(kMenuWnd);
  m_menuEntries.push_back(MenuEntry{GetMessageText(kWhisperTextSaveLog), kCmdSaveLog});
  // Texts marked with colour escapes leave the friend request out.
  if (!mgr->IsFriend(m_partnerName.c_str()) && !MultiCodePageMode)
    m_menuEntries.push_back(MenuEntry{GetMessageText(kWhisperTextAddFriend), kCmdAddFriend});
  SendToMode(kModeNameMenu, ValueOf(m_partnerName.c_str()));
  UIWindow* menu = mgr->MakeWindow(kMenuWnd);
  if (!menu) return;
  for (const MenuEntry& e : m_menuEntries)
    menu->SendMsg(this, kWhisperMenuLineMessage, ValueOf(e.text.c_str()));
  menu->SendMsg(this, kWndMsgMenuFit);
  const int x = std::clamp(mgr->MouseX() + 1, 1, std::max(1, mgr->ScreenWidth() - menu->Width()));
  const int y = std::clamp(mgr->MouseY() + 1, 1, std::max(1, mgr->ScreenHeight() - menu->Height()));
  menu->Move(x, y);
}

// ---- The conversation's file ----

std::string UIWhisperWnd::LogFileName(const std::string& partner) {
  std::string name = gamewnd::LogFileNameOf(partner);
  for (char& c : name) {
    if (c != '.') break;
    c = '_';
  }
  if (name.empty()) name = "_";
  return name;
}

bool UIWhisperWnd::SaveLog() {
  if (!m_history) return false;
  if (!plat::IsFolder(kWhisperFolder) && !plat::CreateFolder(kWhisperFolder)) return false;
  const std::string name = LogFileName(m_partnerName);
  std::string path = std::string(kWhisperFolder) + "\\" + name + ".txt";
  for (int counter = 1; plat::Exists(path); ++counter) {
    if (counter > kMaxLogCounter) return false;
    char number[16];
    std::snprintf(number, sizeof number, "%03d", counter);
    path = std::string(kWhisperFolder) + "\\" + name + number + ".txt";
  }
  if (!m_history->SaveToFile(path.c_str())) return false;
  const std::string shown = plat::WorkingFolder() + "\\" + path + " is Saved.";
  gamewnd::ShowChatLine(shown.c_str(), kWhisperSavedColour);
  return true;
}

// ---- Messages ----

std::int64_t UIWhisperWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgKeyPageUp:
    case kWndMsgKeyPageDown:
      if (m_history && m_history->ScrollBarShown())
        m_history->SendMsg(this, message == kWndMsgKeyPageUp ? kWndMsgPageUp : kWndMsgPageDown);
      return 0;
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        SendTypedLine();
      } else if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
      }
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeDirection)
        ApplyResize(static_cast<int>(std::clamp<std::int64_t>(v2, 0, kMaxWidth)),
                    static_cast<int>(std::clamp<std::int64_t>(v3, 0, kMaxHeight)));
      return 0;
    case kWndMsgInfoRecord:
      AdoptRecord(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kWndMsgAddChatLine: {
      const char* text = TextOf(v1);
      if (!text || !m_history) return 0;
      const std::uint32_t colour =
          static_cast<std::uint32_t>(v2) == kOwnLineKind ? kOwnLineColour : kPartnerLineColour;
      m_history->AddLine(text, colour, nullptr);
      m_history->AddWrappedText(text, colour, nullptr);
      return 0;
    }
    case kMsgMenuRow: {
      if (v1 < 0 || v1 >= static_cast<std::int64_t>(m_menuEntries.size())) return 0;
      if (m_menuEntries[static_cast<std::size_t>(v1)].command == kCmdSaveLog) SaveLog();
      return 0;
    }
    case kWndMsgOpenMenu:
      OpenMenu();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

// ---- The windows by partner ----

UIWhisperWnd* UIWhisperWnd::Find(const std::string& partner) {
  auto& windows = WhisperWindows();
  const auto it = windows.find(partner);
  return it == windows.end() ? nullptr : it->second;
}

std::size_t UIWhisperWnd::OpenCount() {
  return WhisperWindows().size();
}

UIWhisperWnd* UIWhisperWnd::Open(const char* partner, const char* label, const char* code) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !partner || !*partner) return nullptr;
  if (UIWhisperWnd* open = Find(partner)) {
    open->SetShow(true);
    mgr->BringToTop(open);
    return open;
  }
  auto* w = new UIWhisperWnd;
  w->Create(kMinWidth, kMinHeight);
  mgr->AddWindow(w);
  WindowInfoRecord* record = mgr->InfoStore().Find(kRecordName);
  w->SendMsg(nullptr, kWndMsgInfoRecord, ValueOf(record));
  w->SetShow(true);
  w->m_partnerName = partner;
  w->m_partnerTitle = partner;
  if (label && *label) w->m_partnerTitle += std::string("  (") + label + ")  *^_^*";
  if (code && *code) w->SetPartnerCode(code);
  // A new window cascades from the record's place by 17 pixels for every one already open.
  const std::int64_t d = std::int64_t{kCascadeStep} * static_cast<std::int64_t>(OpenCount());
  const auto fits = [w](std::int64_t x, std::int64_t y) {
    return x > 0 && y > 0 && x + w->Width() < WhisperScreenW() - kCascadeStep &&
           y + w->Height() < WhisperScreenH() - kCascadeStep;
  };
  const std::int64_t rx = record ? record->x : w->X(), ry = record ? record->y : w->Y();
  if (fits(rx + d, ry + d))
    w->Move(static_cast<int>(rx + d), static_cast<int>(ry + d));
  else if (d > 0 && fits(d, d))
    w->Move(static_cast<int>(d), static_cast<int>(d));
  WhisperWindows()[w->m_partnerName] = w;
  w->Invalidate();
  return w;
}

int UIWhisperWnd::TakeLine(const char* partner, const char* line, std::uint32_t colour, int id) {
  if (!partner || !*partner || !line) return 0;
  const char* own = g_clientState.GetCharName();
  if (own && std::string(own) == partner) return 0;
  UIWhisperWnd* w = Find(partner);
  if (!w) {
    const CClientState& state = g_clientState;
    const bool isFriend = state.IsFriendName(partner);
    const bool member = state.IsGuildMemberName(partner);
    if (!(isFriend ? state.m_isShowWhisperWnd_Friend : state.m_isShowWhisperWnd)) return 0;
    const char* label = isFriend ? GetMessageText(kWhisperTextFriendLabel)
                        : member ? kWhisperGuildMemberLabel
                                 : nullptr;
    if (!isFriend && !member) {
      // A name that only looks like a friend's or a guild member's is pointed out.
      int warning = 0;
      if (state.IsLookalikeFriend(partner))
        warning = kWhisperTextLookalikeFriend;
      else if (state.IsLookalikeGuildMember(partner))
        warning = kWhisperTextLookalikeMember;
      if (warning) gamewnd::ShowChatLine(GetMessageText(warning), kWhisperLookalikeColour);
    }
    const std::string code =
        id ? CClientState::MakeIdDisplayCode(static_cast<std::uint32_t>(id)) : std::string();
    w = Open(partner, label, code.c_str());
    if (!w) return 0;
    if (state.m_isPlayWhisperOpenSound) gamewnd::PlayButtonSound();
  }
  w->SendMsg(nullptr, kWndMsgAddChatLine, ValueOf(line), colour, 2);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->BringToTop(w);
  return 1;
}

void UIWhisperWnd::InstallHooks() {
  WhisperHooks hooks;
  hooks.open = [](const char* name, const char* label, const char* code) -> std::int64_t {
    return Open(name, label, code) ? 1 : 0;
  };
  hooks.line = [](const char* name, const char* line, std::uint32_t colour, int id) {
    return TakeLine(name, line, colour, id);
  };
  SetWhisperHooks(std::move(hooks));
  SetWhisperMessageHook([](const char* name, int message) -> std::int64_t {
    UIWhisperWnd* w = name ? Find(name) : nullptr;
    return w ? w->SendMsg(nullptr, message) : 0;
  });
}

void UIWhisperWnd::RemoveHooks() {
  SetWhisperHooks(WhisperHooks{});
  SetWhisperMessageHook(nullptr);
}
