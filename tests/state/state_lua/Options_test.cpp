// The options file: values read through the option script with their defaults and limits, put where
// the program reads them, and the 29 lines written back at exit without growing the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LuaStateFixture.h"
#include "core/ScriptBudget.h"
#include "core/SoundMgr.h"
#include "platform/api/FileSystem.h"
#include "support/platform/ScopedHeadlessWindow.h"

namespace {

const char* const kKeys[] = {"Trilinear",
                             "Bgm_Volume",
                             "Effect_Volume",
                             "AutoOpen1to1Window",
                             "AutoOpen1to1Window_Friend",
                             "PlaySound_Open1to1Window",
                             "Outdoor_ViewLatitude",
                             "Outdoor_ViewDistance",
                             "Indoor_ViewLatitude",
                             "Indoor_ViewDistance",
                             "SkinName",
                             "ChannelCopID",
                             "Window_XPos",
                             "Window_YPos",
                             "Simplicity_SkillList",
                             "Show_SkillDescript",
                             "ChangeChatMode",
                             "LockMouse",
                             "ShowBattleFieldIcon",
                             "MouseExclusive",
                             "ISFULLSCREENMODE",
                             "WIDTH",
                             "HEIGHT",
                             "BITPERPIXEL",
                             "DEVICECNT",
                             "MODECNT",
                             "SPRITEMODE",
                             "TEXTUREMODE",
                             "bLockItemDropFromItemWnd"};

// The option reader as the option scripts hold it, and a saved file of the given lines.
void WriteOptions(LuaStateFixture& f, const std::string& saved) {
  ASSERT_TRUE(f.folder.Write("data/LuaFiles514/Lua Files/OptionInfo/OptionInfo_F.lua", kOptionReader));
  if (!saved.empty()) {
    ASSERT_TRUE(f.folder.Write("SaveData/OptionInfo.lua", saved));
  }
}

void Start(LuaStateFixture& f, const std::string& saved) {
  WriteOptions(f, saved);
  f.state->LoadLuaDataFiles();
  f.state->LoadOptions();
}

// The file's lines, each without its CR LF; `crlf` tells whether every line ended so.
std::vector<std::string> Lines(const std::string& text, bool* crlf = nullptr) {
  std::vector<std::string> lines;
  if (crlf) *crlf = true;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    else if (crlf)
      *crlf = false;
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string KeyOf(const std::string& line) {
  const std::string head = "OptionInfoList[\"";
  if (line.compare(0, head.size(), head) != 0) return "";
  return line.substr(head.size(), line.find('"', head.size()) - head.size());
}

}  // namespace

// Each option from the saved file, or its default for -1, "-1" and a missing key; the camera values
// within their limits; the display size and colour depth the display can have.
TEST(Options, ValuesDefaultsAndLimits) {
  const struct {
    const char* what;
    const char* saved;
    std::function<void(const CClientState&)> check;
  } rows[] = {
      {"-1 gives the defaults",
       "OptionInfoList['WIDTH'] = -1 OptionInfoList['Outdoor_ViewLatitude'] = -1 OptionInfoList['SkinName'] "
       "= '-1' "
       "OptionInfoList['Bgm_Volume'] = '-1' OptionInfoList['AutoOpen1to1Window'] = -1",
       [](const CClientState& s) {
         EXPECT_EQ(s.m_screenWidth, 640);
         EXPECT_FLOAT_EQ(s.m_outdoorViewLatitude, -45.0f);
         EXPECT_EQ(GetSkinMgr().SkinName(), "<Basic Skin>");
         EXPECT_EQ(s.m_bgmVolume, 100);
         EXPECT_EQ(s.m_isShowWhisperWnd, 1);
       }},
      {"no file gives the defaults", "",
       [](const CClientState& s) {
         EXPECT_EQ(s.m_screenWidth, 640);
         EXPECT_EQ(s.m_screenHeight, 480);
         EXPECT_EQ(s.m_bitPerPixel, 16);
         EXPECT_FLOAT_EQ(s.m_indoorViewDistance, 300.0f);
         EXPECT_EQ(s.m_bShowSkillDescript, 0);
         EXPECT_EQ(s.m_bShowBattleFieldIcon, 1);
         EXPECT_EQ(s.m_mouseExclusive, 1);
         EXPECT_EQ(g_changeChatMode, 1);
         EXPECT_EQ(TextureQualityDivisor, 1);
         EXPECT_EQ(TrilinearFilterOption, 0);
       }},
      {"latitude -80", "OptionInfoList.Indoor_ViewLatitude = -80 OptionInfoList.Outdoor_ViewLatitude = -80",
       [](const CClientState& s) {
         EXPECT_FLOAT_EQ(s.m_indoorViewLatitude, -55.0f);
         EXPECT_FLOAT_EQ(s.m_outdoorViewLatitude, -65.0f);
       }},
      {"latitude -10", "OptionInfoList.Indoor_ViewLatitude = -10 OptionInfoList.Outdoor_ViewLatitude = -10",
       [](const CClientState& s) {
         EXPECT_FLOAT_EQ(s.m_indoorViewLatitude, -35.0f);
         EXPECT_FLOAT_EQ(s.m_outdoorViewLatitude, -25.0f);
       }},
      {"distances", "OptionInfoList.Outdoor_ViewDistance = 500 OptionInfoList.Indoor_ViewDistance = 100",
       [](const CClientState& s) {
         EXPECT_FLOAT_EQ(s.m_outdoorViewDistance, 400.0f);
         EXPECT_FLOAT_EQ(s.m_indoorViewDistance, 230.0f);
       }},
      {"indoor distance 350 and a value no float holds",
       "OptionInfoList.Indoor_ViewDistance = 350 OptionInfoList.Outdoor_ViewDistance = 0/0",
       [](const CClientState& s) {
         EXPECT_FLOAT_EQ(s.m_indoorViewDistance, 300.0f);
         EXPECT_FLOAT_EQ(s.m_outdoorViewDistance, 300.0f);
       }},
      {"WIDTH 1024 with HEIGHT 0", "OptionInfoList.WIDTH = 1024 OptionInfoList.HEIGHT = 0",
       [](const CClientState& s) {
         EXPECT_EQ(s.m_screenWidth, 640);
         EXPECT_EQ(s.m_screenHeight, 480);
       }},
      {"a negative width", "OptionInfoList.WIDTH = -800 OptionInfoList.HEIGHT = 600",
       [](const CClientState& s) {
         EXPECT_EQ(s.m_screenWidth, 640);
         EXPECT_EQ(s.m_screenHeight, 480);
       }},
      {"a windowed display sizes the main window", "OptionInfoList.WIDTH = 1024 OptionInfoList.HEIGHT = 768",
       [](const CClientState& s) {
         EXPECT_EQ(s.m_screenWidth, 1024);
         EXPECT_EQ(g_mainWindow.clientWidth, 1024);
         EXPECT_EQ(g_mainWindow.clientHeight, 768);
       }},
      {"a full screen keeps the window's own size",
       "OptionInfoList.WIDTH = 1024 OptionInfoList.HEIGHT = 768 OptionInfoList.ISFULLSCREENMODE = 1",
       [](const CClientState& s) {
         EXPECT_EQ(s.m_screenWidth, 1024);
         EXPECT_EQ(g_mainWindow.clientWidth, 640);
       }},
      {"colour depth 24", "OptionInfoList.BITPERPIXEL = 24",
       [](const CClientState& s) { EXPECT_EQ(s.m_bitPerPixel, 16); }},
      {"colour depth 32", "OptionInfoList.BITPERPIXEL = 32",
       [](const CClientState& s) { EXPECT_EQ(s.m_bitPerPixel, 32); }},
      {"SPRITEMODE 7 is full size", "OptionInfoList.SPRITEMODE = 7",
       [](const CClientState&) {
         EXPECT_FALSE(GetSpriteHalvingSwitches().halveWidth);
         EXPECT_FALSE(GetSpriteHalvingSwitches().halveHeight);
       }},
      {"SPRITEMODE 0 halves both", "OptionInfoList.SPRITEMODE = 0",
       [](const CClientState&) {
         EXPECT_TRUE(GetSpriteHalvingSwitches().halveWidth);
         EXPECT_TRUE(GetSpriteHalvingSwitches().halveHeight);
       }},
      {"SPRITEMODE 1 halves the height", "OptionInfoList.SPRITEMODE = 1",
       [](const CClientState&) {
         EXPECT_FALSE(GetSpriteHalvingSwitches().halveWidth);
         EXPECT_TRUE(GetSpriteHalvingSwitches().halveHeight);
       }},
      {"TEXTUREMODE 0 divides by 4", "OptionInfoList.TEXTUREMODE = 0",
       [](const CClientState&) { EXPECT_EQ(TextureQualityDivisor, 4); }},
      {"TEXTUREMODE 1 divides by 2", "OptionInfoList.TEXTUREMODE = 1",
       [](const CClientState&) { EXPECT_EQ(TextureQualityDivisor, 2); }},
      {"flags",
       "OptionInfoList.LockMouse = 5 OptionInfoList.ChangeChatMode = 0 OptionInfoList.MouseExclusive = 0 "
       "OptionInfoList.bLockItemDropFromItemWnd = -7 OptionInfoList.Trilinear = 1 "
       "OptionInfoList.ChannelCopID = 2",
       [](const CClientState& s) {
         EXPECT_EQ(s.m_bLockMouse, 1);
         EXPECT_EQ(s.m_messengerLock, 1) << "the messenger opens locked";
         EXPECT_EQ(g_changeChatMode, 0);
         EXPECT_EQ(s.m_mouseExclusive, 0);
         EXPECT_FALSE(g_mainWindow.mouseExclusive);
         EXPECT_EQ(s.m_bLockItemDropFromItemWnd, 1);
         EXPECT_EQ(g_setupRegistry.trilinearFilter, 1);
         EXPECT_EQ(TrilinearFilterOption, 1) << "the display device's filtering follows it";
         EXPECT_EQ(s.m_channelCopId, 2);
       }},
      {"Trilinear other than 0 is on, and saved as 1", "OptionInfoList.Trilinear = 5",
       [](const CClientState& s) {
         EXPECT_EQ(g_setupRegistry.trilinearFilter, 1) << "the detail window compares it with its 0 or 1";
         EXPECT_EQ(TrilinearFilterOption, 1);
         EXPECT_NE(s.FormatOptionLines().find("OptionInfoList[\"Trilinear\"] = 1\r\n"), std::string::npos);
       }},
      {"skin name", "OptionInfoList.SkinName = 'Dusk'",
       [](const CClientState&) { EXPECT_EQ(GetSkinMgr().SkinName(), "Dusk"); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    LuaStateFixture f;
    Start(f, row.saved);
    row.check(*f.state);
    EXPECT_TRUE(f.boxes.shown.empty());
  }
}

// The active snap flag follows the snap-without-skill toggle when the options load.
TEST(Options, TheSnapFlagFollowsTheToggle) {
  for (int toggle : {0, 1}) {
    LuaStateFixture f;
    f.state->m_isSnapEnabled = 1 - toggle;
    f.state->m_monsterSnapOn_NoSkill = toggle;
    Start(f, "");
    EXPECT_EQ(f.state->m_isSnapEnabled, toggle);
  }
}

// The volumes reach the sound manager within its range: the music through the stream.
TEST(Options, VolumesReachTheSoundManagerClamped) {
  const struct {
    const char* saved;
    int bgm, effect;
  } rows[] = {{"", 100, 100},
              {"OptionInfoList.Bgm_Volume = 500 OptionInfoList.Effect_Volume = -20", 127, 0},
              {"OptionInfoList.Bgm_Volume = 40 OptionInfoList.Effect_Volume = 127", 40, 127}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.saved);
    LuaStateFixture f;
    ASSERT_TRUE(CreateSoundMgr());
    Start(f, row.saved);
    const CSoundMgr* sound = GetSoundMgr();
    EXPECT_EQ(sound->GetStreamVolume(), row.bgm);
    EXPECT_EQ(sound->GetBgmVolume(), row.bgm);
    EXPECT_EQ(sound->GetEffectVolume(), row.effect);
    EXPECT_EQ(sound->Get3dEffectVolume(), row.effect);
    f.state->SaveOptions();
    const std::string saved = f.Read("SaveData/OptionInfo.lua");
    EXPECT_NE(saved.find("OptionInfoList[\"Bgm_Volume\"] = " + std::to_string(row.bgm) + "\r\n"),
              std::string::npos);
    EXPECT_NE(saved.find("OptionInfoList[\"Effect_Volume\"] = " + std::to_string(row.effect) + "\r\n"),
              std::string::npos);
    DestroySoundMgr();
  }
}

// Without a file the save makes one: the table line, then the 29 lines in order with the defaults, CR LF.
TEST(Options, ASaveWithoutAFileWritesTheTwentyNineLines) {
  LuaStateFixture f;
  Start(f, "");
  EXPECT_FALSE(plat::Exists("SaveData"));
  f.state->SaveOptions();
  bool crlf = false;
  const std::vector<std::string> lines = Lines(f.Read("SaveData/OptionInfo.lua"), &crlf);
  EXPECT_TRUE(crlf);
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0], "OptionInfoList = OptionInfoList or {}");
  for (std::size_t i = 0; i < 29; ++i) EXPECT_EQ(KeyOf(lines[i + 1]), kKeys[i]) << i;
  EXPECT_EQ(lines[7], "OptionInfoList[\"Outdoor_ViewLatitude\"] = -45.000000");
  EXPECT_EQ(lines[8], "OptionInfoList[\"Outdoor_ViewDistance\"] = 300.000000");
  EXPECT_EQ(lines[11], "OptionInfoList[\"SkinName\"] = \"" + GetSkinMgr().GetCurrentSkinName() + "\"");
  EXPECT_EQ(lines[13], "OptionInfoList[\"Window_XPos\"] = -1") << "no window: not set";
  EXPECT_EQ(lines[22], "OptionInfoList[\"WIDTH\"] = 640");
  EXPECT_FALSE(plat::Exists("SaveData\\OptionInfo.lua.tmp"));
  EXPECT_TRUE(f.boxes.shown.empty());
}

