#pragma once
// The window manager: owns every top-level window, makes, finds and closes windows by window id,
// routes the mouse and the keys to them, keeps the keyboard focus and the mouse capture, runs modal
// boxes, draws the windows and keeps their saved rectangles.
//
// Lifetimes: a window that is closed (DeleteWindow, PostDestroyWindow) leaves the window list and
// every pointer the manager keeps at once (id map, member pointers, capture, focus, hover, drop
// target, modal box, refresh list) and is destroyed at the next mouse pass, after its StoreInfo; a
// mouse pass inside another pass or a modal box leaves it for a later one. A window destroyed any other
// way is forgotten the same way. Passes over the windows (mouse, process,
// drawing, refreshes) run over the list as it was when they began: a handler that opens, closes or
// raises windows changes the next pass, and a window closed during a pass gets nothing more from it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "res/Singleton.h"
#include "ui/WindowInfoStore.h"

class CBitmapRes;
class CDCBitmap;
class UIWindow;
struct ItemDragObject;
struct WindowRule;
struct WindowClass;

// Message 65 to the input method's candidate window (51), v1 pointing at it: the candidate texts of
// the current page and four numbers.
struct ImeCandidatePage {
  std::vector<std::string> texts;
  int selectedOnPage = 0;  // selected index - page start
  int selectedPage = 0;    // (selected index + 8) / 9
  int pages = 0;           // (candidate count + 8) / 9
  int countOnPage = 0;
};

// Key classes of OnKeyDown.
enum : int {
  kKeyClassEscape = 0,
  kKeyClassModalHotKey = 1,  // a modal box runs while the hotkey window is open
  kKeyClassModifier = 2,     // a modifier key alone
  kKeyClassForbidden = 3,    // Tab with Alt or Shift
  kKeyClassUsable = 4,
};

// Hot-key behaviours (the hot-key script's numbers) the manager runs.
enum : int {
  kHotKeyFirstShortcut = 0,  // 0 to 35: the shortcut bar's message 41 (b mod 9, b / 9)
  kHotKeyLastShortcut = 35,
  kHotKeyEmotionList = 111,        // toggles window 87 while window 0 is open
  kHotKeyMessengerFriends = 112,   // the messenger on its tab 0
  kHotKeyMessengerGuild = 113,     // the messenger on its tab 1
  kHotKeyEmotion = 114,            // toggles window 86 while window 0 is open
  kHotKeyShortcutBar = 117,        // the shortcut bar's message 14 (3, shown flag)
  kHotKeyChatInputBar = 131,       // the chat window's input bar
  kHotKeyMemorial = 137,           // shows, hides or makes the memorial window
  kHotKeyReplayPlay = 139,         // window 187: 386 while playing stopped (6), else 387; then message 35
  kHotKeyReplayFaster = 140,       // window 187: 390
  kHotKeyReplaySlower = 141,       // window 187: 391
  kHotKeyFirstChatShortcut = 200,  // 200 to 209: chat shortcut 0 to 9
  kHotKeyLastChatShortcut = 209,
};

// Mode messages the manager sends.
enum : int {
  kModeMsgChatLine = 6,            // a line to public chat (text)
  kModeMsgPartyChat = 66,          // a line to the party (text)
  kModeMsgGuildChat = 129,         // a line to the guild (text)
  kModeMsgChatCommand = 42,        // a chat command (command id, three argument texts)
  kModeMsgMenuEntry = 24,          // a command-menu entry by index
  kModeMsgHomunculusFollow = 190,  // the homunculus's follow command (AI command record of type 9)
};
constexpr int kMercenaryFollowEntry = 41;  // the menu entry of the mercenary's follow command

// The window-flag table: one row per window id 0 to 346, eight columns.
constexpr int kWindowFlagIds = 347;
constexpr int kWindowFlagColumns = 8;
enum : int {
  kFlagSnapshot = 0,    // recorded in a replay snapshot (chunk 18)
  kFlagUsable = 3,      // usable during playback (1 outside playback)
  kFlagItemEvents = 5,  // item events (kind 901) recorded
  kFlagEditTexts = 6,   // edit-text events (kind 902) recorded
};
constexpr std::size_t kReplayOptionBytes = 30;
// Snapshot record ids of the window manager's chunks.
enum : std::uint16_t {
  kWindowChunkBegin = 20000,
  kWindowChunkEnd = 20001,
  kWindowRecordFirst = 20100,  // + window id
  kWindowRecordLast = 20449,
  kShopChunkBegin = 25000,
  kShopChunkEnd = 25001,
  kMoveAllRecord = 25010,
  kSpareChunkBegin = 26000,
  kSpareChunkEnd = 26001,
};

