// `map render WORLD --out X.png ...`: a map loaded and drawn once on the OpenGL device of an EGL
// surfaceless context, the way the game does it: CWorld::LoadMap reads the world file, its ground,
// attribute and model files and the textures through the resource cache from the working folder's files
// and archives, builds the models near the start cell at once and leaves the far ones to its loader
// thread; CView follows the player (the stand-in, at the centre of the start cell) with the game's orbit
// camera and queues the visible leaves of the scene tree. The stand-ins of the game mode and the objects
// answer for the subsystems not built yet; the program's effect manager runs the map's effects.
//   --start CX,CY         the start cell (default: the map's centre cell)
//   --target X,Y,Z        a world point the camera looks at instead (the player stands there)
//   --camera LON,LAT,DIST longitude, latitude in degrees and distance (default 0, -45, 300)
//   --size WxH            the picture (default 640x480)
//   --ticks N             N frames of one logic tick each (the world, the view, the water and the
//                         models' animation step) before the drawn frame (default 0)
//   --wait-models         draws once every far model is in the scene tree (by default the first frame
//                         after the load: the near models only)
//   --trace               the trace on stderr: the stand-ins used, the load's percentages, the near and
//                         far model counts, the map's sound sources (each a CSoundMaker), the time to the
//                         first frame and until every model is in the tree
//   --probe X,Z | X,Y,Z   prints where a ground point (at the ground's height) or a world point lands
//                         on screen and the colour there; may be repeated and take several points
//   --actors FILE         actors on the map, a line each (blank lines and lines from "#" are skipped):
//                         ID JOB CX,CY DIR [walk CX,CY [at T]] [say [at T] TEXT...] [LOOK...]; each
//                         is made as the game mode makes one (CGameMode::CreateNpcActor, then its appear
//                         message 4 at the cell facing DIR), walks (message 0, from its cell at 150 ms
//                         a cell) and talks (its chat balloon, message 7, drawn by the window manager) at
//                         tick T (default 0) of the --ticks, as the packet handlers would; the clock then
//                         moves 1/60 s a tick. A player job, or a line with a look, is a player character
//                         (CPc) whose appear record carries the look: sex S, hair H[,C], headgear B,T,M,
//                         weapon W (a type 1 to 104, else an item), shield S, garment G, option BITS, as
//                         `actor render --job` takes them. A line per actor after the frame: its cell,
//                         screen point and the colour 12 pixels above its feet (a player character's also
//                         the layers it has loaded).
//                         Fight lines, each at tick T (default
//                         0): attack ID TARGET DAMAGE [COUNT] [at T] (actor ID hits TARGET, message 11),
//                         skill ID TARGET SKILL DAMAGE [at T] (a skill hit, message 37) and
//                         unit ID UNIT CX,CY [at T] (a skill unit of the local player appears, message
//                         45); after the frame a line per damage digit (its owner, digit, screen point
//                         and the brightest colour within 8 pixels) and per unit (its cell, screen
//                         point, colour there and whether its model stands in the scene tree)
//   --overlays FILE       the game mode's screen overlays over the frame, drawn by the game mode's own
//                         code: the minimap with the player's arrow, party squares, blinking marks and
//                         quest icons, hovered actors' name balloons, the timer and the aimed skill's
//                         level (the lines are in ToolMapOverlays.h); after the frame the minimap's
//                         square and each balloon's rectangle
//   --pixel X,Y           prints the colour of a screen pixel of the frame; may be repeated and take
//                         several points
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ToolCommands.h"
#include "ToolGlStage.h"
#include "ToolMapOverlays.h"
#include "ToolShared.h"
#include "actor/ActorMsg.h"
#include "actor/ActorObjectFactory.h"
#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "actor/MsgEffect.h"
#include "actor/Pc.h"
#include "actor/RenderObject.h"
#include "actor/Skill.h"
#include "app/AppEffects.h"
#include "app/StandIns.h"
#include "core/LuaBridge.h"
#include "core/SetupRegistry.h"
#include "core/Trace.h"
#include "game/mode/GameMode.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "platform/api/Device3D.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Text.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "res/GndRes.h"
#include "res/ResourceCache.h"
#include "res/TextureFactory.h"
#include "samples/CharSelectSamples.h"
#include "state/ClientState.h"
#include "state/UIResourceMgr.h"
#include "ui/GameModeLink.h"
#include "ui/UiState.h"
#include "uidriver/ScopedWindowMgr.h"
#include "world/3dGround15.h"
#include "world/CellPathFinder.h"
#include "world/View.h"
#include "world/World.h"

