// The sample-data tool: what its archive holds, and that the client's resource cache reads it as the
// mode base and the screenshots need it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/ScriptFileGrant.h"
#include "core/SoundMgr.h"
#include "data/BuiltinMessageTable.h"
#include "data/MessageNumbers.h"
#include "data/SpriteActionTable.h"
#include "encoders/SampleFigures.h"
#include "platform/api/Text.h"
#include "render/TextDC.h"
#include "res/3dWorldRes.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/File.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPak.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"
#include "res/WaveRes.h"
#include "samples/CharInfoSampleFiles.h"
#include "samples/CharSelectSamples.h"
#include "samples/IngameSampleFiles.h"
#include "samples/LoginRoadBitmaps.h"
#include "samples/SampleCombatFiles.h"
#include "samples/SampleGroundItems.h"
#include "samples/SampleOverlayFiles.h"
#include "samples/SampleWorldMapFiles.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/MapInfoTable.h"
#include "state/SkillQueries.h"
#include "state/UIResourceMgr.h"
#include "support/ProcessRun.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "ui/SkinMgr.h"
#include "ui/UICheckBox.h"
#include "ui/UIRadioBtn.h"
#include "writers/GameDataBuilder.h"
#include "writers/SampleMap.h"

namespace {

const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/sample-data";

std::vector<char> ReadHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The real text port over the installed fonts, made the client's text port while it lives (or until
// Restore): the measures of the sample texts and pictures are made in DejaVu Sans Condensed, the cut the
// port stands in for the missing interface faces. Not ready (with the reason) when the port cannot
// start or that face is not installed.
class InstalledFontPort {
 public:
  InstalledFontPort() {
    port_ = plat::CreateFreeTypeTextPort(reason_);
    if (!port_) return;
    if (!port_->FaceExists("DejaVu Sans Condensed", plat::kAnsiCharset)) {
      reason_ = "the measures are made in DejaVu Sans Condensed, which is not installed";
      port_.reset();
      return;
    }
    previous_ = &plat::TextPort();
    ReleaseFontCache();
    plat::SetTextPort(port_.get());
  }
  ~InstalledFontPort() { Restore(); }
  InstalledFontPort(const InstalledFontPort&) = delete;
  InstalledFontPort& operator=(const InstalledFontPort&) = delete;

  bool Ready() const { return port_ != nullptr; }
  const std::string& Reason() const { return reason_; }
  plat::ITextPort* operator->() const { return port_.get(); }
  // The client's text port as it was before.
  void Restore() {
    if (!previous_) return;
    ReleaseFontCache();
    plat::SetTextPort(previous_);
    previous_ = nullptr;
  }

 private:
  std::unique_ptr<plat::ITextPort> port_;
  std::string reason_;
  plat::ITextPort* previous_ = nullptr;
};

// The interface bitmaps below the interface folder, as the framed windows load them.
std::vector<std::string> InterfaceNames() {
  std::vector<std::string> names = {"colorchip.bmp"};
  for (const char* n :
       {"titlebar_left", "titlebar_mid", "titlebar_right", "sys_base_off", "sys_base_on", "sys_mini_off",
        "sys_mini_on", "sys_close_off", "sys_close_on", "shortitem_bg", "quickslot"})
    names.push_back(std::string("basic_interface\\") + n + ".bmp");
  for (const char* variant : {"", "2", "3"})
    for (const char* piece : {"left", "mid", "right"})
      names.push_back(std::string("basic_interface\\btnbar_") + piece + variant + ".bmp");
  for (const char* n : {"checkbox_0", "checkbox_1", "btn_ok", "btn_ok_a", "btn_ok_b", "btn_cancel",
                        "btn_cancel_a", "btn_cancel_b", "btn_resize"})
    names.push_back(std::string(n) + ".bmp");
  return names;
}

class SampleData : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessRun run = RunInFolder(dir.Path(), kTool, ".");
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_TRUE(GetFileStore().AddArchive("data.qrf"));
  }
  TempWorkFolder dir;
  ScopedEmptyResources resources;
};

