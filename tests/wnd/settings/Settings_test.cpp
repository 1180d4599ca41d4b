// The sound and graphics settings windows as the player uses them: opened from the Esc menu, their
// bars and boxes clicked through the window manager. The sound window changes the sound manager at
// once (and so the saved options); the graphics window's switches act at once, its levels and the
// filtering when it closes; both open the skin list.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SettingsTest.h"
#include "core/LuaBridge.h"
#include "platform/api/FileSystem.h"
#include "render/TextureMgr.h"
#include "res/3dModelRes.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/state/SavedOptions.h"
#include "support/world/TestMaps.h"
#include "support/world/WorldDoubles.h"
#include "ui/SkinMgr.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UINoneVisibleButton.h"
#include "ui/UIScrollBar.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIDetailLevelWnd.h"
#include "wnd/UIEscOptionWnd.h"
#include "wnd/UIOptionWnd.h"
#include "world/World.h"
#include "writers/ImageWriters.h"
#include "writers/SampleMap.h"

namespace {

using Ids = std::vector<int>;

class SettingsWindowsTest : public SettingsTest {
 protected:
  // Escape, then the Esc menu's button, as the player opens a settings window.
  UIWindow* OpenFromMenu(int button, int window) {
    // Escape closes the open windows first, one a press.
    for (int i = 0; i < 5 && !Mgr().GetWindow(kEscOptionWnd); ++i) {
      EXPECT_TRUE(Key(plat::kVkEscape));
      Flush();
    }
    auto* menu = dynamic_cast<UIEscOptionWnd*>(Mgr().GetWindow(kEscOptionWnd));
    if (!menu) return nullptr;
    ClickOn(menu->Button(button));
    UIWindow* opened = Mgr().GetWindow(window);
    // The menu is left behind the window, which the player moves to the free top-left corner.
    Mgr().DeleteWindow(kEscOptionWnd);
    Flush();
    if (opened) opened->Move(0, 0);
    return opened;
  }
  UIOptionWnd* OpenSound() { return dynamic_cast<UIOptionWnd*>(OpenFromMenu(354, kOptionWnd)); }
  UIDetailLevelWnd* OpenGraphics() {
    return dynamic_cast<UIDetailLevelWnd*>(OpenFromMenu(353, kDetailLevelWnd));
  }
  // A click on a horizontal bar's left or right arrow.
  void ClickArrow(const UIScrollBar* bar, bool right) { ClickAt(bar, right ? bar->Width() - 4 : 4, 5); }
  std::string SavedOptions() {
    g_clientState.SaveOptions();
    std::vector<std::uint8_t> bytes;
    if (!plat::ReadWholeFile("SaveData\\OptionInfo.lua", bytes)) return std::string();
    return std::string(bytes.begin(), bytes.end());
  }
  static bool Saved(const std::string& file, const std::string& key, int value) {
    return file.find("OptionInfoList[\"" + key + "\"] = " + std::to_string(value) + "\r\n") !=
           std::string::npos;
  }
};

// ---- The sound window ----

TEST_F(SettingsWindowsTest, TheVolumeBarsSetTheSoundManagerWithinItsRange) {
  sound_.SetStreamVolume(100);
  sound_.SetBgmVolume(100);
  sound_.SetEffectVolume(5);
  UIOptionWnd* w = OpenSound();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Width(), 250);
  EXPECT_EQ(w->BgmBar()->GetPos(), 100);
  EXPECT_EQ(w->EffectBar()->GetPos(), 5);
  // The arrows move by 10 and never past 127 or 0.
  const int expected[] = {110, 120, 127, 127};
  for (int v : expected) {
    ClickArrow(w->BgmBar(), true);
    EXPECT_EQ(w->BgmVolume(), v);
    EXPECT_EQ(w->BgmBar()->GetPos(), v);
    EXPECT_EQ(sound_.GetStreamVolume(), v);
    EXPECT_EQ(sound_.GetBgmVolume(), v) << "the music setting follows the stream";
  }
  ClickArrow(w->EffectBar(), false);
  EXPECT_EQ(w->EffectVolume(), 0);
  EXPECT_EQ(sound_.GetEffectVolume(), 0);
  EXPECT_EQ(sound_.Get3dEffectVolume(), 0);
  ClickArrow(w->EffectBar(), false);
  EXPECT_EQ(sound_.GetEffectVolume(), 0);
  // The thumb dragged all the way right.
  int x = 0, y = 0;
  w->EffectBar()->GetAbsolutePos(x, y);
  mouse_.Press(x + 13 + 2, y + 5);
  Mgr().ProcessMouse();
  mouse_.Move(x + 600, y + 5);
  Mgr().ProcessMouse();
  mouse_.Release(x + 600, y + 5);
  Mgr().ProcessMouse();
  EXPECT_EQ(w->EffectVolume(), 127);
  EXPECT_EQ(sound_.Get3dEffectVolume(), 127);

