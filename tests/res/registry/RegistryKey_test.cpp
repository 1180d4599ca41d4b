#include "res/RegistryKey.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/platform/ScopedMemoryRegistry.h"

namespace {

using plat::RegRoot;

TEST(RegistryKeyTest, NoKeyAnswersFalse) {
  plat::ScopedMemoryRegistry reg;
  RegistryKey k;
  std::uint32_t v = 0;
  std::size_t size = 0;
  EXPECT_FALSE(k.Read("x", plat::kRegDword, &v, sizeof v));
  EXPECT_FALSE(k.QuerySize("x", size));
  EXPECT_FALSE(k.Write("x", plat::kRegDword, &v, sizeof v));
  EXPECT_FALSE(k.Open(RegRoot::kCurrentUser, "Software\\Quandor\\Missing"));
  EXPECT_FALSE(k.IsOpen());
  EXPECT_EQ(k.ReadDword("x", 77), 77u);
}

TEST(RegistryKeyTest, TypedWritesAndReads) {
  plat::ScopedMemoryRegistry reg;
  RegistryKey k;
  ASSERT_TRUE(k.Create(RegRoot::kLocalMachine, "Software\\Quandor\\Velmoria"));
  EXPECT_TRUE(k.WriteDword("WIDTH", 1024));
  EXPECT_TRUE(k.WriteString("SKIN", "dark"));
  const std::uint8_t rect[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  EXPECT_TRUE(k.Write("RECT", plat::kRegBinary, rect, sizeof rect));

  RegistryKey again;
  ASSERT_TRUE(again.Open(RegRoot::kLocalMachine, "software\\quandor\\velmoria"));  // case-blind
  EXPECT_EQ(again.ReadDword("width", 0), 1024u);
  EXPECT_EQ(again.ReadString("SKIN", "none"), "dark");
  std::size_t size = 0;
  ASSERT_TRUE(again.QuerySize("RECT", size));
  EXPECT_EQ(size, 16u);
  std::uint8_t back[16] = {};
  ASSERT_TRUE(again.Read("RECT", plat::kRegBinary, back, sizeof back));
  EXPECT_EQ(std::memcmp(back, rect, sizeof rect), 0);
}

TEST(RegistryKeyTest, DefaultsAndRefusedReads) {
  plat::ScopedMemoryRegistry reg;
  RegistryKey k;
  ASSERT_TRUE(k.Create(RegRoot::kCurrentUser, "Software\\Quandor"));
  k.WriteString("TEXT", "abc");
  k.WriteDword("NUM", 5);
  const std::uint8_t two[2] = {1, 2};
  k.Write("SHORT", plat::kRegDword, two, sizeof two);

  struct Case {
    const char* name;
    std::uint32_t expected;
  };
  const Case cases[] = {{"MISSING", 9}, {"TEXT", 9}, {"SHORT", 9}, {"NUM", 5}};
  for (const Case& c : cases) EXPECT_EQ(k.ReadDword(c.name, 9), c.expected) << c.name;
  EXPECT_EQ(k.ReadString("MISSING", "dflt"), "dflt");
  EXPECT_EQ(k.ReadString("NUM", "dflt"), "dflt");  // another type

  char small[2] = {'x', 'x'};
  EXPECT_FALSE(k.Read("TEXT", plat::kRegSz, small, sizeof small));  // longer than the room given
  EXPECT_EQ(small[0], 'x');
  std::uint32_t v = 0;
  EXPECT_FALSE(k.Read("TEXT", plat::kRegDword, &v, sizeof v));  // stored type differs
  std::size_t size = 0;
  EXPECT_FALSE(k.QuerySize("MISSING", size));
  EXPECT_FALSE(k.Write("NULL", plat::kRegBinary, nullptr, 4));
  EXPECT_TRUE(k.Write("EMPTY", plat::kRegBinary, nullptr, 0));
  EXPECT_TRUE(k.QuerySize("EMPTY", size));
  EXPECT_EQ(size, 0u);
}

}  // namespace
