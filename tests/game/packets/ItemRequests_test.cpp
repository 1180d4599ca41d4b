// The item messages through the game mode's message handler as the item windows and the interaction
// code send them, checked by the bytes sent through the connection: use (27) with its guards, equip (19,
// 87) with the damaged slot, the bind prompt and the spacing, unequip (20), drop (16, 21), the drop of
// the dragged object (17, 18) onto the world or a window, the drag by name (134), the one-request
// services and the load check.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "actor/Player.h"
#include "game/packets/ItemsTest.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/SkillQueries.h"
#include "support/ScopedValue.h"
#include "support/ScriptedPeer.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// A window that keeps the drops it takes (position relative to it, dragged index).
class DropTakingWnd : public UIWindow {
 public:
  explicit DropTakingWnd(std::vector<std::string>& drops) : drops_(drops) {}
  void OnDrop(int x, int y, const ItemDragObject* dragged) override {
    drops_.push_back(std::to_string(x) + "," + std::to_string(y) + " " +
                     std::to_string(dragged ? dragged->index : -1));
  }

 private:
  std::vector<std::string>& drops_;
};

class ItemRequestsTest : public ItemsTest {
 protected:
  // The mode with a local player of the real class (its state, option and body state are read).
  CPlayer& StartWithPlayer() {
    StartLoop();
    auto made = std::make_unique<CPlayer>();
    CPlayer* raw = made.get();
    mode->m_world->AddObject(std::move(made));
    mode->m_world->player = raw;
    clock.Advance(10000);
    ClearLogs();
    return *raw;
  }
  static Bytes Req(std::initializer_list<int> bytes) {
    Bytes out;
    for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
    return out;
  }
  static Bytes Zeros(Bytes head, std::size_t count) {
    head.insert(head.end(), count, 0);
    return head;
  }
  // An inventory item dragged from the inventory window.
  void DragFromInventory(int index, int count) {
    mode->m_dragObject = DragObject();
    mode->m_dragObject.sourceWindow = 1;
    mode->m_dragObject.index = index;
    mode->m_dragObject.count = count;
    // As a drag from the inventory window: the item's id text names what was picked up.
    mode->m_dragObject.name = g_clientState.GetInventoryItemByIndex(index).itemId;
  }
};

TEST_F(ItemRequestsTest, UseSendsTheIndexAndTheAccountAndWaitsForItsReply) {
  StartWithPlayer();
  Hold(2, 501, 5);
  Msg(27, 2);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], Req({0xA7, 0x00, 0x02, 0x00, 0x81, 0x84, 0x1E, 0x00}));  // 2000001
  EXPECT_EQ(mode->m_useItemPending, 1);
  Msg(27, 2);
  EXPECT_EQ(connection.sent.size(), 1u) << "the first use has no reply yet";
}

