#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/StandIns.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowRules.h"

namespace {

// The windows the game mode opens whose classes are not built yet, with their group.
struct StandInGameWindow {
  int id;
  const char* group;  // "windows of group B", or the window's own name
};
constexpr StandInGameWindow kStandInGameWindows[] = {
    {kMakeTargetListWnd, "windows of group D"},
    {kWeaponRefineWnd, "windows of group D"},
    // The NPC illustration (hover family).
    {kIllustWnd, "windows of group D"},
    // The windows the window packets open that only show what they are sent.
    {kShowWarpWnd, "place list window"},
    {kItemRepairWnd, "repair list window"},
};
// The size of a box whose rule lets the class size itself.
constexpr int kStandInBoxWidth = 200;
constexpr int kStandInBoxHeight = 48;
constexpr int kLineHeight = 14;
constexpr int kStandInListX = 20;
// The choice windows' list messages: clear, add an entry.
constexpr int kChoiceMsgClear = 75;
constexpr int kChoiceMsgAdd = kWndMsgAddLine;

// The choice windows filled entry by entry, and the windows that list every message they are sent.
enum class StandInList { kNone, kChoice, kSent };

// The messages whose first value is a text, by window: the warp list's destinations, the place list's
// names. Every other value is shown as a number (a record's address never).
struct StandInTextMessage {
  int window;
  int message;
};
constexpr StandInTextMessage kStandInTextMessages[] = {
    {kShowWarpWnd, 34},
};
// The messages whose first value is the address of a record the window reads: shown by their number.
constexpr StandInTextMessage kStandInRecordMessages[] = {
    {kItemRepairWnd, 31},
};

// The line a window that lists what it is sent shows for one message.
std::string StandInSentLine(int id, int message, std::int64_t v1, std::int64_t v2) {
  const auto listed = [id, message](const auto& table) {
    return std::any_of(std::begin(table), std::end(table), [id, message](const StandInTextMessage& m) {
      return m.window == id && m.message == message;
    });
  };
  if (listed(kStandInTextMessages)) {
    const char* text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
    return text ? text : "";
  }
  if (listed(kStandInRecordMessages)) return "message " + std::to_string(message) + ": a record";
  return "message " + std::to_string(message) + ": " + std::to_string(v1) + ", " + std::to_string(v2);
}
StandInList ListKindOf(int id) {
  switch (id) {
    case kMakeTargetListWnd:
    case kWeaponRefineWnd:
      return StandInList::kChoice;
    case kShowWarpWnd:
    case kItemRepairWnd:
      return StandInList::kSent;
    default:
      return StandInList::kNone;
  }
}

// The text of a choice window's entry: the item named by its id, with the inventory index where one
// comes along.
std::string StandInChoiceLine(int windowId, std::int64_t v1, std::int64_t v2) {
  InventoryItem item;
  item.Clear();
  item.identified = 1;
  item.SetItemId(static_cast<std::int32_t>(v1));
  std::string line = item.GetDisplayName();
  if (windowId == kWeaponRefineWnd) line += " (" + std::to_string(v2) + ")";
  return line;
}

class CStandInGameWnd : public UIFrameWnd {
 public:
  CStandInGameWnd(int id, const char* group) : id_(id), group_(group) {}

  void OnDraw() override {
    // Opaque all over: the manager takes colour-key pixels as holes that clicks go through.
    ClearSurface(0xFFF0F0F0u);
    const std::string title = std::string("stand-in ") + std::to_string(id_);
    if (Height() < 30) {
      PrintText(2, 0, (title + " " + last_).c_str());
      return;
    }
    const int top = DrawTitleBar(false, title.c_str(), 0);
    const StandInList kind = ListKindOf(id_);
    if (kind == StandInList::kNone) {
      PrintText(6, top + 4, last_.empty() ? group_ : last_.c_str());
      return;
    }
    // The list's lines that fit under the title bar.
    const std::vector<std::string>& lines = choices_;
    int y = top + 4;
    for (const std::string& line : lines) {
      if (y + kLineHeight > Height()) break;
      PrintText(6, y, line.c_str());
      y += kLineHeight;
    }
  }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgInfoRecord) return 0;  // no saved rectangle to read
    if (ListKindOf(id_) == StandInList::kSent) {
      choices_.push_back(StandInSentLine(id_, message, v1, v2));
      Invalidate();
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
    }
    if (ListKindOf(id_) == StandInList::kChoice && (message == kChoiceMsgClear || message == kChoiceMsgAdd)) {
      if (message == kChoiceMsgClear) choices_.clear();
      if (message == kChoiceMsgAdd) choices_.push_back(StandInChoiceLine(id_, v1, v2));
      Invalidate();
      return 0;
    }
    last_ = "message " + std::to_string(message) + " (" + std::to_string(v1) + ")";
    Invalidate();
    return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }

 private:
  int id_;
  const char* group_;
  std::string last_;
  std::vector<std::string> choices_;
};

std::vector<int>& RegisteredIds() {
  static std::vector<int> ids;
  return ids;
}

}  // namespace

UIWindow* MakeStandInGameWindow(int id) {
  const auto* entry = std::find_if(std::begin(kStandInGameWindows), std::end(kStandInGameWindows),
                                   [id](const StandInGameWindow& w) { return w.id == id; });
  if (entry == std::end(kStandInGameWindows)) return nullptr;
  TraceStandIn((std::string(entry->group) + " (" + std::to_string(id) + ")").c_str());
  auto* window = new CStandInGameWnd(id, entry->group);
  const WindowRule* rule = FindWindowRule(id);
  if (!rule || rule->width <= 0 || rule->height <= 0) window->Create(kStandInBoxWidth, kStandInBoxHeight);
  return window;
}

void RegisterStandInGameWindows() {
  RegisterStandInNpcWindows();
  for (const StandInGameWindow& w : kStandInGameWindows) {
    if (FindWindowClass(w.id)) continue;
    RegisteredIds().push_back(w.id);
    WindowClass cls;
    cls.make = [](int windowId, int) -> UIWindow* { return MakeStandInGameWindow(windowId); };
    cls.afterMake = [](UIWindow* window, int windowId) {
      // The list windows the manager does not place stand at the left.
      if (window->X() != 0 || window->Y() != 0) return;
      if (ListKindOf(windowId) != StandInList::kNone) window->Move(kStandInListX, UiScreenHeight() / 8);
    };
    RegisterWindowClass(w.id, std::move(cls));
  }
}

void UnregisterStandInGameWindows() {
  UnregisterStandInNpcWindows();
  for (int id : RegisteredIds()) UnregisterWindowClass(id);
  RegisteredIds().clear();
}