class UIWindowMgr : public TSingleton<UIWindowMgr> {
 public:
  ~UIWindowMgr();
  UIWindowMgr(const UIWindowMgr&) = delete;
  UIWindowMgr& operator=(const UIWindowMgr&) = delete;

  // ---- Life of the manager's state ----
  void SetScreenSize(int width, int height);
  int ScreenWidth() const;
  int ScreenHeight() const;
  // Every saved rectangle from the registry ("UIRectInfo"), checked, invalid ones at their defaults.
  void LoadRectInfo();
  // Writes them back; false when a value could not be stored.
  bool SaveRectInfo();
  void LoadDefaultRects();
  // The records windows use: the player's, or while a replay is loaded the playback's copy of them.
  CWindowInfoStore& InfoStore() { return Records(); }
  // A playback's windows must not change what the player keeps: as a playback begins the saved
  // rectangles are copied and the playback's windows get the copy (the window-state snapshot, the
  // replayed clicks and every window's StoreInfo change only that), and the shop windows' move-all
  // box, the chat target and the memorial window's reopening are kept aside; as it ends the player's
  // records are the ones used again (a window of the playback that stores itself later writes into
  // the copy) and the kept values come back. A save while a replay is loaded writes the player's.
  // Keeping again while kept changes nothing; putting back without a keep changes nothing.
  void KeepPlayerRecordsForReplay();
  void RestorePlayerRecordsAfterReplay();
  bool PlayerRecordsKept() const { return replayRecordsActive_; }
  // The record of a window id (null when the id has none).
  WindowInfoRecord* GetInfoRecord(int id);

  // Closes and destroys every window (each StoreInfo first); the destroy queue too.
  void DestroyAllWindows();
  // The same for every window but the chat windows (the chat window, the detached chat windows).
  void DestroyWindowsForMapChange();
  // Destroys one window now: StoreInfo, then the window (a child is taken out of its parent).
  void DestroyWindowNow(UIWindow* window);

  // The picture drawn behind all windows (a copy is made; null removes it), centred on the screen.
  void SetWallpaper(const CBitmapRes* picture);
  bool HasWallpaper() const { return wallpaper_ != nullptr; }
  void RecenterWallpaper();
  // The wallpaper tiled over the whole screen from the top-left corner.
  void DrawLoginBackground();
  // A bitmap at a screen position through a device-context bitmap (kept until the next call).
  void DrawBitmapAt(int x, int y, const CBitmapRes* bitmap);
  // Every window redrawn (after the display surfaces were restored).
  void RefreshAllWindows();

  // ---- Make, get, delete, order ----
  // The open window of the id, or a new one made by the id's registered class and rule; null for an
  // id without a class, or when the rule refuses it (nothing changes then).
  UIWindow* MakeWindow(int id);
  // The open window of the id or null; changes nothing.
  UIWindow* GetWindow(int id) const;
  // The manager's member pointer of the id (null while the window is closed or the id keeps none).
  UIWindow* GetMemberPointer(int id) const;
  // Closes the open window of the id: its class's close hook, StoreInfo, member pointer and id map
  // cleared, queued for destruction at the next mouse pass; true when one was open. While a modal box
  // runs nothing happens and the answer is false.
  bool DeleteWindow(int id);
  // Queues any window (a child, one without an id) for destruction at the next mouse pass and drops it
  // from every pointer the manager keeps.
  void PostDestroyWindow(UIWindow* window);
  bool IsQueued(const UIWindow* window) const;
  // Takes ownership of a window made outside MakeWindow: on top, or at the bottom of the order.
  void AddWindow(UIWindow* window);
  void AddWindowAtBottom(UIWindow* window);
  void BringToTop(UIWindow* window);
  // Makes the window when needed and shows or hides it (15 comes to the top when shown; 36 also
  // does the same for 159 and keeps the flag).
  void SetWindowVisible(int id, bool shown);
  bool ShortcutBarShown() const { return shortcutBarShown_; }
  // Windows placed by the script's "GetWindowInfo" (156, 159, 181, 182).
  UIWindow* MakeScriptPlacedWindow(int id);
  // The detached chat window of an index (made when missing; x = y = -1 gives the default place).
  UIWindow* MakeSubChatWnd(int index, int x, int y, int width, int height);
  void DeleteSubChatWnd(int index);
  UIWindow* GetSubChatWnd(int index) const;
  std::size_t SubChatWndCount() const { return subChat_.size(); }
  // The detached chat windows numbered 0 to n-1 again in their order, each told its new index (after
  // one went, as their records are).
  void RenumberSubChatWnds();
  // The id of every listed window, bottom first.
  std::vector<int> GetWindowIdList() const;
  const std::vector<UIWindow*>& Windows() const { return windows_; }
  // Ids of the recently-opened list, oldest first.
  const std::vector<int>& RecentlyOpened() const { return recent_; }