namespace {

int MapUsage() {
  std::fprintf(
      stderr,
      "usage: velmoria-tool map render WORLD --out X.png [--start CX,CY | --target X,Y,Z]\n"
      "                     [--camera LON,LAT,DIST] [--size WxH] [--ticks N] [--wait-models] [--trace]\n"
      "                     [--probe X,Z | X,Y,Z ...] [--actors FILE] [--overlays FILE]\n"
      "                     [--pixel X,Y ...]\n");
  return 2;
}

struct MapOptions {
  std::size_t notTakenAt = 0, notTakenEnd = 0;  // the arguments not taken (0: none in particular)
  std::string world, out;
  bool hasStart = false;
  int startX = 0, startY = 0;
  bool hasTarget = false;
  Vector3 target;
  int ticks = 0;
  float longitude = 0.0f, latitude = -45.0f, distance = 300.0f;
  int width = 640, height = 480;
  bool waitModels = false;
  bool trace = false;
  std::vector<std::vector<float>> probes;
  std::string actors;    // the actors file
  std::string overlays;  // the overlays file
  std::vector<std::vector<float>> pixels;
};

bool ParseMapOptions(const ToolArgs& args, MapOptions& o) {
  if (args.size() < 2 || args[0] != "render") return false;
  o.world = args[1];
  std::vector<float> v;
  // The arguments of a refused option, from notTakenAt to notTakenEnd, stay named for the message.
  o.notTakenEnd = 2;
  for (std::size_t& i = o.notTakenEnd; i < args.size(); ++i) {
    o.notTakenAt = i;
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--out" && more) {
      o.out = args[++i];
    } else if (a == "--start" && more && ParseNumbers(args[++i], ',', v, 2)) {
      o.hasStart = true;
      o.startX = static_cast<int>(v[0]);
      o.startY = static_cast<int>(v[1]);
    } else if (a == "--target" && more && ParseNumbers(args[++i], ',', v, 3)) {
      o.hasTarget = true;
      o.target = Vector3(v[0], v[1], v[2]);
    } else if (a == "--ticks" && more && ParseNumbers(args[++i], ',', v, 1)) {
      if (v[0] < 0 || v[0] > 100000) return false;
      o.ticks = static_cast<int>(v[0]);
    } else if (a == "--camera" && more && ParseNumbers(args[++i], ',', v, 3)) {
      o.longitude = v[0];
      o.latitude = v[1];
      o.distance = v[2];
    } else if (a == "--size" && more && ParseNumbers(args[++i], 'x', v, 2)) {
      o.width = static_cast<int>(v[0]);
      o.height = static_cast<int>(v[1]);
      if (o.width < 16 || o.height < 16 || o.width > 4096 || o.height > 4096) return false;
    } else if (a == "--wait-models") {
      o.waitModels = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--actors" && more) {
      o.actors = args[++i];
    } else if (a == "--overlays" && more) {
      o.overlays = args[++i];
    } else if (a == "--pixel" && more) {
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        if (!ParseNumbers(args[++i], ',', v, 2)) return false;
        o.pixels.push_back(v);
      }
    } else if (a == "--probe" && more) {
      // Every point up to the next option.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        if (!ParseNumbers(args[++i], ',', v, 2, 3)) return false;
        o.probes.push_back(v);
      }
    } else {
      return false;
    }
  }
  o.notTakenAt = 0;  // each option was taken: what is missing is --out
  return !o.out.empty();
}

// The links of the subsystems not built yet, installed for the run: the stand-ins; and the program's
// effect manager.
class StandInScope {
 public:
  StandInScope() {
    InstallEffectManagers();
    SetWindowMgrLink(&windows_);
    SetWorldObjectFactory(&ActorObjectFactory());
  }
  ~StandInScope() {
    RemoveEffectManagers();
    SetWindowMgrLink(nullptr);
    SetWorldObjectFactory(nullptr);
  }
  StandInScope(const StandInScope&) = delete;
  StandInScope& operator=(const StandInScope&) = delete;

 private:
  CWindowMgrCoreLink windows_;  // no window manager: the map load's percentages go to the trace
};

