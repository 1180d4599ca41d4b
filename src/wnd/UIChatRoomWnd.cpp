#include "wnd/UIChatRoomWnd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "platform/api/FileSystem.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ChatCommand.h"
#include "state/ClientState.h"
#include "ui/ReplayRecords.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIMemberListBox.h"
#include "ui/UIResizer.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::CutText;
using gamewnd::FieldText;
using gamewnd::kTextCaption;
using gamewnd::SendToMode;
using gamewnd::TextOf;
using gamewnd::ValueOf;

// The member list: the line list of the framework with a colour per line.
class UIChatMemberList : public UIMemberListBox {
 public:
  void AddColoured(const std::string& name, std::uint32_t colour) {
    ListLine line;
    line.text = name;
    line.colour = colour;
    AddLine(std::move(line));
  }
  // Gives the line of a name a new colour; false when no line holds the name.
  bool Recolour(const std::string& name, std::uint32_t colour) {
    for (ListLine& line : lines_)
      if (line.text == name) {
        line.colour = colour;
        Invalidate();
        return true;
      }
    return false;
  }
};

namespace {

constexpr int kTextRoomEntered = 64;
constexpr int kTextPrefixType0 = 89, kTextPrefixOther = 90;
constexpr int kTextSettings = 126, kTextKick = 127, kTextHandOver = 128, kTextNotice = 129;
constexpr int kTextNotAscii = 190, kTextNoticeBox = 191;
constexpr int kTextSaveLog = 312, kTextAddFriend = 358;

constexpr std::uint32_t kOwnerColour = 0x808000;
constexpr std::uint32_t kMemberColour = 0x000000;
constexpr std::uint32_t kRefusedColour = 0x0000FF;
constexpr std::uint32_t kSavedColour = 0x00FF00;
constexpr std::uint32_t kEnteredColour = 0xFFFF00;
constexpr std::uint32_t kGripColour = 0xFFFF00FFu;
constexpr int kEditMaxBytes = 70;
constexpr int kSoundFar = 250, kSoundNear = 40;

const char kEnterMarker[] =
    "\x29\xb4\xd4\xc0\xcc\x20\xc0\xd4\xc0\xe5\x20\xc7\xcf\xbf\xb4\xbd\xc0\xb4\xcf\xb4\xd9\x2e";
const char kLeaveMarker[] =
    "\x29\xb4\xd4\xc0\xcc\x20\xc5\xf0\xc0\xe5\x20\xc7\xcf\xbf\xb4\xbd\xc0\xb4\xcf\xb4\xd9\x2e";

std::uint32_t GetU32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A restored text: read as a zero-ended text of at most 259 bytes, cut between characters.
std::string RestoredText(const std::uint8_t* data, std::size_t length) {
  const std::string raw = FieldText(reinterpret_cast<const char*>(data), length);
  return CutText(raw, UIChatRoomWnd::kRestoredTextBytes);
}

std::string ItemText(int number) {
  return GetMessageText(number);
}

}  // namespace

ChatRoomInfo& CurrentChatRoomInfo() {
  if (ChatRoomInfo* room = GameModeLink().GetChatRoomInfo()) return *room;
  static ChatRoomInfo empty;
  return empty;
}

UIMemberListBox* UIChatRoomWnd::MemberList() const {
  return m_memberList;
}

// ---- Life and layout ----

void UIChatRoomWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