  // ---- Input ----
  // Routes this frame's mouse state (CMouse) to the windows after destroying the queued ones: 0 no
  // window under the cursor, 1 a window has the mouse, 2 only windows that let the mouse through.
  int ProcessMouse();
  // OnProcess of every listed window and of its children.
  void ProcessWindows();
  // The window procedure's key handling: true when the key was used.
  bool OnKeyDown(unsigned key, std::intptr_t lparam, bool firstPress);
  // Escape, Enter, the arrows and the page keys; true when used. Enter is left to a focused control
  // (it gets the key as message 256); without one it focuses the first edit control, and where there
  // is none the top framed window gets message 0.
  bool ProcessKey(unsigned key, bool firstPress = true);
  static int ClassifyKey(unsigned key, unsigned modifier, bool modalRunning, bool hotKeyWindowOpen);
  // The held modifier: Alt, Shift, Ctrl or Tab (in that order), other than the key itself; 0: none.
  static unsigned HeldModifier(unsigned key);

  void SetFocusWindow(UIWindow* window);
  UIWindow* GetFocusWindow() const;
  // Gives the focus to the first editable child (at positive x and y) of the first shown window that
  // has one; false when there is none.
  bool FocusFirstEditControl();
  UIWindow* GetCaptureWindow() const;
  void ReleaseCaptureWindow();
  UIWindow* GetHoverWindow() const { return hover_; }
  // Whether typed characters reach the language object (set while an editable control has the focus).
  bool TextInputOn() const;
  // Whether the keyboard focus is in the chat window.
  bool ChatEditFocused() const;
  void RefreshChatInput();
  // The shortcut keys of the chat input, offered while the focus is in one of the chat window's edit
  // controls: Tab (Shift+Tab backwards) moves the focus to the chat window's next edit control. True
  // when the key was used.
  bool OnShortcutKey(std::uintptr_t wparam, std::intptr_t lparam);
  // Tab outside the chat window: the focus moves to the next shown edit control of the window that
  // holds the focused one (the previous with backwards), wrapping; the login window's account and
  // password, for one. Edit controls parked outside their parent's area (rows scrolled away) are
  // passed over. False when the focus is no edit or its window has no other.
  bool TabBetweenEdits(bool backwards);

  // ---- Hot keys ----
  // The behaviour of a key with the modifier held: the hot-key script's; when it has none, Shift is
  // held and no text is being typed, the index of the first entry of hot-key list 0 with that key whose
  // shortcut-bar slot of the same index holds a skill; -1 for none.
  int GetHotKeyBehavior(unsigned key, unsigned modifier);
  // Runs a behaviour (the numbers above); false for a number the manager does not know. During
  // playback only the replay keys (139 to 141) run.
  bool RunHotKeyBehavior(int behavior);
  // Chat shortcut text n as typed chat: a "/" text that is an emotion word sends nothing more, another
  // "/" text goes to the mode as a chat command (42) when the parser knows it; any other text is a line
  // to the chat target (0 public chat 6, 1 party 66, 2 guild 129). Nothing without a mode.
  void SendChatShortcut(int n);
  // The chat target the chat window chose: 0 public, 1 party, 2 guild.
  int chatTarget = 0;

  // ---- The registry's shortcut names and skill use levels ----
  // Under "<program key>\ShortcutItem\<server name>": "SITEM%d%d%d" texts ("nothing" for an empty
  // slot) and "S_SKILL_USE_LEVEL%d%d%d" numbers, the three digits being the slot (000 to 035), for the
  // client state's separate list of 36 names and levels. Values missing or of another type leave the
  // slot as it is.
  void LoadShortcutItems();
  bool SaveShortcutItems();
  void LoadSkillUseLevels();
  bool SaveSkillUseLevels();
  static std::string ShortcutItemKey(const std::string& serverName);
  static std::string ShortcutValueName(const char* prefix, int slot);
  int MouseX() const { return mouseX_; }
  int MouseY() const { return mouseY_; }

