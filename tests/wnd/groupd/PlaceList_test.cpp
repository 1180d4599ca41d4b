// The place list as packet 0x0ABF fills it: one row per named map by its display name, "Random" and
// "cancel" by their message texts, empty entries left out, names cut at 15 characters; rows are for
// reading (a click selects nothing, the arrow messages still move the selection) and the close button
// closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupDWindowsTest.h"
#include "core/WindowMessages.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "ui/UIListBox.h"
#include "wnd/UIShowWarpWnd.h"

namespace {

class PlaceListTest : public GroupDWindowsTest {
 protected:
  void PlaceList(const std::vector<std::string>& names) {
    Bytes p = Make(0x0ABF, 4 + 16 * static_cast<int>(names.size()), true);
    for (std::size_t i = 0; i < names.size(); ++i) PutText(p, 4 + 16 * i, names[i]);
    FeedAndPass(p);
  }
  static UIShowWarpWnd* Places() { return Open<UIShowWarpWnd>(kShowWarpWnd); }
};

TEST_F(PlaceListTest, RowsAreTheMapsDisplayNamesInPacketOrder) {
  Begin();
  ScopedValue<std::vector<std::pair<const char*, const char*>>> maps(
      g_clientState.m_mapNameTable, {{"abcdefghijklrsw", "Long Field"}, {"prontera.rsw", "Prontera"}});
  PlaceList({"prontera.gat", "", "Random", "abcdefghijklmnop", "cancel", "random", "gef"});
  UIShowWarpWnd* places = Places();
  ASSERT_NE(places, nullptr);
  EXPECT_EQ(Rows(places->List()),
            (std::vector<std::string>{"Prontera", "M212", "Long Field", "M218", "M187", "M187"}));

  // A new list replaces the window and its rows; an empty one opens an empty window.
  PlaceList({"prontera.gat"});
  ASSERT_NE(Places(), nullptr);
  EXPECT_EQ(Rows(Places()->List()), (std::vector<std::string>{"Prontera"}));
  PlaceList({});
  ASSERT_NE(Places(), nullptr);
  EXPECT_TRUE(Rows(Places()->List()).empty());
}

TEST_F(PlaceListTest, ClicksSelectNothingAndTheCloseButtonCloses) {
  Begin();
  PlaceList({"prontera.gat", "izlude.gat"});
  UIShowWarpWnd* places = Places();
  ASSERT_NE(places, nullptr);
  ClickIn(places, 40, RowY(0, 20));
  EXPECT_EQ(places->List()->GetSelected(), -1);
  Key(plat::kVkReturn);
  EXPECT_EQ(Places(), places) << "Enter has no OK button to press";
  places->SendMsg(nullptr, kWndMsgLineDown);
  EXPECT_EQ(places->List()->GetSelected(), 0);
  places->SendMsg(nullptr, kWndMsgLineDown);
  places->SendMsg(nullptr, kWndMsgLineUp);
  EXPECT_EQ(places->List()->GetSelected(), 0);
  EXPECT_TRUE(connection.sent.empty());
  ClickOn(ChildById(places, kIdClose));
  Flush();
  EXPECT_EQ(Places(), nullptr);
  EXPECT_TRUE(connection.sent.empty());
}

}  // namespace
