#pragma once
// The window messages the controls send and take, and the ids they use, beside the ones every window
// knows (UIWindow.h).
#include <cstdint>

enum : int {
  kWndMsgScrollRows = 7,      // scroll by rows (signed change); the parent answers the change it made
  kWndMsgDragDelta = 8,       // a horizontal bar's thumb dragged (signed change)
  kWndMsgPageUp = 9,          // the track before the thumb; list paging
  kWndMsgPageDown = 10,       // the track after the thumb
  kWndMsgStepBack = 11,       // a horizontal bar's left arrow (-1)
  kWndMsgStepForward = 12,    // a horizontal bar's right arrow (+1)
  kWndMsgSelect = 13,         // select / set a state
  kWndMsgLineUp = 18,         // selection or scroll one up
  kWndMsgLineDown = 19,       // selection or scroll one down
  kWndMsgTabSelected = 22,    // (tab index)
  kWndMsgGaugeActor = 28,     // a shop title's actor id
  kWndMsgSetText = 29,        // text viewer: (text, width, CR flag, pixel flag)
  kWndMsgAddLine = 31,        // (text)
  kWndMsgPlacement = 34,      // set-up record of a window (overlays: their own values)
  kWndMsgChoice = 39,         // a row of the drop-down list was chosen (index)
  kWndMsgSelectIndex = 40,    // (index)
  kWndMsgOpenMenu = 49,       // open your pop-up menu
  kWndMsgOwner = 83,          // the window id that receives message 39
  kWndMsgTextButton = 98,     // a text button was pressed (id, user value)
  kWndMsgTabRenamed = 116,    // (new name, tab index, strip width)
  kWndMsgTabDraggedOut = 117  // (tab index)
};

enum : int {
  kIdCheckBox = 198,
  kIdRadio = 200,
  kIdRightClick = 211,  // second value of a slot's right press
  kIdSpeaker = 332,     // a chat line's speaker was double-clicked (name)
  kIdComboList = 26     // the window id of the drop-down list
};

// The answer to message 256 that keeps the key from the language object.
constexpr std::int64_t kKeyConsumed = 3;
