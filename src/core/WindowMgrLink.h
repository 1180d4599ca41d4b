#pragma once
// What the layers below the windows ask of the window manager and the windows it makes by id (the
// window classes live in the top layers): manager messages, chat lines and modal boxes; windows made,
// found, messaged, moved and closed by window id; the loading window's percentage, the wait window's
// text and the few windows the client state asks a question of; the mode base's balloon. The core, the
// client state, the world and the login mode ask through it. The window manager installs its link at
// start-up; until one is installed there are no windows: boxes answer OK at once, nothing opens.
#include <cstdint>
#include <string>

struct PartyBookingEntry;  // a client-state record, handed to the party booking list window

// Window manager messages sent by the core.
enum : int {
  kWndMsgChatLine = 1,      // v1 the text (const char*), v2 the colour (0xRRGGBB)
  kWndMsgCursorType = 15,   // v1 the cursor type
  kWndMsgCursorFrame = 16,  // v1 the cursor frame
};

class IWindowMgrLink {
 public:
  // Window ids the layers below the windows address.
  enum : int {
    kBasicInfoWnd = 0,
    kSelectServerWnd = 2,
    kLoginWnd = 3,
    kMakeCharWnd = 4,
    kSelectCharWnd = 5,
    kWaitWnd = 6,
    kInventoryWnd = 8,
    kEquipWnd = 10,  // the player's own equipment
    kAgreementWnd = 16,
    kMenuWnd = 18,
    kNoticeWnd = 20,
    kTradeWnd = 31,
    kStorageWnd = 33,
    kMessengerWnd = 34,  // friends and party
    kShortcutBarWnd = 36,
    kSkillListWnd = 37,
    kCartWnd = 40,
    kShopMakeWnd = 41,  // vending set-up
    kMirrorWnd = 42,    // the cart copy beside the vending set-up
    kItemParamChangeWnd = 50,
    kHomunInfoWnd = 113,
    kHomunSkillListWnd = 114,
    kAccountPinWnd = 115,
    kMercInfoWnd = 125,
    kMercSkillListWnd = 126,
    kRenameWnd = 128,
    kQuestWnd = 134,
    kQuestDetailWnd = 135,
    kQuickSlotWnd = 159,
    kBuyingShopMakeWnd = 174,    // buying-store set-up
    kBuyingMirrorWnd = 175,      // the cart copy beside the buying-store set-up
    kBuyingSellMirrorWnd = 179,  // what the player may sell to another player's buying store
    kReplayFileWnd = 186,
    kReplayRecControlWnd = 198,
    kPinInputWnd = 199,
    kPinEditWnd = 200,
    kMailComposeWnd = 264,
  };
  // Window messages: act as if a button was pressed (v1 the button id); a dialog text; a list's answer
  // message (v1) and title key (v2, a text); after a list was filled and shown; a menu entry (v1, a
  // text) and fitting the menu to its entries; read the data again; refresh; the second password was
  // accepted.
  enum : int {
    kMsgPressButton = 6,
    kMsgReadDataAgain = 23,
    kMsgSetDialogText = 26,
    kMsgMenuFit = 30,
    kMsgMenuEntry = 31,
    kMsgListFilled = 40,
    kMsgRefresh = 60,
    kMsgSetAnswer = 80,
    kMsgSetButton = 85,
    kMsgShowExtraButton = 88,
    kMsgListShown = 89,
    kMsgPinAccepted = 403,
  };
  // Box kinds, and the buttons a box answers with (254: the box was closed without an answer, the
  // program is leaving the login flow).
  enum : int { kBoxKindOk = 0, kBoxKindYesNo = 2 };
  enum : int { kBoxOk = 169, kBoxCancel = 170, kBoxYes = 172, kBoxNo = 173, kBoxClosed = 254 };

  virtual ~IWindowMgrLink() = default;

