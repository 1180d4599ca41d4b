// The start-up steps read the client information, the message table and the saved options.
#include <gtest/gtest.h>

#include <string>

#include "app/Startup.h"
#include "core/ClientInfo.h"
#include "core/LuaBridge.h"
#include "core/MainWindow.h"
#include "core/MsgStringTable.h"
#include "core/config/ScratchDir.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Text.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/EmbedFont.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "writers/FontWriters.h"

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

  std::string launcher, replacement, message;
  GetLauncherNames(launcher, replacement, message);
  EXPECT_EQ(message, "Please run Velmoria.exe");  // before the file is read
  ScopedValue<int> server(ServerType, 1);
  InitClientInfo("pkclientinfo.xml");
  LoadMessageTable();
  EXPECT_EQ(ServiceType, 12);
  EXPECT_EQ(ServerType, 5);  // the file's text replaces the forced type
  EXPECT_STREQ(GetMessageText(0), "ola");
  GetLauncherNames(launcher, replacement, message);
  EXPECT_EQ(launcher, "VelmoriaPK.exe");
  EXPECT_EQ(replacement, "Vava.exe");
  EXPECT_EQ(ClientInfo().exitWebPage, "http://home");

  ScopedValue<std::int32_t> width(g_clientState.m_screenWidth), height(g_clientState.m_screenHeight);
  g_clientState.ResetAll();
  EXPECT_EQ(g_clientState.GetLuaOptionValue("WIDTH", 640), 640)
      << "no options before the client state reads them";
  ResetMainWindowGlobals();
  dir.Write("data\\LuaFiles514\\Lua Files\\OptionInfo\\OptionInfo_F.lua",
            "OptionInfoList = {}\nfunction l_GetOptionValue(k) local v = OptionInfoList[k] if v == nil then "
            "return -1 end "
            "return v end\n");
  dir.Write("SaveData\\OptionInfo.lua",
            "OptionInfoList[\"WIDTH\"] = 1024\nOptionInfoList[\"HEIGHT\"] = "
            "768\nOptionInfoList[\"MouseExclusive\"] = 0\n");
  g_clientState.Init();
  EXPECT_EQ(g_clientState.GetLuaOptionValue("WIDTH", 640), 1024);
  EXPECT_EQ(g_clientState.m_screenWidth, 1024);
  EXPECT_EQ(g_clientState.m_screenHeight, 768);
  EXPECT_EQ(g_mainWindow.clientWidth, 1024) << "a windowed display sizes the main window";
  EXPECT_FALSE(g_mainWindow.mouseExclusive) << "MouseExclusive comes from the options";
  EXPECT_TRUE(boxes.shown.empty());
  ResetMainWindowGlobals();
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
  ScopedValue<int> serviceType(ServiceType);
  for (int service : {12, 0}) {
    serviceType.Set(service);
    g_clientState.Init();
    EXPECT_EQ(port.Port().FaceExists("RixMagic_10.eot", 0), service == 0) << service;
    EXPECT_EQ(CEmbedFont::GetInstance() != nullptr, service == 0) << service;
  }
  ReleaseAllTextures();
  EXPECT_EQ(CEmbedFont::GetInstance(), nullptr);
  EXPECT_FALSE(port.Port().FaceExists("RixMagic_10.eot", 0));
  GetLuaBridge().Close();
  ResetClientInfo();
}

}  // namespace