// The saved values come back at the next start, and a save of unchanged values writes the same file:
// the option lines of the earlier save are not copied again, the file's other lines are kept.
TEST(Options, SavesRoundTripAndDoNotGrow) {
  LuaStateFixture f;
  ASSERT_TRUE(
      f.folder.Write("SaveData/OptionInfo.lua",
                     "CmdOnOff = { ['/effect'] = 1 }\n"
                     "OptionInfoList[\"WIDTH\"] = 1024\r\nOptionInfoList[\"HEIGHT\"] = 768\r\n"
                     "OptionInfoList[\"LockMouse\"] = 5\r\nOptionInfoList[\"Indoor_ViewLatitude\"] = -80"));
  Start(f, "");
  f.state->SaveOptions();
  const std::string first = f.Read("SaveData/OptionInfo.lua");
  const std::vector<std::string> lines = Lines(first);
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0], "CmdOnOff = { ['/effect'] = 1 }");
  EXPECT_EQ(lines[18], "OptionInfoList[\"LockMouse\"] = 1");
  EXPECT_EQ(lines[9], "OptionInfoList[\"Indoor_ViewLatitude\"] = -55.000000");
  EXPECT_EQ(lines[22], "OptionInfoList[\"WIDTH\"] = 1024");
  EXPECT_EQ(lines[23], "OptionInfoList[\"HEIGHT\"] = 768");

  f.state->SaveOptions();
  EXPECT_EQ(f.Read("SaveData/OptionInfo.lua"), first) << "two saves give the same file";

  // The next start reads it back and saves it unchanged.
  LuaStateFixture next;
  WriteOptions(next, "");
  ASSERT_TRUE(next.folder.Write("SaveData/OptionInfo.lua", first));
  next.state->LoadLuaDataFiles();
  next.state->LoadOptions();
  EXPECT_EQ(next.state->m_screenWidth, 1024);
  EXPECT_EQ(next.state->m_bLockMouse, 1);
  EXPECT_EQ(next.state->m_messengerLock, 1);
  EXPECT_EQ(GetLuaBridge().GetTableInt("CmdOnOff", "/effect"), 1);
  next.state->SaveOptions();
  EXPECT_EQ(next.Read("SaveData/OptionInfo.lua"), first);
}

