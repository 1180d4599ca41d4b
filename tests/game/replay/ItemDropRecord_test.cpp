// An item dragged out of the inventory and let go over a window while a recording runs: the mouse's
// release drops it through the window's drop operation and the recording keeps the drop (kind 901) in
// the window's coordinates, only for a window whose item drops are recorded and only while recording;
// the record read back gives the same item, and played back it drops the same item on the same window.
// A skill let go off its bar over the world is recorded for the bar that takes it.
#include <string>
#include <vector>

#include "core/Mouse.h"
#include "core/WindowIds.h"
#include "game/replay/ReplayRecordTest.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "ui/ItemDragObject.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

// A window that keeps the drops it takes: "<x>,<y> index <i> count <n> item <name>".
class DropRecordWnd : public UIWindow {
 public:
  explicit DropRecordWnd(std::vector<std::string>& drops) : drops_(drops) {}
  void OnDrop(int x, int y, const ItemDragObject* d) override {
    drops_.push_back(std::to_string(x) + "," + std::to_string(y) + " index " +
                     std::to_string(d ? d->index : -1) + " count " + std::to_string(d ? d->count : -1) +
                     " item " + (d ? d->name : std::string("-")));
  }

 private:
  std::vector<std::string>& drops_;
};

constexpr int kDropRecordTargets[] = {kItemStoreWnd, kEquipWnd, kShortCutWnd, kQuikSlotWnd};

class ItemDropRecordTest : public ReplayRecordTest {
 protected:
  ItemDropRecordTest() {
    g_mouse = CMouse();
    for (int id : kDropRecordTargets) {
      WindowClass c;
      c.make = [this](int, int) { return new DropRecordWnd(drops); };
      RegisterWindowClass(id, c);
    }
  }
  ~ItemDropRecordTest() override {
    Stop();
    for (int id : kDropRecordTargets) UnregisterWindowClass(id);
    g_clientState.m_inventory.clear();
    g_mouse = CMouse();
  }

  // The player picks the inventory's item 2 (501 x 3) up and lets it go at (x, y), one input pass each.
  void DragAndRelease(int x, int y) {
    mode->m_dragObject = ItemDragObject();
    mode->m_dragObject.sourceWindow = 1;  // the inventory
    mode->m_dragObject.index = 2;
    mode->m_dragObject.count = 3;
    mode->m_dragObject.name = "501";
    mode->m_dragObject.displayName = "Red Potion";
    mode->m_dragObject.identified = 1;
    port.cursorX = x;
    port.cursorY = y;
    g_mouse.OnMouseMessage(0, plat::kWmMouseMove, 0, 0);
    g_mouse.OnMouseMessage(0, plat::kWmLButtonDown, 0, 0);
    mode->ProcessInput();
    g_mouse.OnMouseMessage(0, plat::kWmLButtonUp, 0, 0);
    mode->ProcessInput();
    clock.Advance(3000);  // past the item requests' spacing and the double-click time
  }
  // Plays a recorded drop back from a clean slate: no records written yet, no drops taken.
  void PlayBack(const std::vector<std::uint8_t>& record) {
    replay.state = ReplayState::kPlaying;
    replay.records.clear();
    drops.clear();
    replay.due.push_back(record);
    Pass();
  }

  plat::ScopedHeadlessWindow port;
  std::vector<std::string> drops;
};

