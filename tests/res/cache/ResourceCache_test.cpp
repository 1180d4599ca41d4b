// The resource cache on the fake clock: names, folders, the replacement table, failed loads,
// idle unloading, locks, and the type registry.
#include "res/ResourceCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/Clock.h"
#include "platform/headless/FakeClock.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/FileStore.h"
#include "res/ResourceTypes.h"
#include "support/TempWorkFolder.h"
#include "support/res/RecordingErrorSink.h"

namespace {

// A resource holding its file's text. Every load attempt is recorded.
std::vector<std::string> g_attempts;

class CTextRes : public CRes {
 public:
  CRes* Clone() override { return new CTextRes(cache_); }
  explicit CTextRes(CResourceCache* cache = nullptr) : cache_(cache) {}
  bool Load(const char* path) override {
    g_attempts.push_back(path);
    CFile f;
    if (!f.Open(path)) return false;
    text.assign(reinterpret_cast<const char*>(f.Data()), f.GetSize());
    // An action file looks up its sprite through the same cache while it loads.
    std::string p = path;
    if (cache_ && p.size() > 4 && p.compare(p.size() - 4, 4, ".act") == 0) {
      sprite = cache_->GetRes((p.substr(0, p.size() - 4) + ".spr").c_str());
    }
    return true;
  }
  void Reset() override { text.clear(); }
  std::string text;
  CRes* sprite = nullptr;

 private:
  CResourceCache* cache_;
};

std::string TextOf(CRes* r) {
  return r ? static_cast<CTextRes*>(r)->text : "<null>";
}

class CacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetFileStore().Clear();
    g_attempts.clear();
    for (const char* ext : {"spr", "act"}) cache.RegisterType(ext, "sprite\\", &proto);
    cache.RegisterType("rsw", "", &proto);
    cache.RegisterType("ebm", "..\\_tmpEmblem\\", &proto);
  }
  TempWorkFolder dir;
  plat::ScopedFakeClock clock{1000};
  CTextRes protoHolder{&cache};
  CTextRes& proto = protoHolder;
  CResourceCache cache;
};

TEST_F(CacheTest, NamesAreLoweredAndTheFolderIsNotAddedTwice) {
  dir.Write("data/sprite/a.spr", "A");
  CRes* r = cache.GetRes("Sprite\\A.SPR");
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->GetName(), "sprite\\a.spr");
  EXPECT_EQ(cache.GetRes("sprite\\a.spr"), r);
  EXPECT_EQ(cache.GetRes("a.spr"), r);
  EXPECT_EQ(cache.GetRes("A.Spr"), r);
  EXPECT_EQ(g_attempts.size(), 1u);

  EXPECT_EQ(cache.GetRes(nullptr), nullptr);
  EXPECT_EQ(cache.GetRes("noextension"), nullptr);
  EXPECT_EQ(cache.GetRes("a.txt"), nullptr);
  EXPECT_EQ(cache.GetRes(std::string(300, 'a').append(".spr").c_str()), nullptr);

  dir.Write("data/login.rsw", "world");
  EXPECT_EQ(TextOf(cache.GetRes("login.rsw")), "world");
  dir.Write("_tmpEmblem/1.ebm", "emblem");  // beside the data folder
  EXPECT_EQ(TextOf(cache.GetRes("1.ebm")), "emblem");
}

TEST_F(CacheTest, ReplacementNames) {
  dir.Write("data/ResNameTable.txt", "a.spr#b.spr#\r\nxyz@q.spr#c.spr#\nA.spr#never.spr#\nNoHashLine\n");
  cache.LoadNameTable();
  EXPECT_EQ(cache.GetNameTableSize(), 3u);
  EXPECT_EQ(cache.RemapName("a.spr"), "b.spr");
  EXPECT_EQ(cache.RemapName("xy123z@q.spr"), "c.spr");  // the "@" rule drops three characters
  EXPECT_EQ(cache.RemapName("xyz@q.spr"), "c.spr");
  EXPECT_EQ(cache.RemapName("xy@q.spr"), "xy@q.spr");  // "@" before position 4
  EXPECT_EQ(cache.RemapName("nohashline"), "nohashline");

  // Only the replacement exists: it loads and is stored under its own name.
  dir.Write("data/sprite/b.spr", "B");
  CRes* b = cache.GetRes("a.spr");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(TextOf(b), "B");
  EXPECT_STREQ(b->GetName(), "sprite\\b.spr");
  EXPECT_EQ(g_attempts, (std::vector<std::string>{"sprite\\a.spr", "sprite\\b.spr"}));

  // The replacement is loaded: asking for a.spr reads nothing.
  g_attempts.clear();
  EXPECT_EQ(cache.GetRes("A.SPR"), b);
  EXPECT_TRUE(g_attempts.empty());

  // Once the requested file exists and the replacement is gone, the own name wins.
  cache.UnloadAll();
  dir.Write("data/sprite/a.spr", "A");
  CRes* a = cache.GetRes("a.spr");
  EXPECT_EQ(TextOf(a), "A");
  EXPECT_STREQ(a->GetName(), "sprite\\a.spr");
}

