#include "net/ReassemblyPacketMgr.h"

#include <gtest/gtest.h>

namespace {

struct KeyStreamTest : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance()); }
  void TearDown() override { CReassemblyPacketMgr::DestroyInstance(); }
  CReassemblyPacketMgr& Mgr() { return *CReassemblyPacketMgr::GetInstance(); }
};

TEST_F(KeyStreamTest, IsASingleton) {
  EXPECT_FALSE(CReassemblyPacketMgr::CreateInstance());
  EXPECT_TRUE(Mgr().IsReady());
  CReassemblyPacketMgr::DestroyInstance();
  EXPECT_EQ(CReassemblyPacketMgr::GetInstance(), nullptr);
  EXPECT_EQ(NextPacketIdKey(), 0);
  EXPECT_TRUE(CReassemblyPacketMgr::CreateInstance());
}

TEST_F(KeyStreamTest, ResetMakesEveryValueZero) {
  for (int kind : {1, 2, -3}) {
    Mgr().SetGenerator(0x12345678u, 1664525u, 1013904223u);
    EXPECT_NE(Mgr().Next(0), Mgr().Next(0));
    EXPECT_EQ(Mgr().Next(kind), 0);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Mgr().Next(0), 0);
  }
}

TEST_F(KeyStreamTest, StepsAndWrapsAtTwoToTheThirtyTwo) {
  Mgr().SetGenerator(0, 1, 0x10000);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Mgr().Next(0), i);
  // Bit 31 is masked off: state 0x80010000 answers 1, and the state wraps from 0xFFFF0000 to 0.
  Mgr().SetGenerator(0x80000000u, 1, 0x10000);
  EXPECT_EQ(Mgr().Next(0), 1);
  Mgr().SetGenerator(0xFFFE0000u, 1, 0x10000);
  EXPECT_EQ(Mgr().Next(0), 0x7FFF);
  EXPECT_EQ(Mgr().Next(0), 0);
  EXPECT_EQ(Mgr().GetState(), 0u);
  EXPECT_EQ(Mgr().Next(0), 1);
}

TEST_F(KeyStreamTest, NeverSetsBit15) {
  Mgr().SetGenerator(0xDEADBEEFu, 1664525u, 1013904223u);
  for (int i = 0; i < 100000; ++i) ASSERT_LT(Mgr().Next(0), 0x8000);
}

}  // namespace