TEST_F(ItemRequestsTest, ThePlayerRisingOrLeavingABodyStateEndsTheUseWait) {
  // Packets about the player that end a wait for the use reply the server may never send.
  const auto bodyState = [](int state) {
    Bytes p = Packet(0x0229, 15);
    Put32(p, 2, 2000001);
    support::PutU16(p, 6, static_cast<std::uint16_t>(state));
    return p;
  };
  Bytes rise = Packet(0x0148, 8);
  Put32(rise, 2, 2000001);
  struct Case {
    const char* name;
    std::vector<Bytes> packets;
    bool released;
  };
  const std::vector<Case> cases = {
      {"stands up alive", {rise}, true},
      {"stone broken", {bodyState(1), bodyState(0)}, true},
      {"thawed", {bodyState(2), bodyState(0)}, true},
      {"stun ended", {bodyState(3), bodyState(0)}, true},
      {"woke up", {bodyState(4), bodyState(0)}, true},
      {"still frozen", {bodyState(2)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithPlayer();
    Hold(2, 501, 5);
    Msg(27, 2);
    ASSERT_EQ(connection.sent.size(), 1u);
    ASSERT_TRUE(GameModeLink().ItemUsePending()) << "the actors see the wait";
    for (const Bytes& packet : c.packets) FeedAndPass(packet);
    EXPECT_EQ(GameModeLink().ItemUsePending(), !c.released);
    EXPECT_EQ(mode->m_useItemPending, c.released ? 0 : 1);
    // Once released the next use goes out without a reply to the first.
    connection.sent.clear();
    FeedAndPass(bodyState(0));
    Msg(27, 2);
    EXPECT_EQ(connection.sent.size(), 1u);
    Stop();
  }
}

TEST_F(ItemRequestsTest, TheGuardsOfAUse) {
  CPlayer& player = StartWithPlayer();
  Hold(2, 601, 5);
  Hold(3, 501, 5);
  struct Case {
    const char* what;
    int index;
    bool exchange, dropPending, dead, sitting, hidden;
    int bodyState;
    const char* line;  // null: none
    bool sent;
  };
  const Case cases[] = {
      {"free", 3, false, false, false, false, false, 0, nullptr, true},
      {"trade window open", 3, true, false, false, false, false, 0, "chat M1699 FF", false},
      {"a drop waits", 3, false, true, false, false, false, 0, nullptr, false},
      {"index 0", 0, false, false, false, false, false, 0, nullptr, false},
      {"dead", 3, false, false, true, false, false, 0, nullptr, false},
      {"hidden", 3, false, false, false, false, true, 0, nullptr, false},
      {"body state 1", 3, false, false, false, false, false, 1, nullptr, false},
      {"body state 4", 3, false, false, false, false, false, 4, nullptr, false},
      {"body state 2", 3, false, false, false, false, false, 2, nullptr, true},
      {"sitting, item 601", 2, false, false, false, true, false, 0, "chat M663 FF", false},
      {"sitting, item 501", 3, false, false, false, true, false, 0, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLogs();
    mode->m_useItemPending = 0;
    mode->m_dropPending = c.dropPending ? 1 : 0;
    mode->m_playerDead = c.dead ? 1 : 0;
    player.m_state = c.sitting ? kActorSitting : 0;
    player.m_option = c.hidden ? 2u : 0u;
    player.m_bodyState = c.bodyState;
    if (c.exchange) OpenWindow(kExchangeWnd);
    Msg(27, c.index);
    if (c.exchange) CloseWindow(kExchangeWnd);
    EXPECT_EQ(connection.sent.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(mode->m_useItemPending, c.sent ? 1 : 0);
    const std::vector<std::string> expected =
        c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
    EXPECT_EQ(ChatEvents(), expected);
  }
}

TEST_F(ItemRequestsTest, EquipSendsTheLocationAndKeepsTwoSecondsBetweenRequests) {
  StartWithPlayer();
  Hold(2, 1201, 1, 4);
  Msg(19, 2, 0x10);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], Req({0x98, 0x09, 0x02, 0x00, 0x10, 0x00, 0x00, 0x00}));
  clock.Advance(1900);
  Msg(19, 2, 0x10);
  EXPECT_EQ(connection.sent.size(), 1u) << "1.9 s later";
  clock.Advance(200);
  Msg(87, 2, 0x10);
  EXPECT_EQ(connection.sent.size(), 2u) << "2.1 s after the first";
  // Dead: nothing.
  clock.Advance(3000);
  mode->m_playerDead = 1;
  Msg(19, 2, 0x10);
  EXPECT_EQ(connection.sent.size(), 2u);
}

TEST_F(ItemRequestsTest, EquipRefusesADamagedSlotAndAsksFirstForABoundItem) {
  StartWithPlayer();
  InventoryItem worn = Hold(5, 1202, 1, 4);
  worn.wearLocation = 0x02;
  worn.damaged = 1;
  g_clientState.EquipItem(worn);
  Hold(2, 1201, 1, 4);
  Msg(19, 2, 0x02);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(ChatEvents(), std::vector<std::string>{"chat M699 FF"});
  // The same through message 87 goes (the window asked already).
  Msg(87, 2, 0x02);
  EXPECT_EQ(connection.sent.size(), 1u);

  // A bound item: the prompt window gets the index and location, the spacing starts, nothing is sent.
  clock.Advance(5000);
  ClearLogs();
  InventoryItem bound = Hold(3, 1203, 1, 4);
  bound.bindType = 1;
  g_clientState.UpdateInventoryItem(bound, false);
  Msg(19, 3, 0x10);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_TRUE(log.Has("make 138"));
  EXPECT_TRUE(log.Has("send 138 91 3"));
  EXPECT_EQ(mode->m_itemRequestTime, clock.NowMs());
}

TEST_F(ItemRequestsTest, UnequipSendsTheWornIndexAndAnswersWhetherItSent) {
  StartWithPlayer();
  InventoryItem worn = Hold(5, 1202, 1, 4);
  worn.wearLocation = 0x02;
  g_clientState.EquipItem(worn);
  const int slot = CClientState::GetEquipSlotsForLocation(0x02)[0];
  EXPECT_EQ(Msg(20, slot, 0), 1);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], Req({0xAB, 0x00, 0x05, 0x00}));
  EXPECT_EQ(Msg(20, slot, 0), 0) << "within two seconds";
  clock.Advance(2100);
  EXPECT_EQ(Msg(20, slot, 1), 0) << "no costume item there";
  EXPECT_EQ(Msg(20, slot + 1, 0), 0) << "nothing worn there";
  OpenWindow(kExchangeWnd);
  EXPECT_EQ(Msg(20, slot, 0), 0);
  EXPECT_TRUE(log.Has("chat M1699 FF"));
  EXPECT_EQ(connection.sent.size(), 1u);
}

