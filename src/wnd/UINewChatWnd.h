#pragma once
// The chat window (window 1) at the bottom of the game screen. Its tabs (ChatTabs.h) each show the
// chat lines whose kind their filter lets in, one history box per docked tab; the input bar holds the
// whisper-name edit, the chat edit and the buttons of the whisper-name and chat-target drop-downs.
// Lines arrive from the window manager (message 37, manager kind 1; kind 19 is taken and ignored);
// typed lines go to the game mode as mode message 11 (a whisper to the whisper-name edit's partner) or
// 42 (a line or a chat command, as the client state's parser reads it), the line to send stored as the
// window manager's pending chat text first. The window grows in size steps 0 (the input bar only) to 15,
// keeps its place, height, step and switches in the manager's "CHATWND" record, opens the filter window
// (132) of its current tab, makes new tabs, closes, renames and detaches tabs into detached windows
// (131) and takes them back, saves the tabs' logs and writes the chat layout file when it goes. It
// survives map changes.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox;
class UIResizer;
class UITabControl;
class UIWhisperEditCtrl;
struct WindowInfoRecord;

class UINewChatWnd : public UIFrameWnd {
 public:
  static constexpr int kTabStripHeight = 16;
  static constexpr int kInputBarHeight = 24;
  static constexpr int kLineStep = 14;
  static constexpr int kMaxSizeStep = 15;
  static constexpr std::size_t kPieceBytes = 94;
  static constexpr std::size_t kSpeakerBytes = 24;
  static constexpr int kChatEditBytes = 70;
  static constexpr int kHistoryBoxId = 478;
  static constexpr std::uint32_t kHistoryBoxColour = 0x66000000u;
  static constexpr std::uint32_t kOtherTabBoxColour = 0x99000000u;
  static constexpr std::uint32_t kErrorColour = 0x0000FF;
  // Buttons.
  enum : int {
    kIdFilter = 178,       // the filter window of the current tab
    kIdGrow = 197,         // one size step more
    kIdWhisperList = 210,  // the whisper-name drop-down
    kIdTargetList = 223,   // the chat-target drop-down
    kIdStickOn = 342,      // the history shown again
    kIdDetach = 343,       // the current tab into a detached window
    kIdNewTab = 359,
    kIdCloseTab = 187,
  };
  // Window messages of the chat window.
  enum : int {
    kMsgCycleStep = 2,           // 0 grow, other shrink (only while the history is shown)
    kMsgFocusEdit = 54,          // the chat edit takes the keyboard focus back
    kMsgRemoveWhisperName = 70,  // (name)
    kMsgReattach = 118,          // a detached window (the sender) asks to be docked again
  };
  // Message texts.
  enum : int {
    kTextNotAscii = 190,
    kTextNoWhisperNames = 192,
    kTextTabLimit = 1578,
    kTextNoRoomForTab = 1776,
    kTextTargetPublic = 85,
    kTextTargetParty = 86,
    kTextTargetGuild = 437,
  };

  void OnCreate(int width, int height) override;
  void OnDestroy() override;
  void StoreInfo() override;
  void Move(int x, int y) override;
  void Resize(int width, int height) override;
  void SetShow(bool shown) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  bool GetScreenBoxInfo() override;
  void DrawScreenBoxes() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The size step: the window grows or shrinks keeping its bottom edge (0: the input bar only).
  void SetSizeStep(int step);
  // The title buttons right to left from the lock icon (out of sight at step 0).
  void ArrangeTitleButtons();
  // The input bar's controls in their places, or out of sight while the bar is hidden.
  void ShowInputBar();
  // The history shown (the remembered step) or hidden (step 0), kept as CHATWNDSTICKON.
  void SetStickOn(bool on);
  void SelectTab(int index);
  // The chat-input hot key and the enter-to-chat check box: the input bar shown or hidden.
  void ToggleInputBar();
  // A whisper partner's name for the whisper-name list (first), selected and put into the edit when
  // asked (UIWindowMgr::SelectWhisperName, AddWhisperPartner).
  void AddWhisperName(const char* name, bool select);
  // With the keyboard focus in one of its edits: the chat edit emptied, the whisper edit's text set again.
  void RefreshChatInput();
  // Every tab's history into a new file of "Chat"; answers the files written.
  int SaveChatLogs();

  int SizeStep() const { return step_; }
  int CurrentTab() const { return current_; }
  int PerTabWidth() const { return perTabWidth_; }
  const std::vector<UIChatHisBox*>& HistoryBoxes() const { return boxes_; }
  UIChatHisBox* CurrentBox() const;
  UITabControl* TabStrip() const { return strip_; }
  UIChatEditCtrl* ChatEdit() const { return edit_; }
  UIWhisperEditCtrl* WhisperEdit() const { return whisper_; }
  UIResizer* TopGrip() const { return topGrip_; }
  // -1 none, 0 the whisper names, 1 the chat target.
  int OpenDropDown() const { return dropDown_; }

 private:
  WindowInfoRecord* Record() const;
  bool StickOn() const;
  bool InputBarShown() const;
  bool EnterToChat() const;
  void Place(WindowInfoRecord* record);
  void ApplyHeight(int height);
  void PlaceInputControls();
  UIChatHisBox* MakeHistoryBox(int height);
  void HideBox(UIChatHisBox* box);
  void RecomputeTabWidth();
  void ClearStripArea(int right);
  void CycleStep(int direction);
  void OnTopGrip(int height);
  void SendTypedLine();
  void OnChatLine(const char* text, std::uint32_t colour, int kind, const char* name);
  void OnButton(int id, std::int64_t value);
  void ToggleFilterWindow();
  void NotifyFilterWindow(int index, int mode);
  void AddNewTab();
  void CloseCurrentTab();
  void OnTabRenamed(const char* name, int index, int stripWidth);
  void DetachCurrentTab(UIWindow* sender);
  void Reattach(UIWindow* sender);
  void OpenWhisperList();
  void OpenTargetList();
  void OnDropDownPick(int index);
  void RemoveWhisperName(const char* name);
  void ShowErrorLine(int textNumber);

  int step_ = 0;
  int rememberedStep_ = -1;  // the step of the stick-on switch; -1 none
  int current_ = 0;
  int perTabWidth_ = 0;
  int lockX_ = 0;
  int chatModeX_ = -100;
  int dropDown_ = -1;
  // The names the open whisper drop-down shows, in its order: a pick names the partner by its row
  // there, whatever names came or went in the list since.
  std::vector<std::string> dropDownNames_;
  std::vector<UIChatHisBox*> boxes_;
  UITabControl* strip_ = nullptr;
  UIChatEditCtrl* edit_ = nullptr;
  UIWhisperEditCtrl* whisper_ = nullptr;
  UIWindow* focusChild_ = nullptr;
  UIBitmapButton* filterButton_ = nullptr;
  UIBitmapButton* detachButton_ = nullptr;
  UIBitmapButton* newTabButton_ = nullptr;
  UIBitmapButton* closeTabButton_ = nullptr;
  UIBitmapButton* whisperButton_ = nullptr;
  UIBitmapButton* targetButton_ = nullptr;
  UIBitmapButton* growButton_ = nullptr;
  UIResizer* bottomGrip_ = nullptr;
  UIResizer* topGrip_ = nullptr;
  // The history area under the window (screen coordinates).
  int boxX_ = 0, boxY_ = 0, boxWidth_ = 0, boxHeight_ = 0;
};