  const std::string saved = SavedOptions();
  EXPECT_TRUE(Saved(saved, "Bgm_Volume", 127)) << saved;
  EXPECT_TRUE(Saved(saved, "Effect_Volume", 127)) << saved;
}

TEST_F(SettingsWindowsTest, TheBoxesSwitchMusicAndEffectsAndRereadingSwitchesNothing) {
  sound_.SetMusicOn(1);
  sound_.SetEffectsOn(1);
  UIOptionWnd* w = OpenSound();
  ASSERT_NE(w, nullptr);
  Record(kCommandListWnd);
  UIWindow* commands = Mgr().MakeWindow(kCommandListWnd);
  ASSERT_NE(commands, nullptr);
  EXPECT_EQ(w->BgmCheck()->GetCheck(), 1);
  EXPECT_EQ(w->EffectCheck()->GetCheck(), 1);
  Mgr().RenderWindows();
  ClickOn(w->BgmCheck());
  EXPECT_EQ(sound_.IsMusicOn(), 0);
  EXPECT_EQ(game_->Ids(), Ids{90}) << "the game mode stops the music";
  EXPECT_TRUE(commands->IsDirty()) << "the command list shows the switches again";
  ClickOn(w->EffectCheck());
  EXPECT_EQ(sound_.IsEffectsOn(), 0);
  EXPECT_EQ(game_->Ids(), Ids{90});
  ClickOn(w->BgmCheck());
  EXPECT_EQ(sound_.IsMusicOn(), 1);
  EXPECT_EQ(game_->Ids(), (Ids{90, 90}));
  // Switched behind the window (a chat command), message 60 reads them again and switches nothing.
  sound_.SetEffectsOn(1);
  sound_.SetStreamVolume(42);
  w->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_EQ(w->EffectCheck()->GetCheck(), 1);
  EXPECT_EQ(w->BgmBar()->GetPos(), 42);
  EXPECT_EQ(game_->Ids(), (Ids{90, 90}));
}