TEST_F(SampleData, ArchiveHoldsTheCursorsTheLogosAndTheSampleMap) {
  CMemMapFile file("data.qrf");
  CQPak pak;
  ASSERT_TRUE(pak.OpenArchive(&file));
  std::set<std::string> names;
  for (std::uint32_t i = 0; i < pak.GetEntryCount(); ++i) {
    QPakEntry e;
    std::string name;
    ASSERT_TRUE(pak.GetEntryAt(i, e, &name));
    EXPECT_TRUE(pak.IsEntryReadable(i)) << name;
    EXPECT_GT(e.realSize, 0u) << name;
    names.insert(name);
  }
  std::set<std::string> expected = {"data\\sprite\\cursors.act",
                                    "data\\sprite\\cursors.spr",
                                    "data\\texture\\scr_logo.bmp",
                                    "data\\texture\\vel_logo.bmp",
                                    std::string("data\\wav\\") + kClickWaveName,
                                    "data\\wav\\levelup.wav"};
  // The sample monster's step and the hits of the sample fight, the sample characters' own too.
  for (const char* wave : {"didiri_step", "_hit_fist1", "_hit_fist2", "_hit_fist3", "_hit_fist4",
                           "_hit_sword", "player_clothes"})
    expected.insert("data\\wav\\" + std::string(wave) + ".wav");
  // The skill effects a sample player sees: the angel, the red potion ("빨간포션.str"), their glow, the
  // potion's wave, the cast's wave and the sprite particles' spark.
  for (const char* effect :
       {"texture\\effect\\angel.str", "texture\\effect\\devil.str",
        "texture\\effect\\\xBB\xA1\xB0\xA3\xC6\xF7\xBC\xC7.str", "texture\\effect\\sample_glow.bmp",
        "wav\\_heal_effect.wav", "wav\\effect\\ef_beginspell.wav",
        "sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\particle1.spr", "sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\particle1.act"})
    expected.insert("data\\" + std::string(effect));
  for (const char* picture : {"warning2.bmp", "warning.bmp", "login_picture.bmp"})
    expected.insert("data\\texture\\" + std::string(kUiFolder) + "login_interface\\" + picture);
  expected.insert("data\\texture\\" + std::string(kUiFolder) + "bgi_temp.bmp");
  for (const std::string& name : InterfaceNames())
    expected.insert("data\\texture\\" + std::string(kUiFolder) + name);
  for (const fixtures::InterfaceBitmap& f : fixtures::DrawLoginRoadBitmaps())
    expected.insert("data\\texture\\" + std::string(kUiFolder) + f.name);
  // The sample map: world, ground and attribute files, three ground textures, 32 water frames, the grid,
  // the pond's wave, and its scenery: four model files (crate, house, tree, windmill) and six model
  // textures.
  const mapfiles::SampleMap map = mapfiles::MakeSampleMap();
  for (const auto& file : map.files) expected.insert("data\\" + file.first);
  EXPECT_EQ(map.files.size(), 3u + 3u + 32u + 1u + 1u + 4u + 6u);
  // The game data tables, the option scripts and the chat layout's script of the data folder; the Korean
  // service's tip file lies beside the archive.
  fixtures::GameDataBuilder tables = fixtures::GameDataBuilder::Sample();
  tables.OptionScripts();
  tables.ChatLayoutScripts();
  // The job name scripts that name the 3D job by its model.
  for (const fixtures::SampleScript& script : fixtures::SampleJobNameScripts())
    tables.Lua(script.name, script.text);
  for (const auto& file : tables.Files()) {
    if (file.first.rfind("data\\", 0) == 0) expected.insert(file.first);
  }
  // The quest-display table with the test server's quest (sample-data writes that row itself).
  expected.insert("data\\questID2display.txt");
  // The battlegrounds of the entry window.
  expected.insert("data\\LuaFiles514\\Lua Files\\EntryQueue\\EntryQueueList.lua");
  // The names of the test server's sample skills.
  expected.insert("data\\LuaFiles514\\Lua Files\\SkillInfoz\\SkillInfo_F.lua");
  // The hot keys of the shortcut bar.
  expected.insert("data\\LuaFiles514\\Lua Files\\HotKey.lua");
  // Party booking's regions, maps and help.
  expected.insert("data\\LuaFiles514\\lua files\\seekparty\\party_booking_function.lua");
  // The English message texts of the services that read them from their data.
  expected.insert("data\\msgStringTable.txt");
  // The character windows' bitmaps and sprites.
  for (const fixtures::SampleFile& f : fixtures::CharSelectBitmaps()) expected.insert("data\\" + f.name);
  g_clientState.BuildJobSpriteNameTable();
  const bool madeNames = CUIResourceMgr::CreateInstance();
  for (const fixtures::SampleFile& f : fixtures::CharacterSpriteFiles()) expected.insert("data\\" + f.name);
  // Every hair style and colour the creation window reaches has its head and palette, for both sexes,
  // as have the two sample characters.
  auto has = [&](const std::string& folder, const std::string& name) {
    return !name.empty() && names.count("data\\" + folder + name) == 1;
  };
  for (int sex = 0; sex <= 1; ++sex) {
    EXPECT_TRUE(has("sprite\\", g_clientState.GetBodyActName(0, sex)));
    EXPECT_TRUE(has("imf\\", g_clientState.GetImfName(0, sex)));
    for (int style = 1; style <= 23; ++style) {
      int s = style;
      EXPECT_TRUE(has("sprite\\", g_clientState.GetHeadSprName(0, sex, s))) << style;
      for (int colour = 1; colour <= 8; ++colour)
        EXPECT_TRUE(has("palette\\", g_clientState.GetHairPaletteName(s, 0, sex, colour)))
            << style << " " << colour;
    }
  }
  for (CharacterRecord r : fixtures::SampleCharacters()) {
    int head = r.HairStyle();
    EXPECT_TRUE(has("sprite\\", g_clientState.GetHeadActName(r.Job(), r.Sex(), head))) << r.Name();
  }
  if (madeNames) CUIResourceMgr::DestroyInstance();
  // The in-game windows' bitmaps and item icons, and the sample monster.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawIngameInterface())
    expected.insert("data\\texture\\" + std::string(kUiFolder) + f.name);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawCharInfoInterface())
    expected.insert("data\\texture\\" + std::string(kUiFolder) + f.name);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawSampleMonster())
    expected.insert("data\\sprite\\" + f.name);
  // The world map's pictures and buttons.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawWorldMapBitmaps())
    expected.insert("data\\texture\\" + std::string(kUiFolder) + f.name);
  // The minimap's markers and the overlays' digit sprites.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawMinimapMarkerBitmaps())
    expected.insert("data\\texture\\" + std::string(kUiFolder) + f.name);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawOverlayDigitSprites())
    expected.insert("data\\sprite\\" + f.name);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawSampleActorSprites())
    expected.insert("data\\sprite\\" + f.name);
  // The ranged monsters' arrow and the emotions.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawSampleEffectSprites())
    expected.insert("data\\sprite\\" + f.name);
  // The skinned models: the figure with its animations and the guild flag.
  for (const fixtures::SampleModelFile& f : fixtures::SampleModelFiles()) expected.insert("data\\" + f.name);
  // The five-part player figure and its animations.
  for (const fixtures::SampleModelFile& f : fixtures::SamplePcModelFiles())
    expected.insert("data\\" + f.name);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawSampleGroundItems())
    expected.insert("data\\sprite\\" + f.name);
  // The fights' digits, trap model and glyph sheet.
  for (const fixtures::CombatSampleFile& f : fixtures::DrawCombatSampleFiles()) expected.insert(f.name);
  EXPECT_EQ(names, expected);
  EXPECT_FALSE(ReadHost(dir.Host("tipOfTheday.txt")).empty());
  EXPECT_EQ(ReadHost(dir.Host("notice_patch.txt")).size(), fixtures::SampleNotice().size());
  // The companions' AI scripts lie beside the archive, where the client looks for them.
  const auto text = [this](const char* name) {
    const std::vector<char> bytes = ReadHost(dir.Host(name));
    return std::string(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(text("AI/AI.lua"), fixtures::SampleAiScript("homunculus"));
  EXPECT_EQ(text("AI/AI_M.lua"), fixtures::SampleAiScript("mercenary"));
  // The listing beside the archive marks it as generated.
  EXPECT_FALSE(ReadHost(dir.Host("sample-data.txt")).empty());
}

// One action per cursor type, every frame a full-size palette picture whose hot spot lies on the
// sprite's anchor; the animated types change from frame to frame.
TEST_F(SampleData, CursorSpriteLoadsWithOneActionPerCursorType) {
  auto* act = dynamic_cast<CActRes*>(GetResourceCache().GetRes("cursors.act"));
  auto* spr = dynamic_cast<CSprRes*>(GetResourceCache().GetRes("cursors.spr"));
  ASSERT_NE(act, nullptr);
  ASSERT_NE(spr, nullptr);
  const int kFrames[] = {1, 4, 2, 4, 8, 2, 4, 8, 1, 3, 4, 4};
  ASSERT_EQ(act->actions.size(), std::size(kFrames));
  std::size_t images = 0;
  for (int a = 0; a < static_cast<int>(std::size(kFrames)); ++a) {
    SCOPED_TRACE("cursor type " + std::to_string(a));
    ASSERT_EQ(act->GetFrameCount(a), kFrames[a]);
    std::vector<std::uint8_t> previous;
    for (int f = 0; f < kFrames[a]; ++f) {
      const CActFrame& frame = act->GetFrame(a, f);
      ASSERT_EQ(frame.layerCount, 1);
      const ActLayer& layer = frame.GetLayer(0);
      ASSERT_EQ(layer.imageKind, 0);
      ASSERT_GE(layer.imageIndex, 0);
      ASSERT_LT(static_cast<std::size_t>(layer.imageIndex), spr->images[0].size());
      const SprImage& image = spr->images[0][static_cast<std::size_t>(layer.imageIndex)];
      ASSERT_EQ(image.FullWidth(), 32);
      ASSERT_EQ(image.FullHeight(), 32);
      const std::vector<std::uint8_t> pixels = CSprRes::DecodeIndexes(image);
      ASSERT_EQ(pixels.size(), 32u * 32u);
      const int hotX = -layer.x, hotY = -layer.y;  // the picture's pixel drawn on the anchor
      ASSERT_TRUE(hotX >= 0 && hotX < 32 && hotY >= 0 && hotY < 32) << hotX << "," << hotY;
      // Pointers (arrow, talk, hand, sword) point with a drawn pixel; the others centre on the anchor.
      if (a == 0 || a == 1 || a == 2 || a == 5) {
        EXPECT_NE(pixels[static_cast<std::size_t>(hotY) * 32 + hotX], 0) << "hot spot on a clear pixel";
        EXPECT_LE(hotX + hotY, 12);
      } else {
        EXPECT_NEAR(hotX, 16, 3);
        EXPECT_NEAR(hotY, 16, 3);
      }
      int drawn = 0;
      for (std::uint8_t p : pixels) drawn += p != 0;
      EXPECT_GE(drawn, 30);
      if (f > 0) {
        EXPECT_NE(pixels, previous) << "frame " << f << " repeats frame " << f - 1;
      }
      previous = pixels;
      ++images;
    }
  }
  EXPECT_EQ(spr->images[0].size(), images);
}

// Every item of the sample table, identified or not, finds its own ground sprite (not the fallback
// apple) through the item tables read from the archive: one action of one frame standing on its anchor.
TEST_F(SampleData, EverySampleItemHasItsGroundSprite) {
  LoadItemTables();
  for (const char* id : {"501", "1201", "2301", "4001", "4002"}) {
    for (const bool identified : {true, false}) {
      SCOPED_TRACE(std::string(id) + (identified ? " identified" : " unidentified"));
      const std::string path = CClientState::GetItemSpritePath(id, identified);
      EXPECT_EQ(path.find("\xBB\xE7\xB0\xFA"), std::string::npos) << "the fallback apple";
      auto* act = dynamic_cast<CActRes*>(GetResourceCache().GetRes((path + ".act").c_str()));
      auto* spr = dynamic_cast<CSprRes*>(GetResourceCache().GetRes((path + ".spr").c_str()));
      ASSERT_NE(act, nullptr);
      ASSERT_NE(spr, nullptr);
      ASSERT_EQ(act->GetFrameCount(0), 1);
      const CActFrame& frame = act->GetFrame(0, 0);
      ASSERT_EQ(frame.layerCount, 1);
      const ActLayer& layer = frame.GetLayer(0);
      ASSERT_EQ(layer.imageKind, 0);
      ASSERT_EQ(layer.imageIndex, 0);
      ASSERT_EQ(spr->images[0].size(), 1u);
      const SprImage& image = spr->images[0][0];
      EXPECT_EQ(layer.y, -image.FullHeight()) << "stands on the anchor";
      EXPECT_NEAR(layer.x, -image.FullWidth() / 2, 1);
    }
  }
}

// The sample map's world file holds a sound source on the pond's shore whose wave the archive holds: a
// short PCM tone the resource cache reads.
TEST_F(SampleData, SampleMapHasASoundSourceByThePond) {
  auto* world = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetRes("sample.rsw"));
  ASSERT_NE(world, nullptr);
  ASSERT_EQ(world->sounds.size(), 1u);
  const WorldSoundSource& s = world->sounds[0];
  const mapfiles::SampleMap map = mapfiles::MakeSampleMap();
  EXPECT_EQ(s.waveName, mapfiles::kSamplePondWave);
  EXPECT_EQ(s.position.x, map.places.pondSound[0]);
  EXPECT_EQ(s.position.z, map.places.pondSound[2]);
  EXPECT_EQ(s.width, mapfiles::kSamplePondSoundSide);
  EXPECT_EQ(s.range, mapfiles::kSamplePondSoundRange);
  EXPECT_EQ(s.cycle, mapfiles::kSamplePondSoundCycle);
  // By the pond: its centre (the deepest tile's far corner) lies within the range beyond the square.
  const float pondX = (static_cast<float>(map.places.pond[0]) + 1.0f - 20.0f) * 10.0f;
  const float pondZ = (static_cast<float>(map.places.pond[1]) + 1.0f - 20.0f) * 10.0f;
  EXPECT_LE(std::hypot(s.position.x - pondX, s.position.z - pondZ),
            static_cast<float>(s.width) / 2 + s.range);
  auto* wave = dynamic_cast<CWave*>(GetResourceCache().GetRes(s.waveName.c_str()));
  ASSERT_NE(wave, nullptr);
  ASSERT_NE(wave->GetData(), nullptr);
  // 400 ms of 16-bit mono at 22050 Hz after the 44-byte header.
  EXPECT_EQ(wave->GetSize(), 44u + 22050u * 2u * 400u / 1000u);
}

TEST_F(SampleData, LogosAreMagentaKeyedAndFitTheirCorners) {
  struct Case {
    const char* name;
    int maxWidth, maxHeight;
  };
  for (const Case& c : {Case{"scr_logo.bmp", 192, 64}, Case{"vel_logo.bmp", 192, 122}}) {
    SCOPED_TRACE(c.name);
    auto* logo = dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(c.name));
    ASSERT_NE(logo, nullptr);
    ASSERT_GT(logo->width, 0);
    ASSERT_GT(logo->height, 0);
    EXPECT_LE(logo->width, c.maxWidth);
    EXPECT_LE(logo->height, c.maxHeight);
    // The screenshot leaves the picture under pixels whose low 24 bits are magenta.
    for (std::uint32_t corner : {logo->GetPixel(0, 0), logo->GetPixel(logo->width - 1, logo->height - 1)})
      EXPECT_EQ(corner & 0xFFFFFFu, 0xFF00FFu);
    int opaque = 0;
    for (std::uint32_t p : logo->pixels) opaque += (p & 0xFFFFFFu) != 0xFF00FFu;
    EXPECT_GE(opaque, logo->width * logo->height / 8);
    EXPECT_LT(opaque, logo->width * logo->height);
  }
}