TEST_F(CacheTest, NameTableFieldsAndFirstPairWins) {
  dir.Write("data/ResNameTable.txt", "x#y#z#w#\nx#other#\nlone line\n#\n");
  cache.LoadNameTable();
  EXPECT_EQ(cache.RemapName("x"), "y");
  EXPECT_EQ(cache.RemapName("z"), "w");
  EXPECT_EQ(cache.GetNameTableSize(), 2u);
  // A reload empties the table first.
  dir.Write("data/ResNameTable.txt", "p#q#");
  cache.LoadNameTable();
  EXPECT_EQ(cache.RemapName("x"), "x");
  EXPECT_EQ(cache.RemapName("p"), "q");
}

TEST_F(CacheTest, AFailedLoadLeavesNothingAndIsRetried) {
  EXPECT_EQ(cache.GetRes("late.spr"), nullptr);
  EXPECT_EQ(cache.GetLoadedCount(), 0u);
  dir.Write("data/sprite/late.spr", "now");
  EXPECT_EQ(TextOf(cache.GetRes("late.spr")), "now");
}

// A resource whose load shows a box when its file is missing, as the file formats do.
class CBoxRes : public CRes {
 public:
  CRes* Clone() override { return new CBoxRes; }
  bool Load(const char* path) override {
    CFile f;
    if (f.Open(path)) return true;
    ShowErrorBox((std::string("Box :: Cannot find File : ") + path).c_str());
    return false;
  }
};

TEST_F(CacheTest, AMissingFileShowsItsBoxOncePerNameAndIsStillTried) {
  RecordingErrorSink boxes;
  CBoxRes box;
  cache.RegisterType("box", "", &box);
  for (int frame = 0; frame < 120; ++frame) {  // what a frame's drawing asks for, frame after frame
    EXPECT_EQ(cache.GetRes("cursor.box"), nullptr);
    EXPECT_EQ(cache.GetRes("Other.BOX"), nullptr);
  }
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Box :: Cannot find File : cursor.box");
  EXPECT_EQ(boxes.texts[1], "Box :: Cannot find File : other.box");
  // Every request still tries: the file that appears loads.
  dir.Write("data/cursor.box", "x");
  EXPECT_NE(cache.GetRes("cursor.box"), nullptr);
  // Boxes outside those loads still show.
  ShowErrorBox("plain");
  EXPECT_EQ(boxes.texts.size(), 3u);
  // A new run (everything unloaded) shows the box of a name again.
  cache.UnloadAll();
  EXPECT_EQ(cache.GetRes("other.box"), nullptr);
  ASSERT_EQ(boxes.texts.size(), 4u);
  EXPECT_EQ(boxes.texts[3], "Box :: Cannot find File : other.box");
}

TEST_F(CacheTest, IdleUnloadingOnTheFakeClock) {
  dir.Write("data/sprite/idle.spr", "i");
  dir.Write("data/sprite/locked.spr", "l");
  CRes* idle = cache.GetRes("idle.spr");
  CRes* locked = cache.GetRes("locked.spr");
  ASSERT_TRUE(idle && locked);
  EXPECT_EQ(locked->Lock(), 1);

  clock.Set(1000 + kResourceIdleMs);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetLoadedCount(), 2u);  // exactly 15000 ms: stays

  clock.Set(1000 + kResourceIdleMs + 1);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetLoadedCount(), 1u);  // 15001 ms: the unlocked one goes
  EXPECT_TRUE(cache.Exists("locked.spr"));

  EXPECT_EQ(locked->Unlock(), 0);  // stamps the time
  clock.Advance(kResourceIdleMs);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetLoadedCount(), 1u);
  clock.Advance(1);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetLoadedCount(), 0u);
}

