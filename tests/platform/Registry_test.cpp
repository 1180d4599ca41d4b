#include "platform/api/Registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "support/platform/ScopedMemoryRegistry.h"

using plat::RegRoot;

namespace {
const char* kKey = "Software\\Quandor Soft\\Velmoria";
const RegRoot kLm = RegRoot::kLocalMachine;
}  // namespace

TEST(Registry, KeysAndNamesIgnoreCaseAndTypedReadsCheckTypeAndSize) {
  plat::ScopedMemoryRegistry reg;
  EXPECT_FALSE(reg.KeyExists(kLm, kKey));
  std::uint32_t d = 77;
  EXPECT_FALSE(plat::RegGetDword(kLm, kKey, "ISVOODOO", d));
  EXPECT_EQ(d, 77u);

  ASSERT_TRUE(plat::RegSetDword(kLm, kKey, "ISVOODOO", 5));
  EXPECT_TRUE(reg.KeyExists(kLm, "software\\QUANDOR SOFT\\velmoria\\"));
  EXPECT_TRUE(reg.KeyExists(kLm, "Software\\Quandor Soft"));  // parents exist too
  EXPECT_FALSE(reg.KeyExists(RegRoot::kCurrentUser, kKey));
  ASSERT_TRUE(plat::RegGetDword(kLm, "SOFTWARE\\quandor soft\\VELMORIA", "isvoodoo", d));
  EXPECT_EQ(d, 5u);

  std::uint8_t guid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  ASSERT_TRUE(plat::RegSetBinary(kLm, kKey, "GUIDDEVICE", guid, 16));
  std::uint8_t back[16] = {};
  EXPECT_TRUE(plat::RegGetBinary(kLm, kKey, "GUIDDEVICE", back, 16));
  EXPECT_EQ(0, std::memcmp(guid, back, 16));
  std::uint8_t small[8] = {};
  EXPECT_FALSE(plat::RegGetBinary(kLm, kKey, "GUIDDEVICE", small, 8));  // wrong size
  EXPECT_FALSE(plat::RegGetDword(kLm, kKey, "GUIDDEVICE", d));          // wrong type

  ASSERT_TRUE(plat::RegSetString(kLm, kKey, "ID", "player one"));
  std::string s;
  EXPECT_TRUE(plat::RegGetString(kLm, kKey, "id", s));
  EXPECT_EQ(s, "player one");
}

TEST(Registry, TestRegistryRefusesNewKeysOrValuesWhenTold) {
  plat::ScopedMemoryRegistry reg;
  ASSERT_TRUE(reg.CreateKey(kLm, "Software\\Old"));
  reg.failCreateKey = true;
  EXPECT_FALSE(reg.CreateKey(kLm, kKey));
  EXPECT_FALSE(reg.KeyExists(kLm, kKey));
  EXPECT_FALSE(plat::RegSetDword(kLm, kKey, "ISVOODOO", 1));  // would have to make the key
  EXPECT_FALSE(reg.KeyExists(kLm, "Software\\Quandor Soft"));
  EXPECT_TRUE(reg.CreateKey(kLm, "software\\old"));  // it exists afterwards
  EXPECT_TRUE(plat::RegSetDword(kLm, "Software\\Old", "A", 1));
  reg.failCreateKey = false;
  reg.failSetValue = true;
  EXPECT_TRUE(reg.CreateKey(kLm, kKey));
  EXPECT_FALSE(plat::RegSetDword(kLm, kKey, "ISVOODOO", 1));
  std::uint32_t d = 0;
  EXPECT_FALSE(plat::RegGetDword(kLm, kKey, "ISVOODOO", d));
  EXPECT_TRUE(plat::RegGetDword(kLm, "Software\\Old", "A", d));
}

TEST(Registry, FileBackendSurvivesReloadAndSkipsDamagedLines) {
  std::string path = std::string(::testing::TempDir()) + "velmoria-registry-test-" +
                     std::to_string(::getpid()) + "/registry.txt";
  std::remove(path.c_str());
  {
    plat::FileRegistry file(path);
    plat::SetRegistryPort(&file);
    ASSERT_TRUE(file.CreateKey(kLm, "Software\\Quandor Soft\\RenewSetup"));
    ASSERT_TRUE(plat::RegSetDword(kLm, kKey, "SOUNDMODE", 2));
    ASSERT_TRUE(plat::RegSetString(kLm, kKey, "line\nbreak", "a\nb c"));
    plat::SetRegistryPort(nullptr);
  }
  {
    std::ofstream append(path, std::ios::app);
    append << "value 4 zz 00\nkey XXXX nowhere\nvalue 4 41 0100000\ngarbage\nvalue\n";
  }
  plat::FileRegistry again(path);
  plat::SetRegistryPort(&again);
  EXPECT_TRUE(again.KeyExists(kLm, "Software\\Quandor Soft\\RenewSetup"));
  std::uint32_t d = 0;
  EXPECT_TRUE(plat::RegGetDword(kLm, kKey, "SOUNDMODE", d));
  EXPECT_EQ(d, 2u);
  std::string s;
  EXPECT_TRUE(plat::RegGetString(kLm, kKey, "LINE\nBREAK", s));
  EXPECT_EQ(s, "a\nb c");
  EXPECT_FALSE(plat::RegGetDword(kLm, kKey, "A", d));
  plat::SetRegistryPort(nullptr);

  // A key whose path holds a line break names no key; the text written back reads back the same.
  plat::MemoryRegistry damaged;
  damaged.Deserialize("key HKLM a\rb\nvalue 4 41 01000000\nkey HKLM ok\nvalue 4 42 02000000\n");
  EXPECT_FALSE(damaged.KeyExists(kLm, "a\rb"));
  const std::string once = damaged.Serialize();
  EXPECT_EQ(once.find("key HKLM \n"), std::string::npos) << once;
  plat::MemoryRegistry reread;
  reread.Deserialize(once);
  EXPECT_EQ(reread.Serialize(), once);
}