// The in-game windows' buttons (the purchase list's buy, the tip of the day's back, next and close, ...)
// say what they do: every state of each shows its caption in white over its face.
TEST_F(SampleData, InGameButtonsShowTheirCaptions) {
  for (const char* base : {"btn_del", "btn_skill", "btn_feed", "btn_fired", "btn_back", "btn_next",
                           "btn_close", "btn_exchange", "btn_buy", "btn_sell", "btn_rewrite"})
    for (const char* suffix : {"", "_a", "_b"}) {
      const std::string name = std::string(kUiFolder) + base + suffix + ".bmp";
      SCOPED_TRACE(name);
      auto* button = dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(name.c_str()));
      ASSERT_NE(button, nullptr);
      int white = 0;
      for (std::uint32_t p : button->pixels) white += (p & 0xFFFFFFu) == 0xFFFFFFu;
      EXPECT_GE(white, 10) << "no caption";
    }
}

// The recording bar's option boxes are labelled by texts 3077 to 3086 in the order of the recording
// options: the box that leaves the chat out of a recording (option 6) says "Chat"; the first (option
// 0, which allows the windows in the playback and whose clearing clears every other box) does not.
TEST_F(SampleData, TheRecordingBarsChatBoxIsTheChatOption) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  constexpr int kFirstLabel = 3077, kChatOption = 6;
  EXPECT_STREQ(GetMessageText(kFirstLabel + kChatOption), "Chat");
  EXPECT_STREQ(GetMessageText(kFirstLabel), "Windows");
  for (int n = kFirstLabel; n < kFirstLabel + 10; ++n) {
    EXPECT_LE(std::strlen(GetMessageText(n)), 7u) << n << ": the box is 70 pixels wide";
    if (n != kFirstLabel + kChatOption) {
      EXPECT_STRNE(GetMessageText(n), "Chat") << n;
    }
  }
}

// The English texts of controls whose width the windows fix fit that width in the English service's
// interface font (12-pixel texts drawn 3 pixels taller, in the stand-in for the missing Arial),
// measured with the installed fonts: the layouts are measured for short Korean words, and a longer
// English word was cut ("Statu", "Ope", "Sende", "Leve").
TEST_F(SampleData, FixedWidthLabelsFitInTheInstalledFont) {
  InstalledFontPort port;
  if (!port.Ready()) GTEST_SKIP() << port.Reason();
  ScopedValue<int> service(ServiceType, 1);
  ScopedValue<int> language(LanguageKind, 1);
  LoadMessageTable();
  // A radio button's or check box's label starts after its 10-pixel mark (or box) and a 3-pixel gap.
  constexpr int kMark = UIRadioBtn::kMarkSize + UIRadioBtn::kLabelGap;
  struct Label {
    int number;
    int width;  // the pixels the control leaves its text
    const char* where;
  };
  const Label labels[] = {
      {105, 6 * 6 + 2 - 1, "the equipment window's status button: 6 pixels a letter and 2, text from x 1"},
      {201, 40 - kMark, "the chat room maker's public radio button, 40 wide"},
      {200, 52 - kMark, "its private radio button, 52 wide"},
      {3192, 51 - kMark, "the mail list's title search radio button, 51 wide"},
      {3193, 51 - kMark, "its sender search radio button, 51 wide"},
      {1775, 150 - kMark, "the hot-key window's check box, 150 wide"},
      {2052, 120 - kMark, "the inventory's no-drop check box, 120 wide"},
      {408, 30, "the guild member list's level column, 30 wide"},
      {505, 40, "its memo column"},
      {506, 42, "its share column"},
      {507, 62, "its experience column"},
  };
  for (const Label& l : labels) {
    const char* text = GetMessageText(l.number);
    EXPECT_LE(UIWindow::GetTextWidth(text, 0, 0, kDefaultFontHeight), l.width)
        << l.number << " \"" << text << "\": " << l.where;
  }
}

// The labels of the 12-row check boxes keep their letters in those rows in the English service's
// interface font (12-pixel texts drawn 3 pixels taller, from the box's first row): its descenders
// end on the 13th row, which the box cuts, so these labels are worded without them ("Open at start",
// "Descriptions", "Enter opens chat", "No drop" lost the foot of their p).
TEST_F(SampleData, CheckBoxLabelsStayInTheirTwelveRows) {
  InstalledFontPort port;
  if (!port.Ready()) GTEST_SKIP() << port.Reason();
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  const plat::FontHandle font = GetCachedFont(1, kDefaultFontHeight + 3, plat::kAnsiCharset, false, false);
  ASSERT_NE(font, 0u);
  // The tip of the day's, the friend options', the skill list's, the hot-key window's, the option
  // window's, the equipment window's, the offer window's, the inventory's, the booking list's, the
  // shop search's, the graphics settings' and the battle message options' check boxes.
  for (int number : {176, 359, 361, 362, 1376, 1775, 3089, 1362, 295, 2052, 1694, 1788, 1998, 1999, 2000,
                     2001, 2002, 2003, 3073}) {
    const std::string text = GetMessageText(number);
    for (char c : text) {
      const plat::Glyph* g = port->GetGlyph(font, static_cast<unsigned char>(c));
      ASSERT_NE(g, nullptr);
      int last = -1;
      for (int r = 0; r < g->height; ++r)
        for (int x = 0; x < g->width; ++x)
          if (g->mask[static_cast<std::size_t>(r) * g->width + x]) last = g->top + r;
      EXPECT_LT(last, 12) << number << " \"" << text << "\": '" << c << "'";
    }
  }
}

// prepare-workdir regenerates when the tool is newer; a second run must give the same bytes.
TEST_F(SampleData, RunsAgainToTheSameBytes) {
  const std::vector<char> first = ReadHost(dir.Host("data.qrf"));
  ProcessRun again = RunInFolder(dir.Path(), kTool, "again");
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_EQ(ReadHost(dir.Host("again/data.qrf")), first);
}

TEST(SampleDataTool, WrongArgumentsShowTheUsage) {
  TempWorkFolder dir;
  for (const char* args : {"", "a b", "a --sheet"}) {
    ProcessRun run = RunInFolder(dir.Path(), kTool, args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.out.find("usage: sample-data"), std::string::npos) << args;
  }
}

// The interface bitmaps load; the colour chip's used cells differ from one another; the sample skin is an
// archive of the same names that the skin manager lists and unpacks.
// The minimap's edge arrows point out of the square (left, right, up, down: the drawn half lies toward
// the tip's side); the overlay fonts hold the ten digits and the separator, the time-attack banner
// grows from frame to frame.
TEST_F(SampleData, MinimapMarkersAndOverlayDigits) {
  for (int side = 1; side <= 4; ++side) {
    SCOPED_TRACE("arrow " + std::to_string(side));
    const std::string name =
        std::string(kUiFolder) + "basic_interface\\quest_arrow" + std::to_string(side) + ".bmp";
    auto* arrow = dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(name.c_str()));
    ASSERT_NE(arrow, nullptr);
    ASSERT_EQ(arrow->width, 12);
    const auto drawn = [&](int x, int y) { return (arrow->GetPixel(x, y) & 0xFFFFFFu) == 0xFFE000u; };
    // The tip is one column (or row) of two pixels at its edge; the base is wide.
    const int mid = 5;
    const bool horizontal = side <= 2;
    const int tip = side == 1 || side == 3 ? 1 : 10, base = side == 1 || side == 3 ? 10 : 1;
    EXPECT_TRUE(horizontal ? drawn(tip, mid) : drawn(mid, tip));
    EXPECT_FALSE(horizontal ? drawn(tip, 1) : drawn(1, tip));
    EXPECT_TRUE(horizontal ? drawn(base, 1) : drawn(1, base));
  }
  for (const char* name : {"map\\bossmonster.bmp", "basic_interface\\quest_1.bmp",
                           "basic_interface\\quest_8.bmp", "basic_interface\\search_store.bmp"}) {
    auto* bitmap =
        dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + name).c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_EQ(bitmap->GetPixel(0, 0), 0xFFFF00FFu) << name << ": the corner is the colour key";
  }
  const std::string effects = "\xC0\xCC\xC6\xD1\xC6\xAE\\";
  for (const char* font : {"RankFont", "TimeFont"}) {
    auto* act = dynamic_cast<CActRes*>(GetResourceCache().GetRes((effects + font + ".act").c_str()));
    auto* spr = dynamic_cast<CSprRes*>(GetResourceCache().GetRes((effects + font + ".spr").c_str()));
    ASSERT_NE(act, nullptr) << font;
    ASSERT_NE(spr, nullptr) << font;
    ASSERT_EQ(act->GetFrameCount(0), 11) << font;
    std::set<std::vector<std::uint8_t>> glyphs;
    for (int f = 0; f < 11; ++f) {
      const ActLayer& layer = act->GetFrame(0, f).GetLayer(0);
      ASSERT_LT(static_cast<std::size_t>(layer.imageIndex), spr->images[0].size());
      glyphs.insert(CSprRes::DecodeIndexes(spr->images[0][static_cast<std::size_t>(layer.imageIndex)]));
    }
    EXPECT_EQ(glyphs.size(), 11u) << font << ": every glyph its own";
  }
  auto* banner = dynamic_cast<CActRes*>(GetResourceCache().GetRes((effects + "TimeAttack.act").c_str()));
  auto* bannerSpr = dynamic_cast<CSprRes*>(GetResourceCache().GetRes((effects + "TimeAttack.spr").c_str()));
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(bannerSpr, nullptr);
  ASSERT_EQ(banner->GetFrameCount(0), 8);
  EXPECT_LT(bannerSpr->images[0].front().FullWidth(), bannerSpr->images[0].back().FullWidth());
}