TEST_F(ItemRequestsTest, DropSendsTheCountAndAlwaysEndsTheDrag) {
  StartWithPlayer();
  Hold(2, 501, 5);
  DragFromInventory(2, 5);
  Msg(16, 2, 1);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], Req({0x63, 0x03, 0x02, 0x00, 0x01, 0x00}));
  EXPECT_EQ(mode->m_dropPending, 1);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  // Index 0: nothing sent, the drag ends all the same.
  mode->m_dropPending = 0;
  DragFromInventory(2, 5);
  Msg(16, 0, 1);
  EXPECT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  EXPECT_EQ(mode->m_dragObject.index, 0);
  // Message 21 drops the dragged index with its count.
  DragFromInventory(2, 5);
  Msg(21, 3);
  ASSERT_EQ(connection.sent.size(), 2u);
  EXPECT_EQ(connection.sent[1], Req({0x63, 0x03, 0x02, 0x00, 0x03, 0x00}));
  // Message 21 drops only what is still held of the item picked up: none above the stack, none of an
  // index the item left or that now names another item, none from another list; the drag ends.
  struct Case {
    const char* what;
    int source, index, amount;
    const char* name;  // null: the held item's
  };
  const Case refused[] = {
      {"more than the five held", 1, 2, 6, nullptr}, {"nothing", 1, 2, 0, nullptr},
      {"an index not held", 1, 4, 1, "501"},         {"an index now naming another item", 1, 2, 1, "502"},
      {"a stack of the storage", 6, 2, 1, nullptr},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    mode->m_dropPending = 0;
    clock.Advance(3000);
    connection.sent.clear();
    DragFromInventory(c.index, 5);
    mode->m_dragObject.sourceWindow = c.source;
    if (c.name) mode->m_dragObject.name = c.name;
    Msg(21, c.amount);
    EXPECT_TRUE(connection.sent.empty());
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  }
}