TEST_F(CacheTest, UseStampsTheTimeAndTheCounterMayWrap) {
  dir.Write("data/sprite/w.spr", "w");
  clock.Set(0xFFFFF000u);
  ASSERT_NE(cache.GetRes("w.spr"), nullptr);
  clock.Set(0x00000100u);  // 4352 ms later, across the wrap
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetLoadedCount(), 1u);
  clock.Set(0xFFFFF000u + kResourceIdleMs);
  EXPECT_NE(cache.GetRes("w.spr"), nullptr);  // a hit stamps it again
  clock.Advance(kResourceIdleMs);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetLoadedCount(), 1u);
}

TEST_F(CacheTest, BulkUnloading) {
  for (const char* n : {"a.spr", "b.spr", "c.act"}) dir.Write(std::string("data/sprite/") + n, n);
  dir.Write("data/w.rsw", "w");
  CRes* a = cache.GetRes("a.spr");
  CRes* b = cache.GetRes("b.spr");
  cache.GetRes("c.act");  // loads c.spr? no file: its sprite stays null
  cache.GetRes("w.rsw");
  ASSERT_TRUE(a && b);
  a->Lock();

  cache.UnloadByExtension("spr");
  EXPECT_EQ(cache.GetLoadedCount(), 3u);  // a (locked), c.act, w.rsw
  cache.UnloadByExtension("xyz");
  EXPECT_EQ(cache.GetLoadedCount(), 3u);
  cache.UnloadUnlocked();
  EXPECT_EQ(cache.GetLoadedCount(), 1u);

  // A single unload removes even a locked resource; a stranger is left alone.
  CTextRes stranger;
  cache.Unload(&stranger);
  cache.Unload(nullptr);
  EXPECT_EQ(cache.GetLoadedCount(), 1u);
  cache.Unload(a);
  EXPECT_EQ(cache.GetLoadedCount(), 0u);

  CRes* again = cache.GetRes("a.spr");
  again->Lock();
  cache.UnloadAll();
  EXPECT_EQ(cache.GetLoadedCount(), 0u);
}

TEST_F(CacheTest, LockedUsesUnloadWithTheLastRelease) {
  dir.Write("data/sprite/held.spr", "h");
  // Two users (the main thread and the loader) take the same resource with a lock each.
  CRes* first = cache.GetResLocked("held.spr");
  CRes* second = cache.GetResLocked("HELD.spr");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetLockCount(), 2);
  cache.UnloadUnlocked();
  EXPECT_EQ(cache.GetLoadedCount(), 1u) << "held: no bulk unloading takes it";
  cache.ReleaseLocked(first);
  EXPECT_EQ(cache.GetLoadedCount(), 1u) << "the other user still holds it";
  EXPECT_EQ(TextOf(second), "h");
  cache.ReleaseLocked(second);
  EXPECT_EQ(cache.GetLoadedCount(), 0u) << "the last release unloads it";

  // A lock of another owner keeps it past the release; a missing file gives null and nothing to release.
  CRes* owned = cache.GetRes("held.spr");
  owned->Lock();
  cache.ReleaseLocked(cache.GetResLocked("held.spr"));
  EXPECT_EQ(cache.GetLoadedCount(), 1u);
  EXPECT_EQ(owned->GetLockCount(), 1);
  EXPECT_EQ(cache.GetResLocked("missing.spr"), nullptr);
  cache.ReleaseLocked(nullptr);
  owned->Unlock();
}

TEST_F(CacheTest, ALoadMayAskTheCacheForMore) {
  dir.Write("data/sprite/hero.act", "act");
  dir.Write("data/sprite/hero.spr", "spr");
  auto* act = static_cast<CTextRes*>(cache.GetRes("hero.act"));
  ASSERT_NE(act, nullptr);
  EXPECT_EQ(TextOf(act->sprite), "spr");
  EXPECT_EQ(cache.GetRes("hero.spr"), act->sprite);
}

