#pragma once
// What the window manager knows of every window id before any window class exists: the first size,
// where the window goes, its saved-rectangle record and whether it is handed it (message 34), whether
// the manager keeps a member pointer to it, how repeated requests behave, the class variant, and the
// effects that opening or closing it has on other windows. The window classes themselves register
// with the factory (WindowFactory.h); an id without a registered class makes no window.
#include <cstdint>
#include <vector>

#include "core/WindowIds.h"
#include "core/WindowMessages.h"

// How the x coordinate of a made window is found (W the screen width, w the window's width, v the
// rule's value).
enum class PlaceX : std::uint8_t {
  kAt,            // v
  kCentred640,    // v + (W - 640) / 2
  kFromRight,     // W - v
  kHalf,          // W / 2 + v
  kCentreWindow,  // (W - w) / 2 + v
};
// The same for y (H the screen height, h the window's height); kScaled is v x H / 480, and every rule
// adds yAdd afterwards.
enum class PlaceY : std::uint8_t {
  kAt,
  kCentred480,  // v + (H - 480) / 2
  kScaled,      // v x H / 480
  kFromBottom,  // H - v
  kHalf,        // H / 2 + v
  kCentreWindow,
};

enum class Placement : std::uint8_t {
  kFormula,   // by the rule's x and y
  kNone,      // not placed: (0, 0) or where the class puts itself
  kRandom,    // a random place that keeps the window on the screen
  kScript,    // the script's "GetWindowInfo" (MakeScriptPlacedWindow)
  kMemorial,  // the remembered memorial position when both values are >= 0, else the formula
  // The password keypads' random places, away from the screen's top-left: the storage keypad's
  // x = rand() mod 400 in 101 .. 399 and y = rand() mod 300 above 100, centred and scaled as 640 x 480
  // places; the second-password keypad's in the lower-right half of the room the window leaves.
  kStorePasswordRandom,
  kSecondPasswordRandom,
};

// What a request for an id does.
enum class WindowInstance : std::uint8_t {
  kSingle,            // one window; a request while it is open returns it
  kNewEachCall,       // a new window every time, recorded as the window of the id
  kRefusedWhileOpen,  // no second window: a request while it is open returns null
  kSubChat,           // made by MakeSubChatWnd only
};

// What a request does with a window of the id that is already open (kSingle).
enum class WhenOpen : std::uint8_t {
  kReturn,        // returns it as it is
  kShow,          // shows it again
  kShowWithKind,  // shows it again with its kind (variant) set
  kShowToTop,     // shows it and brings it to the top
  kInfoMinusOne,  // sends it message 34 with -1
};

struct WindowRule {
  int id = -1;
  int width = 0, height = 0;  // 0 x 0: the class sizes itself
  Placement placement = Placement::kFormula;
  PlaceX px = PlaceX::kAt;
  int xv = 0;
  PlaceY py = PlaceY::kAt;
  int yv = 0;
  int yAdd = 0;
  const char* record = nullptr;  // the saved-rectangle record, or null
  int infoMessage = 0;           // 34 (or 53) with the record after creation; 0: none
  WindowInstance instance = WindowInstance::kSingle;
  WhenOpen whenOpen = WhenOpen::kReturn;
  int variant = 0;         // handed to the class's maker (kind, category, other-player flag ...)
  bool member = false;     // the manager keeps a member pointer to it
  bool atBottom = false;   // inserted at the bottom of the drawing order
  bool toTop = false;      // brought to the top after creation
  bool snap = false;       // registered with the snapping windows at creation
  bool untracked = false;  // kept out of the recently-opened list that Escape closes from
};

// The rule of an id, or null for ids the manager has no rule for.
const WindowRule* FindWindowRule(int id);
// Every rule, by id.
const std::vector<WindowRule>& WindowRules();

// The place of a window of width x height by the rule's formula on a W x H screen.
void PlaceByRule(const WindowRule& rule, int width, int height, int screenW, int screenH, int& x, int& y);

// Ids kept out of the recently-opened list (Escape never closes them).
bool IsUntrackedWindowId(int id);

// Effects of opening and closing windows on other windows: opening `id` closes `other`, opening `id`
// also makes `other`, closing `id` also closes `other`.
struct WindowEffect {
  int id;
  int other;
};
const std::vector<WindowEffect>& OpenClosesEffects();
const std::vector<WindowEffect>& OpenMakesEffects();
const std::vector<WindowEffect>& CloseClosesEffects();