TEST_F(ItemRequestsTest, ADraggedItemDroppedOnTheGroundGoesAtOnceOrAsksTheCount) {
  StartWithPlayer();
  Hold(2, 501, 1);
  Hold(3, 502, 7);
  OpenWindow(kItemWnd);
  UIWindowMgr::GetInstance()->GetWindow(kItemWnd)->SetShow(false);  // open, but not under the cursor
  DragFromInventory(2, 1);
  Msg(17, 600, 500);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], Req({0x63, 0x03, 0x02, 0x00, 0x01, 0x00}));

  // A stack: the amount window opens with message 13, nothing is sent yet.
  clock.Advance(2100);
  mode->m_dropPending = 0;
  ClearLogs();
  DragFromInventory(3, 7);
  Msg(17, 600, 500);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_TRUE(log.Has("make 15"));
  EXPECT_TRUE(log.Has("send 15 13 0"));
  // Ending the drag hides the amount window.
  Msg(18);
  EXPECT_FALSE(UIWindowMgr::GetInstance()->GetWindow(kItemDropCntWnd)->IsShown());
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
}

TEST_F(ItemRequestsTest, TheRefusalsOfADropOnTheGround) {
  StartWithPlayer();
  Hold(2, 501, 1);
  struct Case {
    const char* what;
    int source, kind;
    bool itemWindow;
    int blocking;  // a window that forbids dropping (0: none)
    std::vector<std::string> lines;
    bool locked;  // the inventory window's drop lock
  };
  const Case cases[] = {
      {"inventory window closed", 1, 0, false, 0, {"chat M690 FF"}, false},
      {"equipment window open", 1, 0, true, kEquipWnd, {"wndmgr 3", "chat M189 FF"}, false},
      {"mail compose open", 1, 0, true, kTarvoComposeWnd, {"wndmgr 3", "chat M2736 FF"}, false},
      {"an item from the shortcut bar", 7, 0, true, 0, {"wndmgr 3", "chat M1696 FF"}, false},
      {"the inventory's drop lock", 1, 0, true, 0, {}, true},
      {"the lock with the inventory closed", 1, 0, false, 0, {"chat M690 FF"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedValue<std::uint8_t> lock(g_clientState.m_bLockItemDropFromItemWnd, c.locked ? 1 : 0);
    if (c.itemWindow) {
      OpenWindow(kItemWnd);
      UIWindowMgr::GetInstance()->GetWindow(kItemWnd)->SetShow(false);
    }
    if (c.blocking) {
      OpenWindow(c.blocking);
      UIWindowMgr::GetInstance()->GetWindow(c.blocking)->SetShow(false);
    }
    ClearLogs();
    DragFromInventory(2, 1);
    mode->m_dragObject.sourceWindow = c.source;
    mode->m_dragObject.kind = c.kind;
    Msg(17, 600, 500);
    EXPECT_TRUE(connection.sent.empty());
    EXPECT_EQ(ChatEvents(), c.lines);
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
    CloseWindow(kItemWnd);
    if (c.blocking) CloseWindow(c.blocking);
  }
  // The active pet egg stays: a box says so.
  g_clientState.m_petEggIndex = 2;
  OpenWindow(kItemWnd);
  UIWindowMgr::GetInstance()->GetWindow(kItemWnd)->SetShow(false);
  ClearLogs();
  DragFromInventory(2, 1);
  Msg(17, 600, 500);
  EXPECT_TRUE(connection.sent.empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M657");
  EXPECT_EQ(boxes[0].caption, "M3574");
  // An index no longer held, or a drop too soon after the last request: the drag is forgotten.
  g_clientState.m_petEggIndex = 0;
  DragFromInventory(9, 1);
  Msg(17, 600, 500);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  mode->m_itemRequestTime = clock.NowMs();
  DragFromInventory(2, 1);
  Msg(17, 600, 500);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(ItemRequestsTest, AWindowUnderTheDropTakesItThroughItsDropOperation) {
  StartWithPlayer();
  std::vector<std::string> drops;
  WindowClass target;
  target.make = [&drops](int, int) { return new DropTakingWnd(drops); };
  UnregisterWindowClass(kItemWnd);
  RegisterWindowClass(kItemWnd, target);
  UIWindow* window = UIWindowMgr::GetInstance()->MakeWindow(kItemWnd);
  ASSERT_NE(window, nullptr);
  window->Create(200, 150);
  window->Move(100, 80);
  Hold(2, 501, 1);
  DragFromInventory(2, 1);
  Msg(17, 130, 95);
  EXPECT_EQ(drops, std::vector<std::string>{"30,15 2"});
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(ItemRequestsTest, TheOneRequestServicesSendTheirFields) {
  StartWithPlayer();
  InventoryItem materials[3];
  for (int i = 0; i < 3; ++i) materials[i].SetItemId(1000 + i);
  std::uint8_t record[13];
  for (int i = 0; i < 13; ++i) record[i] = static_cast<std::uint8_t>(0x30 + i);
  struct Case {
    int message;
    std::int64_t v1, v2;
    Bytes sent;
  };
  const Case cases[] = {
      {136, 0x01020304, 0, Req({0x62, 0x03, 0x04, 0x03, 0x02, 0x01})},
      {121, 7, 0, Req({0x78, 0x01, 0x07, 0x00})},
      {123, 9, 0, Req({0x7A, 0x01, 0x09, 0x00})},
      {124, 4, 5, Req({0x7C, 0x01, 0x05, 0x00, 0x04, 0x00})},
      {130, 0, Ptr(materials), Zeros(Req({0x8E, 0x01}), 8)},
      {130, 1201, Ptr(materials), Req({0x8E, 0x01, 0xB1, 0x04, 0xE8, 0x03, 0xE9, 0x03, 0xEA, 0x03})},
      {153, 1750, 0, Req({0xAE, 0x01, 0xD6, 0x06})},
      {154, 3, 0, Req({0xAF, 0x01, 0x03, 0x00})},
      {154, 3, 0x0A0B, Req({0x80, 0x09, 0x0B, 0x0A, 0x00, 0x00, 0x03})},
      {175, -1, 0, Zeros(Req({0xFD, 0x01, 0xFF, 0xFF}), 11)},
      {175, Ptr(record), 0,
       Req({0xFD, 0x01, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C})},
      {183, 12, 0, Req({0x22, 0x02, 0x0C, 0x00, 0x00, 0x00})},
      {208, 1, 2, Req({0x5B, 0x02, 0x02, 0x00, 0x01, 0x00})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    connection.sent.clear();
    Msg(c.message, c.v1, c.v2);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], c.sent);
  }
  EXPECT_EQ(mode->m_cardItemIndex, 9);
}

TEST_F(ItemRequestsTest, DragByNameAndTheLoadCheck) {
  StartWithPlayer();
  const char name[] = "Cart";
  Msg(134, Ptr(name));
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 14);
  EXPECT_EQ(mode->m_dragObject.name, "Cart");
  struct Case {
    std::int32_t weight, maximum;
    bool heavy;
  };
  const Case cases[] = {{900, 1000, true}, {899, 1000, false}, {1, 0, true},
                        {0, 1, false},     {90, 1, true},      {2000000000, 2000000001, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    ClearLogs();
    g_clientState.m_weight = c.weight;
    g_clientState.m_maxWeight = c.maximum;
    EXPECT_EQ(mode->IsOverweight(), c.heavy);
    const std::vector<std::string> expected =
        c.heavy ? std::vector<std::string>{"wndmgr 3", "chat M307 FF"} : std::vector<std::string>{};
    EXPECT_EQ(ChatEvents(), expected);
  }
  EXPECT_TRUE(CGameMode::IsItemId990To993(990));
  EXPECT_FALSE(CGameMode::IsItemId990To993(994));
  EXPECT_TRUE(CGameMode::IsItemId994To997(997));
  EXPECT_FALSE(CGameMode::IsItemId994To997(998));
}

// A drag started in a window fills the drag record from the item (or the skill) and hides the amount
// window; the drop that follows sends what was picked up.
TEST_F(ItemRequestsTest, ADragStartedInAWindowCarriesTheItemOrTheSkillToTheDrop) {
  constexpr int kFromInventory = 1, kFromQuickSlot = 16;  // the drag record's source codes
  StartWithPlayer();
  Hold(2, 501, 1);
  OpenWindow(kItemWnd);
  UIWindowMgr::GetInstance()->GetWindow(kItemWnd)->SetShow(false);  // open, but not under the cursor
  OpenWindow(kItemDropCntWnd);
  InventoryItem item;
  item.index = 2;
  item.SetItemId(501);
  item.type = 0;
  item.location = 0x10;
  item.price = 11;
  item.price2 = 12;
  item.identified = 1;
  item.refine = 4;
  item.card[0] = 4001;
  item.card[3] = 4004;
  item.optionCount = 2;
  item.options[0] = {0x0102, -2, 7};
  item.options[1] = {0x0A0B, 300, 0};
  mode->BeginItemDrag(kFromInventory, item, 1, 9);
  EXPECT_FALSE(UIWindowMgr::GetInstance()->GetWindow(kItemDropCntWnd)->IsShown());
  const DragObject& drag = mode->m_dragObject;
  EXPECT_EQ(drag.sourceWindow, kFromInventory);
  EXPECT_EQ(drag.kind, 0);
  EXPECT_EQ(drag.id, 2);
  EXPECT_EQ(drag.index, 2);
  EXPECT_EQ(drag.count, 1);
  EXPECT_EQ(drag.slotValue, 9);
  EXPECT_EQ(drag.location, 0x10);
  EXPECT_EQ(drag.price, 11);
  EXPECT_EQ(drag.price2, 12);
  EXPECT_EQ(drag.refine, 4);
  EXPECT_EQ(drag.cards[0], 4001u);
  EXPECT_EQ(drag.cards[3], 4004u);
  EXPECT_EQ(drag.name, "501");
  const char* shown = FindItemTableEntry(501).name;
  EXPECT_EQ(drag.displayName, shown ? shown : "");
  ASSERT_EQ(drag.optionCount, 2);
  const std::uint8_t first[5] = {0x02, 0x01, 0xFE, 0xFF, 7}, second[5] = {0x0B, 0x0A, 0x2C, 0x01, 0};
  EXPECT_EQ(std::memcmp(drag.options[0], first, 5), 0);
  EXPECT_EQ(std::memcmp(drag.options[1], second, 5), 0);
  Msg(17, 600, 500);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], Req({0x63, 0x03, 0x02, 0x00, 0x01, 0x00}));

  // An item of index 0 leaves the record empty; an option count out of range takes no options.
  item.index = 0;
  mode->BeginItemDrag(kFromInventory, item, 1, 0);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  EXPECT_EQ(mode->m_dragObject.id, 0);
  item.index = 2;
  item.optionCount = 6;
  mode->BeginItemDrag(kFromInventory, item, 1, 0);
  EXPECT_EQ(mode->m_dragObject.optionCount, 0);

  mode->BeginSkillDrag(kFromQuickSlot, 28, "AL_HEAL", 10, 3);
  EXPECT_EQ(drag.kind, 1);
  EXPECT_EQ(drag.id, 28);
  EXPECT_EQ(drag.index, 0);
  EXPECT_EQ(drag.name, "AL_HEAL");
  EXPECT_EQ(drag.skillName, "AL_HEAL");
  EXPECT_EQ(drag.displayName, QuerySkillName(28));
  EXPECT_EQ(drag.level, 10);
  EXPECT_EQ(drag.slotValue, 3);
  EXPECT_EQ(drag.refine, 0) << "the item's values went with the item drag";
}

}  // namespace
