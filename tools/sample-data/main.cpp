// sample-data: writes the data the client needs to start in a working folder of its own, all of it
// drawn by this program: the archive "data.qrf" with the mouse cursors ("sprite\cursors.act" and
// "sprite\cursors.spr"), the screenshot logo ("texture\scr_logo.bmp") and the fade-out logo
// ("texture\vel_logo.bmp"), the sample map "sample.rsw" with its ground ("sample.gnd"), attribute
// grid ("sample.gat"), ground textures, the 32 water frames, "texture\grid.tga" and the scenery's
// models and textures, and the interface bitmaps of the framed windows, the colour chip and the windows
// of the login road, the replay bars and the character selection and creation windows (below
// "texture\유저인터페이스\"); the sample skin "skin\Dusk.qrf"; and beside them "sample-data.txt", which lists
// them and marks the archive as generated. The archive also holds a few game data tables of its own (items
// with cards, map names, music, view points, fog, world map rectangles, a word list, the map information
// table, tips, the XML talk and skill tables), the English message texts ("msgStringTable.txt", a text for
// every message number the client uses) and the option scripts that read and keep the saved options;
// the Korean service's tip file "tipOfTheday.txt" lies beside it, where that service reads it. The archive
// also holds simple character sprites (body and head with attach points, hair palettes, .imf) for the
// character windows' sample characters and for job 0, and the sample items' ground sprites. The sample
// map's sound source on the pond's shore plays its own short wave ("wav\sample_pond.wav"). It holds the
// skill effect animations a sample player sees (SampleEffects.h) and the potion's "wav\_heal_effect.wav".
// The archive also holds the skinned sample figure (a 3D job's model and its action animations) and the
// guild flag, with the job name scripts that name job 1288 by the figure's model.
//   sample-data OUT_DIR [--sheet SHEET.bmp]
// --sheet also writes every cursor frame into one picture (a row per cursor type, the hot spot red) to
// look at.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "SampleCursors.h"
#include "SampleEffects.h"
#include "SampleInterface.h"
#include "SampleLogos.h"
#include "SampleMessages.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "encoders/SampleFigures.h"
#include "res/QPakWriter.h"
#include "samples/CharInfoSampleFiles.h"
#include "samples/CharSelectSamples.h"
#include "samples/IngameSampleFiles.h"
#include "samples/LoginRoadBitmaps.h"
#include "samples/SampleCombatFiles.h"
#include "samples/SampleGroundItems.h"
#include "samples/SampleOverlayFiles.h"
#include "samples/SampleWorldMapFiles.h"
#include "state/ClientState.h"
#include "state/UIResourceMgr.h"
#include "test-server/TestServer.h"
#include "writers/GameDataBuilder.h"
#include "writers/ImageWriters.h"
#include "writers/SampleMap.h"

namespace fs = std::filesystem;
using sampledata::ChipCell;
using sampledata::CursorPalette;
using sampledata::DrawCursors;
using sampledata::DrawDuskSkin;
using sampledata::DrawFadeLogo;
using sampledata::DrawInterface;
using sampledata::DrawScreenshotLogo;
using sampledata::kSampleSkinName;
using sampledata::PixelCanvas;
using sampledata::RgbPicture;
using sampledata::SampleCursor;
using sampledata::SampleFile;
using sampledata::SampleMessageTable;
using sampledata::UsedChipCells;
using sampledata::WriteCursorAct;
using sampledata::WriteCursorSpr;

