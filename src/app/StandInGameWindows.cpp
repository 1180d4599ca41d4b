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
    {kSeekPartyWnd, "windows of group B"},
    {kSerachStoreInfoWnd, "windows of group B"},
    {kMessengerGroupWnd, "windows of group C"},
    // The list windows of the stalls, the item services and the booking: each lists its lines.
    {kMerchantShopMakeWnd, "windows of group C"},
    {kMerchantMirrorItemWnd, "windows of group C"},
    {kMerchantItemShopWnd, "windows of group C"},
    {kMerchantItemPurchaseWnd, "windows of group C"},
    {kMerchantItemMyShopWnd, "windows of group C"},
    {kBuyingStoreMakeWnd, "windows of group C"},
    {kBuyingStoreMirrorItemWnd, "windows of group C"},
    {kBuyingStoreItemMyShopWnd, "windows of group C"},
    {kBuyingStoreItemShopWnd, "windows of group C"},
    {kBuyingStoreItemSellWnd, "windows of group C"},
    {kBuyingStoreMirrorSellListWnd, "windows of group C"},
    {kSeekPartyMBWnd, "windows of group B"},
    {kSeekPartyListWnd, "windows of group B"},
    // The quest list and the quest details; the mail windows.
    {kQuestWnd, "windows of group C"},
    {kQuestDetailWnd, "windows of group A"},
    {kTarvoInboxWnd, "windows of group D"},
    {kTarvoComposeWnd, "windows of group D"},
    {kTarvoContentsWnd, "windows of group D"},
    // The windows the window packets open that only show what they are sent.
    {kBookWnd, "book window"},
    {kCollectionSystemWnd, "collection window"},
    {kOpenMailBoxWnd, "mailbox window"},
};
// The size of a box whose rule lets the class size itself.
constexpr int kStandInBoxWidth = 200;
constexpr int kStandInBoxHeight = 48;
constexpr int kLineHeight = 14;

// The list windows that show a list of the client state, and
// the windows that list every message they are sent.
enum class StandInList { kNone, kState, kSent };

// The messages whose first value is a text, by window: the book's id. Every other value is shown as a
// number.
struct StandInTextMessage {
  int window;
  int message;
};
constexpr StandInTextMessage kStandInTextMessages[] = {
    {kBookWnd, 94},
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
  return "message " + std::to_string(message) + ": " + std::to_string(v1) + ", " + std::to_string(v2);
}
StandInList ListKindOf(int id) {
  switch (id) {
    case kMerchantShopMakeWnd:
    case kMerchantMirrorItemWnd:
    case kMerchantItemShopWnd:
    case kMerchantItemPurchaseWnd:
    case kMerchantItemMyShopWnd:
    case kBuyingStoreMakeWnd:
    case kBuyingStoreMirrorItemWnd:
    case kBuyingStoreItemMyShopWnd:
    case kBuyingStoreItemShopWnd:
    case kBuyingStoreItemSellWnd:
    case kBuyingStoreMirrorSellListWnd:
    case kSeekPartyListWnd:
    case kSerachStoreInfoWnd:
      return StandInList::kState;
    case kBookWnd:
    case kCollectionSystemWnd:
      return StandInList::kSent;
    default:
      return StandInList::kNone;
  }
}

// An item as a list line: its name, count and price.
std::string StandInItemLine(const InventoryItem& item) {
  char price[32];
  return item.GetDisplayName() + " x" + std::to_string(item.count) + "  " +
         FormatInt64WithCommas(item.price, price, sizeof price) + " z";
}

template <typename At>
void StandInItemLines(std::vector<std::string>& lines, int count, At at) {
  for (int n = 0; n < count; ++n) lines.push_back(StandInItemLine(at(n)));
}

// The lines of a window that shows a list of the client state, as it stands now.
std::vector<std::string> StandInStateLines(int id) {
  const CClientState& s = g_clientState;
  std::vector<std::string> lines;
  switch (id) {
    case kMerchantShopMakeWnd:
    case kBuyingStoreMakeWnd:
      StandInItemLines(lines, s.GetShopMakeItemCount(),
                       [](int n) { return g_clientState.GetShopMakeItemAt(n); });
      break;
    case kMerchantMirrorItemWnd:
    case kBuyingStoreMirrorItemWnd:
    case kBuyingStoreMirrorSellListWnd:
      StandInItemLines(lines, s.GetMirrorItemCount(), [](int n) { return g_clientState.GetMirrorItemAt(n); });
      break;
    case kMerchantItemShopWnd:
    case kBuyingStoreItemShopWnd:
      StandInItemLines(lines, s.GetVendingShopItemCount(),
                       [](int n) { return g_clientState.GetVendingShopItemAt(n); });
      break;
    case kMerchantItemPurchaseWnd:
    case kBuyingStoreItemSellWnd:
      StandInItemLines(lines, s.GetVendingItemCount(),
                       [](int n) { return g_clientState.GetVendingItemAt(n); });
      break;
    case kMerchantItemMyShopWnd:
    case kBuyingStoreItemMyShopWnd:
      StandInItemLines(lines, s.GetMyVendingItemCount(),
                       [](int n) { return g_clientState.GetMyVendingItemAt(n); });
      break;
    case kSeekPartyListWnd:
      for (const auto& [key, row] : s.m_partyBookingList.Rows)
        lines.push_back(row.isMoreRow ? std::string("...")
                                      : row.name + " " + row.levelRange + " " + row.place);
      break;
    case kSerachStoreInfoWnd:
      for (const StoreSearchResult& r : s.m_storeSearchResults) {
        InventoryItem item = r.item;
        item.count = r.count;
        item.price = r.price;
        lines.push_back(r.storeName + ": " + StandInItemLine(item));
      }
      break;
    default:
      break;
  }
  return lines;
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
    const std::vector<std::string> lines = kind == StandInList::kState ? StandInStateLines(id_) : choices_;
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

// The list windows the manager does not place stand side by side: a purchase, sell or mirror list
// right of its shop.
int StandInListX(int id) {
  switch (id) {
    case kMerchantMirrorItemWnd:
    case kMerchantItemPurchaseWnd:
    case kBuyingStoreMirrorItemWnd:
    case kBuyingStoreItemSellWnd:
      return 340;
    case kBuyingStoreMirrorSellListWnd:
      return 660;
    default:
      return 20;
  }
}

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
      // The list windows the manager does not place stand side by side.
      if (window->X() != 0 || window->Y() != 0) return;
      if (ListKindOf(windowId) != StandInList::kNone)
        window->Move(StandInListX(windowId), UiScreenHeight() / 8);
    };
    RegisterWindowClass(w.id, std::move(cls));
  }
}

void UnregisterStandInGameWindows() {
  UnregisterStandInNpcWindows();
  for (int id : RegisteredIds()) UnregisterWindowClass(id);
  RegisteredIds().clear();
}