// The music and sound-effect boxes are saved at exit under their chat commands' words, as the commands
// themselves are, and the next start switches the sound manager as they were left.
TEST_F(SettingsWindowsTest, TheSoundBoxesAreSavedAndReadBackAtTheNextStart) {
  CClientState& s = g_clientState;
  ScopedValue<decltype(s.m_cmdOnOffList)> listed{s.m_cmdOnOffList, {}};
  UIOptionWnd* w = OpenSound();
  ASSERT_NE(w, nullptr);
  const struct {
    const char* savedAs;  // the first word of the command
    UICheckBox* (UIOptionWnd::*box)() const;
    int (CSoundMgr::*isOn)() const;
    void (CSoundMgr::*set)(int);
  } rows[] = {
      {"/dmadkr", &UIOptionWnd::BgmCheck, &CSoundMgr::IsMusicOn, &CSoundMgr::SetMusicOn},
      {"/sound", &UIOptionWnd::EffectCheck, &CSoundMgr::IsEffectsOn, &CSoundMgr::SetEffectsOn},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.savedAs);
    (sound_.*row.set)(1);
    w->SendMsg(nullptr, kWndMsgRefresh);
    ClickOn((w->*row.box)());
    ASSERT_EQ((sound_.*row.isOn)(), 0);
    const std::string saved = SavedOptions();
    EXPECT_NE(saved.find(std::string("CmdOnOffList[\"") + row.savedAs + "\"] = 0\r\n"), std::string::npos)
        << saved;

    // The next start: the manager begins switched on, the options file switches it off again.
    (sound_.*row.set)(1);
    auto next = std::make_unique<CClientState>();
    ASSERT_TRUE(LoadSavedOptions(*next));
    EXPECT_EQ((sound_.*row.isOn)(), 0);
  }
  EXPECT_EQ(s.m_cmdOnOffList.size(), 2u) << "one entry a switch";
}

TEST_F(SettingsWindowsTest, TheSoundWindowRollsUpAndRemembersIt) {
  UIOptionWnd* w = OpenSound();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Height(), 60);
  DoubleClickAt(w, 100, 8);
  EXPECT_EQ(w->Height(), 17) << "a double click on the title rolls it up";
  w->Move(40, 50);
  ClickOn(ChildById(w, kIdClose));
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kOptionWnd), nullptr);
  const WindowInfoRecord* record = Mgr().InfoStore().Find("OPTIONWNDINFO");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->x, 40);
  EXPECT_EQ(record->y, 50);
  EXPECT_EQ(record->height, 17);
  EXPECT_EQ(record->extra[0], 60) << "the height before rolling up";
  // Made again, it comes back rolled up where it was, and unrolls to its full height.
  w = dynamic_cast<UIOptionWnd*>(Mgr().MakeWindow(kOptionWnd));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->X(), 40);
  EXPECT_EQ(w->Height(), 17);
  DoubleClickAt(w, 100, 8);
  EXPECT_EQ(w->Height(), 60);
  // A full height from the registry that no screen holds is not taken: the window keeps its own.
  Mgr().DestroyAllWindows();
  WindowInfoRecord* stored = Mgr().InfoStore().Find("OPTIONWNDINFO");
  stored->height = 17;
  stored->extra[0] = 1 << 20;
  w = dynamic_cast<UIOptionWnd*>(Mgr().MakeWindow(kOptionWnd));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Height(), 60);
  EXPECT_EQ(stored->extra[0], 60);
}

// ---- The graphics window ----

TEST_F(SettingsWindowsTest, StoredLevelsOutsideTheRangeOpenAtItsEnds) {
  struct Case {
    int stored, shown;
  };
  for (const Case c : {Case{5, 2}, Case{-1, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.stored);
    g_clientState.m_spriteMode = c.stored;
    g_clientState.m_textureMode = c.stored;
    UIDetailLevelWnd* w = OpenGraphics();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SpriteBar()->GetPos(), c.shown);
    EXPECT_EQ(w->TextureBar()->GetPos(), c.shown);
    Mgr().DestroyAllWindows();
  }
}

// A box model whose loads off the main thread (the map's loader) wait until the test lets them go.
struct ModelGate {
  std::mutex lock;
  std::condition_variable changed;
  bool entered = false, open = false;
};
ModelGate* g_modelGate = nullptr;
const std::thread::id g_testMainThread = std::this_thread::get_id();

class CGatedModelRes : public C3dModelRes {
 public:
  CRes* Clone() override { return new CGatedModelRes; }
  bool Load(const char* path) override {
    if (g_modelGate && std::this_thread::get_id() != g_testMainThread) {
      std::unique_lock<std::mutex> hold(g_modelGate->lock);
      g_modelGate->entered = true;
      g_modelGate->changed.notify_all();
      g_modelGate->changed.wait(hold, [] { return g_modelGate->open; });
    }
    return C3dModelRes::Load(path);
  }
};