TEST_F(ItemDropRecordTest, ADropOnAWindowIsRecordedAsItsPlaybackDoesItAgain) {
  StartOnGrid();
  InventoryItem potion;
  potion.index = 2;
  potion.SetItemId(501);
  potion.count = 3;
  g_clientState.AddInventoryItem(potion, true);
  UIWindowMgr& windows = *UIWindowMgr::GetInstance();
  windows.InitWindowFlags();
  for (int id : kDropRecordTargets) {
    UIWindow* w = windows.MakeWindow(id);
    ASSERT_NE(w, nullptr) << id;
    w->Create(200, 150);
  }
  windows.GetWindow(kItemStoreWnd)->Move(100, 80);
  windows.GetWindow(kEquipWnd)->Move(400, 80);
  clock.Advance(3000);

  struct Case {
    const char* what;
    ReplayState state;
    int x, y;
    std::string drop;
    bool recorded;
  };
  const Case cases[] = {
      {"on the storage while recording", ReplayState::kRecording, 130, 95, "30,15 index 2 count 3 item 501",
       true},
      {"on the storage, the recording held", ReplayState::kRecordingHeld, 130, 95,
       "30,15 index 2 count 3 item 501", false},
      {"on the storage, nothing recording", ReplayState::kIdle, 130, 95, "30,15 index 2 count 3 item 501",
       false},
      {"on the equipment, whose drops are not recorded", ReplayState::kRecording, 410, 90,
       "10,10 index 2 count 3 item 501", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    replay.state = c.state;
    replay.records.clear();
    drops.clear();
    DragAndRelease(c.x, c.y);
    EXPECT_EQ(drops, std::vector<std::string>{c.drop});
    ASSERT_EQ(replay.records.size(), c.recorded ? 1u : 0u);
    if (!c.recorded) continue;
    const std::vector<std::uint8_t> record = replay.records[0];
    ItemDropEvent back;
    ASSERT_TRUE(ReadItemDropEvent(record.data(), record.size(), back));
    EXPECT_EQ(back.windowId, kItemStoreWnd);
    EXPECT_EQ(back.x, 30);
    EXPECT_EQ(back.y, 15);
    EXPECT_EQ(back.item.sourceWindow, 1);
    EXPECT_EQ(back.item.index, 2);
    EXPECT_EQ(back.item.count, 3);
    EXPECT_EQ(back.item.name, "501");
    EXPECT_EQ(back.item.displayName, "Red Potion");
    EXPECT_EQ(back.item.identified, 1);

    // Played back, the record drops the same item on the same window (and writes nothing).
    PlayBack(record);
    EXPECT_TRUE(replay.due.empty());
    EXPECT_EQ(drops, std::vector<std::string>{c.drop});
    EXPECT_TRUE(replay.records.empty());
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);  // the replayed drop ended the drag
  }
}

TEST_F(ItemDropRecordTest, ASkillLetGoOffItsBarIsRecordedForTheBarItCameFrom) {
  StartOnGrid();
  UIWindowMgr& windows = *UIWindowMgr::GetInstance();
  windows.InitWindowFlags();
  for (int id : {kShortCutWnd, kQuikSlotWnd}) {
    UIWindow* w = windows.MakeWindow(id);
    ASSERT_NE(w, nullptr) << id;
    w->Create(200, 40);
  }
  windows.GetWindow(kShortCutWnd)->Move(100, 500);
  windows.GetWindow(kQuikSlotWnd)->Move(400, 500);
  clock.Advance(3000);

  struct Case {
    const char* what;
    int source;  // 7: the shortcut bar, 16: the quick slots
    ReplayState state;
    int window;
    std::string drop;
    bool recorded;
  };
  const Case cases[] = {
      {"off the shortcut bar while recording", 7, ReplayState::kRecording, kShortCutWnd,
       "550,100 index 0 count 0 item ID_28", true},
      {"off the quick slots while recording", 16, ReplayState::kRecording, kQuikSlotWnd,
       "250,100 index 0 count 0 item ID_28", true},
      {"off the shortcut bar, nothing recording", 7, ReplayState::kIdle, kShortCutWnd,
       "550,100 index 0 count 0 item ID_28", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    replay.state = c.state;
    replay.records.clear();
    drops.clear();
    // The player picks skill 28 up from the bar and lets it go over the world, where no window is.
    mode->m_dragObject = ItemDragObject();
    mode->m_dragObject.sourceWindow = c.source;
    mode->m_dragObject.kind = 1;
    mode->m_dragObject.id = 28;
    mode->m_dragObject.name = "ID_28";
    mode->m_dragObject.level = 5;
    port.cursorX = 650;
    port.cursorY = 600;
    g_mouse.OnMouseMessage(0, plat::kWmMouseMove, 0, 0);
    g_mouse.OnMouseMessage(0, plat::kWmLButtonDown, 0, 0);
    mode->ProcessInput();
    g_mouse.OnMouseMessage(0, plat::kWmLButtonUp, 0, 0);
    mode->ProcessInput();
    clock.Advance(3000);
    EXPECT_EQ(drops, std::vector<std::string>{c.drop}) << "the bar's drop operation takes it";
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
    ASSERT_EQ(replay.records.size(), c.recorded ? 1u : 0u);
    if (!c.recorded) continue;
    const std::vector<std::uint8_t> record = replay.records[0];
    ItemDropEvent back;
    ASSERT_TRUE(ReadItemDropEvent(record.data(), record.size(), back));
    EXPECT_EQ(back.windowId, c.window);
    EXPECT_EQ(back.item.sourceWindow, c.source);
    EXPECT_EQ(back.item.kind, 1);
    EXPECT_EQ(back.item.id, 28);

    // Played back, the record lets the same skill go on the same bar.
    PlayBack(record);
    EXPECT_EQ(drops, std::vector<std::string>{c.drop});
    EXPECT_TRUE(replay.records.empty());
  }
}

}  // namespace