  // The dragged object of the game mode: released over a window, it is dropped on the deepest window
  // under the cursor (its OnDrop, in its coordinates).
  void SetDragObject(const ItemDragObject* dragObject) { dragObject_ = dragObject; }
  const ItemDragObject* GetDragObject() const { return dragObject_; }
  UIWindow* GetDropTarget() const { return dropTarget_; }
  // Whether the last release of a dragged object was taken by a window.
  bool LastDropTaken() const { return lastDropTaken_; }
  // Drops the object at the screen position onto the deepest window there, as a release of the mouse
  // does; whether a window took it.
  bool TakeDrop(int x, int y, const ItemDragObject* dragObject);

  // ---- Modal boxes ----
  // Shows a message box and runs the current mode's frame step until a button sets the result: 169
  // OK, 170 cancel, 172 yes, 173 no; 169 when the program quits (or its frame limit is reached). A
  // request while a box runs answers 170 at once (and replaces the running box's text, message 57,
  // when asked).
  int RunModalMessageBox(const char* text, int kind, bool defaultYes, bool replaceText, int timeout,
                         const char* title, int width, int height, int mark);
  // The same loop for a window of the caller's, which is queued for destruction afterwards (a window
  // not yet listed is added first).
  int RunModalLoop(UIWindow* window);
  // A message box that does not block; null when none can be made.
  UIWindow* PushMessageBox(const char* text, int kind, const char* title, int width, int height);
  // The modal e-mail address window: 169 when confirmed, 170 at once while a box runs.
  int MakeEmailAddressWnd();
  bool IsModalRunning() const { return modalRunning_; }
  // Whether closed windows are only queued now, not destroyed: inside a pass over the windows, or while
  // a modal box runs (the handler that started it, directly or through the mode, still runs below it).
  bool KeepsWindowsAlive() const { return passDepth_ > 0 || modalRunning_; }
  UIWindow* GetModalBox() const { return modalBox_; }
  // The result that ends a running box when it is not 0 (map change and reconnect set 170).
  void SetModalResult(int result) { modalResult_ = result; }
  int GetModalResult() const { return modalResult_; }

  // ---- Messages ----
  std::int64_t SendMsg(int kind, std::int64_t a1 = 0, std::int64_t a2 = 0, std::int64_t a3 = 0,
                       std::int64_t a4 = 0);
  struct PendingChatLine {
    std::string text;
    std::uint32_t colour;
    int kind;
    std::string name;
  };
  const std::vector<PendingChatLine>& PendingChatLines() const { return pendingChat_; }
  static constexpr std::size_t kChatPieceBytes = 94;
  int CursorType() const { return cursorType_; }
  int CursorFrame() const { return cursorFrame_; }

  // The pending chat text (what game-mode messages 11 and 42 send next); SetChatText and
  // SetLastWhisperName are other names of the same operation.
  void SetPendingChatText(const char* text) { chatText_ = text ? text : ""; }
  void SetChatText(const char* text) { SetPendingChatText(text); }
  void SetLastWhisperName(const char* text) { SetPendingChatText(text); }
  const std::string& GetChatText() const { return chatText_; }
  void ClearChatText() { chatText_.clear(); }
  int OpenWhisperWindow(const char* name, const char* line, std::uint32_t colour, int id);
  // A window message to the open whisper window of a partner; 0 when none is open.
  std::int64_t SendToWhisperWindow(const char* name, int message);
  // The amount prompt that sends the current mode `modeMessage` with the number typed; null without
  // its window class.
  UIWindow* OpenAmountPrompt(int modeMessage, const char* text);
  bool IsFriend(const char* name);
  // Sends the friend request packet 0x0202 with the name in a 24-byte field.
  bool SendAddFriendRequest(const char* name);
  // Its 26 bytes: the id, then the name cut between characters so that a zero always ends it.
  static std::vector<std::uint8_t> MakeFriendRequest(const char* name);
  // The whisper name field of the chat window and its list of partners.
  void SelectWhisperName(const char* name);
  void AddWhisperPartner(const char* name);
  const std::vector<std::string>& WhisperPartners() const { return whisperPartners_; }
  const std::string& SelectedWhisperName() const { return selectedWhisper_; }
  // Adds a pointer once; the list is emptied only when the manager goes.
  void RememberPointer(void* pointer);
  std::size_t RememberedPointerCount() const { return remembered_.size(); }

