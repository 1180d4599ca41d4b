#pragma once
// The whisper window: a private conversation with one partner in a window of its own ("With  name"),
// kept by partner name (one window a name) and made without a window id. It shows the conversation in a
// history box, sends what the player types as a whisper through the game mode (message 11 with the
// line as the window manager's pending chat text), runs the chat commands typed into it, offers a
// pop-up menu (save the conversation, add the partner as a friend), resizes in 32-pixel steps and saves
// the conversation to "Whisper\<partner>.txt" under the working folder (the name made safe, numbered
// when taken). All whisper windows share the rectangle record "WHISPERWNDINFO"; new ones cascade.
//
// The window manager reaches these windows through its whisper hooks (InstallHooks): manager message
// 14 opens or raises a partner's window, OpenWhisperWindow gives it a received or sent line (opening
// it when the whisper options allow), SendToWhisperWindow a window message.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"
#include "ui/UiText.h"

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox2;
class UIResizer;
struct WindowInfoRecord;

class UIWhisperWnd : public UIFrameWnd {
 public:
  static constexpr int kMinWidth = 280, kMaxWidth = 512;
  static constexpr int kMinHeight = 120, kMaxHeight = 384;
  static constexpr int kSizeStep = 32;
  static constexpr int kCascadeStep = 17;
  static constexpr int kEditMaxBytes = 70;
  static constexpr int kMaxLogCounter = 999;
  // The colour value of the player's own lines (message 37): shown in 0x00FFFF, others in 0xE8DDB6.
  static constexpr std::uint32_t kOwnLineKind = 0x7800;
  static constexpr std::uint32_t kOwnLineColour = 0x00FFFF, kPartnerLineColour = 0xE8DDB6;
  static constexpr char kRecordName[] = "WHISPERWNDINFO";
  // Menu commands, and the message with the chosen menu row (the game mode sends it for the name menu's
  // save entry).
  enum : int { kCmdSaveLog = 11, kCmdAddFriend = 21 };
  static constexpr int kMsgMenuRow = 48;
  // Mode messages.
  enum : int { kModeWhisper = 11, kModeChatCommand = 42, kModeNameMenu = 101 };
  // Chat commands the window runs itself.
  enum : int { kCommandClose = 24, kCommandSaveLog = 51 };

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDblClk(int x, int y) override;
  void OnRBtnUp(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  bool GetScreenBoxInfo() override { return true; }
  void DrawScreenBoxes() override;
  ~UIWhisperWnd() override;

  // Writes the conversation to "Whisper\<name>.txt" (or "<name>NNN.txt" from 001 when taken) under the
  // working folder; false when nothing was written.
  bool SaveLog();
  // The file name part of a partner's name: the characters a file name cannot hold, control bytes and
  // leading dots become "_"; an empty name gives "_". It never leaves the folder.
  static std::string LogFileName(const std::string& partner);
  void SetPartnerCode(const std::string& code) { m_partnerCode = code; }

  const std::string& PartnerName() const { return m_partnerName; }
  const std::string& PartnerTitle() const { return m_partnerTitle; }
  const std::string& PartnerCode() const { return m_partnerCode; }
  const std::vector<MenuEntry>& MenuEntries() const { return m_menuEntries; }
  UIChatEditCtrl* Edit() const { return m_chatEdit; }
  UIChatHisBox2* History() const { return m_history; }
  UIResizer* Resizer() const { return m_resizer; }
  UIBitmapButton* CloseButton() const { return m_closeButton; }

  // ---- The windows by partner ----
  // The open window of a partner, or null.
  static UIWhisperWnd* Find(const std::string& partner);
  static std::size_t OpenCount();
  // Raises the partner's window, or makes one (label: an extra title text or null; code: the partner's
  // display code or null); null without a window manager or for an empty name.
  static UIWhisperWnd* Open(const char* partner, const char* label, const char* code);
  // A whisper line for a partner's window: taken (1) when a window is open for the partner or the
  // whisper options open one; 0 for the player's own name or when no window takes it.
  static int TakeLine(const char* partner, const char* line, std::uint32_t colour, int id);
  // The window manager's whisper hooks.
  static void InstallHooks();
  static void RemoveHooks();

 private:
  void Layout(int w, int h);
  void ApplyResize(int width, int height);
  void AdoptRecord(WindowInfoRecord* record);
  void SendTypedLine();
  void OpenMenu();
  void Forget();

  std::string m_partnerName;
  std::string m_partnerTitle;
  UIResizer* m_resizer = nullptr;
  UIChatEditCtrl* m_chatEdit = nullptr;
  UIChatHisBox2* m_history = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  std::vector<MenuEntry> m_menuEntries;
  WindowInfoRecord* m_rectInfo = nullptr;
  std::string m_partnerCode;
};