// The world and the view of the run, wired to the stand-in game mode; unloaded (the loader thread waited
// for) before the stage goes, and the game mode let go of them.
struct Scene {
  explicit Scene(CStandInGameMode& gameMode) : mode(gameMode) {
    world.gameMode = &mode;
    view.world = &world;
    mode.world = &world;
    mode.view = &view;
    SetGameModeLink(&mode);  // the actors (the local player) place themselves through it
  }
  ~Scene() {
    world.ExitMap();
    SetGameModeLink(nullptr);
    mode.world = nullptr;
    mode.view = nullptr;
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  CStandInGameMode& mode;
  CWorld world;
  CView view;
};

std::uint32_t Now() {
  return plat::TimeGetTime();
}

// Takes the far models into the tree, tick by tick, until the loader has built them all.
void WaitForModels(CWorld& world) {
  while (world.IsLoadingModels()) {
    world.Process();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// ---- The actors of --actors ----

// A player character's look on an actors line.
struct MapActorLook {
  bool on = false;
  int sex = 1, hair = 1, hairColour = 0;
  int headgear[3] = {0, 0, 0};  // bottom, top, mid
  int weapon = 0, shield = 0, garment = 0;
  std::uint32_t option = 0;
};

// One line of the actors file.
struct MapActorLine {
  std::uint32_t id = 0;
  int job = 0, cellX = 0, cellY = 0, dir = 0;
  bool walks = false;
  int walkX = 0, walkY = 0, walkTick = 0;
  bool says = false;
  std::string text;
  int sayTick = 0;
  MapActorLook look;
};

bool MapCell(const std::string& text, int& x, int& y) {
  const std::size_t comma = text.find(',');
  return comma != std::string::npos && ParseIntInRange(text.substr(0, comma), 0, 100000, x) &&
         ParseIntInRange(text.substr(comma + 1), 0, 100000, y);
}

// A look word of an actors line and its value ("hair 2,3"); false when the word is none of them. `ok`
// becomes false when its value is missing or wrong.
bool ReadMapActorLook(const std::string& word, std::istringstream& words, MapActorLook& look, bool& ok) {
  static const char* const kWords[] = {"sex", "hair", "headgear", "weapon", "shield", "garment", "option"};
  if (std::find(std::begin(kWords), std::end(kWords), word) == std::end(kWords)) return false;
  look.on = true;
  std::string value;
  if (!(words >> value)) {
    ok = false;
    return true;
  }
  std::vector<float> v;
  if (word == "sex") {
    ok = ParseIntInRange(value, 0, 1, look.sex);
  } else if (word == "hair") {
    const std::size_t comma = value.find(',');
    ok = comma == std::string::npos ? ParseIntInRange(value, 0, 1000, look.hair)
                                    : ParseIntInRange(value.substr(0, comma), 0, 1000, look.hair) &&
                                          ParseIntInRange(value.substr(comma + 1), 0, 1000, look.hairColour);
  } else if (word == "headgear") {
    ok = ParseNumbers(value, ',', v, 3);
    for (std::size_t k = 0; k < 3 && ok; ++k) {
      ok = v[k] >= 0.0f && v[k] <= 65535.0f && v[k] == static_cast<float>(static_cast<int>(v[k]));
      if (ok) look.headgear[k] = static_cast<int>(v[k]);
    }
  } else if (word == "weapon") {
    ok = ParseIntInRange(value, 0, 0x7FFFFFFF, look.weapon);
  } else if (word == "shield") {
    ok = ParseIntInRange(value, 0, 65535, look.shield);
  } else if (word == "garment") {
    ok = ParseIntInRange(value, 0, 65535, look.garment);
  } else {
    char* stop = nullptr;
    const unsigned long bits = std::strtoul(value.c_str(), &stop, 0);
    ok = !value.empty() && value[0] != '-' && stop && !*stop && bits <= 0xFFFFFFFFul;
    look.option = static_cast<std::uint32_t>(bits);
  }
  return true;
}

// One fight line of the actors file: an attack, a skill hit or a skill unit, at a tick.
struct MapCombatLine {
  enum Kind { kAttack, kSkill, kUnit } kind = kAttack;
  std::uint32_t id = 0, target = 0;
  int damage = 0, count = 1, skill = 0, unit = 0, cellX = 0, cellY = 0, tick = 0;
};

bool IsCombatWord(const std::string& word) {
  return word == "attack" || word == "skill" || word == "unit";
}

// The rest of a fight line after its first word; false when it is wrong.
bool ReadCombatLine(const std::string& first, std::istringstream& words, MapCombatLine& out) {
  std::vector<std::string> w;
  for (std::string word; words >> word;) w.push_back(word);
  if (w.size() >= 2 && w[w.size() - 2] == "at") {
    if (!ParseIntInRange(w.back(), 0, 100000, out.tick)) return false;
    w.resize(w.size() - 2);
  }
  int id = 0, target = 0;
  if (w.empty() || !ParseIntInRange(w[0], 1, 0x7FFFFFFF, id)) return false;
  out.id = static_cast<std::uint32_t>(id);
  if (first == "unit") {
    out.kind = MapCombatLine::kUnit;
    return w.size() == 3 && ParseIntInRange(w[1], 0, 32000, out.unit) && MapCell(w[2], out.cellX, out.cellY);
  }
  if (w.size() < 2 || !ParseIntInRange(w[1], 1, 0x7FFFFFFF, target)) return false;
  out.target = static_cast<std::uint32_t>(target);
  if (first == "attack") {
    out.kind = MapCombatLine::kAttack;
    return (w.size() == 3 || w.size() == 4) && ParseIntInRange(w[2], 0, 0x7FFFFFFF, out.damage) &&
           (w.size() == 3 || ParseIntInRange(w[3], 0, 100, out.count));
  }
  out.kind = MapCombatLine::kSkill;
  return w.size() == 4 && ParseIntInRange(w[2], 0, 32000, out.skill) &&
         ParseIntInRange(w[3], 0, 0x7FFFFFFF, out.damage);
}

// Reads the actors file; false with the line's number in error when a line is wrong.
bool ReadMapActors(const std::string& path, std::vector<MapActorLine>& out,
                   std::vector<MapCombatLine>& fights, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    if (IsCombatWord(first)) {
      MapCombatLine f;
      if (!ReadCombatLine(first, words, f)) {
        error = path + " line " + std::to_string(number) + ": " + line;
        return false;
      }
      fights.push_back(f);
      continue;
    }
    MapActorLine a;
    std::string job, cell, dir;
    int id = 0;
    bool ok = ParseIntInRange(first, 1, 0x7FFFFFFF, id) && (words >> job >> cell >> dir) &&
              ParseIntInRange(job, 0, 32000, a.job) && MapCell(cell, a.cellX, a.cellY) &&
              ParseIntInRange(dir, 0, 7, a.dir);
    a.id = static_cast<std::uint32_t>(id);
    std::string word;
    while (ok && words >> word) {
      if (word == "walk" && !a.walks) {
        std::string to;
        ok = static_cast<bool>(words >> to) && MapCell(to, a.walkX, a.walkY);
        a.walks = true;
        const std::streampos mark = words.tellg();
        std::string at, tick;
        if (ok && words >> at && at == "at") {
          ok = static_cast<bool>(words >> tick) && ParseIntInRange(tick, 0, 100000, a.walkTick);
        } else {
          words.clear();
          words.seekg(mark);
        }
      } else if (word == "say" && !a.says) {
        a.says = true;
        std::string rest;
        std::getline(words, rest);
        std::istringstream tail(rest);
        std::string at, tick;
        if (tail >> at && at == "at" && tail >> tick && ParseIntInRange(tick, 0, 100000, a.sayTick)) {
          std::getline(tail, rest);
        }
        const std::size_t start = rest.find_first_not_of(' ');
        a.text = start == std::string::npos ? "" : rest.substr(start);
        ok = !a.text.empty();
      } else if (ReadMapActorLook(word, words, a.look, ok)) {
      } else {
        ok = false;
      }
    }
    if (!ok) {
      error = path + " line " + std::to_string(number) + ": " + line;
      return false;
    }
    out.push_back(a);
  }
  return true;
}

// What the run needs for the actors: the stand-in game mode installed, a window manager for their balloons
// with a text port, the clock that the ticks move, the path finder on the map's grid.
class MapActorScope {
 public:
  MapActorScope(IGameModeLink& mode, int width, int height, const C3dAttr* attr)
      : clock_(plat::TimeGetTime()) {
    SetGameModeLink(&mode);  // the actors ask the stand-in for their cells, sprites and world
    std::string error;
    font_ = plat::CreateFreeTypeTextPort(error);
    if (!font_) font_ = plat::CreateFixedTextPort();
    plat::SetTextPort(font_.get());
    windows_->SetScreenSize(width, height);
    SetUiScreenSize(width, height);
    g_clientState.BuildJobScaleTable();
    g_clientState.BuildJobDisplayNames();
    g_cellPathFinder.attr = attr;
  }
  ~MapActorScope() {
    windows_->DestroyAllWindows();
    g_cellPathFinder.attr = nullptr;
    plat::SetTextPort(nullptr);
    SetGameModeLink(nullptr);
  }
  MapActorScope(const MapActorScope&) = delete;
  MapActorScope& operator=(const MapActorScope&) = delete;
  // One logic tick of time: 1/60 s (16 or 17 ms, 50 ms every three ticks).
  void Tick(int t) { clock_.Advance(t % 3 == 0 ? 16 : 17); }
  UIWindowMgr& Windows() { return *windows_; }

 private:
  ScopedJobNameScripts jobNames_;  // a job named by a ".gr2" model is a 3D actor
  plat::ScopedFakeClock clock_;
  std::unique_ptr<plat::ITextPort> font_;
  ScopedWindowMgr windows_;
};

// A player job, or a line with a look, makes a player character: its appear record carries the look
// (the hair style where other actors' records carry their kind, the hair colour where they carry the
// appear type); a weapon item and the garment are set as `actor render` sets them.
bool IsMapPlayerLine(const MapActorLine& a) {
  return a.look.on || IsPlayerJob(a.job);
}
void PutMapActorLook(const MapActorLook& l, ActorStandRecord& r) {
  r.sex = l.sex;
  r.kind = l.hair;
  r.appearType = l.hairColour;
  r.weapon = l.weapon >= 1 && l.weapon <= 104 ? l.weapon : 0;
  r.headBottom = l.headgear[0];
  r.headTop = l.headgear[1];
  r.headMid = l.headgear[2];
  r.shield = l.shield;
  r.option = static_cast<std::int32_t>(l.option);
}
void FinishMapActorLook(const MapActorLook& l, CGameActor& actor) {
  if (l.weapon > 104) actor.SetWeapon(l.weapon);
  if (l.garment > 0) actor.SetLookType12(l.garment, 0);
}
// The layers a player character has loaded, as " layers 0,1,5" (nothing for other actors).
std::string MapActorLayers(const CGameActor& actor) {
  const auto* pc = dynamic_cast<const CPc*>(&actor);
  if (!pc) return "";
  std::string list;
  for (int layer = 0; layer < kPcLayerCount; ++layer)
    if (pc->GetLayerAct(layer) && pc->GetLayerSpr(layer))
      list += (list.empty() ? "" : ",") + std::to_string(layer);
  return " layers " + (list.empty() ? std::string("none") : list);
}

// The interface script's layer functions (the headgears' priorities) for the run's player characters, as
// the game has them from its data files; without them no headgear is drawn.
class MapLayerScript {
 public:
  explicit MapLayerScript(const std::vector<MapActorLine>& lines) {
    if (std::none_of(lines.begin(), lines.end(), IsMapPlayerLine)) return;
    lua_.Open();
    if (!lua_.LoadScript("Lua Files\\DataInfo\\TB_Layer_Priority", true, false)) return;
    previous_ = g_clientState.m_luaHost;
    g_clientState.m_luaHost = &lua_;
    installed_ = true;
  }
  ~MapLayerScript() {
    if (installed_) g_clientState.m_luaHost = previous_;
  }
  MapLayerScript(const MapLayerScript&) = delete;
  MapLayerScript& operator=(const MapLayerScript&) = delete;

 private:
  CLuaBridge lua_;
  CLuaBridge* previous_ = nullptr;
  bool installed_ = false;
};

// Makes the actors of the file in the world, standing at their cells.
std::vector<CGameActor*> PlaceMapActors(CWorld& world, const std::vector<MapActorLine>& lines) {
  std::vector<CGameActor*> made;
  for (const MapActorLine& a : lines) {
    const bool player = IsMapPlayerLine(a);
    auto actor = player ? CActorObjectFactory::CreateActorForJob(a.job) : CGameMode::CreateNpcActor(a.job);
    CGameActor* raw = actor.get();
    world.AddActor(std::move(actor));
    ActorStandRecord r;
    r.actorId = static_cast<std::int32_t>(a.id);
    r.job = a.job;
    r.cellX = a.cellX;
    r.cellY = a.cellY;
    r.direction = a.dir;
    r.speed = 150;
    if (player) PutMapActorLook(a.look, r);
    raw->SendMsg(nullptr, kActorMsgStandNew, reinterpret_cast<std::intptr_t>(&r), 0, 0, 0);
    if (player) FinishMapActorLook(a.look, *raw);
    made.push_back(raw);
  }
  return made;
}

// The walks and the talks due at a tick.
void SendMapActorEvents(CWorld& world, const std::vector<MapActorLine>& lines, int tick) {
  for (const MapActorLine& a : lines) {
    CGameObject* actor = world.GetActor(a.id);
    if (!actor) continue;
    if (a.walks && a.walkTick == tick) {
      auto* walker = dynamic_cast<CGameActor*>(actor);
      ActorMoveRecord r;
      r.startTick = static_cast<std::int32_t>(g_clientState.GetTicksSinceStamp());
      GameModeLink().WorldToCell(walker->m_pos.x, walker->m_pos.z, r.startX, r.startY);
      r.startSubX = r.startSubY = 8;
      r.destX = a.walkX;
      r.destY = a.walkY;
      actor->SendMsg(nullptr, kActorMsgMove, reinterpret_cast<std::intptr_t>(&r), 0, 0, 0);
    }
    if (a.says && a.sayTick == tick)
      actor->SendMsg(nullptr, 7, reinterpret_cast<std::intptr_t>(a.text.c_str()), 0, 0, 0);
  }
}

// The fights due at a tick, sent as the packet handlers would: an attack or a skill hit to the
// attacker (the local player for the account id), a skill unit made, listed and appeared.
void SendMapCombatEvents(CWorld& world, const std::vector<MapCombatLine>& lines, int tick) {
  for (const MapCombatLine& f : lines) {
    if (f.tick != tick) continue;
    if (f.kind == MapCombatLine::kUnit) {
      if (world.GetSkillObject(f.id)) continue;
      auto unit = std::make_unique<CSkill>(f.id);
      CSkill* raw = unit.get();
      world.AddSkillObject(std::move(unit));
      SkillObjectInfo info;
      info.objectId = static_cast<std::int32_t>(f.id);
      info.ownerId = g_clientState.m_accountId;
      info.unitId = f.unit;
      info.cellX = f.cellX;
      info.cellY = f.cellY;
      info.shown = 1;
      raw->SendMsg(nullptr, CSkill::kMsgAppear, reinterpret_cast<std::intptr_t>(&info), 0, 0, 0);
      continue;
    }
    CGameObject* attacker = world.GetActorOrPlayer(f.id);
    if (!attacker) continue;
    if (f.kind == MapCombatLine::kAttack) {
      AttackRecord r;
      r.targetId = static_cast<std::int32_t>(f.target);
      r.damage = f.damage;
      r.hitCount = f.count;
      r.actionType = f.count > 1 ? 8 : 0;
      r.attackMs = 432;  // a plain motion
      r.damageMs = 288;
      attacker->SendMsg(nullptr, 11, reinterpret_cast<std::intptr_t>(&r), 0, 0, 0);
    } else {
      SkillHitRecord r;
      r.skillId = f.skill;
      r.damage = f.damage;
      r.targetId = static_cast<std::int32_t>(f.target);
      r.actionType = 6;
      r.hitCount = 1;
      r.level = 1;
      r.attackMs = 432;
      r.damageMs = 288;
      attacker->SendMsg(nullptr, 37, reinterpret_cast<std::intptr_t>(&r), 0, 0, 0);
    }
  }
}

// The lines of the fights after the frame: each damage digit and each skill unit.
void PrintMapCombat(CWorld& world, CSceneRenderer& renderer, const Matrix3x4& viewMatrix,
                    const std::vector<std::uint32_t>& pixels, int w, int h) {
  const auto screen = [&](const Vector3& p, int& sx, int& sy) {
    float at[4];
    renderer.ProjectVertex(p, viewMatrix, at);
    sx = static_cast<int>(at[0]);
    sy = static_cast<int>(at[1]);
    return at[3] > 0.0f && sx >= 0 && sy >= 0 && sx < w && sy < h;
  };
  const auto pixel = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu; };
  for (const auto& object : world.Objects()) {
    const auto* digit = dynamic_cast<const CMsgEffect*>(object.get());
    if (!digit || !digit->m_isVisible || !digit->Owner()) continue;
    const auto* owner = dynamic_cast<const CGameActor*>(digit->Owner());
    int sx = 0, sy = 0;
    std::printf("digit of %u %d", owner ? owner->m_actorId : 0u, digit->m_curFrame);
    if (!screen(digit->m_pos, sx, sy)) {
      std::printf(" off-screen\n");
      continue;
    }
    // The digit is drawn above its point: the brightest pixel near it.
    std::uint32_t best = 0;
    int bestSum = -1;
    for (int y = std::max(sy - 8, 0); y <= std::min(sy + 8, h - 1); ++y)
      for (int x = std::max(sx - 8, 0); x <= std::min(sx + 8, w - 1); ++x) {
        const std::uint32_t c = pixel(x, y);
        const int sum = static_cast<int>((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF));
        if (sum > bestSum) {
          bestSum = sum;
          best = c;
        }
      }
    std::printf(" screen %d,%d colour %06x\n", sx, sy, best);
  }
  for (CGameObject* object : world.SkillObjects()) {
    const auto* unit = dynamic_cast<const CSkill*>(object);
    if (!unit) continue;
    int cx = 0, cy = 0, sx = 0, sy = 0;
    GameModeLink().WorldToCell(unit->m_pos.x, unit->m_pos.z, cx, cy);
    bool inTree = false;
    if (unit->m_model) {
      std::vector<const SceneTreeNode*> nodes{&world.root};
      while (!nodes.empty() && !inTree) {
        const SceneTreeNode* n = nodes.back();
        nodes.pop_back();
        inTree =
            std::find(n->instances.begin(), n->instances.end(), unit->m_model.get()) != n->instances.end();
        for (const auto& c : n->children)
          if (c) nodes.push_back(c.get());
      }
    }
    std::printf("unit %u job %d cell %d,%d", unit->m_objectId, unit->m_job, cx, cy);
    if (screen(unit->m_pos, sx, sy))
      std::printf(" screen %d,%d colour %06x", sx, sy, pixel(sx, sy));
    else
      std::printf(" off-screen");
    std::printf(" model %s\n", inTree ? "in-tree" : "none");
  }
}

}  // namespace