  // ---- Drawing and refreshes ----
  // Every shown window in list order: its translucent box, its screen boxes, its surface (OnDraw when
  // dirty), the after-window hooks.
  void RenderWindows();
  // The texts the shown windows drew when they were last drawn, window after window from the bottom,
  // each window's own before its controls' (UIWindow::DrawnTexts): what is on the screen to read.
  std::vector<std::string> DrawnTexts() const;
  // The windows that listen to client-data changes redraw, once, before the next drawing pass.
  void RefreshDataWindows();
  // Message 23 to windows 8, 36 and 159; message 60 to the guild pages 60-66.
  void RefreshItemWindows();
  void RefreshGuildWindows();
  // Windows waiting for a refresh (message 60) at the next flush, which the game mode runs every
  // 1000 ms.
  void AddPendingRefresh(UIWindow* window);
  void FlushWindowRefreshes();
  // Called right after every window is drawn (the cooldown overlays); null: none.
  using AfterWindowHook = void (*)(UIWindow* window);
  void SetAfterWindowHook(AfterWindowHook hook) { afterWindowHook_ = hook; }

  // ---- Replay ----
  // The window-flag table's start values.
  void InitWindowFlags();
  // A cell of the table: 0 outside ids 0 to 346 and columns 0 to 7; column 3 reads 1 outside playback.
  int GetWindowFlag(int id, int column) const;
  void SetWindowFlag(int id, int column, bool on);
  // The 30 option bytes of a replay being recorded or played; fewer than 30 change nothing (false).
  // Drops the pending input: the dragged object and the pending chat text.
  bool SetReplayOptions(const std::uint8_t* options, std::size_t length);
  std::uint8_t ReplayOption(int index) const;
  // While recording with the recording's own options 0, 2 and 8 on: a made window (kind 909), and
  // windows 315, 321 and 322 closing (kind 914); true when a record was written.
  bool RecordReplayOpenEvent(int id);
  bool RecordReplayEvent(int id);
  // The snapshot chunks of the manager (18 the open windows, 19 the move-all flag, 20 empty); an empty
  // vector for another chunk number.
  std::vector<std::uint8_t> WriteReplaySnapshot(int chunk);
  std::vector<std::uint8_t> MakeWindowStateChunk();
  // Restores one (the game mode restores 19, 18, 20 in that order): chunk 18 makes the window of every
  // record 20100 to 20449 (id - 20100) and sends it message 123 with a copy of the record's data when it
  // has any. Answers the position behind the end record, -1 for an empty chunk or a wrong begin id.
  int RestoreReplaySnapshot(int chunk, const std::vector<std::uint8_t>& data);
  int RestoreWindowStateChunk(const std::vector<std::uint8_t>& data);

  // ---- Snapping ----
  void SetSnapping(bool on) { snapping_ = on; }
  bool Snapping() const { return snapping_; }
  void UpdateSnapRect(UIWindow* window);
  void RemoveSnapRect(UIWindow* window);

  // ---- Values kept for the windows ----
  bool arabicLanguage = false;
  // The shop windows' move-all box (their message 6 from control 198): while set, whole stacks move
  // and drops onto windows 22 and 24 ask for no amount. It outlives the windows.
  std::int32_t moveAllFlag = 0;
  std::int32_t displayMode = 0;
  bool itemDragRedirect = false;
  float minimapZoom = 1.0f;
  bool minimapShown = true;
  std::uint32_t minimapColour = 0xAAFFFFFFu;
  bool memorialReopen = false;
  bool inputBarShown = false;
  bool enterToChat = false;
  // The active status entries whose icons show at the screen's right edge, each a kind and its values.
  struct StatusIconEntry {
    std::int32_t kind = 0;
    std::int32_t values[4] = {};
  };
  std::vector<StatusIconEntry> statusIcons;

  // Called by the UI framework when a window is hidden or destroyed.
  void OnWindowHidden(UIWindow* window);
  void OnWindowDestroyed(UIWindow* window);

 private:
  friend class TSingleton<UIWindowMgr>;
  UIWindowMgr();

