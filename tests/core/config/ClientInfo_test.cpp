#include "core/ClientInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PictureTypes.h"
#include "ScratchDir.h"
#include "core/MsgStringTable.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/FileStore.h"
#include "res/QPakWriter.h"
#include "support/ScopedValue.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/res/ScopedEmptyResources.h"

namespace {

class ClientInfoTest : public testing::Test {
 protected:
  ClientInfoTest() {
    ResetClientInfo();
    RegisterPictureTypes();
  }
  ~ClientInfoTest() override {
    ResetClientInfo();
    GetFileStore().SetDiskFirst(false);
  }

  void Init(const std::string& xml, const std::string& name = "clientinfo.xml") {
    dir.Write(name, xml);
    InitClientInfo(name);
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> t;
    for (const auto& b : boxes.shown) t.push_back(b.text);
    return t;
  }

  ScratchDir dir;
  ScopedEmptyResources resources;
  plat::ScopedMessageBoxRecorder boxes;
  FakeUiLink ui;
  ScopedValue<int> service{ServiceType};
  ScopedValue<int> server{ServerType};
  ScopedValue<int> multiCodePage{MultiCodePageMode};
};

std::string Info(const std::string& inner) {
  return "<clientinfo>" + inner + "</clientinfo>";
}

using Texts = std::vector<std::string>;

TEST_F(ClientInfoTest, ServiceTypeTexts) {
  const struct {
    const char* text;
    int number;
  } cases[] = {{"korea", 0},    {"america", 1},   {"japan", 2},      {"china", 3},      {"taiwan", 4},
               {"thai", 5},     {"indonesia", 6}, {"philippine", 7}, {"malaysia", 8},   {"singapore", 9},
               {"germany", 10}, {"india", 11},    {"brazil", 12},    {"australia", 13}, {"russia", 14},
               {"vietnam", 15}, {"chile", 17},    {"france", 18},    {"uae", 19},       {"eu", 20}};
  for (const auto& c : cases) EXPECT_EQ(ServiceTypeFromText(c.text), c.number) << c.text;
  for (const char* bad : {"Korea", "", "korea ", "16"}) EXPECT_EQ(ServiceTypeFromText(bad), -1) << bad;
}

TEST_F(ClientInfoTest, CapitalKoreaIsAnErrorAndKeepsTheNumber) {
  Init(Info("<servicetype>Korea</servicetype><servertype>primary</servertype>"));
  EXPECT_EQ(ServiceType, 0);
  EXPECT_EQ(Boxes(), Texts{"ServiceType Error !!"});
  EXPECT_EQ(boxes.shown[0].title, "Error");
}

TEST_F(ClientInfoTest, MissingServerTypeIsReportedOnce) {
  Init(Info("<servicetype>america</servicetype><connection><address>a</address></connection>"));
  EXPECT_EQ(Boxes(), Texts{"No ServerType !!"});
  ReadConnectionList(0);  // the connection has no servertype either
  ReadSubConnectionList(0, 0);
  EXPECT_EQ(Boxes(), Texts{"No ServerType !!"});
}

TEST_F(ClientInfoTest, ServerTypesAndUnknownServerType) {
  const struct {
    const char* text;
    int number;
  } cases[] = {{"primary", 0}, {"pelmir", 1}, {"local", 2}, {"pk", 5}};
  for (const auto& c : cases) {
    ResetClientInfo();
    Init(Info(std::string("<servicetype>korea</servicetype><servertype>") + c.text + "</servertype>"));
    EXPECT_EQ(ServerType, c.number) << c.text;
  }
  ResetClientInfo();
  boxes.shown.clear();
  Init(Info("<servicetype>korea</servicetype><servertype>guild</servertype>"));
  EXPECT_EQ(Boxes(), Texts{"ServerType Error !!"});
}

TEST_F(ClientInfoTest, MissingFileKeepsTheDefaultsWithTheBuiltinList) {
  InitClientInfo("absent.xml");
  EXPECT_EQ(Boxes(), Texts{"No ClientInfo File !! (absent.xml: no such file)"});
  EXPECT_EQ(ServiceType, 0);
  EXPECT_EQ(LanguageKind, 0);
  EXPECT_EQ(ServiceCodePage, 949);
  const ClientInfoValues& v = ClientInfo();
  EXPECT_EQ(v.port, "6900");
  EXPECT_EQ(v.clientVersion, 19);
  EXPECT_EQ(v.adminList.size(), 45u);
  EXPECT_EQ(v.yellowList.size(), 48u);
  for (std::uint32_t id : v.adminList) EXPECT_TRUE(IsYellowNameAccount(id));
  EXPECT_TRUE(IsAdminAccount(v.adminList.front()));
  EXPECT_FALSE(IsAdminAccount(v.yellowList.back()));
  EXPECT_TRUE(v.balloonExtraLine);
  EXPECT_EQ(v.balloonFontHeight, 13);
  EXPECT_EQ(v.windowName, "Velmoria");
  EXPECT_EQ(v.registryKey, "Software\\Quandor Soft\\Velmoria");
  EXPECT_EQ(v.loginBackground, std::string(kUiFolder) + "bgi_temp.bmp");
  EXPECT_EQ(GetAccountNameColor(v.adminList.front()), 0);
}

// An empty file or a folder in the file's place (a broken install) reads as missing, but the box says
// what is there instead of "no such file"; the defaults stay as for a missing file.
TEST_F(ClientInfoTest, EmptyFileOrFolderInItsPlaceIsNamedInTheBox) {
  dir.Write("empty.xml", "");
  InitClientInfo("empty.xml");
  EXPECT_EQ(Boxes(), Texts{"No ClientInfo File !! (empty.xml: an empty file)"});
  EXPECT_EQ(ServiceType, 0);

  ResetClientInfo();
  boxes.shown.clear();
  std::filesystem::create_directories(dir.path() / "folder.xml");
  InitClientInfo("folder.xml");
  EXPECT_EQ(Boxes(), Texts{"No ClientInfo File !! (folder.xml: a folder, not a file)"});
  EXPECT_EQ(ServiceType, 0);

  ResetClientInfo();
  boxes.shown.clear();
  dir.Write("data\\under.xml", "");  // the copy under the data root, empty too
  InitClientInfo("under.xml");
  EXPECT_EQ(Boxes(), Texts{"No ClientInfo File !! (under.xml: an empty file)"});
}

// A file that is there but is no client-information document (cut off, another root, not XML) is told
// apart from a missing one: the box names the file and what is wrong, and the defaults stay.
TEST_F(ClientInfoTest, BrokenFileIsNamedInTheBox) {
  const std::pair<const char*, std::string> cases[] = {
      {"cut off before its root", "<?xml version=\"1.0\" ?>\n<clienti"},
      {"another root", "<?xml version=\"1.0\" ?>\n<settings><servicetype>america</servicetype></settings>"},
      {"not XML", std::string("\x89PNG\r\n\x1a\n", 8)},
  };
  for (const auto& [what, bytes] : cases) {
    ResetClientInfo();
    boxes.shown.clear();
    Init(bytes, "broken.xml");
    EXPECT_EQ(Boxes(), Texts{"No ClientInfo File !! (broken.xml: not a client-information document)"})
        << what;
    EXPECT_EQ(ServiceType, 0) << what;
  }
}

TEST_F(ClientInfoTest, ConnectionValuesAndFlags) {
  dir.Write("clientinfo.xml",
            Info("<servicetype>america</servicetype><servertype>primary</servertype><hideaccountlist/>"
                 "<passwordencrypt2>0</passwordencrypt2><readfolder/><extendedslot/>"
                 "<viewhomepage>" +
                 std::string(300, 'w') +
                 "</viewhomepage>"
                 "<loading><image>a.jpg</image><image>b.jpg</image></loading>"
                 "<connection><address>10.1.2.3</address><port>7000</port><domain>d.example</domain>"
                 "<version>42</version><registrationweb>http://r/?a=1&b=2</registrationweb>"
                 "<aid><admin>30</admin><admin>10</admin><admin>20</admin></aid></connection>"));
  InitClientInfo("clientinfo.xml");
  EXPECT_TRUE(Boxes().empty());
  const ClientInfoValues& v = ClientInfo();
  EXPECT_TRUE(v.hideAccountList);
  EXPECT_FALSE(v.passwordEncrypt);
  EXPECT_TRUE(v.passwordEncrypt2);
  EXPECT_TRUE(v.readFolder);
  EXPECT_TRUE(GetFileStore().IsDiskFirst());
  EXPECT_EQ(v.exitWebPage, std::string(255, 'w'));
  EXPECT_EQ(v.loadingImages, (Texts{std::string(kUiFolder) + "a.jpg", std::string(kUiFolder) + "b.jpg"}));
  EXPECT_EQ(v.address, "10.1.2.3");
  EXPECT_EQ(v.port, "7000");
  EXPECT_EQ(v.domain, "d.example");
  EXPECT_EQ(v.clientVersion, 42);
  EXPECT_EQ(v.registrationWeb, "http://r/?a=1&b=2");
  EXPECT_EQ(v.adminList, (std::vector<std::uint32_t>{10, 20, 30}));
  EXPECT_EQ(v.yellowList, v.adminList);  // no "yellow": a copy of the sorted admin list
  EXPECT_FALSE(v.balloonExtraLine);
  EXPECT_EQ(v.balloonFontHeight, 12);
}

TEST_F(ClientInfoTest, LangtypeSwitchesServiceAndLanguage) {
  Init(
      Info("<servicetype>america</servicetype><servertype>primary</servertype>"
           "<connection><langtype>15</langtype><yellow><admin>5</admin></yellow><aid><admin>9</admin></aid>"
           "</connection>"));
  EXPECT_EQ(ServiceType, 15);
  EXPECT_EQ(LanguageKind, 7);
  EXPECT_EQ(ServiceCodePage, 1258);
  EXPECT_EQ(ClientInfo().yellowList, std::vector<std::uint32_t>{5});
  EXPECT_EQ(ClientInfo().adminList, std::vector<std::uint32_t>{9});
}

TEST_F(ClientInfoTest, LangtypeOutsideTheServiceTableIsUnknown) {
  const struct {
    const char* text;
    int service;
  } cases[] = {{"0", 0},   {"20", 20},         {"16", 16},          {"-1", 16},         {"21", 16},
               {"99", 16}, {"2147483648", 16}, {"99999999999", 16}, {"-2147483649", 16}};
  for (const auto& c : cases) {
    ResetClientInfo();
    boxes.shown.clear();
    Init(Info(std::string("<servicetype>america</servicetype><servertype>primary</servertype><connection>") +
              "<langtype>" + c.text + "</langtype></connection>"));
    EXPECT_EQ(ServiceType, c.service) << c.text;
    EXPECT_GE(LanguageKind, 0) << c.text;
    if (c.service == 16) {
      const Texts shown = Boxes();
      EXPECT_NE(std::find(shown.begin(), shown.end(), "no language setting !!!"), shown.end()) << c.text;
    }
  }
}

TEST_F(ClientInfoTest, LanguageTable) {
  const struct {
    int service, kind, codePage;
    LanguageObjectKind object;
    int multiAfter;  // with MultiCodePageMode 5 before (a value no row sets)
  } rows[] = {
      {0, 0, 949, LanguageObjectKind::kLanguage, 5},       {2, 2, 932, LanguageObjectKind::kLanguage, 5},
      {3, 3, 936, LanguageObjectKind::kLanguageTC, 5},     {4, 4, 950, LanguageObjectKind::kLanguageTC, 5},
      {5, 5, 874, LanguageObjectKind::kLanguageTH, 5},     {10, 1, 0, LanguageObjectKind::kLanguage, 1},
      {11, 1, 0, LanguageObjectKind::kLanguage, 0},        {12, 6, 1252, LanguageObjectKind::kLanguage, 0},
      {18, 6, 1252, LanguageObjectKind::kLanguage, 0},     {14, 1, 1251, LanguageObjectKind::kLanguage, 0},
      {15, 7, 1258, LanguageObjectKind::kLanguage, 0},     {17, 1, 1145, LanguageObjectKind::kLanguage, 0},
      {19, 11, 1256, LanguageObjectKind::kLanguageARB, 5}, {1, 1, 0, LanguageObjectKind::kLanguage, 5},
      {7, 1, 0, LanguageObjectKind::kLanguage, 5},         {20, 1, 0, LanguageObjectKind::kLanguage, 5},
  };
  for (const auto& r : rows) {
    service.Set(r.service);
    server.Set(0);
    multiCodePage.Set(5);
    SelectLanguage();
    EXPECT_EQ(LanguageKind, r.kind) << r.service;
    EXPECT_EQ(ServiceCodePage, r.codePage) << r.service;
    EXPECT_EQ(ClientInfo().languageObject, r.object) << r.service;
    EXPECT_EQ(MultiCodePageMode, r.multiAfter) << r.service;
  }
  EXPECT_TRUE(boxes.shown.empty());
  service.Set(11);
  server.Set(3);  // the guild edition always draws several code pages
  SelectLanguage();
  EXPECT_EQ(MultiCodePageMode, 1);
}

TEST_F(ClientInfoTest, UnknownServiceTypeShowsBothBoxes) {
  service.Set(16);
  SelectServerList();
  EXPECT_EQ(Boxes(), (Texts{"Unknown ServiceType !!", "no language setting !!!"}));
  EXPECT_EQ(LanguageKind, 1);
  EXPECT_EQ(ServiceCodePage, 0);
}

TEST_F(ClientInfoTest, SubConnections) {
  Init(
      Info("<servicetype>america</servicetype><servertype>primary</servertype>"
           "<connection><address>main</address><subconnection><address>s0</address></subconnection>"
           "<subconnection><address>s1</address><langtype>2</langtype></subconnection></connection>"
           "<connection><address>second</address></connection>"));
  EXPECT_EQ(ClientInfo().address, "main");
  ReadSubConnectionList(0, 1);
  EXPECT_EQ(ClientInfo().address, "s1");
  EXPECT_EQ(LanguageKind, 2);
  ReadSubConnectionList(0, 7);  // beyond the sub-entries: nothing read
  EXPECT_EQ(ClientInfo().address, "s1");
  ReadSubConnectionList(1, 0);  // no sub-entries: the connection itself
  EXPECT_EQ(ClientInfo().address, "second");
  ReadConnectionList(5);
  ReadSubConnectionList(5, 0);
  EXPECT_EQ(ClientInfo().address, "second");
}

TEST_F(ClientInfoTest, EtcInfoKeys) {
  for (const char* image : {"loading00.jpg", "loading02.jpg", "loading03.jpg"})
    dir.WriteGame("data\\texture\\" + std::string(kUiFolder) + image, "jpg");
  CQPakWriter event;
  event.Add("data\\event.txt", {'e'});
  ASSERT_TRUE(event.WriteHostFile((dir.path() / "event.qrf").string()));
  dir.Write("data\\etcinfo.txt",
            "// loading pictures#\nloadingscreen#3#event#1#weather#Prontera#RAIN#\nevent#0#weather#x#\n");
  Init(
      Info("<servicetype>america</servicetype><servertype>primary</servertype>"
           "<loading><image>dropped.jpg</image></loading><connection/>"));
  EXPECT_EQ(ClientInfo().loadingImages,
            (Texts{std::string(kUiFolder) + "loading00.jpg", std::string(kUiFolder) + "loading02.jpg"}));
  EXPECT_EQ(GetFileStore().ArchiveCount(), 1u) << "the event archive was added once";
  EXPECT_TRUE(GetFileStore().Exists("data\\event.txt", false));
  EXPECT_EQ(ClientInfo().mapWeather,
            (std::vector<std::pair<std::string, std::string>>{{"prontera", "rain"}}));
}

// A count too large for the pictures' numbering still collects every picture there is, not the
// service's default count.
TEST_F(ClientInfoTest, EtcInfoLoadingScreenCountBeyondAnyPicture) {
  Texts all;
  for (int i = 0; i < 15; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "loading%02d.jpg", i);
    dir.WriteGame("data\\texture\\" + std::string(kUiFolder) + name, "jpg");
    all.push_back(std::string(kUiFolder) + name);
  }
  for (const char* count : {"200", "2147483648", "3000000000", "99999999999"}) {
    SCOPED_TRACE(count);
    ResetClientInfo();
    dir.Write("data\\etcinfo.txt", std::string("loadingscreen#") + count + "#\n");
    Init(Info("<servicetype>america</servicetype><servertype>primary</servertype><connection/>"));
    EXPECT_EQ(ClientInfo().loadingImages, all);
  }
}