// The texture detail changes while the map's far models still load: the loader makes their textures at
// the divisor and reads their sizes, so it ends before the divisor changes and the textures are made
// again; what it built reaches the scene at the next tick.
TEST_F(SettingsWindowsTest, TextureDetailWaitsForTheMapsModelLoader) {
  plat::ScopedRecordingDevice device;
  static CGatedModelRes prototype;
  static const bool registered = [] {
    GetResourceCache().RegisterType("gatedrsm", "model\\", &prototype);
    return true;
  }();
  (void)registered;
  ModelGate gate;
  g_modelGate = &gate;
  mapfiles::LoadMapSpec spec;
  spec.models = {{2.5f, 0, 2.5f}, {150, 0, 150}, {-150, 0, -160}, {160, 0, -150}};
  spec.modelFiles = 4;  // one file each: the far ones load on the loader thread
  spec.modelExtension = "gatedrsm";
  GetFileStore().AddArchiveFile(
      std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(mapfiles::MakeLoadMap(spec))));
  RecordingGameMode mapMode;
  mapMode.worldFileName = spec.name + ".rsw";
  mapMode.startX = mapMode.startY = 40;
  // The window is open and its level changed before the map loads (it loads its own bitmaps, which
  // would wait for the loader's held load).
  UIDetailLevelWnd* w = OpenGraphics();
  ASSERT_NE(w, nullptr);
  ClickArrow(w->TextureBar(), false);
  CWorld world;
  world.gameMode = &mapMode;
  mapMode.world = &world;
  world.LoadMap();
  ASSERT_EQ(world.FarModelCount(), 3);
  {
    std::unique_lock<std::mutex> hold(gate.lock);
    gate.changed.wait(hold, [&] { return gate.entered; });
  }
  ASSERT_TRUE(world.IsLoaderRunning());
  game_->m_world = &world;

  {
    std::lock_guard<std::mutex> hold(gate.lock);
    gate.open = true;
  }
  gate.changed.notify_all();
  ClickOn(ChildById(w, kIdClose));
  Flush();
  EXPECT_EQ(TextureQualityDivisor, 2);
  EXPECT_FALSE(world.IsLoaderRunning()) << "the detail changed while the loader still made textures";
  world.Process();
  EXPECT_EQ(world.TreeInstanceCount(), 4);

  game_->m_world = nullptr;
  world.ExitMap();
  g_modelGate = nullptr;
}