// The messenger's lock as the player left it (its lock and unlock buttons) is saved and comes back.
TEST(Options, TheMessengersLockIsKeptForTheNextStart) {
  for (int lock : {1, 0}) {
    SCOPED_TRACE(lock);
    LuaStateFixture f;
    Start(f, lock ? "" : "OptionInfoList.LockMouse = 1");
    f.state->m_messengerLock = lock;  // the button pressed
    f.state->SaveOptions();
    const std::string saved = f.Read("SaveData/OptionInfo.lua");
    EXPECT_NE(saved.find("OptionInfoList[\"LockMouse\"] = " + std::to_string(lock) + "\r\n"),
              std::string::npos)
        << saved;

    LuaStateFixture next;
    next.state->m_messengerLock = 1 - lock;
    Start(next, saved);
    EXPECT_EQ(next.state->m_messengerLock, lock);
  }
}

// The window's position at the moment of the save; without a window the position the file held.
TEST(Options, TheWindowPositionOfTheSave) {
  LuaStateFixture f;
  Start(f, "OptionInfoList.Window_XPos = 70 OptionInfoList.Window_YPos = 80");
  f.state->SaveOptions();
  std::string saved = f.Read("SaveData/OptionInfo.lua");
  EXPECT_NE(saved.find("[\"Window_XPos\"] = 70\r\n"), std::string::npos);
  EXPECT_NE(saved.find("[\"Window_YPos\"] = 80\r\n"), std::string::npos);

  plat::ScopedHeadlessWindow port;
  plat::WindowDesc desc;
  desc.x = 33;
  desc.y = 44;
  g_mainWindow.window = port.CreateWindow(desc);
  f.state->SaveOptions();
  saved = f.Read("SaveData/OptionInfo.lua");
  EXPECT_NE(saved.find("[\"Window_XPos\"] = 33\r\n"), std::string::npos);
  EXPECT_NE(saved.find("[\"Window_YPos\"] = 44\r\n"), std::string::npos);
  port.DestroyWindow(g_mainWindow.window);
}