TEST_F(ClientInfoTest, LoadingImageCountsByService) {
  for (int i = 0; i < 12; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "loading%02d.jpg", i);
    dir.WriteGame("data\\texture\\" + std::string(kUiFolder) + name, "jpg");
  }
  const struct {
    int service, count;
  } rows[] = {{0, 7}, {1, 12}, {3, 4}, {5, 8}, {7, 8}, {6, 9}, {2, 1}, {19, 1}};
  for (const auto& r : rows) {
    ResetClientInfo();
    service.Set(r.service);
    CollectLoadingImages(0);
    const std::vector<std::string>& images = ClientInfo().loadingImages;
    ASSERT_EQ(images.size(), static_cast<std::size_t>(r.count)) << r.service;
    EXPECT_EQ(images.back(), std::string(kUiFolder) + "loading" + (r.count > 10 ? "" : "0") +
                                 std::to_string(r.count - 1) + ".jpg");
  }
  std::filesystem::remove_all(dir.path() / "data");
  ResetClientInfo();
  CollectLoadingImages(0);
  EXPECT_TRUE(ClientInfo().loadingImages.empty());
}

TEST_F(ClientInfoTest, LauncherRowsAndLicenceFiles) {
  const struct {
    const char* file;
    const char* serverType;
    const char* launcher;
    const char* replacement;
    const char* message;
    const char* licence;
  } rows[] = {
      {"f2clientinfo.xml", "pelmir", "PelmirFree.exe", "VuzoDoror.exe", "Please run PelmirFree.exe",
       "..\\Freelicence.txt"},
      {"sclientinfo.xml", "pelmir", "pelmir.exe", "Viduv.exe", "Please run pelmir.exe", "..\\slicence.txt"},
      {"clientinfo.xml", "pk", "VelmoriaPK.exe", "Vava.exe", "Please run VelmoriaPK.exe", "..\\licence.txt"},
      {"pkclientinfo.xml", "primary", "VelmoriaPK.exe", "Vava.exe", "Please run VelmoriaPK.exe",
       "..\\pklicence.txt"},
      {"fclientinfo.xml", "primary", "VelmoriaFree.exe", "ZevoruzFree.exe", "Please run VelmoriaFree.exe",
       "..\\Freelicence.txt"},
      {"f2clientinfo.xml", "primary", "PelmirFree.exe", "ViduvFree.exe", "Please run PelmirFree.exe",
       "..\\Freelicence.txt"},
      {"aclientinfo.xml", "primary", "VelmoriaAll.exe", "VelAllUp.exe", "Please run VelmoriaAll.exe",
       "..\\licence.txt"},
      {"cclientinfo.xml", "primary", "VelmoriaM.exe", "VelMUp.exe", "Please run VelmoriaM.exe",
       "..\\mlicence.txt"},
      {"eventclientinfo.xml", "primary", "PelmirM.exe", "PelMUp.exe", "Please run PelM.exe",
       "..\\licence.txt"},
      {"clientinfo.xml", "primary", "Velmoria.exe", "Zevoruz.exe", "Please run Velmoria.exe",
       "..\\licence.txt"},
      {"f2pclientinfo.xml", "primary", "", "", "", "..\\licence.txt"},
  };
  for (const auto& r : rows) {
    ResetClientInfo();
    Init(Info(std::string("<servicetype>korea</servicetype><servertype>") + r.serverType + "</servertype>"),
         r.file);
    const ClientInfoValues& v = ClientInfo();
    EXPECT_EQ(v.launcherName, r.launcher) << r.file << " " << r.serverType;
    EXPECT_EQ(v.replacementName, r.replacement) << r.file;
    EXPECT_EQ(v.launcherMessage, r.message) << r.file;
    EXPECT_EQ(v.licenceFile, r.licence) << r.file;
  }
  // The guild edition's forced server type has no text in the file.
  ResetClientInfo();
  server.Set(3);
  Init(Info("<servicetype>korea</servicetype>"));
  EXPECT_EQ(ClientInfo().launcherName, "VelGuild.exe");
  EXPECT_EQ(MultiCodePageMode, 1);
}

