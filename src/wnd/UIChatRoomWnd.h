#pragma once
// The chat room window (window 28): the room's title and head count, the history of the lines spoken
// in the room, the member list, an edit line, a close button and a resize grip that sizes the window in
// steps of 32 pixels. The packet handlers feed it (messages 34, 37, 43-46); what the player does in it
// becomes messages to the current mode (11 whisper, 42 chat command, 46 hand over, 47 kick, 48 leave).
// Its state goes into replay snapshots and comes back on playback (message 123).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/GameModeLink.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiText.h"

class UIChatEditCtrl;
class UIChatHisBox2;
class UIChatMemberList;
class UIMemberListBox;
class UIResizer;
class UIStaticText;
struct WindowInfoRecord;

// The game mode's current room (ChatRoomInfo); without a game mode that keeps one, an empty room of
// this library's own.
ChatRoomInfo& CurrentChatRoomInfo();

// A typed line parsed as a chat command: its kind, the offset of its message part (-1: none) and up to
// three tokens. Mode message 42 carries the kind and the three tokens' texts, as every chat input sends
// them (the game mode reads its second to fourth values as texts).
struct ChatLineCommand {
  int kind = 0;
  int prefixLength = -1;
  std::string tokens[3];
};

class UIChatRoomWnd : public UIFrameWnd {
 public:
  static constexpr int kMinWidth = 280, kMaxWidth = 512;
  static constexpr int kMinHeight = 120, kMaxHeight = 384;
  static constexpr int kSizeStep = 32;
  static constexpr std::size_t kSpeakerBytes = 24;
  static constexpr std::size_t kRestoredTextBytes = 259;
  static constexpr int kMaxLogCounter = 999;
  // The room's own window messages: the member list emptied, a member added (name, role: 0 the
  // owner) or removed (name), a member's role set (name, role), a row of its menu chosen (row).
  enum : int {
    kMsgClearMembers = 43,
    kMsgAddMember = 44,
    kMsgRemoveMember = 45,
    kMsgSetRole = 46,
    kMsgMenuChosen = 48,
  };
  // Mode messages.
  enum : int {
    kModeWhisper = 11,
    kModeChatCommand = 42,
    kModeHandOver = 46,
    kModeKick = 47,
    kModeLeave = 48
  };
  // Menu commands.
  enum : int {
    kCmdKick = 0,
    kCmdHandOver = 1,
    kCmdSettings = 2,
    kCmdNotice = 3,
    kCmdSaveLog = 11,
    kCmdAddFriend = 21,
  };
  // State record ids.
  enum : std::uint16_t {
    kRecBegin = 20500,
    kRecEnd = 20501,
    kRecRect = 20502,
    kRecTitle = 20503,
    kRecPassword = 20504,
    kRecType = 20505,
    kRecUserCount = 20506,
    kRecUserLimit = 20507,
    kRecRoomId = 20508,
    kRecOwner = 20510,
    kRecMember = 20511,
  };

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void GetStateRecords(std::vector<std::uint8_t>& out) override;

  // Writes the history into "Chat\<title>.txt" (or "<title>NNN.txt" when taken) under the working
  // folder; false when nothing was written.
  bool SaveChatLog();
  // The file name part a room title gives: characters a file name cannot hold, control bytes and
  // leading dots become "_"; an empty title gives "_".
  static std::string LogFileName(const std::string& title);
  // The speaker of a spoken line (empty: none), at most 24 bytes.
  static std::string SpeakerOf(const std::string& text, bool arabic);

  const ChatRoomInfo& Room() const { return m_room; }
  const std::map<std::string, int>& Members() const { return m_members; }
  const std::vector<MenuEntry>& MenuEntries() const { return m_menuEntries; }
  UIChatEditCtrl* Edit() const { return m_edit; }
  UIChatHisBox2* History() const { return m_history; }
  UIMemberListBox* MemberList() const;
  UIStaticText* TitleText() const { return m_titleText; }

  static void Register();

 private:
  void Layout(int w, int h);
  void ApplyResize(int width, int height);
  void AdoptRecord(WindowInfoRecord* record);
  void SetRoom(const ChatRoomInfo& room);
  void AddSpokenLine(const char* text, std::uint32_t colour);
  void RebuildMemberList();
  void OpenMenu();
  void RunMenuCommand(int index);
  void SendTypedLine();
  void Restore(const std::uint8_t* data, std::size_t length);
  std::string SelectedName() const;

  ChatRoomInfo m_room;
  UIResizer* m_resizer = nullptr;
  UIChatEditCtrl* m_edit = nullptr;
  UIChatHisBox2* m_history = nullptr;
  UIChatMemberList* m_memberList = nullptr;
  UIWindow* m_closeButton = nullptr;
  UIStaticText* m_titleText = nullptr;
  std::map<std::string, int> m_members;
  std::vector<MenuEntry> m_menuEntries;
  WindowInfoRecord* m_info = nullptr;
  // The leave request went out; the window waits for the server's answer.
  bool m_leaveSent = false;
};