// A skin name is written as a Lua string: quotes, backslashes, line ends and double-byte characters
// (whose second byte may be a backslash) load back unchanged; a name too long for its line is cut at a
// whole character and still loads.
TEST(Options, SkinNamesAreWrittenAsLuaStrings) {
  const std::string kDbcs = "\xB0\x5C";  // a code page 949 character whose second byte is "\"
  const std::string names[] = {"It's \"Dusk\" \\ night", "a\r\nb\tc\x01", kDbcs + "x" + kDbcs, ""};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    LuaStateFixture f;
    f.Open();
    std::string file = kOptionReader;
    CClientState::WriteOptionString(file, "SkinName", name);
    ASSERT_TRUE(f.Run(file));
    EXPECT_EQ(f.state->GetLuaOptionString("SkinName", "<none>"), name.empty() ? "" : name);
    EXPECT_TRUE(f.boxes.shown.empty());
  }

  std::string longName;
  for (int i = 0; i < 100; ++i) longName += kDbcs + "\"";
  LuaStateFixture f;
  f.Open();
  std::string line;
  CClientState::WriteOptionString(line, "SkinName", longName);
  ASSERT_GE(line.size(), 2u);
  EXPECT_LE(line.size() - 2, 199u) << "a line of at most 199 characters";
  ASSERT_TRUE(f.Run(std::string(kOptionReader) + line));
  const std::string back = f.state->GetLuaOptionString("SkinName", "<none>");
  EXPECT_GT(back.size(), 0u);
  EXPECT_EQ(longName.compare(0, back.size(), back), 0) << "a prefix of the name";
  EXPECT_NE(static_cast<unsigned char>(back.back()), 0xB0) << "no character cut in two";
}