void UIChatRoomWnd::OnCreate(int width, int height) {
  defaultOkId = kIdOk;
  // Escape leaves the room as the close button does: the window goes when the server answers, never
  // while the player stays in the room with nothing left to leave it by.
  defaultCancelId = kIdClose;
  m_resizer = new UIResizer;
  m_resizer->UIWindow::Create(16, 16);
  m_resizer->SetDirection(UIResizer::kLowerRight);
  m_resizer->SetBitmap(UiPath("btn_resize.bmp").c_str());
  m_resizer->SetColors(kGripColour, kGripColour);
  AddChild(m_resizer);

  m_edit = new UIChatEditCtrl;
  m_edit->UIWindow::Create(width - 30, 16);
  m_edit->maxLength = kEditMaxBytes;
  // The window empties the edit itself once a line went out; a refused line stays.
  m_edit->keepText = true;
  m_edit->SetBackColor(242, 242, 242);
  AddChild(m_edit);

  const int side = width / 5;
  m_history = new UIChatHisBox2;
  m_history->Create(1, 17, width - side - 3, height - 38);
  m_history->SetId(kIdOk);
  AddChild(m_history);

  m_memberList = new UIChatMemberList;
  m_memberList->Create(width - side - 1, 17, side, height - 38, 0);
  m_memberList->SetId(kIdOk);
  AddChild(m_memberList);

  m_closeButton = AddCloseButton("/q", 0);

  m_titleText = new UIStaticText;
  m_titleText->UIWindow::Create(width - 30, 15);
  m_titleText->SetFont(0, 12, false, false);
  AddChild(m_titleText);

  Layout(width, height);
  SetFocusWindow(m_edit);
}

void UIChatRoomWnd::Layout(int w, int h) {
  const int side = w / 5;
  if (m_resizer) m_resizer->Move(w - 15, h - 15);
  if (m_edit) {
    if (m_edit->Width() != w - 30 || m_edit->Height() != 16) m_edit->Resize(w - 30, 16);
    m_edit->Move(3, h - 18);
  }
  if (m_history) {
    if (m_history->Width() != w - side - 3 || m_history->Height() != h - 38)
      m_history->Resize(w - side - 3, h - 38);
    m_history->Move(1, 17);
  }
  if (m_memberList) {
    if (m_memberList->Width() != side || m_memberList->Height() != h - 38) m_memberList->Resize(side, h - 38);
    m_memberList->Move(w - side - 1, 17);
  }
  if (m_closeButton) m_closeButton->Move(w - 14, 3);
  if (m_titleText) {
    m_titleText->Move(9, 2);
    const std::string full = m_titleText->GetText();
    if (m_titleText->Width() != w - 30) m_titleText->Resize(w - 30, 12);
    m_titleText->SetTextWithEllipsis(full.c_str());
  }
}

void UIChatRoomWnd::OnDraw() {
  const int w = width_, h = height_;
  const int bar = DrawTitleBar(false, "", 0);
  DrawBackground(bar, 0, "");
  FillRect(w - w / 5 - 2, 17, 1, h - 38, ColorChipArgb(20, 6));
  DrawButtonBar(0, 0, 1);
}