TEST_F(SampleData, InterfaceBitmapsColourChipAndSkin) {
  for (const std::string& name : InterfaceNames()) {
    auto* bitmap =
        dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + name).c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_GT(bitmap->width, 0) << name;
  }
  auto* chip = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "colorchip.bmp").c_str()));
  ASSERT_NE(chip, nullptr);
  std::set<std::uint32_t> colours;
  for (auto [column, row] : {std::pair{2, 2}, {14, 6}, {26, 2}, {30, 2}, {2, 6}, {22, 2}, {20, 6}})
    colours.insert(chip->GetPixel(column, row));
  EXPECT_EQ(colours.size(), 7u);
  // The title bar is 17 pixels high with a transparent corner; the button bar 21.
  auto* left = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\titlebar_left.bmp").c_str()));
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->height, 17);
  EXPECT_EQ(left->GetPixel(0, 0), 0xFFFF00FFu);

  CSkinMgr skins;
  skins.SetSkinName("Dusk");
  skins.ListSkins();
  ASSERT_EQ(skins.GetSkinCount(), 1);
  EXPECT_TRUE(skins.IsArchiveSkin(0));
  EXPECT_EQ(skins.GetSelectedIndex(), 0);
  skins.UnpackSkin();
  for (const std::string& name : InterfaceNames()) {
    std::string host = name;
    for (char& ch : host) ch = ch == '\\' ? '/' : ch;
    EXPECT_FALSE(ReadHost(dir.Host("SkinTemp/Dusk/" + host)).empty()) << name;
  }
}

// The world map's pictures and title strip are stretched over the window with their texture's whole surface,
// so their sides are powers of two (a padded texture would leave the padding's stripe empty).
TEST_F(SampleData, WorldMapPicturesHavePowerOfTwoSides) {
  for (const char* name : {"worldmap.bmp", "worldmap_mob.bmp", "titlebarmap.bmp"}) {
    auto* bitmap =
        dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + name).c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    for (const int side : {bitmap->width, bitmap->height}) {
      EXPECT_GT(side, 0) << name;
      EXPECT_EQ(side & (side - 1), 0) << name << " side " << side;
    }
  }
}

// The check boxes that are as wide as their label + 12 (the tip of the day's) show the whole label:
// the box bitmap and the gap before the label take at most 12 pixels.
TEST_F(SampleData, CheckBoxBitmapLeavesTheLabelItsWidth) {
  for (const char* name : {"checkbox_0.bmp", "checkbox_1.bmp"}) {
    auto* bitmap =
        dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + name).c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_LE(bitmap->width + UICheckBox::kLabelGap, 12) << name;
    EXPECT_LE(bitmap->height, 12) << name;
  }
}

// The chat window's title buttons (detach, filter, new tab, close tab, and a detached tab's dock
// button), its whisper-name list button, icons and grip, and the filter window's marks of a shown and a
// left-out chat kind have pictures: a button without one has no size and cannot be pressed.
TEST_F(SampleData, ChatWindowButtonsHavePictures) {
  std::vector<std::string> names = {
      "dialog_btn0.bmp",  "dialog_btn1.bmp",    "dialog_btn2.bmp", "chatmode_on.bmp", "chatmode_off.bmp",
      "lock_dragwnd.bmp", "unlock_dragwnd.bmp", "dialog_mid.bmp",  "grp_online.bmp",  "grp_offline.bmp"};
  for (const char* base : {"stickoff", "stickon", "battle_option2", "battle_option", "wnd_mini"})
    for (const char* suffix : {"_a.bmp", "_b.bmp"}) names.push_back(std::string(base) + suffix);
  for (const std::string& name : names) {
    const std::string path = std::string(kUiFolder) + "basic_interface\\" + name;
    auto* bitmap = dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(path.c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_GT(bitmap->width, 0) << name;
    EXPECT_GT(bitmap->height, 0) << name;
  }
}

// The test server's two sample skills have names and id names in the skill info script, which the
// client loads from the data folder (the skill list showed "Unknown-Skill" without it).
TEST_F(SampleData, SkillInfoScriptNamesTheTestServersSkills) {
  CLuaBridge lua;
  lua.Open();
  ASSERT_EQ(lua.LoadScriptFile("Lua Files\\SkillInfoz\\SkillInfo_F", true, false), ScriptLoad::kLoaded);
  EXPECT_EQ(QuerySkillName(&lua, 28), "Heal");
  EXPECT_EQ(QuerySkillName(&lua, 21), "Storm");
  EXPECT_EQ(QuerySkillIdName(&lua, 28), "AL_HEAL");
  EXPECT_EQ(QuerySkillName(&lua, 10000), "Guild Approval") << "the guild's skills too";
  EXPECT_EQ(QuerySkillName(&lua, 10001), "Kafra Contract");
  EXPECT_EQ(QuerySkillName(&lua, 9999), "Unknown-Skill");
}

// The chat room maker's body under its title bar names its fields beside them: dark label pixels left of
// the title edit (window y 24 to 40, the body drawn from window y 17) and left of the password edit
// (window x 182, y 70).
TEST_F(SampleData, ChatRoomMakerBodyLabelsItsFields) {
  auto* body = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\chatwin0_bg.bmp").c_str()));
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->width, 280);
  ASSERT_EQ(body->height, 103);
  const auto darkIn = [&](int x0, int x1, int windowY0, int windowY1) {
    int dark = 0;
    for (int y = windowY0 - 17; y < windowY1 - 17; ++y)
      for (int x = x0; x < x1; ++x) {
        const std::uint32_t p = body->pixels[static_cast<std::size_t>(y) * 280 + x];
        if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 0x60) ++dark;
      }
    return dark;
  };
  EXPECT_GT(darkIn(2, 44, 24, 40), 0) << "the title's label";
  EXPECT_GT(darkIn(140, 181, 70, 86), 0) << "the password's label";
  EXPECT_EQ(darkIn(46, 270, 25, 39), 0) << "nothing under the title edit";
}

// The party booking windows list the regions and maps of the booking script (the search window's drop-
// downs were empty without it) and its help window shows the script's help text.
TEST_F(SampleData, PartyBookingScriptNamesRegionsMapsAndHelp) {
  CLuaBridge lua;
  lua.Open();
  ASSERT_EQ(lua.LoadScriptFile("lua files\\seekparty\\party_booking_function", true, false),
            ScriptLoad::kLoaded);
  const auto region = [&](int n) {
    int number = 0;
    std::optional<std::string> name;
    EXPECT_TRUE(lua.CallFunction("queryRegionInfo", "d>ds", n, &number, &name));
    return name;
  };
  const auto map = [&](int r, int m) {
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    std::optional<std::string> name;
    EXPECT_TRUE(lua.CallFunction("queryMapInfo", "dd>ddsddd", r, m, &a, &b, &name, &c, &d, &e));
    return name;
  };
  EXPECT_EQ(region(1).value_or(""), "All regions") << "the search's choice of every region";
  EXPECT_EQ(region(2).value_or(""), "Velmoria");
  EXPECT_FALSE(region(3)) << "the list ends";
  EXPECT_EQ(map(2, 1).value_or(""), "Sample Field");
  EXPECT_FALSE(map(2, 2));
  EXPECT_FALSE(map(9, 1)) << "no region, no maps";
  std::optional<std::string> help;
  ASSERT_TRUE(lua.CallFunction("GetPartyBookingHelp", "d>s", -1, &help));
  EXPECT_NE(help.value_or("").find("FIND"), std::string::npos);
}

// The hot-key script puts the shortcut bar's first row on F1..F9: the window manager asks it for the
// behaviour of a pressed key (F1..F9 did nothing without it), and the hot-key window lists and changes
// its 36 shortcut entries.
TEST_F(SampleData, HotKeyScriptPutsTheShortcutRowOnF1ToF9) {
  CLuaBridge lua;
  lua.Open();
  ASSERT_EQ(lua.LoadScriptFile("Lua Files\\HotKey", true, false), ScriptLoad::kLoaded);
  auto behaviour = [&](int key, int mod) {
    int b = -2;
    EXPECT_TRUE(lua.CallFunction("GetBehaviorOfHotKey", "dd>d", key, mod, &b));
    return b;
  };
  for (int i = 0; i < 9; ++i) EXPECT_EQ(behaviour(112 + i, 0), i) << "F" << i + 1;
  EXPECT_EQ(behaviour(112, 18), -1) << "Alt+F1 is not F1";
  EXPECT_EQ(behaviour(121, 0), -1) << "F10 keeps its own use";
  EXPECT_EQ(behaviour(65, 0), -1) << "typing keys are no hot keys";
  int size = 0;
  ASSERT_TRUE(lua.CallFunction("GetOriginalHotKeyListSize", "d>d", 1, &size));
  EXPECT_EQ(size, 36);
  int key = 0, mod = -1;
  std::optional<std::string> des, name;
  ASSERT_TRUE(lua.CallFunction("GetHotKey", "dd>ddss", 1, 2, &key, &mod, &des, &name));
  EXPECT_EQ(key, 114);
  EXPECT_EQ(mod, 0);
  EXPECT_EQ(des.value_or(""), "F3");
  EXPECT_EQ(name.value_or(""), "Shortcut 1-3");
  ASSERT_TRUE(lua.CallFunction("GetHotKey", "dd>ddss", 1, 9, &key, &mod, &des, &name));
  EXPECT_EQ(key, 0) << "the second row starts without keys";
  EXPECT_EQ(name.value_or(""), "Shortcut 2-1");
  // A key changed in the hot-key window moves the behaviour; the original stays for Reset.
  ASSERT_TRUE(lua.CallFunction("ChangeUserHotKey", "ddsdd", 1, 9, std::string("Shortcut 2-1"), 81, 18));
  EXPECT_EQ(behaviour(81, 18), 9);
  ASSERT_TRUE(lua.CallFunction("GetOriginalHotKeyInfo", "dd>ddss", 1, 9, &key, &mod, &des, &name));
  EXPECT_EQ(key, 0);
  std::optional<std::string> text;
  ASSERT_TRUE(lua.CallFunction("GetKeyDes", "dd>s", 81, 18, &text));
  EXPECT_EQ(text.value_or(""), "Alt+Q");
  // The start-up's key resets name entries the sample lists do not have: they change nothing.
  ASSERT_TRUE(lua.CallFunction("ResetTheHotKey", "dddd", 1, 132, 192, 18));
  EXPECT_EQ(behaviour(192, 18), -1);
}

