// The start-up seam reads the client information, the message table and the saved options.
#include <gtest/gtest.h>

#include <string>

#include "ScratchDir.h"
#include "app/core/AppServices.h"
#include "app/core/ClientInfo.h"
#include "app/core/LuaBridge.h"
#include "app/core/MsgStringTable.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Text.h"
#include "render/EmbedFont.h"
#include "support/FontWriters.h"
#include "support/platform/RecordingMessageBoxPort.h"
#include "support/platform/ScopedFixedTextPort.h"

namespace {

TEST(StartupWiring, ClientInfoMessagesAndOptions) {
  ScratchDir dir;
  plat::ScopedMessageBoxRecorder boxes;
  ResetClientInfo();
  ResetMessageTable();
  dir.Write("pkclientinfo.xml",
            "<clientinfo><servicetype>brazil</servicetype><servertype>pk</servertype>"
            "<viewhomepage>http://home</viewhomepage><connection/></clientinfo>");
  dir.Write("data\\msgStringTable.txt", "ola#");
  dir.Write("SaveData\\OptionInfo.lua", "OptionInfoList = {}\nOptionInfoList[\"WIDTH\"] = 1024\n");

  CAppServices& app = AppServices();
  std::string launcher, replacement, message;
  app.GetLauncherNames(launcher, replacement, message);
  EXPECT_EQ(message, "Please run Velmoria.exe");  // before the file is read
  app.SetServerType(1);
  app.InitClientInfo("pkclientinfo.xml");
  EXPECT_EQ(app.ServiceType(), 12);
  EXPECT_EQ(app.ServerType(), 5);  // the file's text replaces the forced type
  EXPECT_STREQ(GetMessageText(0), "ola");
  app.GetLauncherNames(launcher, replacement, message);
  EXPECT_EQ(launcher, "VelmoriaPK.exe");
  EXPECT_EQ(replacement, "Vava.exe");
  EXPECT_EQ(app.ExitWebPage(), "http://home");

  app.ClientStateInit();
  EXPECT_EQ(app.GetLuaOptionValue("WIDTH", 640), 1024);
  EXPECT_EQ(app.GetLuaOptionValue("HEIGHT", 480), 480);
  EXPECT_TRUE(boxes.shown.empty());
  GetLuaBridge().Close();
  ResetClientInfo();
  ResetMessageTable();
}

// The Korean service loads the embedded interface fonts with the client state; the texture release of
// the shut-down removes them again. Other services load none.
TEST(StartupWiring, EmbeddedFontsForTheKoreanServiceOnly) {
  ScratchDir dir;
  plat::ScopedFixedTextPort port;
  ResetClientInfo();
  const std::vector<std::uint8_t> eot = fixtures::WriteEot(fixtures::WriteTestTrueType());
  dir.Write("System\\Font\\RixMagic_10.eot", std::string(eot.begin(), eot.end()));
  CAppServices& app = AppServices();
  for (int service : {12, 0}) {
    ServiceType = service;
    app.ClientStateInit();
    EXPECT_EQ(port.Port().FaceExists("RixMagic_10.eot", 0), service == 0) << service;
    EXPECT_EQ(CEmbedFont::GetInstance() != nullptr, service == 0) << service;
  }
  app.ReleaseAllTextures();
  EXPECT_EQ(CEmbedFont::GetInstance(), nullptr);
  EXPECT_FALSE(port.Port().FaceExists("RixMagic_10.eot", 0));
  GetLuaBridge().Close();
  ResetClientInfo();
}

}  // namespace