// The selected skin's name, a folder with a quote in it, is saved and selected again at the next start.
TEST(Options, TheSelectedSkinIsSavedAndSelectedAgain) {
  const std::string skin = "It's \"Dusk\"";
  LuaStateFixture f;
  ASSERT_TRUE(f.folder.Write("skin/" + skin + "/colorchip.bmp", "x"));
  Start(f, "OptionInfoList.SkinName = '" + std::string("It\\'s \"Dusk\"") + "'");
  GetSkinMgr().ListSkins();
  ASSERT_EQ(GetSkinMgr().GetCurrentSkinName(), skin);
  f.state->SaveOptions();
  GetSkinMgr().SetSkinName(CSkinMgr::kBasicSkinName);
  GetSkinMgr().ListSkins();

  f.state->ResetAll();
  f.state->LoadLuaDataFiles();
  f.state->LoadOptions();
  EXPECT_EQ(GetSkinMgr().SkinName(), skin);
  GetSkinMgr().ListSkins();
  EXPECT_EQ(GetSkinMgr().GetCurrentSkinName(), skin);
}

// A file that cannot be written leaves the old one as it was, and no temporary file behind.
TEST(Options, AnUnwritableFolderKeepsTheOldFile) {
  LuaStateFixture f;
  Start(f, "OptionInfoList.WIDTH = 800\n");
  f.state->m_screenWidth = 1280;
  // The folder cannot take new files: read-only, and (for a user whom that does not stop) the
  // temporary name taken by a folder.
  ASSERT_TRUE(plat::CreateFolder("SaveData\\OptionInfo.lua.tmp"));
  ASSERT_EQ(chmod(f.folder.Host("SaveData").c_str(), 0555), 0);
  f.state->SaveOptions();
  chmod(f.folder.Host("SaveData").c_str(), 0755);
  EXPECT_EQ(f.Read("SaveData/OptionInfo.lua"), "OptionInfoList.WIDTH = 800\n");
  EXPECT_TRUE(f.trace.Logged("options not saved"));
  EXPECT_TRUE(f.boxes.shown.empty());
}