// The keys changed in the hot-key window are kept: the script writes them into the key file under the
// grant the window gives it, and the next start, which runs that file after the script, has them.
TEST_F(SampleData, HotKeyScriptKeepsChangedKeysForTheNextStart) {
  {
    CLuaBridge lua;
    lua.Open();
    ASSERT_EQ(lua.LoadScriptFile("Lua Files\\HotKey", true, false), ScriptLoad::kLoaded);
    ASSERT_TRUE(
        lua.CallFunction("ChangeUserHotKey", "ddsdd", 1, 9, std::string("Shortcut 2-\"1\"\n"), 81, 18));
    ASSERT_TRUE(lua.CallFunction("ChangeUserHotKey", "ddsdd", 1, 0, std::string("Shortcut 1-1"), 0, 0));
    ScriptFileGrant grant(lua.State(), "SaveData\\UserKeys.lua");
    ASSERT_TRUE(lua.CallFunction("SaveUserHotKeys", "s", std::string("SaveData\\UserKeys.lua")));
    EXPECT_TRUE(grant.Written());
  }
  CLuaBridge next;
  next.Open();
  ASSERT_EQ(next.LoadScriptFile("Lua Files\\HotKey", true, false), ScriptLoad::kLoaded);
  ASSERT_EQ(next.LoadScriptFile("SaveData\\UserKeys", false, true), ScriptLoad::kLoaded);
  int key = -1, mod = -1;
  std::optional<std::string> des, name;
  ASSERT_TRUE(next.CallFunction("GetHotKey", "dd>ddss", 1, 9, &key, &mod, &des, &name));
  EXPECT_EQ(key, 81);
  EXPECT_EQ(mod, 18);
  EXPECT_EQ(name.value_or(""), "Shortcut 2-\"1\"\n") << "names are written quoted";
  ASSERT_TRUE(next.CallFunction("GetHotKey", "dd>ddss", 1, 0, &key, &mod, &des, &name));
  EXPECT_EQ(key, 0) << "F1 taken off the first slot";
  ASSERT_TRUE(next.CallFunction("GetHotKey", "dd>ddss", 1, 1, &key, &mod, &des, &name));
  EXPECT_EQ(key, 113) << "unchanged keys stay";
  int behaviour = -2;
  ASSERT_TRUE(next.CallFunction("GetBehaviorOfHotKey", "dd>d", 81, 18, &behaviour));
  EXPECT_EQ(behaviour, 9);
}

// The skill list's bars, empty tree cell, raise button and arrows have pictures (without them its title
// and bottom strips are left see-through), and the test server's skills and the fallback have icons.
TEST_F(SampleData, SkillWindowHasItsPictures) {
  std::vector<std::string> names = {"btn_apply.bmp",
                                    "btn_reset.bmp",
                                    "item\\AL_HEAL.bmp",
                                    "item\\WZ_STORM.bmp",
                                    "item\\am_berserkpitcher.bmp",
                                    "item\\GD_APPROVAL.bmp",
                                    "item\\GD_KAFRACONTRACT.bmp"};
  for (const char* bar : {"skill_upbar_", "skill_botbar_"})
    for (const char* piece : {"left", "mid", "right"})
      names.push_back(std::string("basic_interface\\") + bar + piece + ".bmp");
  for (const char* name :
       {"no_skill.bmp", "skill_up_a.bmp", "skill_up_b.bmp", "skill_up_c.bmp", "arw_left.bmp"})
    names.push_back(std::string("basic_interface\\") + name);
  for (const std::string& name : names) {
    auto* bitmap =
        dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + name).c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_GT(bitmap->width, 0) << name;
  }
  auto* top = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\skill_upbar_mid.bmp").c_str()));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->height, 20);
}

// The tiled box frame (NPC dialogues, menus, the amount window, item notices) joins into one frame:
// each piece draws the box's outer line only on its outer sides, so no grid of little boxes shows.
TEST_F(SampleData, BoxFramePiecesJoinIntoOneFrame) {
  const auto piece = [](const std::string& tile) {
    return dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + tile).c_str()));
  };
  CBitmapRes* top = piece("sysbox_mu.bmp");
  CBitmapRes* corner = piece("sysbox_lu.bmp");
  CBitmapRes* side = piece("sysbox_rm.bmp");
  CBitmapRes* bottom = piece("sysboxs_rd.bmp");
  ASSERT_TRUE(top && corner && side && bottom);
  const std::uint32_t band = top->GetPixel(7, 7);
  const std::uint32_t line = top->GetPixel(7, 0);
  EXPECT_NE(band, line);
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    // The top edge: its line above, the band reaching its left, right and lower sides.
    EXPECT_EQ(top->GetPixel(i, 0), line);
    EXPECT_EQ(top->GetPixel(i, 13), band);
    EXPECT_EQ(top->GetPixel(0, 1 + i % 13), band);
    EXPECT_EQ(top->GetPixel(13, 1 + i % 13), band);
    // The upper left corner: lines above and left only.
    EXPECT_EQ(corner->GetPixel(0, i), line);
    EXPECT_EQ(corner->GetPixel(i, 0), line);
    EXPECT_EQ(corner->GetPixel(13, 1 + i % 13), band);
    EXPECT_EQ(corner->GetPixel(1 + i % 13, 13), band);
    // The right side: its line on the right only.
    EXPECT_EQ(side->GetPixel(13, i), line);
    EXPECT_EQ(side->GetPixel(0, i), band);
    // The small lower right corner: lines below and right.
    EXPECT_EQ(bottom->GetPixel(13, i), line);
    EXPECT_EQ(bottom->GetPixel(i, 13), line);
    EXPECT_EQ(bottom->GetPixel(0, i % 13), band);
  }
}

// The status window's background names what the window writes: a label left of each stat's value
// (x 38) on each of the six rows, and labels left of the two columns of combat values.
TEST_F(SampleData, StatusBackgroundLabelsItsRowsAndColumns) {
  auto* bg = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\statwin_bg.bmp").c_str()));
  ASSERT_NE(bg, nullptr);
  ASSERT_EQ(bg->width, 280);
  const std::uint32_t fill = bg->GetPixel(40, 110);
  const auto inked = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += bg->GetPixel(x, y) != fill ? 1 : 0;
    return n;
  };
  for (int row = 0; row < 6; ++row) EXPECT_GT(inked(4, 36, 6 + 16 * row, 20 + 16 * row), 20) << row;
  for (int row = 0; row < 4; ++row) {
    EXPECT_GT(inked(108, 145, 4 + 16 * row, 18 + 16 * row), 20) << row;
    EXPECT_GT(inked(196, 235, 4 + 16 * row, 18 + 16 * row), 20) << row;
  }
  EXPECT_EQ(inked(40, 100, 6, 100), 0) << "the values' own column stays clear";
}

// The status window's labels end on their values' baseline in the English service's interface font
// (face 1, 14 pixels: the stat values are written from one row above their rows 6, 22, ..., the combat
// values from rows 4, 20, ...), measured with the installed fonts: the labels stood 3 and 4 rows
// below the digits beside them.
TEST_F(SampleData, StatusLabelsSitOnTheirValuesBaseline) {
  InstalledFontPort port;
  if (!port.Ready()) GTEST_SKIP() << port.Reason();
  const plat::FontHandle font = GetCachedFont(1, 14, plat::kAnsiCharset, false, false);
  ASSERT_NE(font, 0u);
  const plat::Glyph* digit = port->GetGlyph(font, U'8');
  ASSERT_NE(digit, nullptr);
  const int digitBottom = digit->top + digit->height - 1;  // below the cell's top
  port.Restore();

  auto* bg = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\statwin_bg.bmp").c_str()));
  ASSERT_NE(bg, nullptr);
  const std::uint32_t fill = bg->GetPixel(40, 110);
  const auto lastInkedRow = [&](int x0, int x1, int y0, int y1) {
    int last = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (bg->GetPixel(x, y) != fill) last = y;
    return last;
  };
  for (int row = 0; row < 6; ++row)
    EXPECT_EQ(lastInkedRow(4, 36, 1 + 16 * row, 17 + 16 * row), 5 + 16 * row + digitBottom) << "stat " << row;
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(lastInkedRow(108, 145, 1 + 16 * row, 17 + 16 * row), 4 + 16 * row + digitBottom) << row;
    EXPECT_EQ(lastInkedRow(196, 235, 1 + 16 * row, 17 + 16 * row), 4 + 16 * row + digitBottom) << row;
  }
}

// The making window's background (drawn below the 17-row title bar) names its two bars (hair style
// from the window's row 190, hair colour from 230: the picture's rows 173 and 213) in the rows above.
TEST_F(SampleData, MakingWindowNamesItsBars) {
  auto* bg = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "login_interface\\win_make_jp.bmp").c_str()));
  ASSERT_NE(bg, nullptr);
  ASSERT_EQ(bg->width, 150);
  const std::uint32_t fill = bg->GetPixel(75, 100);
  const auto inked = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 10; x < 140; ++x) n += bg->GetPixel(x, y) != fill ? 1 : 0;
    return n;
  };
  EXPECT_GT(inked(153, 173), 40) << "the hair style bar's name";
  EXPECT_GT(inked(193, 213), 40) << "the hair colour bar's name";
  EXPECT_EQ(inked(173, 187), 0) << "the bars' own rows stay clear";
  EXPECT_EQ(inked(213, 227), 0);
}

