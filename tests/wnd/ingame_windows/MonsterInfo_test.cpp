// The monster information window: the texts of the size, race and attribute codes, Enter and
// Escape, and a new window for every record.
#include <algorithm>

#include "IngameWindowsTest.h"
#include "wnd/UIMonsterInfoWnd.h"

namespace {

std::array<std::uint8_t, MonsterInfoRecord::kSize> Packet(std::uint16_t classId, std::int16_t level) {
  std::array<std::uint8_t, MonsterInfoRecord::kSize> p{};
  p[0] = 0x8C;
  p[1] = 0x01;
  p[2] = static_cast<std::uint8_t>(classId);
  p[3] = static_cast<std::uint8_t>(classId >> 8);
  p[4] = static_cast<std::uint8_t>(level);
  p[5] = static_cast<std::uint8_t>(level >> 8);
  for (int i = 0; i < 9; ++i) p[20 + i] = static_cast<std::uint8_t>(10 * i);
  return p;
}

}  // namespace

using MonsterInfoTest = IngameWindowsTest;

TEST_F(MonsterInfoTest, CodeTexts) {
  const struct {
    int code, attribute;
  } attributes[] = {{23, 417}, {20, 414}, {-20, 414}, {-3, 0}, {9, 423}, {10, 0}, {-41, 0}, {40, 414}};
  for (const auto& c : attributes) EXPECT_EQ(UIMonsterInfoWnd::AttributeText(c.code), c.attribute) << c.code;
  EXPECT_EQ(UIMonsterInfoWnd::SizeText(0), 443);
  EXPECT_EQ(UIMonsterInfoWnd::SizeText(2), 445);
  EXPECT_EQ(UIMonsterInfoWnd::SizeText(3), 0);
  EXPECT_EQ(UIMonsterInfoWnd::SizeText(-1), 0);
  EXPECT_EQ(UIMonsterInfoWnd::RaceText(9), 3678);
  EXPECT_EQ(UIMonsterInfoWnd::RaceText(10), 0);
  for (int id : {1285, 1286, 1287, 1829, 1830})
    EXPECT_FALSE(UIMonsterInfoWnd::OpensFor(static_cast<std::uint16_t>(id)));
  for (int id : {1284, 1288, 1828, 1831, 1002})
    EXPECT_TRUE(UIMonsterInfoWnd::OpensFor(static_cast<std::uint16_t>(id)));
}

TEST_F(MonsterInfoTest, EachRecordOpensItsOwnWindowAndEnterClosesIt) {
  auto* first = Make<UIMonsterInfoWnd>(kMonsterInfoWnd);
  auto* second = Make<UIMonsterInfoWnd>(kMonsterInfoWnd);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);
  const auto a = Packet(1002, 5), b = Packet(1113, 44);
  first->SendMsg(nullptr, UIMonsterInfoWnd::kMsgRecord, V(a.data()));
  second->SendMsg(nullptr, UIMonsterInfoWnd::kMsgRecord, V(b.data()));
  second->SendMsg(nullptr, UIMonsterInfoWnd::kMsgRecord, 0);  // null: kept, only redrawn
  EXPECT_EQ(first->Record().ClassId(), 1002);
  EXPECT_EQ(second->Record().Level(), 44);
  EXPECT_EQ(second->Record().AttributeValue(8), 80);
  for (auto* w : {first, second}) {
    EXPECT_EQ(w->X(), 0);
    EXPECT_EQ(w->Y(), 0);
    EXPECT_EQ(w->Width(), 400);
    EXPECT_EQ(w->Height(), 200);
  }
  EXPECT_EQ(Mgr().Windows().back(), second);
  first->UpdateSurface();  // draws without a picture
  second->SendMsg(nullptr, kWndMsgEscape);
  EXPECT_FALSE(Mgr().IsQueued(second));
  second->SendMsg(nullptr, kWndMsgEnter);
  EXPECT_TRUE(Mgr().IsQueued(second));
  EXPECT_FALSE(Mgr().IsQueued(first));
  Flush();
  EXPECT_EQ(std::count(Mgr().Windows().begin(), Mgr().Windows().end(), first), 1);
}