  // ---- The manager ----
  virtual std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                               std::int64_t v4);
  // A line in the chat window (colour 0x00BBGGRR as the window manager takes it; 0 is white) with the
  // line's kind (the chat tabs filter by it: 6 equipment changes; -1 for none).
  virtual void AddChatLine(const char* text, std::uint32_t colour, int kind = -1);
  // Runs a modal box (280 x 120) until a button closes it, running the mode's frames meanwhile;
  // answers the button. Without windows: 169 at once.
  virtual int RunModalMessageBox(const char* text, int kind, const char* title);
  // Whether a modal box is running now (sub-state changes wait until it is gone).
  virtual bool IsModalBoxOpen();
  // The text that game-mode messages 11 (whisper) and 42 (chat) send next.
  virtual void SetPendingChatText(const char* text);
  // Message 23 to the inventory, the shortcut bar and the quick-slot window when they are open; every
  // open window that shows client data reloads (at most once a frame); message 60 to the open guild
  // windows.
  virtual void RefreshItemWindows();
  virtual void RefreshDataWindows();
  virtual void RefreshGuildWindows();
  // Every window redrawn (after the display's surfaces were restored); every window closed.
  virtual void RefreshAllWindows();
  virtual void DestroyAllWindows();
  // Draws a bitmap of the resource cache with its top-left corner at (x, y) (the fade-out's logo).
  virtual void DrawBitmap(const char* name, int x, int y);
  // The picture file shown behind every window ("" removes it); the picture centred again; every
  // shown window drawn (the map load does both each time its whole percentage changes).
  virtual void SetWallpaper(const std::string& fileName);
  virtual void RecenterWallpaper();
  virtual void RenderWindows();
  // The shortcut-bar items and the skill use levels saved for the selected character.
  virtual void LoadShortcutItems();
  virtual void LoadSkillUseLevels();

  // ---- Windows by id ----
  // Opens the window of an id (the open one when it is open); true when it is open afterwards.
  virtual bool MakeWindow(int windowId);
  // Closes the window of an id when it is open.
  virtual void DeleteWindow(int windowId);
  virtual bool IsWindowOpen(int windowId);
  // A window message to the open window of an id; 0 when it is not open.
  virtual std::int64_t SendToWindow(int windowId, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                                    std::int64_t v3 = 0);
  // Invalidates and redraws the open window of an id (nothing when it is not open).
  virtual void RedrawWindow(int windowId);
  virtual void MoveWindow(int windowId, int x, int y);
  // The size of the open window of an id; false when it is not open.
  virtual bool GetWindowSize(int windowId, int& width, int& height);
  // Adds one line to the list of a list window, with its tooltip.
  virtual void AddListLine(int windowId, const std::string& text, const std::string& tooltip);

  // ---- Windows with a question or a value of their own ----
  // The text of the wait window (id 6) when it is open.
  virtual void SetWaitMessage(const std::string& text);
  // The loading window's percentage (window manager message 4, the loading window's message 17).
  virtual void ShowLoadingPercent(int percent);
  // The basic information window, when open, lays itself out again in its current layout.
  virtual void ReapplyBasicInfoLayout();
  // The party booking list window (169): whether a recruitment fits its current search (false while it
  // is closed), and its own alarm for a new recruitment (sound and chat line when its alarm box is
  // ticked).
  virtual bool SeekPartyListMatches(const PartyBookingEntry& entry);
  virtual void SeekPartyListNewRecruitment();

  // ---- The mode base's balloon ----
  // The balloon text window of the mode base (a window the window manager owns once made); null when
  // it cannot be made. The colour is a GDI colour (0x00BBGGRR).
  virtual void* BalloonCreate();
  virtual void BalloonBringToTop(void* balloon);
  virtual void BalloonSet(void* balloon, const char* text, std::uint32_t gdiColour, std::uint8_t flag);
  virtual void BalloonSize(void* balloon, int& width, int& height);
  virtual void BalloonMove(void* balloon, int x, int y);
  virtual void BalloonPostDestroy(void* balloon);
};

// The link in use; SetWindowMgrLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IWindowMgrLink& WindowMgrLink();
void SetWindowMgrLink(IWindowMgrLink* link);