// The equipment window's status switch (drawn from (5, height - 17), its "Status" text from x 16 and
// from 2 rows lower, the capitals 9 rows tall) ends 2 columns before the text and stands on the rows
// of the capitals; the status window's raise arrows (on the stats' rows, the digits written from one
// row higher) are 9 rows tall from their top.
TEST_F(SampleData, StatusSwitchAndRaiseArrowsStandBesideTheirTexts) {
  const auto inkBox = [](const CBitmapRes* bitmap) {
    int x0 = 99, y0 = 99, x1 = -1, y1 = -1;
    for (int y = 0; y < static_cast<int>(bitmap->height); ++y)
      for (int x = 0; x < static_cast<int>(bitmap->width); ++x)
        if ((bitmap->GetPixel(x, y) & 0xFFFFFFu) != 0xFF00FFu) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    return std::array<int, 4>{x0, y0, x1, y1};
  };
  for (const char* name : {"viewon.bmp", "viewoff.bmp"}) {
    auto* bitmap = dynamic_cast<CBitmapRes*>(
        GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\" + name).c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    const std::array<int, 4> ink = inkBox(bitmap);
    EXPECT_LE(5 + ink[2], 16 - 3) << name << ": the box runs into the text";
    EXPECT_EQ(ink[1], 3) << name;
    EXPECT_EQ(ink[3], 11) << name;
  }
  auto* arrow = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\arw_right.bmp").c_str()));
  ASSERT_NE(arrow, nullptr);
  const std::array<int, 4> ink = inkBox(arrow);
  EXPECT_EQ(ink[1], 0);
  EXPECT_EQ(ink[3], 8);
}

// The selection window's background labels the chosen character's values (it was a bare panel, the
// values stood without names): a label on each of the six rows left of the values at x 69 and of the
// stats at x 213, and one left of the map name; each ends on its value's baseline, 9 rows below the
// row the window writes the value from (206, 222, ...; the map from 302).
TEST_F(SampleData, SelectionWindowLabelsTheCharactersValues) {
  auto* bg = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "login_interface\\win_select2.bmp").c_str()));
  ASSERT_NE(bg, nullptr);
  ASSERT_EQ(bg->width, 576);
  const std::uint32_t fill = bg->GetPixel(300, 100);
  const auto lastInkedRow = [&](int x0, int x1, int y0, int y1) {
    int last = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (bg->GetPixel(x, y) != fill) last = y;
    return last;
  };
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(lastInkedRow(8, 66, 200 + 16 * row, 216 + 16 * row), 215 + 16 * row) << row;
    EXPECT_EQ(lastInkedRow(162, 210, 200 + 16 * row, 216 + 16 * row), 215 + 16 * row) << row;
  }
  EXPECT_EQ(lastInkedRow(8, 66, 296, 312), 311) << "the map's label";
  EXPECT_EQ(lastInkedRow(66, 160, 200, 320), -1) << "the values' own column stays clear";
}

// The level-up and quest icons have their pictures: without them the 43 x 43 icon windows in the lower
// corners stay empty.
TEST_F(SampleData, NoticeIconsHavePictures) {
  for (const char* name : {"lv_up_off.bmp", "lv_up_on.bmp", "quest_off.bmp", "quest_on.bmp"}) {
    const std::string path = std::string(kUiFolder) + "basic_interface\\" + name;
    auto* bitmap = dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(path.c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_EQ(bitmap->width, 43) << name;
    EXPECT_EQ(bitmap->height, 43) << name;
  }
}

// The loading screen has its picture behind the loading bar, and the chat window's input bar its
// background (without them both showed what lay under them).
TEST_F(SampleData, LoadingPictureAndChatInputBarBackground) {
  for (const char* name : {"loading00.jpg", "basic_interface\\dialog_bg.bmp"}) {
    auto* bitmap =
        dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + name).c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_GT(bitmap->width, 0) << name;
  }
}

// The in-game windows' text buttons (the tip of the day's back, next and close, the pet and trade
// windows' buttons) carry their captions: white pixels on the face, in every state.
TEST_F(SampleData, InGameTextButtonsCarryTheirCaptions) {
  for (const char* base : {"btn_back", "btn_next", "btn_close", "btn_del", "btn_skill", "btn_feed",
                           "btn_fired", "btn_exchange", "btn_buy", "btn_sell", "btn_rewrite", "btn_edit"})
    for (const char* suffix : {"", "_a", "_b"}) {
      const std::string name = std::string(kUiFolder) + base + suffix + ".bmp";
      auto* bitmap = dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(name.c_str()));
      ASSERT_NE(bitmap, nullptr) << name;
      int white = 0;
      for (int y = 1; y + 1 < bitmap->height; ++y)
        for (int x = 1; x + 1 < bitmap->width; ++x) white += bitmap->GetPixel(x, y) == 0xFFFFFFFFu ? 1 : 0;
      EXPECT_GT(white, 10) << name << " has no caption";
    }
}

// The sample map is entered with map type 0: its row of the map information table leaves the PvP
// property 7 (and 8) off, so that a click on Maren, or on her name in the friend list after hovering
// her, does not make the player attack her.
TEST_F(SampleData, SampleMapTypeIsNoPvpMap) {
  CFile file;
  ASSERT_TRUE(file.Open("MapInfoTable.scp", CFile::kModeRead, true, false));
  std::map<std::pair<int, int>, int> cells;
  ScanMapInfoTable(reinterpret_cast<const char*>(file.Data()), file.GetSize(),
                   [&cells](int type, int property, int value) {
                     cells[{type, property}] = value;
                   });
  const auto cell = [&cells](int type, int property) {
    const auto it = cells.find({type, property});
    return it == cells.end() ? -1 : it->second;
  };
  EXPECT_EQ(cell(0, 7), 0);
  EXPECT_EQ(cell(0, 8), 0);
  EXPECT_EQ(cell(1, 9), 1) << "the instance row is kept";
}

// The information entries of the messenger (its third button's tooltip, text 100, and its menu's text
// 129), of the chat room's member menu and of the guild's member menu (129) and the box they show (191)
// speak of information: the messenger's tooltip read "The server has no room for more players right
// now." and its menu's box "Only the room owner can change the room.".
TEST_F(SampleData, InformationEntriesSpeakOfInformation) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  for (int number : {100, 129, 191}) {
    const std::string text = GetMessageText(number);
    EXPECT_NE(text.find("nformation"), std::string::npos) << number << ": " << text;
    EXPECT_EQ(text.find("room"), std::string::npos) << number << ": " << text;
  }
}

// The popup menu's and the messenger's entry of text 2808 starts a mail to the name (the compose
// request): the sample text says so (it read "Copy the name", which the entry does not do).
TEST_F(SampleData, MailEntryTextSaysItSendsAMail) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  EXPECT_NE(std::string(GetMessageText(2808)).find("mail"), std::string::npos) << GetMessageText(2808);
}

// A chat line starting with "/" that names no command is answered with text 95 (as is a chat command
// the player may not use): the sample text says so, not that an action is refused where the player is.
TEST_F(SampleData, UnknownChatCommandTextNamesTheCommand) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  EXPECT_NE(std::string(GetMessageText(95)).find("command"), std::string::npos) << GetMessageText(95);
}

// The messenger (window 34) draws its bottom strip and seven buttons (whisper, remove or expel, the
// side window, the lock) from these pictures, and its online members with an icon: without them the
// buttons have no size and cannot be pressed.
TEST_F(SampleData, MessengerHasItsButtonsStripAndIcons) {
  std::vector<std::string> names = {"mesbtn_left", "mesbtn_mid", "mesbtn_right", "grp_online", "grp_leader"};
  for (int k = 1; k <= 7; ++k)
    for (const char* state : {"", "_a", "_b"}) names.push_back("mesbtn_0" + std::to_string(k) + state);
  for (const std::string& name : names) {
    auto* bitmap = dynamic_cast<CBitmapRes*>(
        GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\" + name + ".bmp").c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_GT(bitmap->width, 0) << name;
  }
  auto* button = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\mesbtn_01.bmp").c_str()));
  ASSERT_NE(button, nullptr);
  EXPECT_LE(button->width, 26) << "the buttons stand 26 pixels apart";
}

// The friend options window (280 pixels wide) gives each check box at most 265 pixels: its three
// labels are short enough to be read whole (about seven pixels a character in the window font).
TEST_F(SampleData, FriendOptionLabelsFitTheirWindow) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  for (int n : {359, 361, 362}) EXPECT_LE(std::strlen(GetMessageText(n)) * 7 + 12, 265u) << GetMessageText(n);
  // The windows make a check box the label's width + 12 wide (the friend options, the tip of the day):
  // the box and the gap before the label take no more.
  for (const char* name : {"checkbox_0.bmp", "checkbox_1.bmp"}) {
    auto* box = dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + name).c_str()));
    ASSERT_NE(box, nullptr) << name;
    EXPECT_LE(static_cast<int>(box->width) + UICheckBox::kLabelGap, 12) << name;
    EXPECT_LE(static_cast<int>(box->height), 12) << name << ": the boxes are 12 pixels high";
  }
}