void UIChatRoomWnd::ApplyResize(int width, int height) {
  width = std::clamp(width, kMinWidth, kMaxWidth);
  height = std::clamp(height, kMinHeight, kMaxHeight);
  width = kMinWidth + (width - kMinWidth) / kSizeStep * kSizeStep;
  height = kMinHeight + (height - kMinHeight) / kSizeStep * kSizeStep;
  if (width != width_ || height != height_) {
    Resize(width, height);
    Layout(width, height);
    RefreshAll();
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIChatRoomWnd::AdoptRecord(WindowInfoRecord* record) {
  m_info = record;
  if (!record) return;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  const int sw = mgr ? mgr->ScreenWidth() : UiScreenWidth();
  const int sh = mgr ? mgr->ScreenHeight() : UiScreenHeight();
  if (record->width < kMinWidth || record->height < kMinHeight || !record->OnScreen(sw, sh)) {
    record->x = 500;
    record->y = 180;
    record->width = kMinWidth;
    record->height = kMinHeight;
  }
  ApplyResize(record->width, record->height);
  Move(record->x, record->y);
}

// ---- Room, members, lines ----

void UIChatRoomWnd::SetRoom(const ChatRoomInfo& room) {
  if (&room != &m_room) m_room = room;
  const std::string title = ItemText(m_room.type == 0 ? kTextPrefixType0 : kTextPrefixOther) + m_room.title +
                            " (" + std::to_string(m_room.userCount) + "/" + std::to_string(m_room.userLimit) +
                            ")";
  if (m_titleText) m_titleText->SetTextWithEllipsis(title.c_str());
  Invalidate();
}

std::string UIChatRoomWnd::SpeakerOf(const std::string& text, bool arabic) {
  std::string name;
  bool found = false;
  for (const char* marker : {kEnterMarker, kLeaveMarker}) {
    const std::size_t p = text.find(marker);
    if (p != std::string::npos && p > 0 && p < text.size()) {
      name = arabic ? text.substr(p + 1) : text.substr(1, p - 1);
      found = true;
      break;
    }
  }
  if (!found) {
    const std::size_t p = text.find(" :");
    if (p != std::string::npos && p > 0 && p < text.size() && p < kSpeakerBytes)
      name = arabic ? text.substr(p) : text.substr(0, p);
  }
  return CutText(name, kSpeakerBytes);
}

void UIChatRoomWnd::AddSpokenLine(const char* text, std::uint32_t colour) {
  if (!text || !m_history) return;
  const int wrap = std::max(1, width_ * 80 / 640);
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  const bool arabic = ServiceType == 19 && mgr && mgr->arabicLanguage;
  std::string speaker = SpeakerOf(text, arabic);
  if (speaker == g_clientState.GetCharName()) speaker.clear();
  std::vector<std::string> lines;
  SplitTextByLength(text, lines, wrap);
  const char* who = speaker.empty() ? nullptr : speaker.c_str();
  for (const std::string& line : lines) {
    m_history->AddLine(line.c_str(), colour, who);
    m_history->AddDisplayLine(line.c_str(), colour, who);
  }
}

void UIChatRoomWnd::RebuildMemberList() {
  if (!m_memberList) return;
  m_memberList->ResetContent();
  for (const auto& [name, role] : m_members)
    m_memberList->AddColoured(name, role == 0 ? kOwnerColour : kMemberColour);
}

std::string UIChatRoomWnd::SelectedName() const {
  if (!m_memberList || m_memberList->GetSelected() < 0) return std::string();
  return m_memberList->GetItem(m_memberList->GetSelected());
}

// ---- Menu ----

void UIChatRoomWnd::OpenMenu() {
  m_menuEntries.clear();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && mgr->GetWindow(kMenuWnd)) mgr->DeleteWindow(kMenuWnd);
  const std::string own = g_clientState.GetCharName();
  const auto me = m_members.find(own);
  if (me == m_members.end() || me->second == -1) return;
  const int myRole = me->second;
  auto add = [this](int text, int command) { m_menuEntries.push_back(MenuEntry{ItemText(text), command}); };
  const bool selected = m_memberList && m_memberList->GetSelected() >= 0;
  if (selected) {
    const std::string name = SelectedName();
    if (m_members.find(name) == m_members.end()) return;
    const bool self = name == own;
    const bool mayBefriend = ServerType != 3 && !self && !(mgr && mgr->IsFriend(name.c_str()));
    if (myRole == 0) {
      if (!self) {
        add(kTextKick, kCmdKick);
        add(kTextHandOver, kCmdHandOver);
      }
      add(kTextNotice, kCmdNotice);
      if (mayBefriend) add(kTextAddFriend, kCmdAddFriend);
      add(kTextSettings, kCmdSettings);
    } else if (myRole == 1) {
      add(kTextNotice, kCmdNotice);
      if (mayBefriend) add(kTextAddFriend, kCmdAddFriend);
    }
  } else {
    if (myRole == 0) add(kTextSettings, kCmdSettings);
    add(kTextSaveLog, kCmdSaveLog);
  }
  if (m_menuEntries.empty() || !mgr) return;
  UIWindow* menu = mgr->MakeWindow(kMenuWnd);
  if (!menu) return;
  for (const MenuEntry& e : m_menuEntries) menu->SendMsg(this, kWndMsgAddLine, ValueOf(e.text.c_str()));
  menu->SendMsg(this, kWndMsgOwner, kChatRoomWnd);
  menu->SendMsg(this, kWndMsgMenuFit);
  const int x = std::clamp(mgr->MouseX() + 1, 1, std::max(1, mgr->ScreenWidth() - menu->Width()));
  const int y = std::clamp(mgr->MouseY() + 1, 1, std::max(1, mgr->ScreenHeight() - menu->Height()));
  menu->Move(x, y);
}

void UIChatRoomWnd::RunMenuCommand(int index) {
  if (index < 0 || index >= static_cast<int>(m_menuEntries.size())) return;
  const int command = m_menuEntries[static_cast<std::size_t>(index)].command;
  const std::string name = SelectedName();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  switch (command) {
    case kCmdKick:
      if (!name.empty()) SendToMode(kModeKick, ValueOf(name.c_str()));
      break;
    case kCmdHandOver:
      if (!name.empty()) SendToMode(kModeHandOver, ValueOf(name.c_str()), 0);
      break;
    case kCmdSettings:
      if (UIWindow* settings = mgr ? mgr->MakeWindow(kChatRoomChangeWnd) : nullptr)
        settings->SendMsg(this, kWndMsgInfoRecord, ValueOf(&CurrentChatRoomInfo()));
      break;
    case kCmdNotice:
      if (mgr)
        mgr->RunModalMessageBox(GetMessageText(kTextNoticeBox), kBoxKindOk, true, false, 0,
                                GetMessageText(kTextCaption), gamewnd::kBoxWidth, gamewnd::kBoxHeight, 0);
      break;
    case kCmdSaveLog:
      SaveChatLog();
      break;
    case kCmdAddFriend:
      if (mgr && !name.empty()) mgr->SendAddFriendRequest(name.c_str());
      break;
    default:
      break;
  }
}

// ---- Typed lines ----

void UIChatRoomWnd::SendTypedLine() {
  if (!m_edit || m_edit->GetTextLength() == 0) return;
  const std::string line = m_edit->GetText();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (ServiceType == 1 && !CClientState::IsAsciiOnly(line.c_str())) {
    if (mgr) mgr->SendMsg(kMgrChatLine, ValueOf(GetMessageText(kTextNotAscii)), kRefusedColour);
    return;
  }
  const std::string selected = SelectedName();
  if (!selected.empty() && line[0] != '/' && selected != g_clientState.GetCharName()) {
    if (mgr) mgr->SetPendingChatText(line.c_str());
    SendToMode(kModeWhisper, ValueOf(selected.c_str()));
  } else {
    const std::string firstWord = line.substr(0, line.find(' '));
    if (!g_clientState.IsEmotionText(firstWord.c_str())) {
      ChatLineCommand command;
      ChatCommandId id = 0;
      ChatCommandArgs args;
      command.prefixLength = g_clientState.ParseChatCommand(line.c_str(), id, args);
      command.kind = id;
      for (std::size_t i = 0; i < args.size(); ++i) command.tokens[i] = args[i];
      if (command.prefixLength >= 0 && mgr) {
        const std::size_t at = std::min(static_cast<std::size_t>(command.prefixLength), line.size());
        mgr->SetPendingChatText(line.c_str() + at);
      }
      if (command.kind == 0)
        command.kind = 50;
      else if (command.kind == 51)
        command.kind = 52;
      SendToMode(kModeChatCommand, command.kind, ValueOf(command.tokens[0].c_str()),
                 ValueOf(command.tokens[1].c_str()), ValueOf(command.tokens[2].c_str()));
    }
  }
  if (m_edit) {
    m_edit->AddToHistory();
    m_edit->SetText("");
    SetFocusWindow(m_edit);
  }
}

// ---- Chat log ----

std::string UIChatRoomWnd::LogFileName(const std::string& title) {
  std::string name = SanitizeFileName(title);
  for (char& c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) c = '_';
  }
  for (char& c : name) {
    if (c != '.') break;
    c = '_';
  }
  if (name.empty()) name = "_";
  return name;
}

