// The map property table: reads of what was never set, the table file's rows, Clear, the singleton's
// life, and the client state's link over it.
#include <gtest/gtest.h>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "res/ServiceSettings.h"
#include "state/MapInfoTable.h"
#include "state/StateWorldLink.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/world/WorldDoubles.h"
#include "world/MapPropertyMgr.h"
#include "world/World.h"
#include "world/WorldStateLink.h"

namespace {

struct ScopedManager {
  ScopedManager() { EXPECT_TRUE(CMapPropertyMgr::CreateInstance()); }
  ~ScopedManager() { CMapPropertyMgr::DestroyInstance(); }
  CMapPropertyMgr& operator*() const { return *CMapPropertyMgr::GetInstance(); }
  CMapPropertyMgr* operator->() const { return CMapPropertyMgr::GetInstance(); }
};

TEST(MapProperties, WhatWasNeverSetReadsZero) {
  ScopedManager mgr;
  mgr->SetProperty(3, 7, 1);
  struct Row {
    int type, index, value;
  } rows[] = {{3, 7, 1}, {3, 8, 0}, {4, 7, 0}, {-1, 0, 0}, {3, -7, 0}};
  for (const Row& r : rows) EXPECT_EQ(mgr->GetProperty(r.type, r.index), r.value) << r.type << " " << r.index;
  mgr->SetProperty(3, 7, 9);
  EXPECT_EQ(mgr->GetProperty(3, 7), 9) << "a later value replaces the earlier";
  mgr->Clear();
  EXPECT_EQ(mgr->GetProperty(3, 7), 0);
}

TEST(MapProperties, OneManagerAtATime) {
  ASSERT_EQ(CMapPropertyMgr::GetInstance(), nullptr);
  EXPECT_TRUE(CMapPropertyMgr::CreateInstance());
  EXPECT_FALSE(CMapPropertyMgr::CreateInstance()) << "one exists already";
  CMapPropertyMgr::DestroyInstance();
  EXPECT_EQ(CMapPropertyMgr::GetInstance(), nullptr);
  CMapPropertyMgr::DestroyInstance();  // none: nothing happens
}

// The table file through the client state's loader and the world's link: 28 values fill map type 0
// with indices 0 to 26 and map type 1 with index 0.
TEST(MapProperties, TheTableFileFillsTheRowsOfTheMapTypes) {
  TempWorkFolder folder;
  ScopedEmptyResources resources;
  RecordingErrorSink errors;
  ScopedManager mgr;
  CWorldStateLink link;
  SetStateWorldLink(&link);
  std::string text = "// map types\n";
  for (int i = 0; i < 28; ++i) text += std::to_string(i + 100) + (i % 9 == 8 ? "\r\n" : "\t");
  ASSERT_TRUE(folder.Write("data/MapInfoTable.scp", text));
  LoadMapInfoTable();
  SetStateWorldLink(nullptr);
  EXPECT_TRUE(errors.texts.empty());
  for (int i = 0; i < 27; ++i) EXPECT_EQ(mgr->GetProperty(0, i), i + 100) << i;
  EXPECT_EQ(mgr->GetProperty(0, 27), 0);
  EXPECT_EQ(mgr->GetProperty(1, 0), 127);
  EXPECT_EQ(mgr->GetProperty(1, 1), 0);
}

class LinkedGameMode : public CMode, public RecordingGameMode {};

TEST(MapProperties, TheStateLinkReadsTheManagerAndTheRunningWorldsFlags) {
  CWorldStateLink link;
  EXPECT_EQ(link.GetMapProperty(1, 1), 0) << "no manager";
  link.SetMapProperty(1, 1, 5);  // nothing to store it in
  link.ClearMapProperties();
  {
    ScopedManager mgr;
    link.SetMapProperty(2, 40, 1);
    EXPECT_EQ(mgr->GetProperty(2, 40), 1);
    EXPECT_EQ(link.GetMapProperty(2, 40), 1);
    link.ClearMapProperties();
    EXPECT_EQ(link.GetMapProperty(2, 40), 0);
  }
  EXPECT_EQ(link.MapFlag(IStateWorldLink::kPropertyGuildWar), 0) << "no game mode";
  LinkedGameMode mode;
  CWorld world;
  mode.world = &world;
  ScopedValue<CMode*> current(g_modeController.current, &mode);
  ScopedValue<std::int32_t> type(g_modeController.currentType, kModeGame);
  world.SetMapFlag(CWorld::kFlagGuildWar, 1);
  EXPECT_EQ(link.MapFlag(IStateWorldLink::kPropertyGuildWar), 1);
  EXPECT_EQ(link.MapFlag(IStateWorldLink::kPropertyFlag19), 0);
  world.SetMapFlag(CWorld::kFlagProperty19, 1);
  EXPECT_EQ(link.MapFlag(IStateWorldLink::kPropertyFlag19), 1);
  EXPECT_EQ(link.MapFlag(8), 0);
}

}  // namespace
