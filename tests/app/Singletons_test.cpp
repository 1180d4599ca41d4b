#include <gtest/gtest.h>

#include <string>

#include "app/StandIns.h"
#include "app/Startup.h"
#include "core/ConfigMgr.h"
#include "core/TimeScheduler.h"
#include "data/SpriteDataInfoMgr.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/EffectMgr.h"
#include "game/TarvoSystemMgr.h"
#include "net/ReassemblyPacketMgr.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ServiceSettings.h"
#include "state/EffectMgrLink.h"
#include "state/UIResourceMgr.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/state/StateLinkDoubles.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/CooltimerMgr.h"
#include "writers/GameDataBuilder.h"

// The program's chain creates the managers that exist, in order, and frees them on the way down; the
// rows of managers not built yet make their stand-ins, which say so once in the trace.
TEST(Singletons, ChainCreatesAndFreesTheBuiltManagers) {
  plat::ScopedMessageBoxRecorder boxes;
  ScopedValue<int> service(ServiceType, 1);  // a missing map information table shows no box
  TraceCatcher trace;
  ASSERT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
  StartupResult r = CreateSingletons();
  ASSERT_TRUE(r.success) << r.message;
  EXPECT_NE(GetConfigMgr(), nullptr);
  ASSERT_NE(CSpriteDataInfoMgr::GetInstance(), nullptr);
  EXPECT_NE(CReassemblyPacketMgr::GetInstance(), nullptr);
  EXPECT_NE(CTimeScheduler::GetInstance(), nullptr);
  EXPECT_NE(CUIResourceMgr::GetInstance(), nullptr);
  EXPECT_FALSE(CUIResourceMgr::CreateInstance()) << "a second instance is refused";
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance()->GetFrameCount("golem.act", 40), 9) << "Init filled the tables";
  EXPECT_TRUE(boxes.shown.empty()) << "a successful Init shows no box";
  // The effect manager and its pools are built: made and installed as the effect link, with no stand-in.
  ASSERT_NE(CEffectMgr::GetInstance(), nullptr);
  EXPECT_NE(CEffectMemoryMgr::GetInstance(), nullptr);
  EXPECT_EQ(&EffectMgrLink(), CEffectMgr::GetInstance());
  EXPECT_FALSE(trace.Logged("stand-in: CEffectMgr"));
  // The entry-queue manager is built: made with no stand-in; a second instance is refused.
  EXPECT_NE(CEntryQueueMgr::GetInstance(), nullptr);
  EXPECT_FALSE(trace.Logged("stand-in: CEntryQueueMgr"));
  EXPECT_FALSE(CEntryQueueMgr::CreateInstance());
  // The mail data is built: it is made empty, with no stand-in.
  ASSERT_EQ(CTarvoSystemMgr::GetInstance(), &g_tarvoSystemMgr);
  EXPECT_TRUE(g_tarvoSystemMgr.GetBox(0)->empty());
  EXPECT_FALSE(CTarvoSystemMgr::CreateInstance()) << "the mail data exists already";
  EXPECT_FALSE(trace.Logged("stand-in: CTarvoSystemMgr"));
  // The cooldown overlays' manager is built: made with no stand-in.
  EXPECT_NE(CCooltimerMgr::GetInstance(), nullptr);
  EXPECT_FALSE(trace.Logged("stand-in: CCooltimerMgr"));
  DestroySingletons();
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
  EXPECT_EQ(CReassemblyPacketMgr::GetInstance(), nullptr);
  EXPECT_EQ(CTimeScheduler::GetInstance(), nullptr);
  EXPECT_EQ(CUIResourceMgr::GetInstance(), nullptr);
  EXPECT_EQ(CCooltimerMgr::GetInstance(), nullptr);
  EXPECT_EQ(GetConfigMgr(), nullptr);
  EXPECT_EQ(CTarvoSystemMgr::GetInstance(), nullptr);
  EXPECT_EQ(CEffectMgr::GetInstance(), nullptr);
  EXPECT_EQ(CEffectMemoryMgr::GetInstance(), nullptr);
  EXPECT_NE(&EffectMgrLink(), nullptr);
  EXPECT_FALSE(EffectMgrLink().HasEffectType(974)) << "the link went with the manager";
  EXPECT_EQ(CEntryQueueMgr::GetInstance(), nullptr);
}

// The program's start-up chain loads the map information table right after the map property manager's
// row.
TEST(MapInfoTable, RunsInTheStartUpChainAfterTheMapPropertyManager) {
  std::size_t manager = kSingletonRowCount;
  for (std::size_t i = 0; i < kSingletonRowCount; ++i)
    if (kSingletonRows[i].failure &&
        std::string(kSingletonRows[i].failure) == "CMapPropertyMgr::CreateInstance()")
      manager = i;
  ASSERT_LT(manager + 1, kSingletonRowCount);
  const SingletonRow& row = kSingletonRows[manager + 1];
  EXPECT_EQ(row.failure, nullptr) << "its failure does not stop the chain";

  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScopedValue<int> service(ServiceType, 1);
  ScopedValue<int> codePage(ServiceCodePage, 949);
  RecordingErrorSink errors;
  FakeStateWorldLink world;
  ASSERT_TRUE(fixtures::GameDataBuilder().MapInfoRow({0, 0, 0, 0, 0, 0, 0, 8}).WriteFolder(folder.Path()));
  EXPECT_TRUE(row.create());
  EXPECT_EQ(world.GetMapProperty(0, 7), 8);
  row.destroy();
}
