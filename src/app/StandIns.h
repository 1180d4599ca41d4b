#pragma once
// The subsystems that are not built yet, each answered by one stand-in here. The first time a stand-in
// is used it says so in --trace ("stand-in: window manager"). As a subsystem is built, its stand-in
// goes and the application calls (or installs) the real one instead.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/ClientStateLink.h"
#include "app/core/UiLink.h"
#include "app/core/WindowMgrLink.h"
#include "platform/api/Window.h"
#include "ui/ReplayRecorder.h"
#include "ui/UiCoreLink.h"

// The window manager: no windows. Chat lines go to the trace; of the keys only the release of Print
// Screen does something (it asks the current mode for a screenshot, mode message 68).
class CStandInWindowMgr : public IWindowMgrLink {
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

// The client state: no tables, no character. Its initialisation opens the script host, reads the saved
// options (and from them "MouseExclusive") and, for the Korean service only, loads the embedded
// interface fonts; nothing is saved at the end.
class CStandInClientState : public IClientStateLink {
 public:
  int SelectedCharacterId() override;

  virtual void ResetAll();
  virtual void Init();
  virtual void SaveOptions();
};
CStandInClientState& StandInClientState();
void SetStandInClientState(CStandInClientState* state);

// The game mode's flags that the window procedure reads.
bool StandInShortcutModeOn();
bool StandInShortcutModeLocked();

// The start-up singletons of subsystems not built yet: they hold nothing. As for every manager,
// creating one that exists fails.
bool CreateStandInManager(const char* className);
void DestroyStandInManager(const char* className);

// The 3D-model runtime's animation cache and the guild-flag model.
void StandInInitAnimCache();
void StandInLoadGuildFlagModel(const std::string& file);

// The replay stream: it keeps the state it is given and records nothing.
class CStandInReplay : public IReplayRecorder {
 public:
  ReplayState GetState() override { return state_; }
  void SetState(ReplayState state) override;
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                   std::uint32_t extraMs) override;

 private:
  ReplayState state_ = ReplayState::kIdle;
};
CStandInReplay& StandInReplay();