// The chat room maker (window 27) draws its body picture under the title bar over its whole width, so
// that the window behind does not show through; a room made public (the maker's public flag 1, which the
// server hands back as the room's kind) is shown with text 90, a private one (kind 0) with text 89.
TEST_F(SampleData, ChatRoomWindowsHaveTheirBodyPictureAndPrefixes) {
  auto* body = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\chatwin0_bg.bmp").c_str()));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->width, 280);
  EXPECT_GE(body->height, 120 - 17);
  EXPECT_NE(body->GetPixel(140, 50), 0xFFFF00FFu) << "an opaque body";
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(90), "[Public] ");
  EXPECT_STREQ(GetMessageText(89), "[Private] ");
  // The maker's public radio button is 40 pixels wide, its box included: a short word.
  EXPECT_LE(std::strlen(GetMessageText(201)), 4u);
}

// The English message table: a text for every number the client asks for (where it reads the table
// from its data, as the run command's service does), each fitting the values its call site fills in,
// and with the conversions of the built-in text of the same number where there is one.
TEST_F(SampleData, MessageTableCoversTheClientsNumbersWithMatchingFormats) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  int covered = 0;
  for (int n = 0; n < kMessageCount; ++n) {
    if (!IsClientMessageNumber(n)) continue;
    EXPECT_STRNE(GetMessageText(n), "NO MSG") << n;
    ++covered;
  }
  EXPECT_EQ(covered, 1523);
  // The conversions of a text, in order ("ds" for "%d ... %s"); "%%" is no conversion.
  auto conversions = [](const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '%') continue;
      std::size_t j = i + 1;
      while (j < text.size() && std::strchr("0123456789.-+ #hl", text[j])) ++j;
      if (j < text.size() && text[j] != '%')
        out += std::strchr("fegEG", text[j]) ? 'f' : text[j] == 's' ? 's' : 'd';
      i = j;
    }
    return out;
  };
  for (std::size_t i = 0; i < BuiltinMessageRowCount(); ++i) {
    const BuiltinMessageRow& row = BuiltinMessageRows()[i];
    if (!IsClientMessageNumber(row.number)) continue;
    EXPECT_EQ(conversions(GetMessageText(row.number)), conversions(row.text)) << row.number;
  }
  struct Site {
    int number;
    const char* declared;
  };
  const Site sites[] = {
      {449, "s"},       {809, "s"},       {810, "s"},       {1380, "s"},    {726, "ddddd"},
      {677, "ddd"},     {679, "dd"},      {1213, "s"},      {1892, "d"},    {823, "s"},
      {2097, "ddddd"},  {2420, "dd"},     {1041, "s"},      {1042, "s"},    {683, "s"},
      {939, "s"},       {1955, "dddddd"}, {1964, "s"},      {1965, "s"},    {1966, "s"},
      {1967, "dddddd"}, {1968, "ddd"},    {1975, "fddd"},   {1976, "f"},    {2348, "dddddd"},
      {2349, "dd"},     {664, "d"},       {153, "sd"},      {1609, "sd"},   {1256, "sd"},
      {1270, "sd"},     {1257, "s"},      {1258, "s"},      {1328, "s"},    {2087, "s"},
      {3278, "s"},      {1617, "sd"},     {582, "sd"},      {583, "sd"},    {591, "s"},
      {3535, "fs"},     {3536, "fs"},     {3537, "fsf"},    {179, "s"},     {180, "s"},
      {181, "s"},       {373, "ss"},      {820, "s"},       {821, "s"},     {822, "s"},
      {1276, "ss"},     {1300, "s"},      {1301, "ss"},     {1552, "s"},    {3537, "fsf"},
      {1708, "s"},      {836, "ss"},      {901, "dd"},      {902, "dd"},    {926, "dd"},
      {953, "dd"},      {1388, "s"},      {3537, "fsf"},    {229, "ss"},    {231, "sd"},
      {240, "sd"},      {281, "sd"},      {1742, "d"},      {1746, "sdd"},  {1747, "s"},
      {430, "s"},       {431, "s"},       {911, "s"},       {914, "s"},     {3537, "fsf"},
      {364, "s"},       {365, "s"},       {367, "s"},       {370, "s"},     {371, "s"},
      {387, "s"},       {449, "s"},       {809, "s"},       {810, "s"},     {1380, "s"},
      {726, "ddddd"},   {677, "ddd"},     {679, "dd"},      {1213, "s"},    {1892, "d"},
      {823, "s"},       {2097, "ddddd"},  {2420, "dd"},     {1041, "s"},    {1042, "s"},
      {683, "s"},       {939, "s"},       {1955, "dddddd"}, {1964, "s"},    {1965, "s"},
      {1966, "s"},      {1967, "dddddd"}, {1968, "ddd"},    {1975, "fddd"}, {1976, "f"},
      {2348, "dddddd"}, {2349, "dd"},     {664, "d"},       {153, "sd"},    {1609, "sd"},
      {1256, "sd"},     {1270, "sd"},     {1257, "s"},      {1258, "s"},    {1328, "s"},
      {2087, "s"},      {3278, "s"},      {1617, "sd"},     {582, "sd"},    {583, "sd"},
      {591, "s"},       {3535, "fs"},     {3536, "fs"},     {3537, "fsf"},  {1610, "ssdd"},
      {1611, "s"},      {327, "s"},       {696, "d"},       {183, "sd"},    {1255, "s"},
      {1361, "s"},      {1992, "dd"},     {1995, "d"},      {1996, "d"},    {1997, "s"},
      {2551, "sdd"},    {2600, "sd"},     {184, "ssd"},     {1226, "s"},    {1489, "s"},
      {1707, "ss"},     {818, "s"},       {1832, "s"},      {1312, "dd"},   {1253, "d"},
      {1857, "s"},      {1858, "s"},      {1704, "d"},      {3744, "dddd"},
  };
  for (const Site& site : sites) {
    const std::string text = GetMessageText(site.number);
    EXPECT_EQ(conversions(text), site.declared) << site.number << ": " << text;
  }
  // Texts the client shows as they stand, or formats with nothing to fill in.
  for (int n : {170, 171, 756, 1942, 2020, 3574, 121, 17, 18,   267, 1,
                2,   306, 307, 308,  309,  665,  858, 84, 1872, 1873})
    EXPECT_EQ(conversions(GetMessageText(n)), "") << n;
  ResetMessageTable();
}
}  // namespace

namespace {

// The number of white pixels of a bitmap: a button's caption, an icon's letters.
int WhitePixels(const CBitmapRes& bitmap) {
  int white = 0;
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) white += bitmap.GetPixel(x, y) == 0xFFFFFFFFu ? 1 : 0;
  return white;
}

// The faces of the windows a visit to the small world opens: the level-up and quest icons, the quest
// list's tabs and its detail window, and the NPC dialogue's and shop's buttons, each with letters on it
// (a plain face would leave the player guessing what it does).
TEST_F(SampleData, SmallWorldWindowsHaveCaptionedFaces) {
  const char* const names[] = {"basic_interface\\lv_up_off.bmp",
                               "basic_interface\\lv_up_on.bmp",
                               "basic_interface\\quest_off.bmp",
                               "basic_interface\\quest_on.bmp",
                               "basic_interface\\quest_window.bmp",
                               "basic_interface\\que_close_off.bmp",
                               "basic_interface\\que_close_on.bmp",
                               "basic_interface\\que_btn_a.bmp",
                               "basic_interface\\que_btn_b.bmp",
                               "basic_interface\\que_btn_c.bmp",
                               "btn_next.bmp",
                               "btn_close.bmp",
                               "btn_buy.bmp",
                               "btn_sell.bmp",
                               "btn_view.bmp"};
  for (const char* name : names) {
    auto* bitmap =
        dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes((std::string(kUiFolder) + name).c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_GT(WhitePixels(*bitmap), 0) << name;
  }
  auto* detail = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "basic_interface\\quest_window.bmp").c_str()));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->width, 350);
  EXPECT_EQ(detail->height, 375);
  // The three quest tabs differ, each showing its own tab selected, and carry their captions in dark
  // letters.
  std::set<std::uint32_t> middles;
  for (const char* n : {"01", "02", "03"}) {
    auto* tabs = dynamic_cast<CBitmapRes*>(GetResourceCache().GetRes(
        (std::string(kUiFolder) + "basic_interface\\tab_que_" + n + ".bmp").c_str()));
    ASSERT_NE(tabs, nullptr) << n;
    EXPECT_EQ(tabs->width, 20);
    EXPECT_EQ(tabs->height, 94);
    int letters = 0;
    for (int y = 0; y < tabs->height; ++y)
      for (int x = 0; x < tabs->width; ++x) letters += tabs->GetPixel(x, y) == 0xFF202830u ? 1 : 0;
    EXPECT_GT(letters, 0) << n;
    middles.insert(tabs->GetPixel(2, 2) ^ tabs->GetPixel(2, 33) << 1 ^ tabs->GetPixel(2, 64) << 2);
  }
  EXPECT_EQ(middles.size(), 3u);
}

}  // namespace