namespace {

// A fading mono tone of 16-bit samples at 22,050 Hz, its pitch gliding from one frequency to another.
fixtures::Bytes ToneWave(std::uint32_t milliseconds, double fromHz, double toHz) {
  constexpr std::uint32_t kRate = 22050;
  const std::uint32_t kSamples = kRate * milliseconds / 1000;
  fixtures::Bytes out;
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&out](std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  u32(36 + kSamples * 2);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(kSamples * 2);
  for (std::uint32_t i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double fade = 1.0 - static_cast<double>(i) / kSamples;
    const auto v = static_cast<std::int16_t>(
        9000.0 * fade * fade *
        std::sin(2 * 3.14159265358979 * (fromHz + (toHz - fromHz) * t * kRate / (2.0 * kSamples)) * t));
    u16(static_cast<std::uint16_t>(v));
  }
  return out;
}

// The interface's button click: 60 ms of a falling 1.2 kHz tone, 16-bit mono PCM at 22050 Hz.
fixtures::Bytes ClickWave() {
  return ToneWave(60, 1200.0, 1200.0);
}

// The level-up chime: a rising glide of half a second.
fixtures::Bytes LevelUpWave() {
  return ToneWave(500, 660.0, 1320.0);
}

// The sample monster's step: 40 ms of a low falling thud.
fixtures::Bytes StepWave() {
  return ToneWave(40, 220.0, 110.0);
}

// A hit: 80 ms of a falling noisy tone.
fixtures::Bytes HitWave() {
  return ToneWave(80, 520.0, 180.0);
}

// The login road's pictures: the background behind the login windows, a night-blue weave with a
// star in every 16 x 16 cell (so that the tiled copies and the centred one meet without seams at any
// screen size), and the picture behind the notice (a framed dark panel).
std::vector<std::uint32_t> LoginBackground(int side) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int cx = x % 16, cy = y % 16;
      const std::uint32_t weave = static_cast<std::uint32_t>((cx + cy) % 16 < 8 ? 6 : 0);
      std::uint32_t r = 14 + weave, g = 22 + weave, b = 64 + 2 * weave;
      if ((cx == 4 && cy == 11) || (cx == 12 && cy == 3)) r = g = b = 200;  // stars
      px[static_cast<std::size_t>(y) * side + x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  }
  return px;
}

std::vector<std::uint32_t> NoticePanel(int width, int height) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool frame = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
      px[static_cast<std::size_t>(y) * width + x] =
          frame ? 0xFFB89A4Au : 0xFF000000u | static_cast<std::uint32_t>(24 + 40 * y / height) << 8 | 40u;
    }
  return px;
}

int Usage() {
  std::fprintf(stderr, "usage: sample-data OUT_DIR [--sheet SHEET.bmp]\n");
  return 2;
}

