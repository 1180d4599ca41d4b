#include "platform/api/Registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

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

// The store keeps the last key it found: reloading, copying or moving the store must not leave a
// read or a write on a key of the store as it was.
TEST(Registry, LastKeyFoundNeverOutlivesItsStore) {
  plat::MemoryRegistry a;
  std::uint32_t d = 0;
  auto get = [&d](plat::MemoryRegistry& r, const char* name) {
    plat::RegValue v;
    if (!r.QueryValue(kLm, kKey, name, v) || v.data.size() != 4) return false;
    std::memcpy(&d, v.data.data(), 4);
    return true;
  };
  const plat::RegValue one{plat::kRegDword, {1, 0, 0, 0}}, two{plat::kRegDword, {2, 0, 0, 0}};
  ASSERT_TRUE(a.SetValue(kLm, kKey, "A", one));
  ASSERT_TRUE(get(a, "A"));  // found and kept
  const std::string saved = a.Serialize();
  ASSERT_TRUE(a.SetValue(kLm, kKey, "B", two));
  a.Deserialize(saved);  // the kept key is gone with the old keys
  EXPECT_FALSE(get(a, "B"));
  ASSERT_TRUE(a.SetValue(kLm, kKey, "C", two));
  EXPECT_TRUE(a.KeyExists(kLm, kKey));
  EXPECT_NE(a.Serialize().find("value 4 43 "), std::string::npos);  // C went into the reloaded store

  plat::MemoryRegistry b = a;  // a copy writes into its own keys
  ASSERT_TRUE(b.SetValue(kLm, kKey, "D", one));
  EXPECT_FALSE(get(a, "D"));
  ASSERT_TRUE(get(b, "D"));
  plat::MemoryRegistry c = std::move(b);  // the moved-to store has the keys; the moved-from none
  ASSERT_TRUE(get(c, "D"));
  EXPECT_FALSE(get(b, "D"));  // NOLINT(bugprone-use-after-move): a moved-from store is empty
  ASSERT_TRUE(b.SetValue(kLm, kKey, "E", one));
  EXPECT_FALSE(get(c, "E"));
  a = c;
  ASSERT_TRUE(a.SetValue(kLm, kKey, "F", one));
  EXPECT_FALSE(get(c, "F"));
  EXPECT_TRUE(get(a, "D") && get(a, "F"));
}

