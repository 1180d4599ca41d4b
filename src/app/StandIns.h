#pragma once
// The subsystems that are not built yet, each answered by one stand-in here. The first time a stand-in
// is used it says so in --trace ("stand-in: window manager"). As a subsystem is built, its stand-in
// goes and the application calls (or installs) the real one instead.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/UiLink.h"
#include "app/core/WindowMgrLink.h"
#include "platform/api/Window.h"
#include "state/StateGameLink.h"
#include "state/StateReplayLink.h"
#include "state/StateWindowLink.h"
#include "state/StateWorldLink.h"
#include "ui/ReplayRecorder.h"
#include "ui/UiCoreLink.h"

// The window manager: no windows. Chat lines go to the trace; of the keys only the release of Print
// Screen does something (it asks the current mode for a screenshot, mode message 68). For the client
// state it is the window side: no window is open, refreshes reach nobody, a modal box answers OK.
class CStandInWindowMgr : public IWindowMgrLink, public IStateWindowLink {
 public:
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3, std::int64_t v4) override;
  void DrawBitmap(const char* name, int x, int y) override;
  void RefreshAllWindows() override;
  void* BalloonCreate() override;

  virtual void SetScreenSize(int width, int height);
  virtual void LoadRectInfo();
  virtual void SaveRectInfo();
  virtual void DestroyAllWindows();
  virtual void DropWallpaper();
  // The window procedure's keyboard routing; true when the window manager took the key.
  virtual bool OnKeyDown(unsigned key, std::intptr_t lparam, bool firstPress);
  virtual bool TextInputOn();
  virtual void RefreshChatInput();
  virtual bool ChatEditFocused();
  virtual bool OnShortcutKey(std::uintptr_t wparam, std::intptr_t lparam);
  // Sends message 256 to the control with the keyboard focus: false when no control has it, else true
  // with the control's answer.
  virtual bool FocusKeyDown(std::uintptr_t wparam, std::intptr_t lparam, std::int64_t& answer);
  // The input method's candidate window (window 51, message 65) and keystroke window (window 85).
  virtual void ShowCandidates(const std::vector<std::string>& texts, int selected, int page, int pages, int count);
  virtual void CloseWindow(int windowId);
  virtual void ShowKeyStrokeWindow();

  // The client state's window side.
  void RefreshItemWindows() override;
  void RefreshDataWindows() override;
  void RefreshGuildWindows() override;
  bool SendToWindow(int windowId, int message) override;
  bool WindowExists(int windowId) override;
  void RedrawWindow(int windowId) override;
  void AddChatLine(const char* text, std::uint32_t colour) override;
  int RunModalMessageBox(const char* text, int kind, const char* title) override;
  void SetPendingChatText(const char* text) override;
};
// The window manager stand-in in use; SetStandInWindowMgr(nullptr) restores the program's own (tests
// put recording ones in its place).
CStandInWindowMgr& StandInWindowMgr();
void SetStandInWindowMgr(CStandInWindowMgr* windowMgr);

// The UI framework's language object: no input method, no language folder. The skins are the UI
// framework's own (CUiCoreLink).
class CStandInUi : public CUiCoreLink {
 public:
  std::string LocalizedPath(const std::string& name) override;

  virtual std::intptr_t OnWindowMessage(plat::WindowHandle window, unsigned message, std::uintptr_t wparam,
                                std::intptr_t lparam, bool& consumed);
  virtual void OnImeVirtualKey(unsigned vk);
  virtual bool HasCandidates();
  virtual int CandidateCount();
  virtual int SelectedCandidate();
  virtual std::string CandidateText(int index);
  virtual int KeyStrokeCount();
  virtual void OnKeyDown(std::uintptr_t wparam, std::intptr_t lparam);
  virtual void OnChar(std::uintptr_t wparam, std::intptr_t lparam);
};
CStandInUi& StandInUi();
void SetStandInUi(CStandInUi* ui);

// The game mode as the client state asks for it: no game runs, messages reach nobody, no names are
// known, no whisper awaits an answer.
class CStandInGameMode : public IStateGameLink {
 public:
  bool IsRunning() override;
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3) override;
  void RefreshStatusDisplays() override;
  void ClearActiveStatuses() override;
  std::string FindActorName(int actorId) override;
  std::string GetCharacterName(int characterId) override;
  int WhispersAwaiting() override;
  void SetWhispersAwaiting(int count) override;
};
CStandInGameMode& StandInGameMode();

// The game mode's flags that the window procedure reads.
bool StandInShortcutModeOn();
bool StandInShortcutModeLocked();

// The world as the client state asks for it: no actors, an empty map property table.
class CStandInWorld : public IStateWorldLink {
 public:
  IStateActor* GetActor(int actorId) override;
  void ClearMapProperties() override;
  int GetMapProperty(int mapType, int property) override;
  void SetMapProperty(int mapType, int property, int value) override;
  int MapFlag(int property) override;
};
CStandInWorld& StandInWorld();

// The replay stream: it keeps the state it is given, records nothing and plays nothing back. The
// windows write their events through it (IReplayRecorder); the client state asks it about playback.
class CStandInReplay : public IReplayRecorder, public IStateReplayLink {
 public:
  ReplayState GetState() override { return state_; }
  void SetState(ReplayState state) override;
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                   std::uint32_t extraMs) override;
  bool IsPlayingBack() override;
  std::uint8_t StorageOption() override;

 private:
  ReplayState state_ = ReplayState::kIdle;
};
CStandInReplay& StandInReplay();

// The start-up singletons of subsystems not built yet: they hold nothing. As for every manager,
// creating one that exists fails.
bool CreateStandInManager(const char* className);
void DestroyStandInManager(const char* className);

// The 3D-model runtime's animation cache and the guild-flag model.
void StandInInitAnimCache();
void StandInLoadGuildFlagModel(const std::string& file);
