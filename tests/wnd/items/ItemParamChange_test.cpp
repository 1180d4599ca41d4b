// The item comparison box: the worn items' totals (an item over two places counted once), the shown
// item's values against the one it would replace, the arrows, and the recount after an equipment
// change.
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIItemParamChangeDisplayWnd.h"
#include "writers/GameDataBuilder.h"

namespace {

class ItemParamChange : public ItemWindowsTest {
 protected:
  // A two-handed sword (both hands), a shield (left hand), a dagger (right hand), a hat without values.
  static constexpr int kSword = 1160, kShield = 2101, kDagger = 1201, kHat = 2220;

  ItemParamChange() {
    fixtures::GameDataBuilder data;
    data.ItemSameUnidentified(kSword, "Claymore", {})
        .ItemSameUnidentified(kShield, "Guard", {})
        .ItemSameUnidentified(kDagger, "Knife", {})
        .ItemSameUnidentified(kHat, "Hat", {})
        .ItemLocation(kSword, 0x22)
        .ItemLocation(kShield, 0x20)
        .ItemLocation(kDagger, 0x02)
        .ItemLocation(kHat, 0x100)
        .AppendData("itemParamTable.txt",
                    "1160#90#0#\r\n2101#0#15#\r\n1201#30#0#\r\n2220#1#2#\r\n2220#3#4#\r\n");
    data.WriteFolder(folder.Path());
    LoadItemTables();
    UIItemParamChangeDisplayWnd::Register();
  }
  ~ItemParamChange() override {
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    UnregisterWindowClass(kItemParamChangeDisplayWnd);
  }
  UIItemParamChangeDisplayWnd* Open() {
    return dynamic_cast<UIItemParamChangeDisplayWnd*>(
        UIWindowMgr::GetInstance()->MakeWindow(kItemParamChangeDisplayWnd));
  }
  void Compare(UIItemParamChangeDisplayWnd* w, int itemId) {
    const std::string id = std::to_string(itemId);
    w->SendMsg(nullptr, UIItemParamChangeDisplayWnd::kMsgCompare, gamewnd::ValueOf(id.c_str()), 1);
  }
};

TEST_F(ItemParamChange, ComparesWithTheItemItWouldReplace) {
  UIItemParamChangeDisplayWnd* w = Open();
  ASSERT_NE(w, nullptr);
  // Nothing worn: the dagger's own attack is the new attack.
  Compare(w, kDagger);
  EXPECT_EQ(w->CurrentAttack(), 0);
  EXPECT_EQ(w->NewAttack(), 30);
  EXPECT_EQ(w->Trend(0), 1);
  EXPECT_EQ(w->Trend(1), 0);
  // The two-handed sword worn over both hands counts once.
  FeedEquipment({{5, kSword, 4, 1, true, 0x22, 0x22}});
  w->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_EQ(w->CurrentAttack(), 90);
  // The dagger would replace it: 30 + 90 - 90.
  EXPECT_EQ(w->NewAttack(), 30);
  EXPECT_EQ(w->Trend(0), -1);
  // The shield replaces it as well: defence up, attack down.
  Compare(w, kShield);
  EXPECT_EQ(w->NewAttack(), 0);
  EXPECT_EQ(w->NewDefence(), 15);
  EXPECT_EQ(w->Trend(1), 1);
  // A hat listed twice (four values) counts as none and replaces nothing.
  Compare(w, kHat);
  EXPECT_EQ(w->NewAttack(), 90);
  EXPECT_EQ(w->Trend(0), 0);
  // An id text from outside is cut within its field.
  const std::string longId(64, '7');
  w->SendMsg(nullptr, UIItemParamChangeDisplayWnd::kMsgCompare, gamewnd::ValueOf(longId.c_str()), 0);
  EXPECT_EQ(w->ItemIdText().size(), UIItemParamChangeDisplayWnd::kItemIdBytes);
}

}  // namespace