TEST_F(SettingsWindowsTest, LevelsAndFilteringApplyWhenTheWindowCloses) {
  plat::ScopedRecordingDevice device;
  folder_.Write("data/texture/wall.bmp",
                fixtures::WriteBmp24(64, 64, std::vector<std::uint32_t>(64 * 64, ~0u)));
  CTexture* wall = g_texMgr.GetTexture("wall.bmp");
  ASSERT_EQ(wall->width, 64);

  UIDetailLevelWnd* w = OpenGraphics();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SpriteBar()->GetPos(), 2);
  ClickArrow(w->TextureBar(), false);
  ClickArrow(w->SpriteBar(), false);
  ClickArrow(w->SpriteBar(), false);
  ClickArrow(w->SpriteBar(), false);
  EXPECT_EQ(w->SpriteBar()->GetPos(), 0) << "never below 0";
  ClickOn(w->CheckOf(UIDetailLevelWnd::kTextTrilinear));
  // Nothing is applied while the window is open.
  EXPECT_EQ(g_clientState.m_textureMode, 2);
  EXPECT_EQ(TextureQualityDivisor, 1);
  EXPECT_EQ(g_setupRegistry.trilinearFilter, 0);
  EXPECT_EQ(wall->width, 64);

  ClickOn(ChildById(w, kIdClose));
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kDetailLevelWnd), nullptr);
  EXPECT_EQ(g_clientState.m_textureMode, 1);
  EXPECT_EQ(TextureQualityDivisor, 2);
  EXPECT_EQ(wall->width, 32) << "the textures are made again at half size";
  EXPECT_EQ(g_clientState.m_spriteMode, 0);
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveWidth);
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveHeight);
  EXPECT_EQ(g_setupRegistry.trilinearFilter, 1);
  EXPECT_EQ(TrilinearFilterOption, 1);
  const std::string saved = SavedOptions();
  EXPECT_TRUE(Saved(saved, "TEXTUREMODE", 1)) << saved;
  EXPECT_TRUE(Saved(saved, "SPRITEMODE", 0)) << saved;
  EXPECT_TRUE(Saved(saved, "Trilinear", 1)) << saved;

  // Closed without a change (here through its cancel), no texture is made again.
  wall->Create(8, 8, wall->format);
  w = OpenGraphics();
  ASSERT_NE(w, nullptr);
  w->SendMsg(nullptr, kWndMsgNotice, kIdCancel);
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kDetailLevelWnd), nullptr);
  EXPECT_EQ(wall->width, 8);
  // One level up: object detail 1 halves the height only; the textures at full size.
  w = OpenGraphics();
  ASSERT_NE(w, nullptr);
  ClickArrow(w->SpriteBar(), true);
  ClickArrow(w->TextureBar(), true);
  ClickOn(ChildById(w, kIdClose));
  EXPECT_FALSE(GetSpriteHalvingSwitches().halveWidth);
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveHeight);
  EXPECT_EQ(TextureQualityDivisor, 1);
  EXPECT_EQ(wall->width, 64);
  g_texMgr.ReleaseAll();
}

TEST_F(SettingsWindowsTest, TheSwitchesActAtOnce) {
  Record(kButtonsOfBasicWnd);
  ASSERT_NE(Mgr().MakeWindow(kButtonsOfBasicWnd), nullptr);
  CClientState& s = g_clientState;
  s.m_monsterSnapOn_NoSkill = s.m_monsterSnapOn_Skill = s.m_isItemSnap = s.m_isNoCtrl = 0;
  s.m_bShowBattleFieldIcon = 1;
  s.m_isSnapEnabled = 0;
  UIDetailLevelWnd* w = OpenGraphics();
  ASSERT_NE(w, nullptr);
  struct Case {
    int label;
    std::int32_t* value;
    int after;
  };
  for (const Case c : {Case{UIDetailLevelWnd::kTextAttackSnap, &s.m_monsterSnapOn_NoSkill, 1},
                       Case{UIDetailLevelWnd::kTextSkillSnap, &s.m_monsterSnapOn_Skill, 1},
                       Case{UIDetailLevelWnd::kTextItemSnap, &s.m_isItemSnap, 1},
                       Case{UIDetailLevelWnd::kTextNoCtrl, &s.m_isNoCtrl, 1},
                       Case{UIDetailLevelWnd::kTextBattleIcon, &s.m_bShowBattleFieldIcon, 0}}) {
    SCOPED_TRACE(c.label);
    ClickOn(w->CheckOf(c.label));
    EXPECT_EQ(*c.value, c.after);
    EXPECT_EQ(w->CheckOf(c.label)->GetCheck(), c.after);
  }
  EXPECT_EQ(s.m_isSnapEnabled, 1) << "snapping follows the monster snaps";
  ASSERT_FALSE(journal_.empty());
  EXPECT_NE(journal_.back().find("msg 60"), std::string::npos)
      << "the strip lays itself out again: " << journal_.back();
  // Switched behind the window (a chat command), message 60 reads them again.
  s.m_isItemSnap = 0;
  w->SendMsg(nullptr, kWndMsgRefresh);
  EXPECT_EQ(w->CheckOf(UIDetailLevelWnd::kTextItemSnap)->GetCheck(), 0);
  EXPECT_EQ(s.m_monsterSnapOn_NoSkill, 1) << "re-reading changes nothing";
}