TEST_F(ClientInfoTest, TextDrawFlagsOnlyForSomeServices) {
  service.Set(1);
  SetTextDrawFlags(1, 1);
  EXPECT_FALSE(ClientInfo().balloonExtraLine);
  EXPECT_FALSE(ClientInfo().balloonBold);
  for (int s : {0, 6, 10, 12, 14}) {
    service.Set(s);
    SetTextDrawFlags(7, 0);
    EXPECT_TRUE(ClientInfo().balloonExtraLine) << s;
    EXPECT_FALSE(ClientInfo().balloonBold) << s;
    SetTextDrawFlags(0, 2);
    EXPECT_FALSE(ClientInfo().balloonExtraLine) << s;
    EXPECT_TRUE(ClientInfo().balloonBold) << s;
  }
}

TEST_F(ClientInfoTest, DataRootCopyComesFirst) {
  dir.Write("clientinfo.xml",
            Info("<servicetype>japan</servicetype><servertype>primary</servertype><connection/>"));
  dir.Write("data\\clientinfo.xml",
            Info("<servicetype>thai</servicetype><servertype>primary</servertype><connection/>"));
  InitClientInfo("clientinfo.xml");
  EXPECT_EQ(ServiceType, 5);
  ResetClientInfo();
  InitClientInfo("my.xml");  // neither place: the defaults
  EXPECT_EQ(ServiceType, 0);
  EXPECT_EQ(Boxes(), Texts{"No ClientInfo File !! (my.xml: no such file)"});
}

TEST_F(ClientInfoTest, DecimalTexts) {
  EXPECT_EQ(ParseDecimalText("  42abc"), 42);
  EXPECT_EQ(ParseDecimalText("-7"), -7);
  EXPECT_EQ(ParseDecimalText("x"), 0);
  EXPECT_EQ(ParseDecimalText("99999999999999999999999"), 0xFFFFFFFFll);
}

TEST_F(ClientInfoTest, SampleFileOfTheToolCheck) {
  dir.Write("clientinfo.xml", "");
  std::ifstream in(std::string(VELMORIA_SOURCE_DIR) + "/tests/core/config/clientinfo.xml", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  InitClientInfoFromBytes("clientinfo.xml", bytes.data(), bytes.size(), true);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(ServiceType, 15);
  EXPECT_EQ(ClientInfo().address, "127.0.0.1");
  EXPECT_EQ(ClientInfo().registrationWeb, "http://127.0.0.1/register?lang=vn&from=client");
  EXPECT_EQ(ClientInfo().adminList, (std::vector<std::uint32_t>{2000001, 2000002}));
  ReadConnectionList(1);
  EXPECT_EQ(ClientInfo().address, "10.0.0.2");
  EXPECT_EQ(ServiceCodePage, 936);
}

}  // namespace