int CmdMap(const ToolArgs& args) {
  MapOptions o;
  if (!ParseMapOptions(args, o)) {
    SayNotTaken("map render", args, o.notTakenAt, o.notTakenEnd);
    return MapUsage();
  }
  SetTraceToStderr(o.trace);
  std::vector<MapActorLine> actorLines;
  std::vector<MapCombatLine> combatLines;
  if (std::string error; !o.actors.empty() && !ReadMapActors(o.actors, actorLines, combatLines, error)) {
    std::fprintf(stderr, "velmoria-tool: %s\n", error.c_str());
    return 1;
  }
  MapOverlayFile overlayFile;
  if (std::string error; !o.overlays.empty() && !ReadMapOverlays(o.overlays, overlayFile, error)) {
    std::fprintf(stderr, "velmoria-tool: %s\n", error.c_str());
    return 1;
  }
  plat::ScopedMessageBoxRecorder boxes;  // loaders' boxes become the tool's error texts, not stderr lines
  BuildTrigTables();
  OpenArchives();

  ToolGlStage stage;  // the models' textures become its device's textures
  if (!stage.Open(o.width, o.height)) return 1;
  CSceneRenderer& renderer = *stage.Renderer();
  StandInScope standIns;

  // The default start cell is the map's centre cell.
  auto* worldFile = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetResByString(o.world));
  if (!worldFile) {
    std::fprintf(stderr, "velmoria-tool: cannot load the world file %s\n", o.world.c_str());
    return 1;
  }
  auto* attrFile = dynamic_cast<C3dAttr*>(GetResourceCache().GetResByString(worldFile->attrName));
  CStandInGameMode& mode = StandInGameMode();
  mode.worldFileName = o.world;
  mode.startX = o.hasStart ? o.startX : (attrFile ? attrFile->width / 2 : 0);
  mode.startY = o.hasStart ? o.startY : (attrFile ? attrFile->height / 2 : 0);
  // The local player is the selected character, the first sample character (its files are the
  // working folder's, named by the sprite name tables), and starts there.
  CClientState& state = g_clientState;
  state.BuildJobSpriteNameTable();
  struct Names {
    bool made = CUIResourceMgr::CreateInstance();
    ~Names() {
      if (made) CUIResourceMgr::DestroyInstance();
    }
  } names;
  const CharacterRecord selected = fixtures::SampleCharacters().front();
  state.m_job = selected.Job();
  state.m_charSex = state.m_charSexCopy = selected.Sex();
  state.m_lookHead = selected.HairStyle();
  state.m_lookHairColor = selected.HairColor();
  state.m_posX = mode.startX;
  state.m_posY = mode.startY;
  mode.cameraSnap = true;  // the camera stands on the player at once
  mode.ticksInFrame = 0;

  Scene scene(mode);
  CWorld& world = scene.world;
  CView& view = scene.view;
  view.ResetCamera();
  // Sound on, as a first start sets it, so that the map makes its sound sources; the tool runs no sound
  // manager, so none of them plays.
  g_setupRegistry.soundMode = 1;
  const std::uint32_t start = Now();
  world.LoadMap();
  if (!world.ground || !world.player) {
    std::fprintf(stderr, "velmoria-tool: the map did not load%s%s\n", boxes.shown.empty() ? "" : ": ",
                 boxes.shown.empty() ? "" : boxes.shown.back().text.c_str());
    return 1;
  }
  const std::uint32_t loaded = Now();
  Trace("models near " + std::to_string(world.NearModelCount()) + " far " +
        std::to_string(world.FarModelCount()));
  Trace("first frame after " + std::to_string(loaded - start) + " ms");
  auto traceAllModels = [&] {
    Trace("every model in the tree after " + std::to_string(Now() - start) + " ms");
  };
  if (o.waitModels) {
    WaitForModels(world);
    traceAllModels();
  }
  world.ground->StepWater();

  // The player stands where the camera looks.
  if (auto* player = dynamic_cast<CRenderObject*>(world.player); player && o.hasTarget)
    player->m_pos = o.target;
  view.longitude = view.requestedLongitude = o.longitude;
  view.latitude = view.requestedLatitude = o.latitude;
  view.distance = view.requestedDistance = o.distance;
  view.Process();

  // The actors, made as the game mode makes them; their walks and talks come at their ticks.
  std::unique_ptr<MapActorScope> actorScope;
  std::unique_ptr<MapLayerScript> layerScript;
  std::vector<CGameActor*> actors;
  if (!o.actors.empty() || !o.overlays.empty()) {
    // The overlays' balloons and the minimap's settings need the window manager too.
    actorScope = std::make_unique<MapActorScope>(mode, o.width, o.height, world.attr);
    layerScript = std::make_unique<MapLayerScript>(actorLines);
    actors = PlaceMapActors(world, actorLines);
    view.Render();  // their screen points, which their balloons follow
    renderer.ResetRenderLists();
  }

  // The ticks: each a frame whose drawing is thrown away (the models animate as they are drawn).
  mode.ticksInFrame = 1;
  for (int t = 0; t < o.ticks; ++t) {
    if (actorScope) {
      SendMapActorEvents(world, actorLines, t);
      SendMapCombatEvents(world, combatLines, t);
      actorScope->Tick(t);
    }
    world.Process();
    view.Process();
    world.ground->StepWater();
    ++g_presenter.frameNumber;
    view.Render();
    renderer.ResetRenderLists();
  }
  mode.ticksInFrame = 0;

  if (actorScope) {
    SendMapActorEvents(world, actorLines, o.ticks);
    SendMapCombatEvents(world, combatLines, o.ticks);
    world.Process();
  }

  std::unique_ptr<MapOverlayDrawer> overlays;
  if (!o.overlays.empty()) overlays = std::make_unique<MapOverlayDrawer>(overlayFile, world, view, o.world);
  CreatePendingTextures();
  renderer.ClearToBackground();
  ++g_presenter.frameNumber;
  view.Render();
  if (overlays) overlays->DrawUnderWindows();
  if (actorScope) actorScope->Windows().RenderWindows();
  if (overlays) overlays->DrawOverWindows();
  if (!renderer.DrawScene()) {
    std::fprintf(stderr, "velmoria-tool: the scene was not drawn\n");
    return 1;
  }
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  if (!ReadOpaqueBackBuffer(pixels, w, h)) {
    std::fprintf(stderr, "velmoria-tool: cannot read the back buffer\n");
    return 1;
  }
  if (!WritePng(o.out, w, h, pixels)) {
    std::fprintf(stderr, "velmoria-tool: cannot write %s\n", o.out.c_str());
    return 1;
  }
  const C3dGround15& ground = *world.ground;
  std::printf("%s: %d x %d tiles, %d lightmaps in %d atlases -> %s (%d x %d)\n", o.world.c_str(),
              ground.width, ground.height, ground.lightmaps.count, ground.lightmaps.atlasCount, o.out.c_str(),
              w, h);
  std::printf("models: %d in the tree of %zu entries (near %d, far %d), after %d ticks\n",
              world.TreeInstanceCount(), worldFile->models.size(), world.NearModelCount(),
              world.FarModelCount(), o.ticks);
  std::printf("clear %06x\n", renderer.backgroundColour & 0xFFFFFFu);
  const C3dAttr* attr = world.attr;
  for (const std::vector<float>& p : o.probes) {
    const bool onGround = p.size() == 2;
    const Vector3 point =
        onGround ? Vector3(p[0], attr->GetHeight(p[0], p[1]), p[1]) : Vector3(p[0], p[1], p[2]);
    float at[4];
    renderer.ProjectVertex(point, view.viewMatrix, at);
    const int sx = static_cast<int>(at[0]), sy = static_cast<int>(at[1]);
    std::string name;
    for (std::size_t i = 0; i < p.size(); ++i)
      name += (i ? "," : "") + std::to_string(static_cast<int>(p[i]));
    if (at[3] <= 0.0f || sx < 0 || sy < 0 || sx >= w || sy >= h) {
      std::printf("probe %s off-screen\n", name.c_str());
      continue;
    }
    std::printf("probe %s screen %d,%d colour %06x\n", name.c_str(), sx, sy,
                pixels[static_cast<std::size_t>(sy) * w + sx] & 0xFFFFFFu);
  }
  for (CGameActor* actor : actors) {
    int cx = 0, cy = 0;
    mode.WorldToCell(actor->m_pos.x, actor->m_pos.z, cx, cy);
    const int sx = actor->m_screenX, sy = actor->m_screenY - 12;
    std::printf("actor %u job %d cell %d,%d state %d screen %d,%d", actor->m_actorId, actor->GetDisplayJob(),
                cx, cy, actor->m_state, actor->m_screenX, actor->m_screenY);
    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
      std::printf(" off-screen");
    else
      std::printf(" colour %06x", pixels[static_cast<std::size_t>(sy) * w + sx] & 0xFFFFFFu);
    if (actor->m_balloonWnd)
      std::printf(" balloon %d,%d %dx%d", actor->m_balloonWnd->X(), actor->m_balloonWnd->Y(),
                  actor->m_balloonWnd->Width(), actor->m_balloonWnd->Height());
    std::printf("%s\n", MapActorLayers(*actor).c_str());
  }
  if (actorScope) PrintMapCombat(world, renderer, view.viewMatrix, pixels, w, h);
  if (overlays) overlays->Print();
  for (const std::vector<float>& p : o.pixels) {
    const int px = static_cast<int>(p[0]), py = static_cast<int>(p[1]);
    if (px < 0 || py < 0 || px >= w || py >= h)
      std::printf("pixel %d,%d off-screen\n", px, py);
    else
      std::printf("pixel %d,%d colour %06x\n", px, py,
                  pixels[static_cast<std::size_t>(py) * w + px] & 0xFFFFFFu);
  }
  std::fflush(stdout);
  if (o.trace && !o.waitModels) {
    WaitForModels(world);
    traceAllModels();
  }
  return 0;
}