// The switches the window turns are saved at exit with the chat commands' ones, under the command's
// word, though no option script listed them; a switch listed already keeps its one line.
TEST_F(SettingsWindowsTest, TheSwitchesAreSavedForTheNextStart) {
  CClientState& s = g_clientState;
  ScopedValue<decltype(s.m_cmdOnOffList)> listed{s.m_cmdOnOffList, {}};
  s.SetCmdOnOffValue("/noctrl", 0);  // as an option script lists it
  s.m_monsterSnapOn_NoSkill = s.m_monsterSnapOn_Skill = s.m_isItemSnap = 0;
  UIDetailLevelWnd* w = OpenGraphics();
  ASSERT_NE(w, nullptr);
  for (int label : {UIDetailLevelWnd::kTextAttackSnap, UIDetailLevelWnd::kTextItemSnap,
                    UIDetailLevelWnd::kTextItemSnap, UIDetailLevelWnd::kTextNoCtrl})
    ClickOn(w->CheckOf(label));
  const std::string file = SavedOptions();
  for (const char* line : {"CmdOnOffList[\"/snap\"] = 1\r\n", "CmdOnOffList[\"/itemsnap\"] = 0\r\n",
                           "CmdOnOffList[\"/noctrl\"] = 1\r\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line << file;
  EXPECT_EQ(file.find("/skillsnap"), std::string::npos) << "not turned";
  EXPECT_EQ(s.m_cmdOnOffList.size(), 3u);
}

TEST_F(SettingsWindowsTest, TheSkinListOffersEverySkinAndChoosingOneSelectsIt) {
  ASSERT_TRUE(plat::CreateFolder("skin") && plat::CreateFolder("skin\\Dusk") &&
              plat::CreateFolder("skin\\Night"));
  CSkinMgr& skins = GetSkinMgr();
  skins.ListSkins();
  ASSERT_EQ(skins.GetSkinCount(), 2);
  RecordLines(kComboBoxWnd);
  UIDetailLevelWnd* w = OpenGraphics();
  ASSERT_NE(w, nullptr);
  ClickOn(w->SkinButton());
  UIWindow* list = Mgr().GetWindow(kComboBoxWnd);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(LinesOf(kComboBoxWnd),
            (std::vector<std::string>{"31 M3090", "31 Dusk", "31 Night", "40 0", "83 57"}));
  EXPECT_EQ(list->Width(), 181);
  EXPECT_EQ(list->Height(), 48);
  EXPECT_EQ(list->X(), w->X() + 58);
  EXPECT_EQ(list->Y(), w->Y() + 97 + 16);
  w->SendMsg(list, kWndMsgChoice, 2);
  EXPECT_EQ(skins.GetSelectedIndex(), 1);
  w->SendMsg(list, kWndMsgChoice, 2);
  EXPECT_EQ(skins.GetSelectedIndex(), 1) << "the current skin again changes nothing";
  w->SendMsg(list, kWndMsgChoice, 9);
  EXPECT_EQ(skins.GetSelectedIndex(), 1) << "a row past the list is no skin";
  w->SendMsg(list, kWndMsgChoice, 0);
  EXPECT_EQ(skins.GetSelectedIndex(), -1) << "row 0 is the basic look";
  // A second open replaces the list; the sound window's list names the basic look itself.
  UIOptionWnd* sound = OpenSound();
  ASSERT_NE(sound, nullptr);
  LinesOf(kComboBoxWnd).clear();
  sound->SendMsg(nullptr, kWndMsgNotice, UIOptionWnd::kIdSkin);
  EXPECT_EQ(LinesOf(kComboBoxWnd),
            (std::vector<std::string>{"31 <Basic Skin>", "31 Dusk", "31 Night", "40 0", "83 13"}));
  EXPECT_EQ(Mgr().GetWindow(kComboBoxWnd)->Height(), 64);
  skins.ListSkins();
}

}  // namespace