namespace {

// The sample characters' action files hold, in every action, at least the frames the client's compiled
// sprite table makes the job-0 bodies play (a skill's casting pose plays six frames of action 96 and
// up): a body or head without the frame being played is not drawn, and the character vanished while it
// used a skill.
TEST_F(SampleData, CharacterActionsHoldTheFramesTheSpriteTablePlays) {
  g_clientState.BuildJobSpriteNameTable();
  const bool madeNames = CUIResourceMgr::CreateInstance();
  for (int sex = 0; sex <= 1; ++sex) {
    const std::string body = g_clientState.GetBodyActName(0, sex);
    const std::string bare = body.substr(body.rfind('\\') + 1);
    std::vector<std::int32_t> counts;
    for (std::size_t i = 0; i < SpriteActionRowCount(); ++i)
      if (SpriteActionRowAt(i).name == bare) {
        counts = SpriteActionRowFrameCounts(i);
        break;
      }
    ASSERT_FALSE(counts.empty()) << "the table counts the frames of " << bare;
    int head = 1;
    const std::string headName = g_clientState.GetHeadActName(0, sex, head);
    for (const std::string& name : {body, headName}) {
      auto* act = dynamic_cast<CActRes*>(GetResourceCache().GetRes(name.c_str()));
      ASSERT_NE(act, nullptr) << name;
      for (int a = 0; a < fixtures::kSampleActions && a < static_cast<int>(counts.size()); ++a)
        EXPECT_GE(act->GetFrameCount(a), counts[static_cast<std::size_t>(a)]) << name << " action " << a;
    }
  }
  if (madeNames) CUIResourceMgr::DestroyInstance();
}

// A sample character that dies lies on the ground: in every frame of the dead actions (64 to 71) the
// body's picture is wider than tall and stands on the anchor, and the neck, where the head is drawn, lies
// beside its left end; standing actions keep the upright body.
TEST_F(SampleData, CharactersLieDownInTheirDeadActions) {
  g_clientState.BuildJobSpriteNameTable();
  const bool madeNames = CUIResourceMgr::CreateInstance();
  for (int sex = 0; sex <= 1; ++sex) {
    SCOPED_TRACE(sex);
    auto* act =
        dynamic_cast<CActRes*>(GetResourceCache().GetRes(g_clientState.GetBodyActName(0, sex).c_str()));
    auto* spr =
        dynamic_cast<CSprRes*>(GetResourceCache().GetRes(g_clientState.GetBodySprName(0, sex).c_str()));
    ASSERT_NE(act, nullptr);
    ASSERT_NE(spr, nullptr);
    const auto imageOf = [&](int action, int frame) -> const SprImage* {
      const ActLayer& layer = act->GetFrame(action, frame).GetLayer(0);
      if (layer.imageIndex < 0 || static_cast<std::size_t>(layer.imageIndex) >= spr->images[0].size())
        return nullptr;
      return &spr->images[0][static_cast<std::size_t>(layer.imageIndex)];
    };
    for (int a = 64; a < 72; ++a) {
      SCOPED_TRACE(a);
      ASSERT_GT(act->GetFrameCount(a), 0);
      for (int f = 0; f < act->GetFrameCount(a); ++f) {
        const SprImage* image = imageOf(a, f);
        ASSERT_NE(image, nullptr);
        EXPECT_GT(image->FullWidth(), image->FullHeight()) << "lying";
        const CActFrame& frame = act->GetFrame(a, f);
        EXPECT_EQ(frame.GetLayer(0).y + image->FullHeight(), 0) << "on the ground";
        ASSERT_FALSE(frame.attachPoints.empty());
        EXPECT_LT(frame.attachPoints[0].x, frame.GetLayer(0).x) << "the neck beside the left end";
        EXPECT_GT(frame.attachPoints[0].y, -image->FullHeight()) << "the neck low";
      }
    }
    for (int a : {0, 8, 48, 80}) {
      const SprImage* image = imageOf(a, 0);
      ASSERT_NE(image, nullptr);
      EXPECT_LT(image->FullWidth(), image->FullHeight()) << "standing in action " << a;
    }
  }
  if (madeNames) CUIResourceMgr::DestroyInstance();
}

// The sample monster (class 1002) has frames in every direction of each action a monster shows: standing
// 0, walking 8, attacking 16, hit 24 and dead 32 (a monster is not laid out as a player, whose hit and
// death lie at 48 and 64): a hit or a fall never leaves the monster without a body.
TEST_F(SampleData, SampleMonsterHasTheMonsterActions) {
  auto* act = dynamic_cast<CActRes*>(GetResourceCache().GetRes("\xB8\xF3\xBD\xBA\xC5\xCD\\Didiri.act"));
  ASSERT_NE(act, nullptr);
  for (int base : {0, 8, 16, 24, 32})
    for (int dir = 0; dir < 8; ++dir) EXPECT_GT(act->GetFrameCount(base + dir), 0) << base << " + " << dir;
}

}  // namespace

namespace {

// A generous estimate of a label's width in the window font at height 12: 4 pixels for the narrow
// letters, 8 for the wide ones and 7 for the rest, and 2 for the last letter's overhang.
int EstimatedLabelWidth(const char* text) {
  int width = 2;
  for (const char* c = text; *c; ++c)
    width += std::strchr("iljtfrI .,:'", *c) ? 4 : std::strchr("mwMWNCDGHOQ", *c) ? 8 : 7;
  return width;
}

}  // namespace

// The settings windows' fixed-width check boxes (the sound window's 26 pixels, the graphics window's 48
// and 52) and the messenger's 48-pixel friend tab show their whole labels: "on" was drawn as "or",
// "Attack" as "Attacl", "No Ctrl" as "No Ctr" and "Friend" lost its last letter.
TEST_F(SampleData, FixedWidthLabelsFitTheirBoxes) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  auto* box = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "checkbox_1.bmp").c_str()));
  ASSERT_NE(box, nullptr);
  const int labelX = static_cast<int>(box->width) + UICheckBox::kLabelGap;
  // (1362: the equipment window's open box, 80 wide; 1376: the skill list's description box, 95 wide.)
  const std::pair<int, int> checks[] = {{3089, 26}, {1999, 48}, {2000, 48}, {2001, 48},
                                        {2002, 52}, {1362, 80}, {1376, 95}};
  for (const auto& [text, width] : checks)
    EXPECT_LE(labelX + EstimatedLabelWidth(GetMessageText(text)), width)
        << text << " " << GetMessageText(text);
  EXPECT_STREQ(GetMessageText(3089), "on");
  EXPECT_STREQ(GetMessageText(2002), "NoCtrl");
  EXPECT_LE(UIRadioBtn::kMarkSize + UIRadioBtn::kLabelGap + EstimatedLabelWidth(GetMessageText(102)), 48)
      << GetMessageText(102);
  // Radio buttons (the chat room maker's public and private, 40 and 52 wide; the mail list's title and
  // sender search, 51 wide) and the hot-key window's 150-pixel check box.
  const std::pair<int, int> radios[] = {{201, 40}, {200, 52}, {3192, 51}, {3193, 51}, {1775, 150}};
  for (const auto& [text, width] : radios)
    EXPECT_LE(UIRadioBtn::kMarkSize + UIRadioBtn::kLabelGap + EstimatedLabelWidth(GetMessageText(text)),
              width)
        << text << " " << GetMessageText(text);
  // The guild member list's level, memo, share and experience columns.
  const std::pair<int, int> columns[] = {{408, 30}, {505, 40}, {506, 42}, {507, 62}};
  for (const auto& [text, width] : columns)
    EXPECT_LE(EstimatedLabelWidth(GetMessageText(text)), width) << text << " " << GetMessageText(text);
}

// The party booking list's find, whisper and help buttons and the shops' find button have pictures: a
// button without one has no size, cannot be seen and cannot be pressed.
TEST_F(SampleData, BookingListButtonsHavePictures) {
  std::vector<std::string> names = {"basic_interface\\direct_chat"};
  for (const char* base : {"btn_find", "battle_field\\btn_help"})
    for (const char* state : {"", "_a", "_b"}) names.push_back(std::string(base) + state);
  for (const std::string& name : names) {
    auto* bitmap = dynamic_cast<CBitmapRes*>(
        GetResourceCache().GetRes((std::string(kUiFolder) + name + ".bmp").c_str()));
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_EQ(bitmap->width, 42) << name;
    EXPECT_EQ(bitmap->height, 20) << name;
  }
}

namespace {

// The sound window's labels stand at x 18 left of its volume bars, which start at x 58: "Effects" ran
// under the effect bar's arrow.
TEST_F(SampleData, SoundWindowLabelsEndBeforeTheirBars) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  constexpr int kLabelX = 18, kBarX = 58;
  for (int text : {1495, 1496}) {
    EXPECT_LE(kLabelX + EstimatedLabelWidth(GetMessageText(text)), kBarX)
        << text << " " << GetMessageText(text);
    EXPECT_LE(kLabelX + UIWindow::GetTextWidth(GetMessageText(text)), kBarX)
        << text << " " << GetMessageText(text);
  }
}

}  // namespace

namespace {

// The recording bar's file-name line (151 pixels, its text from x 2) shows text 1972 as its hint while
// empty: the whole hint, not "Please enter a file nam".
TEST_F(SampleData, TheRecordingNameHintFitsItsLine) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  constexpr int kEditWidth = 151, kTextX = 2;
  EXPECT_LE(kTextX + UIWindow::GetTextWidth(GetMessageText(1972)), kEditWidth) << GetMessageText(1972);
  EXPECT_LE(kTextX + EstimatedLabelWidth(GetMessageText(1972)), kEditWidth) << GetMessageText(1972);
}

}  // namespace

namespace {

// The recording bar's two lower boxes set the replay manager's flags: the first makes the start button
// ask for a file name, the second refuses a name whose file exists. Their labels say so ("Save
// automatically" labelled the no-overwrite flag), whole in their 150-pixel boxes.
TEST_F(SampleData, TheRecordingBarsManagerBoxesSayWhatTheyDo) {
  ScopedValue<int> service(ServiceType, 1);
  LoadMessageTable();
  EXPECT_STREQ(GetMessageText(3087), "Ask for a file name");
  EXPECT_STREQ(GetMessageText(3088), "Never overwrite a file");
  auto* box = dynamic_cast<CBitmapRes*>(
      GetResourceCache().GetRes((std::string(kUiFolder) + "checkbox_1.bmp").c_str()));
  ASSERT_NE(box, nullptr);
  const int labelX = static_cast<int>(box->width) + UICheckBox::kLabelGap;
  for (int text : {3087, 3088}) {
    EXPECT_LE(labelX + UIWindow::GetTextWidth(GetMessageText(text)), 150) << GetMessageText(text);
    EXPECT_LE(labelX + EstimatedLabelWidth(GetMessageText(text)), 150) << GetMessageText(text);
  }
}

}  // namespace

// fontconfig keeps allocations of its configuration until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libexpat.so\n";
}