TEST_F(CacheTest, ExistsLooksAtLoadedResourcesThenFiles) {
  dir.Write("data/sprite/e.spr", "e");
  EXPECT_TRUE(cache.Exists("E.SPR"));
  EXPECT_FALSE(cache.Exists("missing.spr"));
  EXPECT_FALSE(cache.Exists("e.txt"));
  EXPECT_FALSE(cache.Exists("e"));
  CRes* r = cache.GetRes("e.spr");
  clock.Advance(5000);
  EXPECT_TRUE(cache.Exists("e.spr"));
  EXPECT_EQ(r->GetLastUseTime(), 6000u);
}

TEST_F(CacheTest, RegistryAndHelpers) {
  CTextRes other;
  cache.RegisterType("spr", "elsewhere\\", &other);  // the earlier registration keeps "spr"
  EXPECT_EQ(cache.FindType("spr"), 0);
  EXPECT_EQ(cache.FindType("SPR"), -1);  // only lower-case extensions are looked up
  EXPECT_EQ(cache.GetTypeCount(), 5);

  EXPECT_EQ(CResourceCache::MakePath("sprite\\a.spr", "sprite\\"), "sprite\\a.spr");
  EXPECT_EQ(CResourceCache::MakePath("a.spr", "sprite\\"), "sprite\\a.spr");
  EXPECT_EQ(CResourceCache::MakePath("a.spr", ""), "a.spr");

  dir.Write("data/ResNameTable.txt", "prt_fild01.gat#prontera.gat#");
  cache.LoadNameTable();
  EXPECT_EQ(cache.StripGatName("prt_fild01"), "prontera");
  EXPECT_EQ(cache.StripGatName("unknown"), "unknown");

  dir.Write("data/sprite/d.spr", "d");
  cache.GetRes("d.spr");
  ASSERT_TRUE(cache.DumpNames("names.txt"));
  CFile f;
  ASSERT_TRUE(f.Open("names.txt", CFile::kModeRead, false, true));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Data()), f.GetSize()), "sprite\\d.spr\n");
}

TEST(ResourceTypes, TableAndRegistration) {
  struct Case {
    const char* ext;
    const char* folder;
  } cases[] = {
      {"act", "sprite\\"},          {"tga", "texture\\"},      {"jpg", "texture\\"}, {"bmp", "texture\\"},
      {"str", "texture\\effect\\"}, {"gr2", "model\\3dmob\\"}, {"gat", ""},          {"rsw", ""},
      {"ebm", "..\\_tmpEmblem\\"},  {"wav", "wav\\"},          {"pal", "palette\\"}, {"imf", "imf\\"}};
  for (const Case& c : cases) EXPECT_STREQ(DefaultResourceFolder(c.ext), c.folder) << c.ext;
  EXPECT_EQ(DefaultResourceFolder("txt"), nullptr);

  TempWorkFolder dir;
  GetFileStore().Clear();
  static CTextRes image, world;
  static CResTypeRegistration tga("tga", &image), jpg("jpg", &image), bmp("bmp", &image), rsw("rsw", &world);
  EXPECT_TRUE(tga.registered && rsw.registered);
  EXPECT_FALSE(RegisterResourcePrototype("txt", &image));
  for (const char* n : {"x.tga", "x.jpg", "x.bmp"}) dir.Write(std::string("data/texture/") + n, n);
  dir.Write("data/login.rsw", "login");
  // The process cache may already hold the real formats' prototypes for these extensions (the first
  // registration of an extension stays), so the loads go through a cache of the test's own, set up
  // from the same table.
  CResourceCache cache;
  for (const char* ext : {"tga", "jpg", "bmp"}) cache.RegisterType(ext, DefaultResourceFolder(ext), &image);
  cache.RegisterType("rsw", DefaultResourceFolder("rsw"), &world);
  EXPECT_EQ(TextOf(cache.GetRes("x.TGA")), "x.tga");
  EXPECT_EQ(TextOf(cache.GetRes("x.jpg")), "x.jpg");
  EXPECT_EQ(TextOf(cache.GetRes("x.Bmp")), "x.bmp");
  EXPECT_EQ(TextOf(cache.GetRes("login.rsw")), "login");
  EXPECT_EQ(cache.GetRes("x.txt"), nullptr);
  cache.UnloadAll();
}

}  // namespace