bool UIChatRoomWnd::SaveChatLog() {
  if (!m_history) return false;
  const std::string folder = "Chat";
  if (!plat::IsFolder(folder) && !plat::CreateFolder(folder)) return false;
  const std::string name = LogFileName(m_room.title);
  std::string path = folder + "\\" + name + ".txt";
  for (int counter = 1; plat::Exists(path); ++counter) {
    if (counter > kMaxLogCounter) return false;
    char number[16];
    std::snprintf(number, sizeof number, "%03d", counter);
    path = folder + "\\" + name + number + ".txt";
  }
  if (!m_history->SaveToFile(path.c_str())) return false;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    const std::string shown = plat::WorkingFolder() + "\\" + path + " is Saved.";
    mgr->SendMsg(kMgrShowChat);
    mgr->SendMsg(kMgrChatLine, ValueOf(shown.c_str()), kSavedColour);
  }
  return true;
}

// ---- Replay state ----

void UIChatRoomWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  using dialogwnd::AppendNumberRecord;
  using dialogwnd::AppendRecord;
  using dialogwnd::AppendTextRecord;
  AppendRecord(out, kRecBegin);
  std::int32_t rect[4] = {x_, y_, width_, height_};
  if (m_info) {
    rect[0] = m_info->x;
    rect[1] = m_info->y;
    rect[2] = m_info->width;
    rect[3] = m_info->height;
  }
  std::uint8_t bytes[16];
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k)
      bytes[i * 4 + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(rect[i]) >> (8 * k));
  AppendBytes(out, MakeReplayRecord(kRecRect, bytes, sizeof bytes));
  AppendTextRecord(out, kRecTitle, m_room.title);
  // Replay files are shared: the room's password stays out of them.
  AppendRecord(out, kRecPassword);
  AppendNumberRecord(out, kRecType, m_room.type, 4);
  AppendNumberRecord(out, kRecUserCount, m_room.userCount, 4);
  AppendNumberRecord(out, kRecUserLimit, m_room.userLimit, 4);
  AppendNumberRecord(out, kRecRoomId, m_room.roomId, 4);
  for (const auto& [name, role] : m_members)
    if (role == 0) AppendTextRecord(out, kRecOwner, name);
  for (const auto& [name, role] : m_members)
    if (role != 0) AppendTextRecord(out, kRecMember, name);
  AppendRecord(out, kRecEnd);
}