// ---- Hostile and broken options files ----

// A display size no screen has starts at 640 x 480, and the save writes that back; the bounds hold.
TEST(Options, DisplaySizesBeyondAnyScreenStartAt640By480) {
  const struct {
    long long width, height;
    int expectedWidth, expectedHeight;
  } rows[] = {{100000, 100000, 640, 480}, {2147483647, 2147483647, 640, 480},
              {8193, 600, 640, 480},      {800, 319, 640, 480},
              {320, 320, 320, 320},       {8192, 8192, 8192, 8192}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
    LuaStateFixture f;
    Start(f, "OptionInfoList.WIDTH = " + std::to_string(row.width) +
                 " OptionInfoList.HEIGHT = " + std::to_string(row.height));
    EXPECT_EQ(f.state->m_screenWidth, row.expectedWidth);
    EXPECT_EQ(f.state->m_screenHeight, row.expectedHeight);
    EXPECT_EQ(g_mainWindow.clientWidth, row.expectedWidth);
    EXPECT_EQ(g_mainWindow.clientHeight, row.expectedHeight);
    f.state->SaveOptions();
    const std::vector<std::string> lines = Lines(f.Read("SaveData/OptionInfo.lua"));
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[22], "OptionInfoList[\"WIDTH\"] = " + std::to_string(row.expectedWidth));
    EXPECT_EQ(lines[23], "OptionInfoList[\"HEIGHT\"] = " + std::to_string(row.expectedHeight));
  }
}

// A file that fails to run (a broken line, a script that never ends, one that takes all memory) shows
// one box and is set aside once; the options take their defaults, the next save writes a fresh file,
// and the start after that runs it without a box and leaves the file set aside alone.
TEST(Options, AFileThatFailsIsSetAsideOnce) {
  ScopedValue<ScriptBudget> budget(ScriptBudgetSettings(), ScriptBudget{2000000, std::size_t{16} << 20});
  const struct {
    const char* what;
    const char* saved;
  } rows[] = {
      {"a broken line", "OptionInfoList.WIDTH = 1024\nOptionInfoList.HEIGHT = = 768\n"},
      {"an endless loop", "OptionInfoList.LockMouse = 1\nwhile true do end\n"},
      {"a table that grows for ever", "grow = {} while true do grow[#grow + 1] = { 1, 2, 3 } end\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    LuaStateFixture f;
    Start(f, row.saved);
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].title, "SaveData\\OptionInfo");
    EXPECT_FALSE(plat::Exists("SaveData\\OptionInfo.lua"));
    EXPECT_EQ(f.Read("SaveData/OptionInfo.lua.bad"), row.saved);
    EXPECT_EQ(f.state->m_screenWidth, 640);
    EXPECT_EQ(f.state->m_screenHeight, 480);
    EXPECT_FALSE(GetLuaBridge().IsGlobalTable("grow")) << "the memory it held is given back";
    f.state->SaveOptions();
    const std::vector<std::string> lines = Lines(f.Read("SaveData/OptionInfo.lua"));
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "OptionInfoList = OptionInfoList or {}");

    const std::string fresh = f.Read("SaveData/OptionInfo.lua");
    f.state = std::make_unique<CClientState>();
    f.boxes.shown.clear();
    f.state->LoadLuaDataFiles();
    f.state->LoadOptions();
    EXPECT_TRUE(f.boxes.shown.empty());
    EXPECT_EQ(f.Read("SaveData/OptionInfo.lua"), fresh);
    EXPECT_EQ(f.Read("SaveData/OptionInfo.lua.bad"), row.saved);
  }
}

