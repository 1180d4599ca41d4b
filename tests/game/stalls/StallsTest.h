#pragma once
// What the street stall, item service and booking tests share, on top of the actor packets' fixture:
// recording windows for the merchant, choice, booking and store-search windows that log being made
// and every value of a message ("send <id> <message> <v1> <v2>", a list entry's text for the identify and
// card windows) and their redraws ("redraw <id>"), message texts that take values, items held and listed in
// one call, and the chat lines in order.
#include <cstdint>
#include <string>
#include <vector>

#include "effect/GroupBWindowsLink.h"
#include "game/GroupCWindowsLink.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"

// A merchant or choice window that logs what it is sent.
class StallsRecordingWnd : public UIWindow {
 public:
  StallsRecordingWnd(int id, GameEventLog& log) : id_(id), log_(log) {
    log_.events.push_back("make " + std::to_string(id));
  }
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t,
                       std::int64_t) override {
    // The manager hands a new window its saved-rectangle record first: not a message of the handlers.
    if (message == kWndMsgInfoRecord && !madeAndPlaced_) {
      madeAndPlaced_ = true;
      return 0;
    }
    madeAndPlaced_ = true;
    const bool text = (id_ == kItemIdentifyWnd || id_ == kItemCompositionWnd) && message == kWndMsgAddLine;
    log_.events.push_back(
        "send " + std::to_string(id_) + " " + std::to_string(message) + " " +
        (text ? reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1)) : std::to_string(v1)) + " " +
        std::to_string(v2));
    return 0;
  }
  void Invalidate() override {
    if (ready_) log_.events.push_back("redraw " + std::to_string(id_));
    UIWindow::Invalidate();
  }
  void OnCreate(int width, int height) override {
    UIWindow::OnCreate(width, height);
    ready_ = true;
  }

 private:
  int id_;
  GameEventLog& log_;
  bool ready_ = false;
  bool madeAndPlaced_ = false;
};

// The windows of groups B and C as the stall handlers ask for them: the buy list goes into the chat as
// the set-up window writes it, the booking settings' hand-over is logged.
class StallsWindowLinks : public IGroupBWindowsLink, public IGroupCWindowsLink {
 public:
  explicit StallsWindowLinks(GameEventLog& log) : log_(log) {
    SetGroupBWindowsLink(this);
    SetGroupCWindowsLink(this);
  }
  ~StallsWindowLinks() override {
    SetGroupBWindowsLink(nullptr);
    SetGroupCWindowsLink(nullptr);
  }
  StallsWindowLinks(const StallsWindowLinks&) = delete;
  StallsWindowLinks& operator=(const StallsWindowLinks&) = delete;
  void PrintBuyList() override {
    log_.events.push_back(WindowMgrLink().IsWindowOpen(kBuyingStoreMakeWnd) ? "buy list from 174"
                                                                            : "buy list");
    for (const BuyListLine& line : BuyListChatLines())
      WindowMgrLink().AddChatLine(line.text.c_str(), line.colour, 0);
  }
  void CopyBookingFrom() override { log_.events.push_back("copy booking"); }

 private:
  GameEventLog& log_;
};

class StallsTest : public ActorPacketsTest {
 protected:
  StallsTest() {
    LoadTextsWith({{229, "fail %s: %s"},
                   {231, "sold %s x%d"},
                   {240, "short %s x%d"},
                   {281, "changed %s x%d"},
                   {1742, "over by %d"},
                   {1746, "sold %s x%d for %d"},
                   {1747, "not wanted %s"},
                   {430, "not made %s"},
                   {431, "made %s"},
                   {911, "upgraded %s"},
                   {912, "kept %s"},
                   {913, "lost %s"},
                   {914, "broke %s"}});
    for (int id : WindowIds()) {
      WindowClass c;
      c.make = [this](int windowId, int) {
        auto* w = new StallsRecordingWnd(windowId, log);
        w->Create(100, 40);
        return w;
      };
      RegisterWindowClass(id, c);
    }
  }
  ~StallsTest() override {
    Stop();
    for (int id : WindowIds())
      if (id != kSeekPartyWnd && id != kSerachStoreInfoWnd) UnregisterWindowClass(id);
  }
  static std::vector<int> WindowIds() {
    return {kItemWnd,
            kChatRoomMakeWnd,
            kChatRoomWnd,
            kMerchantItemWnd,
            kMerchantShopMakeWnd,
            kMerchantMirrorItemWnd,
            kMerchantItemShopWnd,
            kMerchantItemPurchaseWnd,
            kMerchantItemMyShopWnd,
            kItemIdentifyWnd,
            kItemCompositionWnd,
            kMakeTargetListWnd,
            kMakingArrowListWnd,
            kWeaponRefineWnd,
            kSeekPartyWnd,
            kSeekPartyMBWnd,
            kSeekPartyListWnd,
            kBuyingStoreMakeWnd,
            kBuyingStoreMirrorItemWnd,
            kBuyingStoreItemMyShopWnd,
            kBuyingStoreItemShopWnd,
            kBuyingStoreItemSellWnd,
            kBuyingStoreMirrorSellListWnd,
            kSerachStoreInfoWnd};
  }

  static InventoryItem Item(int index, int itemId, int count, int refine = 0) {
    InventoryItem item;
    item.Clear();
    item.index = index;
    item.SetItemId(itemId);
    item.count = count;
    item.identified = 1;
    item.refine = refine;
    return item;
  }
  static void Hold(const InventoryItem& item) { g_clientState.AddInventoryItem(item, false); }
  static InventoryItem Held(int index) { return g_clientState.GetInventoryItemByIndex(index); }
  // The name a line shows for an item.
  static std::string NameOf(const InventoryItem& item) { return item.GetDisplayName(); }

  void Open(int id) { UIWindowMgr::GetInstance()->MakeWindow(id); }
  static bool IsOpen(int id) { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
  // Clears what the log, the connection and the mode recorded so far.
  void Clear() {
    log.events.clear();
    connection.sent.clear();
    mode->actorMessages.clear();
    mode->modeMessages.clear();
    boxes.clear();
  }
  // The chat lines ("chat <text> <colour>") and the shown-chat events, in order.
  std::vector<std::string> ChatEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : log.events)
      if (e.rfind("chat ", 0) == 0 || e == "wndmgr 3") out.push_back(e);
    return out;
  }
  // The mode messages the handlers sent (without the illustration's message 100 that message 40 sends
  // on its own).
  std::vector<std::string> HandlerMessages() const {
    std::vector<std::string> out;
    // Message 100 and the input pass's target-marker message 5 (no target: every pass) are not the
    // handlers'.
    for (const std::string& m : mode->modeMessages)
      if (m.rfind("100 ", 0) != 0 && m.rfind("5 ", 0) != 0) out.push_back(m);
    return out;
  }
  // The window events of one window ("send <id> ..."), in order.
  std::vector<std::string> SentTo(int id) const { return log.With("send " + std::to_string(id) + " "); }

  StallsWindowLinks links{log};
};