void UIChatRoomWnd::Restore(const std::uint8_t* data, std::size_t length) {
  if (!data || length < kReplayRecordHeader || (data[0] | (data[1] << 8)) != kRecBegin) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    mgr->SendMsg(kMgrShowChat);
    mgr->SendMsg(kMgrChatLine, ValueOf(GetMessageText(kTextRoomEntered)), kEnteredColour);
  }
  ChatRoomInfo& game = CurrentChatRoomInfo();
  const auto apply = [&](std::uint16_t id, const std::uint8_t* body, std::uint32_t size) {
    const std::int32_t number = size >= 4 ? static_cast<std::int32_t>(GetU32(body)) : 0;
    switch (id) {
      case kRecRect:
        if (m_info && size >= 16) {
          m_info->x = static_cast<std::int32_t>(GetU32(body));
          m_info->y = static_cast<std::int32_t>(GetU32(body + 4));
          m_info->width = static_cast<std::int32_t>(GetU32(body + 8));
          m_info->height = static_cast<std::int32_t>(GetU32(body + 12));
        }
        break;
      case kRecTitle:
        m_room.title = game.title = RestoredText(body, size);
        break;
      case kRecPassword:
        m_room.password = game.password = RestoredText(body, size);
        break;
      case kRecType:
        m_room.type = game.type = number;
        break;
      case kRecUserCount:
        m_room.userCount = game.userCount = number;
        break;
      case kRecUserLimit:
        m_room.userLimit = game.userLimit = number;
        break;
      case kRecRoomId:
        m_room.roomId = game.roomId = number;
        SetRoom(game);
        break;
      case kRecOwner: {
        const std::string name = RestoredText(body, size);
        SendMsg(nullptr, kMsgClearMembers);
        SendMsg(nullptr, kMsgAddMember, ValueOf(name.c_str()), 0);
        break;
      }
      case kRecMember: {
        const std::string name = RestoredText(body, size);
        SendMsg(nullptr, kMsgAddMember, ValueOf(name.c_str()), 1);
        break;
      }
      default:
        break;
    }
  };
  // The records after the begin record, up to the end record.
  WalkReplayRecords(data, length, kRecBegin, kRecEnd, apply);
}

