#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/core/AppServices.h"
#include "app/core/ConfigMgr.h"
#include "data/SpriteDataInfoMgr.h"
#include "net/ReassemblyPacketMgr.h"
#include "platform/api/MessageBox.h"
#include "support/platform/RecordingMessageBoxPort.h"

// The real services create the managers that exist, in the chain's order, and free them on the way down.
TEST(Singletons, ChainCreatesAndFreesTheBuiltManagers) {
  plat::ScopedMessageBoxRecorder boxes;
  ASSERT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
  StartupResult r = CreateSingletons();
  ASSERT_TRUE(r.success) << r.message;
  ASSERT_NE(CSpriteDataInfoMgr::GetInstance(), nullptr);
  EXPECT_NE(CReassemblyPacketMgr::GetInstance(), nullptr);
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance()->GetFrameCount("golem.act", 40), 9) << "Init filled the tables";
  EXPECT_TRUE(boxes.shown.empty()) << "a successful Init shows no box";
  DestroySingletons();
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
  EXPECT_EQ(CReassemblyPacketMgr::GetInstance(), nullptr);
  EXPECT_EQ(GetConfigMgr(), nullptr);
}