// A key looked for and found missing is remembered as missing; every way a key comes to exist after
// that (made, a value set under it or under a child, a reload) finds it, and a value written over
// another takes the new spelling, type and data whole (a longer and a shorter one).
TEST(Registry, AKeyFoundMissingIsFoundOnceItExists) {
  const plat::RegValue longer{plat::kRegBinary, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, shorter{plat::kRegSz, {'x', 0}};
  std::string withKey;
  {
    plat::MemoryRegistry r;
    ASSERT_TRUE(r.CreateKey(kLm, kKey));
    withKey = r.Serialize();
  }
  const std::string child = std::string(kKey) + "\\Child";
  const struct {
    const char* how;
    std::function<void(plat::MemoryRegistry&)> make;
  } cases[] = {
      {"made", [](plat::MemoryRegistry& r) { r.CreateKey(kLm, kKey); }},
      {"value set", [&](plat::MemoryRegistry& r) { r.SetValue(kLm, kKey, "Other", shorter); }},
      {"child made", [&](plat::MemoryRegistry& r) { r.CreateKey(kLm, child); }},
      {"reloaded", [&](plat::MemoryRegistry& r) { r.Deserialize(withKey); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    plat::MemoryRegistry r;
    plat::RegValue v;
    EXPECT_FALSE(r.QueryValue(kLm, kKey, "Name", v));
    EXPECT_FALSE(r.DeleteValue(kLm, kKey, "Name"));
    c.make(r);
    ASSERT_TRUE(r.KeyExists(kLm, kKey));
    EXPECT_FALSE(r.QueryValue(kLm, kKey, "Name", v));
    ASSERT_TRUE(r.SetValue(kLm, kKey, "Name", longer));
    ASSERT_TRUE(r.SetValue(kLm, kKey, "NAME", shorter));
    ASSERT_TRUE(r.QueryValue(kLm, kKey, "name", v));
    EXPECT_EQ(v.type, shorter.type);
    EXPECT_EQ(v.data, shorter.data);
    EXPECT_NE(r.Serialize().find("value 1 4e414d45 7800\n"), std::string::npos);  // "NAME", as last written
  }
}

// The saved text lists a key's values by their folded names, whatever order they were written in, so
// the same values always save to the same file.
TEST(Registry, SavedValuesAreInTheOrderOfTheirNames) {
  const std::vector<std::string> names = {"WIDTH", "bgm", "Alpha", "zeta", "B2", "b1", "M_CHATWNDHEIGHT"};
  std::string first;
  for (int turn = 0; turn < 3; ++turn) {
    plat::MemoryRegistry r;
    ASSERT_TRUE(r.CreateKey(kLm, kKey));
    std::vector<std::string> order = names;
    std::rotate(order.begin(), order.begin() + 2 * turn, order.end());
    if (turn == 2) std::reverse(order.begin(), order.end());
    for (const std::string& n : order) ASSERT_TRUE(r.SetValue(kLm, kKey, n, {plat::kRegSz, {'x', 0}}));
    const std::string saved = r.Serialize();
    if (turn == 0) first = saved;
    EXPECT_EQ(saved, first) << turn;
  }
  // "alpha" < "b1" < "b2" < "bgm" < "m_chatwndheight" < "width" < "zeta", each written as first spelled.
  std::vector<std::size_t> at;
  for (const char* n : {"Alpha", "b1", "B2", "bgm", "M_CHATWNDHEIGHT", "WIDTH", "zeta"}) {
    std::string hex;
    for (const char* c = n; *c; ++c) {
      char byte[3];
      std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(*c));
      hex += byte;
    }
    at.push_back(first.find(" " + hex + " "));
    ASSERT_NE(at.back(), std::string::npos) << n;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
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

// The end of a run stores every window's rectangle again, nearly all unchanged: a value set to what it
// holds does not write the file again (the test puts a marker in the file's place to see whether it
// was written), a changed one does.
TEST(Registry, FileBackendWritesOnlyChangedValues) {
  const std::string path = std::string(::testing::TempDir()) + "velmoria-registry-unchanged-" +
                           std::to_string(::getpid()) + "/registry.txt";
  std::remove(path.c_str());
  plat::FileRegistry file(path);
  plat::SetRegistryPort(&file);
  ASSERT_TRUE(plat::RegSetDword(kLm, kKey, "WIDTH", 640));
  ASSERT_TRUE(plat::RegSetString(kLm, kKey, "SkinName", "Basic"));
  const unsigned char bytes[2] = {1, 2};
  ASSERT_TRUE(plat::RegSetBinary(kLm, kKey, "GUIDDEVICE", bytes, sizeof bytes));
  const unsigned char other[2] = {1, 3};
  struct Case {
    const char* what;
    std::function<bool()> set;
    bool written;
  } cases[] = {
      {"the same number", [] { return plat::RegSetDword(kLm, kKey, "WIDTH", 640); }, false},
      {"the same number, the name in other letters",
       [] { return plat::RegSetDword(kLm, kKey, "width", 640); }, false},
      {"the same text", [] { return plat::RegSetString(kLm, kKey, "SkinName", "Basic"); }, false},
      {"the same bytes", [&] { return plat::RegSetBinary(kLm, kKey, "GUIDDEVICE", bytes, sizeof bytes); },
       false},
      {"another number", [] { return plat::RegSetDword(kLm, kKey, "WIDTH", 800); }, true},
      {"another text", [] { return plat::RegSetString(kLm, kKey, "SkinName", "Dark"); }, true},
      {"other bytes", [&] { return plat::RegSetBinary(kLm, kKey, "GUIDDEVICE", other, sizeof other); }, true},
      {"the number as text", [] { return plat::RegSetString(kLm, kKey, "WIDTH", "800"); }, true},
      {"a new value", [] { return plat::RegSetDword(kLm, kKey, "HEIGHT", 480); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    { std::ofstream(path, std::ios::trunc) << "marker\n"; }
    EXPECT_TRUE(c.set());
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first != "marker", c.written);
  }
  plat::SetRegistryPort(nullptr);
  // What was written last reads back.
  plat::FileRegistry again(path);
  plat::SetRegistryPort(&again);
  std::uint32_t d = 0;
  EXPECT_TRUE(plat::RegGetDword(kLm, kKey, "HEIGHT", d));
  EXPECT_EQ(d, 480u);
  plat::SetRegistryPort(nullptr);
}

// Loading the file writes nothing: the file read by a run that then changes no value (the values of
// the last run stored again as they were) stays as it was, every key's values with it.
TEST(Registry, FileBackendLoadingLeavesTheFileAlone) {
  const std::string path = std::string(::testing::TempDir()) + "velmoria-registry-load-" +
                           std::to_string(::getpid()) + "/registry.txt";
  std::remove(path.c_str());
  {
    plat::FileRegistry first(path);
    plat::SetRegistryPort(&first);
    ASSERT_TRUE(plat::RegSetDword(kLm, kKey, "SOUNDMODE", 1));
    ASSERT_TRUE(plat::RegSetDword(kLm, std::string(kKey) + "\\UIRectInfo", "CHATWNDINFO.X", 12));
    ASSERT_TRUE(plat::RegSetDword(kLm, std::string(kKey) + "\\UIRectInfo", "CHATWNDINFO.Y", 34));
    plat::SetRegistryPort(nullptr);
  }
  auto read = [&] {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string written = read();
  ASSERT_NE(written.find("UIRectInfo"), std::string::npos);
  plat::FileRegistry again(path);
  EXPECT_EQ(read(), written) << "the load wrote the file";
  plat::SetRegistryPort(&again);
  EXPECT_TRUE(plat::RegSetDword(kLm, std::string(kKey) + "\\UIRectInfo", "CHATWNDINFO.Y", 34));
  plat::SetRegistryPort(nullptr);
  EXPECT_EQ(read(), written);
  plat::FileRegistry third(path);
  plat::SetRegistryPort(&third);
  std::uint32_t d = 0;
  EXPECT_TRUE(plat::RegGetDword(kLm, std::string(kKey) + "\\UIRectInfo", "CHATWNDINFO.X", d));
  EXPECT_EQ(d, 12u);
  plat::SetRegistryPort(nullptr);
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
