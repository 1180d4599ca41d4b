#include <gtest/gtest.h>

#include "core/nlib/NRecycleObjectPoolMgr.h"

namespace {

struct Widget : NRecycleObject {
  int value = 0;
};
struct Gadget : NRecycleObject {};

TEST(NRecycleObjectPoolTest, RecyclesByTypeName) {
  TRecycleObjectPool<Widget> widgets;
  TRecycleObjectPool<Gadget> gadgets;
  NRecycleObjectPoolMgr mgr;
  EXPECT_TRUE(mgr.IsOk());
  ASSERT_TRUE(mgr.RegisterPool("Widget", &widgets));
  ASSERT_TRUE(mgr.RegisterPool("widget", &gadgets));  // names differing in case are different pools
  EXPECT_FALSE(mgr.RegisterPool("Widget", &gadgets));

  NRecycleObject* a = mgr.Alloc("Widget");
  ASSERT_NE(dynamic_cast<Widget*>(a), nullptr);
  EXPECT_NE(dynamic_cast<Gadget*>(mgr.Alloc("widget")), nullptr);
  static_cast<Widget*>(a)->value = 9;
  mgr.Free("Widget", a);
  EXPECT_EQ(widgets.Idle(), 1u);
  NRecycleObject* b = mgr.Alloc("Widget");
  EXPECT_EQ(b, a);  // the same object again, not a new one
  EXPECT_EQ(widgets.Created(), 1u);
  NRecycleObject* c = mgr.Alloc("Widget");
  EXPECT_NE(c, a);
  EXPECT_EQ(widgets.Created(), 2u);
}

TEST(NRecycleObjectPoolTest, UnknownNamesAndStrayObjects) {
  TRecycleObjectPool<Widget> widgets;
  NRecycleObjectPoolMgr mgr;
  mgr.RegisterPool("Widget", &widgets);
  EXPECT_EQ(mgr.Alloc("Nothing"), nullptr);
  NRecycleObject* a = mgr.Alloc("Widget");
  mgr.Free("WIDGET", a);  // no such pool: neither freed nor reused
  EXPECT_EQ(widgets.Idle(), 0u);
  EXPECT_NE(mgr.Alloc("Widget"), a);

  Widget stranger;
  mgr.Free("Widget", &stranger);  // not made by the pool: ignored
  EXPECT_EQ(widgets.Idle(), 0u);
  mgr.Free("Widget", a);
  mgr.Free("Widget", a);  // given back twice: kept once
  EXPECT_EQ(widgets.Idle(), 1u);
  EXPECT_EQ(mgr.Alloc("Widget"), a);
  EXPECT_NE(mgr.Alloc("Widget"), a);

  mgr.UnregisterPool("Widget");
  EXPECT_EQ(mgr.Alloc("Widget"), nullptr);
}

}  // namespace
