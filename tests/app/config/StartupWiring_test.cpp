// The start-up seam reads the client information, the message table and the saved options.
#include <gtest/gtest.h>

#include <string>

#include "ScratchDir.h"
#include "app/AppServices.h"
#include "app/ClientInfo.h"
#include "app/LuaBridge.h"
#include "platform/api/MessageBox.h"
#include "res/MsgStringTable.h"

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

}  // namespace
