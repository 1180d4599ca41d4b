#include <gtest/gtest.h>

#include "app/StandIns.h"
#include "app/Startup.h"
#include "core/ConfigMgr.h"
#include "core/TimeScheduler.h"
#include "data/SpriteDataInfoMgr.h"
#include "net/ReassemblyPacketMgr.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ServiceSettings.h"
#include "state/UIResourceMgr.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"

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
  EXPECT_TRUE(trace.Logged("stand-in: CEffectMgr"));
  EXPECT_TRUE(trace.Logged("stand-in: CTarvoSystemMgr"));
  EXPECT_FALSE(CreateStandInManager("CEffectMgr")) << "a stand-in manager that exists cannot be made again";
  DestroySingletons();
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
  EXPECT_EQ(CReassemblyPacketMgr::GetInstance(), nullptr);
  EXPECT_EQ(CTimeScheduler::GetInstance(), nullptr);
  EXPECT_EQ(CUIResourceMgr::GetInstance(), nullptr);
  EXPECT_EQ(GetConfigMgr(), nullptr);
  EXPECT_TRUE(CreateStandInManager("CEffectMgr")) << "its stand-in went with the chain";
  DestroyStandInManager("CEffectMgr");
}