  UIWindow* MakeFromRule(int id, const WindowRule& rule, const WindowClass& cls, int width, int height,
                         bool placed, int x, int y);
  void AfterOpen(int id, UIWindow* window, const WindowRule& rule, const WindowClass& cls);
  void DeliverPendingChat(UIWindow* chat);
  void Track(int id);
  void Untrack(int id);
  // Drops the window (and its descendants) from every pointer and map; listed: also from the list.
  void Forget(UIWindow* window, bool fromList);
  void FlushDestroyQueue();
  void Destroy(UIWindow* window);
  UIWindow* WindowAt(int x, int y, bool& passThrough) const;
  void ProcessTree(UIWindow* window);
  // Marks a pass over the windows: its snapshot of the list loses the windows that go meanwhile.
  struct Pass {
    UIWindowMgr& mgr;
    std::vector<UIWindow*> windows;
    explicit Pass(UIWindowMgr& m);
    ~Pass();
  };
  void DropAt(int x, int y);
  bool CloseNewestTracked();
  int RunModal(UIWindow* box);
  void AddChatLine(const char* text, std::uint32_t colour, int kind, const char* name);
  // The chat window's whisper-name list learns a name (and selects it).
  void TellChatWhisperName(const char* name, bool select);
  bool WriteReplayWindowRecord(std::uint16_t kind, int id);
  // A key offered to the hot keys: not the plain typing keys while an edit holds the focus.
  bool OffersHotKey(unsigned key, unsigned modifier) const;
  void ToggleWhileBasicOpen(int id);
  void ShowMessengerTab(int tab);
  const WindowClass* ClassOf(const UIWindow* window) const;

  std::vector<UIWindow*> windows_;               // drawing order: bottom first
  std::map<int, UIWindow*> byId_;                // open windows by id
  std::map<int, UIWindow*> members_;             // member pointers
  std::map<int, UIWindow*> subChat_;             // detached chat windows by index
  std::map<const UIWindow*, int> madeIds_;       // the id each made window was made for
  std::vector<UIWindow*> atBottom_;              // windows added at the bottom (not raised by presses)
  std::vector<UIWindow*> queue_;                 // waiting for destruction
  std::vector<UIWindow*> flushing_;              // being destroyed
  std::vector<std::vector<UIWindow*>*> passes_;  // snapshots of the running passes
  int passDepth_ = 0;
  std::vector<UIWindow*> walk_;  // the windows ProcessWindows is inside
  std::vector<bool> walkAlive_;
  UIWindow* routeTarget_ = nullptr;      // the window the mouse pass delivers to
  UIWindow* lastPressTarget_ = nullptr;  // the window the last left press went to (null: none)
  bool pressTargetClosed_ = false;       // that window was destroyed (or queued for it) since
  UIWindow* rightPressTop_ = nullptr;    // the top window the last right press went to (null: none)
  bool destroying_ = false;
  std::vector<int> recent_;  // recently opened ids, oldest first
  std::vector<UIWindow*> pendingRefresh_;
  UIWindow* hover_ = nullptr;
  UIWindow* dropTarget_ = nullptr;
  UIWindow* modalBox_ = nullptr;
  const ItemDragObject* dragObject_ = nullptr;
  bool lastDropTaken_ = false;
  bool modalRunning_ = false;
  int modalResult_ = 0;
  bool dataRefreshPending_ = false;
  bool snapping_ = true;
  bool shortcutBarShown_ = true;
  int mouseX_ = 0, mouseY_ = 0;
  int cursorType_ = 0, cursorFrame_ = 0;
  std::vector<PendingChatLine> pendingChat_;
  std::string chatText_;
  std::vector<std::string> whisperPartners_;
  std::string selectedWhisper_;
  std::vector<void*> remembered_;
  AfterWindowHook afterWindowHook_ = nullptr;
  CWindowInfoStore records_;
  // The playback's copy of the records, in use while replayRecordsActive_; it lives as long as the
  // manager, so that a playback window storing itself after the playback never writes into a freed one.
  CWindowInfoStore replayRecords_;
  bool replayRecordsActive_ = false;
  struct KeptWindowValues {
    std::int32_t moveAllFlag = 0;
    int chatTarget = 0;
    bool memorialReopen = false;
  };
  KeptWindowValues keptValues_;
  CWindowInfoStore& Records() { return replayRecordsActive_ ? replayRecords_ : records_; }
  std::unique_ptr<CDCBitmap> wallpaper_;
  int wallpaperX_ = 0, wallpaperY_ = 0;
  std::unique_ptr<CDCBitmap> drawnBitmap_;
  std::uint8_t windowFlags_[kWindowFlagIds][kWindowFlagColumns] = {};
  std::uint8_t replayOptions_[kReplayOptionBytes] = {};
  const CBitmapRes* drawnBitmapSource_ = nullptr;
};