// ---- Messages ----

std::int64_t UIChatRoomWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgEnter:
    case kWndMsgEscape:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
    case kWndMsgKeyPageUp:
    case kWndMsgKeyPageDown:
      if (m_history && m_history->ScrollBarShown())
        m_history->SendMsg(this, message == kWndMsgKeyPageUp ? kWndMsgPageUp : kWndMsgPageDown);
      return 0;
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        SendTypedLine();
      } else if (v1 == kIdClose && !m_leaveSent) {
        m_leaveSent = true;  // once: the window waits for the server's answer
        SendToMode(kModeLeave);
      } else if (v1 == kIdSpeaker && v2) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SelectWhisperName(TextOf(v2));
      }
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeDirection) ApplyResize(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgInfoRecord:
      if (v1) SetRoom(*reinterpret_cast<const ChatRoomInfo*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kWndMsgAddChatLine:
      AddSpokenLine(TextOf(v1), static_cast<std::uint32_t>(v2));
      return 0;
    case kMsgClearMembers:
      m_members.clear();
      if (m_memberList) m_memberList->ResetContent();
      return 0;
    case kMsgAddMember: {
      if (!v1) return 0;
      const std::string name = TextOf(v1);
      const bool known = m_members.count(name) != 0;
      m_members[name] = static_cast<int>(v2);
      if (v2 != 0) {
        if (CSoundMgr* sound = GetSoundMgr())
          sound->PlayWave(kClickWaveName, 0, 0, 0, kSoundFar, kSoundNear, 1.0f);
      }
      // A name the server sends again keeps its one line, in the colour of its new role.
      const std::uint32_t colour = v2 == 0 ? kOwnerColour : kMemberColour;
      if (m_memberList && !(known && m_memberList->Recolour(name, colour)))
        m_memberList->AddColoured(name, colour);
      return 0;
    }
    case kMsgRemoveMember:
      if (v1 && m_members.erase(TextOf(v1))) RebuildMemberList();
      return 0;
    case kMsgSetRole: {
      if (v1) {
        const auto it = m_members.find(TextOf(v1));
        if (it != m_members.end()) it->second = static_cast<int>(v2);
      }
      RebuildMemberList();
      return 0;
    }
    case kMsgMenuChosen:
      RunMenuCommand(static_cast<int>(v1));
      return 0;
    case kWndMsgOpenMenu:
      OpenMenu();
      return 0;
    case kWndMsgChatRoomInfo:
      AdoptRecord(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kWndMsgStateRecords:
      Restore(reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1)),
              static_cast<std::size_t>(v2));
      return 0;
    default:
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIChatRoomWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIChatRoomWnd; };
  cls.request = [](UIWindow* window, WindowRequest request, std::int64_t, std::int64_t,
                   std::int64_t) -> std::int64_t {
    auto* room = dynamic_cast<UIChatRoomWnd*>(window);
    if (room && request == WindowRequest::kSaveChatLog) return room->SaveChatLog() ? 1 : 0;
    return 0;
  };
  RegisterWindowClass(kChatRoomWnd, std::move(cls));
}
