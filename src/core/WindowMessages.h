#pragma once
// The numbers the windows share: the window messages (UIWindow::SendMsg), the window manager's message
// kinds (UIWindowMgr::SendMsg), the control and button ids more than one window or layer uses, and the
// kinds and answers of the modal boxes. A number a single window class alone takes or sends stays in
// that class. The numbers are fixed: replay records and the servers' scripts carry them.
#include <cstdint>

// Window messages: (sender, message, v1 .. v4). Most numbers mean one thing to every window; where a
// number means different things to different recipients, each meaning has its own name.
enum WindowMessage : int {
  kWndMsgEnter = 0,              // Enter; by default passed to the parent with the window as the sender
  kWndMsgEscape = 1,             // Escape; passed on the same way
  kWndMsgCheckNotify = 2,        // a check box or radio button changed (its id, its state)
  kWndMsgKeyPageUp = 3,          // Page Up, from the window manager's key handling
  kWndMsgKeyPageDown = 4,        // Page Down
  kWndMsgNotice = 6,             // a button was pressed: (button id, user value); also sent to press one
  kWndMsgScrollRows = 7,         // scroll by rows (signed change); the parent answers the change it made
  kWndMsgDragDelta = 8,          // a horizontal bar's thumb dragged (signed change)
  kWndMsgPageUp = 9,             // the track before the thumb; list paging
  kWndMsgPageDown = 10,          // the track after the thumb
  kWndMsgStepBack = 11,          // a horizontal bar's left arrow (-1)
  kWndMsgStepForward = 12,       // a horizontal bar's right arrow (+1)
  kWndMsgSelect = 13,            // select / set a state
  kWndMsgResize = 14,            // (direction, width, height); the shortcut bar: (3, shown flag)
  kWndMsgChatSizeStep = 15,      // the chat window: the size step
  kWndMsgChatShown = 16,         // the chat window was shown
  kWndMsgLoadingProgress = 17,   // the loading window: the value
  kWndMsgLineUp = 18,            // selection or scroll one up (the Up key)
  kWndMsgLineDown = 19,          // selection or scroll one down (the Down key)
  kWndMsgTabSelected = 22,       // (tab index)
  kWndMsgReadDataAgain = 23,     // the item windows read the client state again
  kWndMsgSetDialogText = 26,     // a dialog's text (text)
  kWndMsgGaugeActor = 28,        // a shop title's actor id
  kWndMsgSetText = 29,           // (text); the text viewer: (text, width, CR flag, pixel flag)
  kWndMsgMenuFit = 30,           // the menu fits itself to its entries
  kWndMsgAddLine = 31,           // (text): a list's line, a menu's entry
  kWndMsgInfoRecord = 34,        // the window's saved-rectangle record (overlays: their own values)
  kWndMsgReplaySwap = 35,        // the playback bar swaps its start and pause buttons
  kWndMsgAddChatLine = 37,       // (text, colour, chat kind, speaker name)
  kWndMsgChoice = 39,            // a row of the drop-down list was chosen (index)
  kWndMsgSelectIndex = 40,       // (index)
  kWndMsgListFilled = 40,        // the server, zone and replay lists: filled, select the saved entry
  kWndMsgShortcutKey = 41,       // the shortcut bar: (column, row)
  kWndMsgOpenMenu = 49,          // open your pop-up menu
  kWndMsgChatRoomInfo = 53,      // the chat room's record
  kWndMsgReplaceText = 57,       // a running box's new text
  kWndMsgRefresh = 60,           // read what is shown again
  kWndMsgImeCandidates = 65,     // the candidate window: (ImeCandidatePage*)
  kWndMsgSetAnswer = 80,         // the mode message to answer with (message, title key or text)
  kWndMsgSelectionChanged = 80,  // a list box to its parent: the selection changed (index)
  kWndMsgOwner = 83,             // the window id that receives message 39
  kWndMsgSetButton = 85,         // a dialog's button (button id, text)
  kWndMsgShowExtraButton = 88,   // show the extra (cancel) button
  kWndMsgListShown = 89,         // the list windows: the list is shown, offer the exit button
  kWndMsgTextButton = 98,        // a text button was pressed (id, user value)
  kWndMsgAddChatLine2 = 115,     // the chat window's second entry (text, colour)
  kWndMsgTabRenamed = 116,       // (new name, tab index, strip width)
  kWndMsgTabDraggedOut = 117,    // (tab index)
  kWndMsgStateRecords = 123,     // a replay snapshot's records for the window (data pointer, length)
  kWndMsgSeek = 125,             // the replay progress bar was clicked (clicked, now)
  kWndMsgIgnored = 236,          // sent to the replay bars; they take it and do nothing
  kWndMsgKeyDown = 256,          // a key for the focused control (key); answer kKeyConsumed to keep it
  kWndMsgPinAccepted = 403,      // the character selection: the second password was accepted
  kWndMsgWaitText = 9001,        // the wait window: its text (text)
};