// The save writes through a temporary file that it makes anew: a link planted at its name is removed,
// not followed, and the file it pointed to (outside the folder) keeps its bytes.
TEST(Options, ALinkAtTheTemporaryNameIsNotFollowed) {
  LuaStateFixture f;
  Start(f, "OptionInfoList.WIDTH = 800\n");
  ASSERT_TRUE(f.folder.Write("outside.txt", "not the options"));
  ASSERT_EQ(
      symlink(f.folder.Host("outside.txt").c_str(), f.folder.Host("SaveData/OptionInfo.lua.tmp").c_str()), 0);
  f.state->SaveOptions();
  EXPECT_EQ(f.Read("outside.txt"), "not the options");
  struct stat st {};
  ASSERT_EQ(lstat(f.folder.Host("SaveData/OptionInfo.lua").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Lines(f.Read("SaveData/OptionInfo.lua"))[22], "OptionInfoList[\"WIDTH\"] = 800");
  EXPECT_FALSE(plat::Exists("SaveData\\OptionInfo.lua.tmp"));
  EXPECT_TRUE(f.boxes.shown.empty());
}

// A FIFO in the options file's place is refused at once (the start does not wait for a writer): the
// options take their defaults, and the save puts a file in its place.
TEST(Options, AFifoInTheFilesPlaceIsRefusedAtOnce) {
  LuaStateFixture f;
  WriteOptions(f, "");
  ASSERT_TRUE(plat::CreateFolder("SaveData"));
  ASSERT_EQ(mkfifo(f.folder.Host("SaveData/OptionInfo.lua").c_str(), 0600), 0);
  f.state->LoadLuaDataFiles();
  f.state->LoadOptions();
  EXPECT_EQ(f.state->m_screenWidth, 640);
  f.state->SaveOptions();
  struct stat st {};
  ASSERT_EQ(lstat(f.folder.Host("SaveData/OptionInfo.lua").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Lines(f.Read("SaveData/OptionInfo.lua")).size(), 30u);
}

// The chat commands' switches are saved by the save itself as CmdOnOffList lines (one a command, the
// value the switch holds at the save) and come back at the next start, with or without the option
// script that applies them; the lines of an earlier save are not copied again.
TEST(Options, ChatCommandSwitchesAreSavedAndComeBack) {
  for (bool withScript : {false, true}) {
    SCOPED_TRACE(withScript ? "with the option script" : "without it");
    LuaStateFixture f;
    f.state->BuildChatCommandTable();
    if (withScript) {
      ASSERT_TRUE(
          f.folder.Write("data/LuaFiles514/Lua Files/OptionInfo/CmdInfo.lua",
                         "CmdOnOffList = CmdOnOffList or {}\n"
                         "function SetCmdOnOffList()\n"
                         "  for name, value in pairs(CmdOnOffList) do c_SetCmdOnOffList(name, value) end\n"
                         "end\n"));
    }
    Start(f,
          "CmdOnOffList = CmdOnOffList or {}\r\nCmdOnOffList[\"/itemsnap\"] = 1\r\n"
          "CmdOnOffList[\"/aura\"] = 0\r\n");
    EXPECT_EQ(f.state->m_isItemSnap, 1);
    EXPECT_EQ(f.state->m_isAuraOn, 0);
    f.state->m_isAuraOn = 1;  // the player switched it on
    f.state->SaveOptions();
    f.state->SaveOptions();
    const std::string saved = f.Read("SaveData/OptionInfo.lua");
    const std::vector<std::string> lines = Lines(saved);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "CmdOnOffList = CmdOnOffList or {}");
    EXPECT_EQ(lines[1], "CmdOnOffList[\"/aura\"] = 1");  // in the order of the names
    EXPECT_EQ(lines[2], "CmdOnOffList[\"/itemsnap\"] = 1");
    EXPECT_EQ(lines[3], "OptionInfoList[\"Trilinear\"] = 0");

    LuaStateFixture next;
    next.state->BuildChatCommandTable();
    next.state->m_isAuraOn = 0;
    WriteOptions(next, "");
    ASSERT_TRUE(next.folder.Write("SaveData/OptionInfo.lua", saved));
    next.state->LoadLuaDataFiles();
    next.state->LoadOptions();
    EXPECT_EQ(next.state->m_isAuraOn, 1);
    EXPECT_TRUE(next.boxes.shown.empty());
  }
}

// A saved switch of another value than 0 or 1 (a hand-edited file) loads as on, so that its command
// turns it off; the next save writes 1.
TEST(Options, SavedSwitchesOutsideOnAndOffLoadAsOn) {
  LuaStateFixture f;
  f.state->BuildChatCommandTable();
  Start(f,
        "CmdOnOffList = CmdOnOffList or {}\r\nCmdOnOffList[\"/aura\"] = 5\r\n"
        "CmdOnOffList[\"/notrade\"] = -3\r\nCmdOnOffList[\"/itemsnap\"] = 0\r\n");
  EXPECT_EQ(f.state->m_isAuraOn, 1);
  EXPECT_EQ(f.state->m_isNoTrade, 1);
  EXPECT_EQ(f.state->m_isItemSnap, 0);
  f.state->SaveOptions();
  const std::string saved = f.Read("SaveData/OptionInfo.lua");
  EXPECT_NE(saved.find("CmdOnOffList[\"/aura\"] = 1\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("CmdOnOffList[\"/notrade\"] = 1\r\n"), std::string::npos) << saved;
}

// The sample data's option scripts over a hand-edited file: entries of other types are left out
// without an error box, the others applied.
TEST(Options, TheSampleScriptsSkipSwitchesOfOtherTypes) {
  const struct {
    const char* saved;
    int aura;
  } rows[] = {
      {"CmdOnOffList = { ['/itemsnap'] = 'yes', [5] = 1, ['/aura'] = 0, ['/notrade'] = {} }", 0},
      {"CmdOnOffList = 7", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.saved);
    LuaStateFixture f;
    f.state->BuildChatCommandTable();
    f.state->m_isAuraOn = 1;
    fixtures::GameDataBuilder data;
    data.OptionScripts();
    ASSERT_TRUE(f.Mount(data));
    ASSERT_TRUE(f.folder.Write("SaveData/OptionInfo.lua", std::string(row.saved)));
    f.state->LoadLuaDataFiles();
    f.state->LoadOptions();
    EXPECT_EQ(f.state->m_isAuraOn, row.aura);
    EXPECT_EQ(f.state->m_isItemSnap, 0);
    EXPECT_EQ(f.state->m_isNoTrade, 0);
    EXPECT_TRUE(f.boxes.shown.empty());
  }
}

// A script asks for the switches by command name only: a name that the chat parser would act on
// ("/str+" raises a stat at the server, "/hi" sets the pending chat text) switches nothing and acts on
// nothing, even while the game runs.
TEST(Options, ScriptCommandNamesOnlyLookUpSwitches) {
  LuaStateFixture f;
  f.state->BuildChatCommandTable();
  f.Open();
  RecordingStateGameLink game;
  game.running = true;
  ASSERT_TRUE(
      f.Run("raised = c_GetCmdOnOffValue('/str+ 5')\n"
            "c_SetCmdOnOffList('/dex+ 9', 1)\n"
            "greeted = c_GetCmdOnOffValue('/hi all of you')\n"
            "c_SetCmdOnOffList('/hi everyone', 1)\n"
            "aura = c_GetCmdOnOffValue('/aura')\n"));
  EXPECT_EQ(GetLuaBridge().GetGlobalNumber("raised"), -1);
  EXPECT_EQ(GetLuaBridge().GetGlobalNumber("greeted"), -1);
  EXPECT_EQ(GetLuaBridge().GetGlobalNumber("aura"), f.state->m_isAuraOn & 0xFF);
  EXPECT_TRUE(game.messages.empty()) << "no stat was raised";
  EXPECT_TRUE(f.windows.events.empty()) << "no chat text was set";
  EXPECT_TRUE(f.state->m_cmdOnOffList.empty());
}