bool WriteFile(const fs::path& path, const fixtures::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

// Writes through a temporary name so that a reader never sees half a file.
bool Replace(const fs::path& path, const fixtures::Bytes& bytes) {
  const fs::path temp = path.string() + ".part";
  std::error_code ec;
  if (!WriteFile(temp, bytes)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  return !ec;
}

fixtures::Bytes ContactSheet(const std::vector<SampleCursor>& cursors) {
  const auto palette = CursorPalette();
  constexpr int kCell = 36;
  std::size_t columns = 1;
  for (const SampleCursor& c : cursors) columns = std::max(columns, c.frames.size());
  const int w = static_cast<int>(columns) * kCell, h = static_cast<int>(cursors.size()) * kCell;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y) * w + x] = (x / 18 + y / 18) % 2 ? 0xFF406040u : 0xFFA0B0A0u;
  }
  for (std::size_t row = 0; row < cursors.size(); ++row) {
    const SampleCursor& cursor = cursors[row];
    for (std::size_t col = 0; col < cursor.frames.size(); ++col) {
      const PixelCanvas& f = cursor.frames[col];
      const int ox = static_cast<int>(col) * kCell + 2, oy = static_cast<int>(row) * kCell + 2;
      for (int y = 0; y < f.Height(); ++y) {
        for (int x = 0; x < f.Width(); ++x) {
          const std::uint8_t i = f.At(x, y);
          const std::uint8_t* e = &palette[static_cast<std::size_t>(i) * 4];
          std::uint32_t& p = px[static_cast<std::size_t>(oy + y) * w + ox + x];
          if (x == cursor.hotX && y == cursor.hotY)
            p = 0xFFFF0000u;
          else if (i)
            p = 0xFF000000u | e[0] << 16 | e[1] << 8 | e[2];
        }
      }
    }
  }
  return fixtures::WriteBmp24(w, h, px);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::printf(
        "usage: sample-data OUT_DIR [--sheet SHEET.bmp]\n"
        "Writes the data the client needs to start (data.qrf and the files beside it) into OUT_DIR;\n"
        "--sheet also writes every cursor frame into one picture.\n");
    return 0;
  }
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheet")) return Usage();
  if (argv[1][0] == '-') return Usage();  // an option where the folder belongs
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out, ec)) {
    std::fprintf(stderr, "sample-data: cannot make the folder %s\n", out.c_str());
    return 1;
  }

  const std::vector<SampleCursor> cursors = DrawCursors();
  const RgbPicture shotLogo = DrawScreenshotLogo(), fadeLogo = DrawFadeLogo();
  CQPakWriter archive;
  archive.Add("data\\sprite\\cursors.act", WriteCursorAct(cursors));
  archive.Add("data\\sprite\\cursors.spr", WriteCursorSpr(cursors));
  archive.Add("data\\texture\\scr_logo.bmp",
              fixtures::WriteBmp24(shotLogo.width, shotLogo.height, shotLogo.pixels));
  archive.Add("data\\texture\\vel_logo.bmp",
              fixtures::WriteBmp24(fadeLogo.width, fadeLogo.height, fadeLogo.pixels));
  // 40 x 40 tiles: a hill, a cliff with walls, a pond below the water level and a dark lightmap strip,
  // with a house, two trees, a windmill and a crate.
  for (const auto& [name, bytes] : mapfiles::MakeSampleMap().files) archive.Add("data\\" + name, bytes);
  // The login road's pictures: the notice's (service type 0 and the others) and the login background.
  {
    const std::string folder = std::string("data\\texture\\") + kUiFolder + "login_interface\\";
    const fixtures::Bytes notice = fixtures::WriteBmp24(400, 300, NoticePanel(400, 300));
    archive.Add(folder + "warning2.bmp", notice);
    archive.Add(folder + "warning.bmp", notice);
    const fixtures::Bytes background = fixtures::WriteBmp24(256, 256, LoginBackground(256));
    archive.Add(folder + "login_picture.bmp", background);
    // The background the client information names for every service.
    archive.Add(std::string("data\\texture\\") + kUiFolder + "bgi_temp.bmp", background);
  }
  // The click every interface button plays ("버튼소리.wav" in the client's code page).
  archive.Add(std::string("data\\wav\\") + kClickWaveName, ClickWave());
  // The wave a level-up plays.
  archive.Add("data\\wav\\levelup.wav", LevelUpWave());
  // The skill effects a sample player sees (the angel on entering a map, the red potion) and the potion's
  // healing wave.
  for (const sampledata::EffectFile& f : sampledata::DrawEffects()) archive.Add("data\\" + f.name, f.bytes);
  archive.Add("data\\wav\\_heal_effect.wav", ToneWave(300, 880.0, 1320.0));
  // The casting sound of the monster's heal (the casting circle the cast starts plays it).
  archive.Add("data\\wav\\effect\\ef_beginspell.wav", ToneWave(400, 520.0, 780.0));
  // The sample monster's step, which its walking action plays (a missing wave would show a box).
  archive.Add("data\\wav\\didiri_step.wav", StepWave());
  // The hits of the sample fight: the bare hand's four and the knife's, and the sample characters' own
  // when the monster strikes back (their jobs' hit wave).
  {
    const fixtures::Bytes hit = HitWave();
    for (const char* name : {"fist1", "fist2", "fist3", "fist4", "sword"})
      archive.Add("data\\wav\\_hit_" + std::string(name) + ".wav", hit);
    archive.Add("data\\wav\\player_clothes.wav", hit);
  }
  // The message texts in English, for the services that read "msgStringTable.txt" (the run command's).
  {
    const std::string table = SampleMessageTable();
    archive.Add("data\\msgStringTable.txt", fixtures::Bytes(table.begin(), table.end()));
  }
  // The game data tables: the data folder's into the archive, the working folder's own beside it.
  std::vector<std::string> looseFiles;
  fixtures::GameDataBuilder tables = fixtures::GameDataBuilder::Sample();
  tables.OptionScripts();
  tables.ChatLayoutScripts();
  // The sample map on the world map.
  tables.MapPos(0, "sample.rsw", 430, 350, 495, 415);
  // The test server's quest that Tova gives.
  tables.QuestDisplay(testserver::kTovaQuestId, "Tova's flowers", "quest_hunt.bmp",
                      "The Poring by the pond eats Tova's flowers.", "Hunt the Poring three times.",
                      "Tova's thanks");
  for (const fixtures::SampleScript& script : fixtures::SampleJobNameScripts())
    tables.Lua(script.name, script.text);
  // The battlegrounds the entry window lists (arguments: id, name, display name, the team sizes, four
  // unused values, the level rule and its levels, the win, draw and loss rewards, the goal, the picture).
  tables.Lua("Lua Files\\EntryQueue\\EntryQueueList",
             "function ReadEntryQueueList()\n"
             "  AddEntryQueue(1, 'bat_a01', 'Flag Field', 10, 10, 0, 0, 0, 0, 2, 80, 0,\n"
             "    '3 badges', '1 badge', '1 badge', 'Take the flag to your base.', 'bat_a01.bmp')\n"
             "  AddEntryQueue(2, 'bat_b01', 'Tower Siege', 5, 5, 0, 0, 0, 0, 3, 50, 99,\n"
             "    '5 badges', '2 badges', '1 badge', 'Break the other team\\'s tower.', 'bat_b01.bmp')\n"
             "end\n");
  // Party booking's regions and maps (region 1 stands for every region in a search; the recruitment
  // window lists the regions from 2 on) and the text of its help window.
  tables.Lua("lua files\\seekparty\\party_booking_function",
             "local Regions = {'All regions', 'Velmoria'}\n"
             "local Maps = {{'All maps'}, {'Sample Field'}}\n"
             "function queryRegionInfo(region)\n"
             "  return region, Regions[region]\n"
             "end\n"
             "function queryMapInfo(region, map)\n"
             "  local maps = Maps[region] or {}\n"
             "  return region, map, maps[map], 0, 0, 0\n"
             "end\n"
             "function GetPartyBookingHelp(page)\n"
             "  return 'Type a level, choose a region, a map and a job, and press FIND: the parties that '\n"
             "    .. 'recruit for them are listed. A double-click on one whispers to its leader. Recruit '\n"
             "    .. 'opens the window that posts your own party.'\n"
             "end\n");
  // The hot keys: the shortcut bar's first row on F1..F9 (its other rows start without a key), as the
  // hot-key window lists them and the window manager asks for the behaviour of a pressed key. The
  // window's OK has the script write the changed keys as assignments to UserHotKeys into the key file,
  // which the next start runs after this script.
  tables.Lua("Lua Files\\HotKey",
             "local function Defaults()\n"
             "  local t = {[1] = {}, [2] = {}, [3] = {}}\n"
             "  for i = 0, 35 do\n"
             "    local key = 0\n"
             "    if i < 9 then key = 112 + i end\n"
             "    t[1][i] = {key = key, mod = 0, name = 'Shortcut ' .. math.floor(i / 9 + 1) .. '-' .. (i % "
             "9 + 1)}\n"
             "  end\n"
             "  return t\n"
             "end\n"
             "OriginalHotKeys = Defaults()\n"
             "UserHotKeys = Defaults()\n"
             "local Mods = {[9] = 'Tab+', [16] = 'Shift+', [17] = 'Ctrl+', [18] = 'Alt+'}\n"
             "function GetKeyDes(key, mod)\n"
             "  if key == 0 then return '' end\n"
             "  local name\n"
             "  if key >= 112 and key <= 135 then name = 'F' .. (key - 111)\n"
             "  elseif (key >= 48 and key <= 57) or (key >= 65 and key <= 90) then name = string.char(key)\n"
             "  else name = 'Key ' .. key end\n"
             "  return (Mods[mod] or '') .. name\n"
             "end\n"
             "local function Entry(t, list, index)\n"
             "  local e = t[list] and t[list][index]\n"
             "  if e == nil then return 0, 0, '', '' end\n"
             "  return e.key, e.mod, GetKeyDes(e.key, e.mod), e.name\n"
             "end\n"
             "function GetOriginalHotKeyListSize(list)\n"
             "  local n = 0\n"
             "  for _ in pairs(OriginalHotKeys[list] or {}) do n = n + 1 end\n"
             "  return n\n"
             "end\n"
             "function GetHotKey(list, index) return Entry(UserHotKeys, list, index) end\n"
             "function GetUserHotKeyInfo(list, index) return Entry(UserHotKeys, list, index) end\n"
             "function GetOriginalHotKeyInfo(list, index) return Entry(OriginalHotKeys, list, index) end\n"
             "function ChangeUserHotKey(list, index, name, key, mod)\n"
             "  if UserHotKeys[list] and UserHotKeys[list][index] then\n"
             "    UserHotKeys[list][index] = {key = key, mod = mod, name = name}\n"
             "  end\n"
             "end\n"
             "function SaveUserHotKeys(name)\n"
             "  local f = io.open(name, 'w')\n"
             "  if not f then return end\n"
             "  for list = 1, 3 do\n"
             "    local indices = {}\n"
             "    for i in pairs(UserHotKeys[list]) do indices[#indices + 1] = i end\n"
             "    table.sort(indices)\n"
             "    for _, i in ipairs(indices) do\n"
             "      local e = UserHotKeys[list][i]\n"
             "      f:write(string.format('UserHotKeys[%d][%d] = {key = %d, mod = %d, name = %q}\\n',\n"
             "                            list, i, e.key, e.mod, e.name))\n"
             "    end\n"
             "  end\n"
             "  f:close()\n"
             "end\n"
             "function ResetTheHotKey(list, index, key, mod)\n"
             "  local e = UserHotKeys[list] and UserHotKeys[list][index]\n"
             "  if e then e.key, e.mod = key, mod end\n"
             "end\n"
             "function GetBehaviorOfHotKey(key, mod)\n"
             "  if key == 0 then return -1 end\n"
             "  for i, e in pairs(UserHotKeys[1]) do\n"
             "    if e.key == key and e.mod == mod then return i end\n"
             "  end\n"
             "  return -1\n"
             "end\n");
  // The names of the test server's two sample skills (a heal, 28, and a ground skill, 21) and of its
  // guild's two skills (10000, 10001), which the skill list, the guild's skill page, the shortcut
  // tooltips and the skill messages ask the script for.
  tables.Lua(
      "Lua Files\\SkillInfoz\\SkillInfo_F",
      "local SampleSkills = {[28] = {'AL_HEAL', 'Heal'}, [21] = {'WZ_STORM', 'Storm'},\n"
      "  [10000] = {'GD_APPROVAL', 'Guild Approval'}, [10001] = {'GD_KAFRACONTRACT', 'Kafra Contract'}}\n"
      "function GetSkillName(id)\n"
      "  local s = SampleSkills[id]\n"
      "  if s then return s[2] end\n"
      "  return 'Unknown-Skill'\n"
      "end\n"
      "function GetSkillIdName(id)\n"
      "  local s = SampleSkills[id]\n"
      "  if s then return s[1] end\n"
      "  return 'Zero Skill'\n"
      "end\n");
  for (const auto& [name, text] : tables.Files()) {
    const fixtures::Bytes bytes(text.begin(), text.end());
    if (name.rfind("data\\", 0) == 0) {
      archive.Add(name, bytes);
    } else if (Replace(out / name, bytes)) {
      looseFiles.push_back(name);
    } else {
      std::fprintf(stderr, "sample-data: cannot write %s\n", (out / name).c_str());
      return 1;
    }
  }

  for (const SampleFile& f : DrawInterface())
    archive.Add(std::string("data\\texture\\") + kUiFolder + f.name, f.bytes);
  // The login road's windows and the replay bars.
  for (const fixtures::InterfaceBitmap& f : fixtures::DrawLoginRoadBitmaps())
    archive.Add(std::string("data\\texture\\") + kUiFolder + f.name, f.bytes);
  // The character selection and creation windows: their bitmaps, and the sprites of the test server's
  // two characters and of job 0 with every hair style and colour (names from the sprite name tables).
  for (const fixtures::SampleFile& f : fixtures::CharSelectBitmaps()) archive.Add("data\\" + f.name, f.bytes);
  {
    g_clientState.BuildJobSpriteNameTable();
    const bool madeNames = CUIResourceMgr::CreateInstance();
    for (const fixtures::SampleFile& f : fixtures::CharacterSpriteFiles())
      archive.Add("data\\" + f.name, f.bytes);
    if (madeNames) CUIResourceMgr::DestroyInstance();
  }
  // The in-game windows: their bitmaps, two item icons, a monster sprite and a notice of two pages.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawIngameInterface())
    archive.Add(std::string("data\\texture\\") + kUiFolder + f.name, f.bytes);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawCharInfoInterface())
    archive.Add(std::string("data\\texture\\") + kUiFolder + f.name, f.bytes);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawSampleMonster())
    archive.Add("data\\sprite\\" + f.name, f.bytes);
  // The world map's pictures and buttons.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawWorldMapBitmaps())
    archive.Add(std::string("data\\texture\\") + kUiFolder + f.name, f.bytes);
  // The minimap's markers and the overlays' digit sprites.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawMinimapMarkerBitmaps())
    archive.Add(std::string("data\\texture\\") + kUiFolder + f.name, f.bytes);
  for (const fixtures::IngameSampleFile& f : fixtures::DrawOverlayDigitSprites())
    archive.Add("data\\sprite\\" + f.name, f.bytes);
  // The actors' shadow and a town NPC.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawSampleActorSprites())
    archive.Add("data\\sprite\\" + f.name, f.bytes);
  // The ranged monsters' arrow and the emotions.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawSampleEffectSprites())
    archive.Add("data\\sprite\\" + f.name, f.bytes);
  // The fights: the damage digits, a trap model and the graffiti glyph sheet.
  for (const fixtures::CombatSampleFile& f : fixtures::DrawCombatSampleFiles()) archive.Add(f.name, f.bytes);
  // The skinned models: a small figure with its action animations and the guild flag.
  for (const fixtures::SampleModelFile& f : fixtures::SampleModelFiles())
    archive.Add("data\\" + f.name, f.bytes);
  // The five-part 3D player figure and its animations.
  for (const fixtures::SampleModelFile& f : fixtures::SamplePcModelFiles())
    archive.Add("data\\" + f.name, f.bytes);
  // The sample items as they lie on the ground.
  for (const fixtures::IngameSampleFile& f : fixtures::DrawSampleGroundItems())
    archive.Add("data\\sprite\\" + f.name, f.bytes);
  {
    const std::string notice = fixtures::SampleNotice();
    if (!Replace(out / "notice_patch.txt", fixtures::Bytes(notice.begin(), notice.end()))) {
      std::fprintf(stderr, "sample-data: cannot write %s\n", (out / "notice_patch.txt").c_str());
      return 1;
    }
    looseFiles.push_back("notice_patch.txt");
  }
  // The companions' AI scripts, beside the archive where the client looks for them.
  fs::create_directories(out / "AI", ec);
  for (const auto& [name, companion] : {std::pair<const char*, const char*>{"AI.lua", "homunculus"},
                                        std::pair<const char*, const char*>{"AI_M.lua", "mercenary"}}) {
    const std::string text = fixtures::SampleAiScript(companion);
    if (!Replace(out / "AI" / name, fixtures::Bytes(text.begin(), text.end()))) {
      std::fprintf(stderr, "sample-data: cannot write %s\n", (out / "AI" / name).c_str());
      return 1;
    }
    looseFiles.push_back(std::string("AI/") + name);
  }
  CQPakWriter skin;
  for (const SampleFile& f : DrawDuskSkin()) skin.Add(f.name, f.bytes);
  fs::create_directories(out / "skin", ec);
  const fs::path skinPath = out / "skin" / (std::string(kSampleSkinName) + ".qrf");
  if (!Replace(skinPath, skin.Build())) {
    std::fprintf(stderr, "sample-data: cannot write %s\n", skinPath.c_str());
    return 1;
  }

  if (!Replace(out / "data.qrf", archive.Build())) {
    std::fprintf(stderr, "sample-data: cannot write %s\n", (out / "data.qrf").c_str());
    return 1;
  }
  std::string listing =
      "# Written by the sample-data tool: data.qrf holds generated sample data, no game data.\n";
  for (const CQPakWriter::Entry& e : archive.Entries())
    listing += e.name + "\t" + std::to_string(e.data.size()) + "\n";
  listing += "skin\\" + std::string(kSampleSkinName) + ".qrf\t" + std::to_string(skin.Entries().size()) +
             " entries\n";
  for (const std::string& name : looseFiles) listing += "# beside the archive: " + name + "\n";
  listing += "# colour-chip cells (column, row: use)\n";
  for (const ChipCell& c : UsedChipCells())
    listing += "# " + std::to_string(c.column) + ", " + std::to_string(c.row) + ": " + c.use + "\n";
  listing += "# cursor types (action: frames, picture)\n";
  for (std::size_t i = 0; i < cursors.size(); ++i)
    listing += "# " + std::to_string(i) + ": " + std::to_string(cursors[i].frames.size()) + ", " +
               cursors[i].what + "\n";
  if (!Replace(out / "sample-data.txt", fixtures::Bytes(listing.begin(), listing.end()))) {
    std::fprintf(stderr, "sample-data: cannot write %s\n", (out / "sample-data.txt").c_str());
    return 1;
  }
  if (argc == 4 && !Replace(argv[3], ContactSheet(cursors))) {
    std::fprintf(stderr, "sample-data: cannot write %s\n", argv[3]);
    return 1;
  }
  std::printf("sample-data: wrote %s (%zu entries)\n", (out / "data.qrf").c_str(), archive.Entries().size());
  return 0;
}