// The shared window messages whose four values are plain numbers (ids, indices, states, sizes, keys):
// no value is read as a text or a record. A window message taken from outside (a replay's recorded
// window message) is sent only when its number is one of these.
inline constexpr int kWndMsgsWithNumberValues[] = {
    kWndMsgEnter,
    kWndMsgEscape,
    kWndMsgCheckNotify,
    kWndMsgKeyPageUp,
    kWndMsgKeyPageDown,
    kWndMsgNotice,
    kWndMsgScrollRows,
    kWndMsgDragDelta,
    kWndMsgPageUp,
    kWndMsgPageDown,
    kWndMsgStepBack,
    kWndMsgStepForward,
    kWndMsgSelect,
    kWndMsgResize,
    kWndMsgChatSizeStep,
    kWndMsgChatShown,
    kWndMsgLoadingProgress,
    kWndMsgLineUp,
    kWndMsgLineDown,
    kWndMsgTabSelected,
    kWndMsgReadDataAgain,
    kWndMsgGaugeActor,
    kWndMsgMenuFit,
    kWndMsgReplaySwap,
    kWndMsgChoice,
    kWndMsgSelectIndex,
    kWndMsgShortcutKey,
    kWndMsgOpenMenu,
    kWndMsgRefresh,
    kWndMsgOwner,
    kWndMsgShowExtraButton,
    kWndMsgListShown,
    kWndMsgTextButton,
    kWndMsgTabDraggedOut,
    kWndMsgSeek,
    kWndMsgIgnored,
    kWndMsgKeyDown,
    kWndMsgPinAccepted,
};
constexpr bool WindowMessageTakesNumbers(int message) {
  for (int m : kWndMsgsWithNumberValues)
    if (m == message) return true;
  return false;
}

// The answer to message 256 that keeps the key from the language object.
constexpr std::int64_t kKeyConsumed = 3;

// The window manager's message kinds (UIWindowMgr::SendMsg).
enum ManagerMessage : int {
  kMgrChatLine = 1,         // text, colour (0x00BBGGRR; 0 white), chat kind, speaker name
  kMgrChatSizeStep = 2,     // the chat window's message 15 with the size step
  kMgrShowChat = 3,         // show the chat window and send it message 16
  kMgrLoadingValue = 4,     // the loading window's message 17 with the value
  kMgrChatRoomLine = 5,     // text, colour: window 28's message 37
  kMgrSaveChatLogs = 6,     // the chat window saves its logs
  kMgrSaveChatRoomLog = 7,  // the chat room's (or the second chat window's) log
  kMgrOpenWhisper = 14,     // name, label text, display code
  kMgrCursorType = 15,      // the cursor type
  kMgrCursorFrame = 16,     // the cursor frame
  kMgrChatLine2 = 19,       // text, colour: the chat window's message 115
};

// Control and button ids more than one window uses.
enum ButtonId : int {
  kIdOk = 169,
  kIdCancel = 170,
  kIdYes = 172,
  kIdNo = 173,
  kIdClose = 186,
  kIdMinimize = 187,
  kIdCheckBox = 198,
  kIdRadio = 200,
  kIdNext = 203,         // next page; the agreement's agree button
  kIdRightClick = 211,   // second value of a slot's right press
  kIdChange = 277,       // the second-password windows: change the password
  kIdSpeaker = 332,      // a chat line's speaker was double-clicked (name)
  kIdRename = 336,       // the character selection: rename the selected character
  kIdRenamed = 337,      // the character selection: the new name was accepted
  kIdReplayStart = 386,  // the playback bar's buttons, which its hot keys press too
  kIdReplayPause = 387,
  kIdReplayStop = 388,
  kIdReplayEnd = 389,
  kIdReplayFaster = 390,
  kIdReplaySlower = 391,
  kIdMarkMove = 417,  // the character selection: pick the character to move
  kIdMove = 418,      // the character selection: move it to the chosen slot
  kIdNone = 553,      // a window or control without an id
};

// Modal boxes: their kinds, and the answer of a box closed without a button (the program is leaving
// the flow that asked); a box otherwise answers the id of its button (kIdOk, kIdCancel, kIdYes, kIdNo).
enum BoxKind : int {
  kBoxKindOk = 0,
  kBoxKindNoButton = 1,
  kBoxKindYesNo = 2,
  kBoxKindCancel = 4,
};
constexpr int kBoxClosed = 254;
