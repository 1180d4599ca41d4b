// `actor render --spr F --act F ... --out X.png`: one render object standing on a plain ground, drawn by
// CRenderObject::Render (its shadow, then its layers, with the draw flags) on the OpenGL device of an
// EGL surfaceless context, from the game's orbit camera.
//   --action A, --dir D, --frame N  the action group (a multiple of 8 for actors), the screen direction
//                         0-7 and the frame (defaults 0, 0, 0)
//   --palette P           draws the palette images through the palette file P
//   --colour ARGB         the object's tint (hex, default FFFFFFFF)
//   --draw-flags X        the special drawing bits (hex or decimal)
//   --camera LON,LAT,DIST the camera's heading, latitude and distance (default 0,-45,300: the game's)
//   --size WxH            the screen drawn on, and the picture (default 640x480)
//   --sheet               a row per direction, a column per frame of the action: each cell the 80 x 80
//                         pixels about the object (its anchor 60 pixels down) shown twice their size
//   --quads               a line per queued quad (layer, corners, depths, colour, blend) and the pick box
//   --probe DX,DY         prints the colour at that offset from the anchor (single pictures; repeatable)
// The shadow is the working folder's "shadow.spr"/"shadow.act", as in the game.
// `actor render --item ID [--ticks N] [--drop] ... --out X.png` draws a ground item instead: a CItem set up
// by its appear message (message 4) the way the game makes one, with its sprite found through the item
// tables, drawn by CItem::Render (its shadow at 0.4 of an actor's, then its sprite); `--ticks N` runs N
// ticks of 24 ms first (the sparkle shows at ticks 90 and 91 of every 92), `--drop` makes it a fresh drop
// that falls during those ticks. `--quads`, `--probe`, `--colour`, `--camera` and `--size` hold.
// `actor render --job J [--state S] [--say TEXT] [--title TEXT] [--gauge HP,MAX] [--ticks N] ... --out X.png`
// draws a non-player job (monster, NPC, portal, companion) as the game mode makes it: a CNpc from
// CGameMode::CreateNpcActor set up by its appear message (message 4 with an ActorStandRecord), put in a
// world of its own, then `--state` its state, `--say` its chat balloon (message 7), `--title` its chat
// room title (message 32) and `--gauge` its HP bar (message 34); `--ticks N` runs N ticks of 24 ms, and
// the window manager draws the windows over it. `--quads`, `--probe`, `--camera` and `--size` hold.
// A job the job name scripts name by a ".gr2" model is a C3dGrannyGameActor: `--action A` plays the
// animation of that action (endlessly) and `--time S` draws the moment S seconds into it.
// `--granny-pc` draws the five-part 3D player figure (CGrannyPc, from the head "SWM@hd기본_3.gr2" and
// its parts) instead, with `--action` and `--time` as for a 3D job.
// A player job (or any of the look options) instead:
// `actor render --job J --sex S --hair H[,C] [--headgear B,T,M] [--weapon W] [--shield S] [--garment G]
// [--option BITS] ... --out X.png` draws a player character's look through CPc: its layers from the
// working folder's character files (the names the client state builds), in the order of its facing and
// .imf. W is a weapon type (1 to 104) or an item id; S the shield's item id; G the garment's view id; C
// the hair colour. `--action`, `--dir`, `--frame`, `--sheet`, `--quads`, `--probe`, `--colour`,
// `--draw-flags`, `--camera` and `--size` hold.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolGlStage.h"
#include "ToolShared.h"
#include "actor/3dGrannyGameActor.h"
#include "actor/ActorMsg.h"
#include "actor/DisplayJob.h"
#include "actor/GrannyPc.h"
#include "actor/Item.h"
#include "actor/Npc.h"
#include "actor/Pc.h"
#include "actor/RenderObject.h"
#include "app/AppEffects.h"
#include "app/StandIns.h"
#include "core/LuaBridge.h"
#include "game/mode/GameMode.h"
#include "math/AngleTables.h"
#include "platform/api/Device3D.h"
#include "platform/api/Text.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/3dGrannyModelRes.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/TextureFactory.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/UIResourceMgr.h"
#include "ui/GameModeLink.h"
#include "ui/UIPcGage.h"
#include "ui/UiState.h"
#include "uidriver/ScopedWindowMgr.h"
#include "world/ActorPickNode.h"
#include "world/View.h"
#include "world/World.h"

namespace {

constexpr std::uint32_t kGroundColour = 0xFF6E7A5Au;

int ActorUsage() {
  std::fprintf(
      stderr,
      "usage: velmoria-tool actor render --spr F --act F [--action A --dir D --frame N] [--palette P]\n"
      "                     [--colour ARGB] [--draw-flags X] [--camera LON,LAT,DIST] [--size WxH]\n"
      "                     [--sheet] [--quads] [--probe DX,DY ...] --out X.png\n"
      "       velmoria-tool actor render --item ID [--ticks N] [--drop] [--colour ARGB]\n"
      "                     [--camera LON,LAT,DIST] [--size WxH] [--quads] [--probe DX,DY ...] --out "
      "X.png\n"
      "       velmoria-tool actor render --job J --sex S --hair H[,C] [--headgear B,T,M] [--weapon W]\n"
      "                     [--shield S] [--garment G] [--option BITS] [--action A --dir D --frame N]\n"
      "                     [--sheet] [--quads] [--probe DX,DY ...] --out X.png\n"
      "       velmoria-tool actor render --job J [--granny-pc] [--action A] [--time S] [--state S] [--say "
      "TEXT]\n"
      "                     [--title TEXT] [--gauge HP,MAX] [--ticks N] [--probe DX,DY ...] --out X.png\n");
  return 2;
}

bool Unsigned(const std::string& text, int base, std::uint32_t& out) {
  char* stop = nullptr;
  const unsigned long v = std::strtoul(text.c_str(), &stop, base);
  if (text.empty() || !stop || *stop || v > 0xFFFFFFFFul) return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}

struct Options {
  std::size_t notTakenAt = 0, notTakenEnd = 0;  // the arguments Parse did not take (0: none in particular)
  std::string spr, act, palette, out;
  std::string item;  // a ground item's id instead of the sprite files
  int ticks = 0;
  bool drop = false;
  int action = 0, dir = 0, frame = 0;
  std::uint32_t colour = 0xFFFFFFFFu, drawFlags = 0;
  float longitude = 0.0f, latitude = -45.0f, distance = 300.0f;
  int width = 640, height = 480;
  bool sheet = false, quads = false;
  std::vector<std::pair<int, int>> probes;
  // A non-player job instead of the sprite files, and what it shows.
  struct JobOptions {
    int job = -1;  // -1: none
    int state = -1;
    std::string say, title;
    bool gauge = false;
    int hp = 0, maxHp = 0;
    float time = -1.0f;     // a 3D job's moment of its animation in seconds (-1: as the ticks leave it)
    bool grannyPc = false;  // the five-part 3D player figure (CGrannyPc) instead of the job's actor
  } npc;
  bool actionGiven = false;
  // A player character's look instead of the sprite files.
  struct PlayerLook {
    bool on = false;
    int job = 0, sex = 1, hair = 1, hairColour = 0;
    int headgear[3] = {0, 0, 0};  // bottom, top, mid
    int weapon = 0, shield = 0, garment = 0;
    std::uint32_t option = 0;
  } look;
};

// The options of `--job`: true when the option at args[i] is one of them (i then at its last word);
// false with ok cleared when its value is wrong.
bool ParseJobOption(const ToolArgs& args, std::size_t& i, Options::JobOptions& o, bool& ok) {
  const std::string& a = args[i];
  const bool more = i + 1 < args.size();
  std::vector<float> v;
  if (a == "--job" && more) {
    ok = ParseIntInRange(args[++i], 0, 32000, o.job);
  } else if (a == "--state" && more) {
    ok = ParseIntInRange(args[++i], 0, 255, o.state);
  } else if (a == "--time" && more) {
    std::vector<float> t;
    ok = ParseNumbers(args[++i], ',', t, 1) && t[0] >= 0.0f && t[0] <= 3600.0f;
    if (ok) o.time = t[0];
  } else if (a == "--granny-pc") {
    o.grannyPc = true;
    if (o.job < 0) o.job = 0;
  } else if (a == "--say" && more) {
    o.say = args[++i];
  } else if (a == "--title" && more) {
    o.title = args[++i];
  } else if (a == "--gauge" && more) {
    const std::string& text = args[++i];
    const std::size_t comma = text.find(',');
    ok = comma != std::string::npos && ParseIntInRange(text.substr(0, comma), 0, 0x7FFFFFFF, o.hp) &&
         ParseIntInRange(text.substr(comma + 1), 1, 0x7FFFFFFF, o.maxHp);
    o.gauge = true;
  } else {
    return false;
  }
  return true;
}

// The player-look options (the job is `--job`'s); false when the argument is none of them (or a bad one, with
// `bad` set).
bool ParsePlayerLook(const ToolArgs& args, std::size_t& i, Options::PlayerLook& look, bool& bad) {
  const std::string& a = args[i];
  if (i + 1 >= args.size()) return false;
  std::vector<float> v;
  const std::string& value = args[i + 1];
  if (a == "--sex") {
    bad = !ParseIntInRange(value, 0, 1, look.sex);
  } else if (a == "--hair") {
    if (ParseNumbers(value, ',', v, 2)) {
      look.hair = static_cast<int>(v[0]);
      look.hairColour = static_cast<int>(v[1]);
    } else {
      bad = !ParseIntInRange(value, 0, 1000, look.hair);
    }
  } else if (a == "--headgear") {
    bad = !ParseNumbers(value, ',', v, 3);
    for (int k = 0; k < 3 && !bad; ++k) look.headgear[k] = static_cast<int>(v[static_cast<std::size_t>(k)]);
  } else if (a == "--weapon") {
    bad = !ParseIntInRange(value, 0, 0x7FFFFFFF, look.weapon);
  } else if (a == "--shield") {
    bad = !ParseIntInRange(value, 0, 65535, look.shield);
  } else if (a == "--garment") {
    bad = !ParseIntInRange(value, 0, 65535, look.garment);
  } else if (a == "--option") {
    bad = !Unsigned(value, 0, look.option);
  } else {
    return false;
  }
  look.on = true;
  ++i;
  return true;
}

bool Parse(const ToolArgs& args, Options& o) {
  if (args.empty() || args[0] != "render") return false;
  std::vector<float> v;
  // The arguments of a refused option, from notTakenAt to notTakenEnd, stay named for the message.
  o.notTakenEnd = 1;
  for (std::size_t& i = o.notTakenEnd; i < args.size(); ++i) {
    o.notTakenAt = i;
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--spr" && more) {
      o.spr = args[++i];
    } else if (a == "--act" && more) {
      o.act = args[++i];
    } else if (a == "--out" && more) {
      o.out = args[++i];
    } else if (a == "--palette" && more) {
      o.palette = args[++i];
    } else if (a == "--action" && more) {
      if (!ParseIntInRange(args[++i], 0, 100000, o.action)) return false;
      o.actionGiven = true;
    } else if (a == "--dir" && more) {
      if (!ParseIntInRange(args[++i], 0, 7, o.dir)) return false;
    } else if (a == "--frame" && more) {
      if (!ParseIntInRange(args[++i], 0, 100000, o.frame)) return false;
    } else if (a == "--colour" && more) {
      if (!Unsigned(args[++i], 16, o.colour)) return false;
    } else if (a == "--draw-flags" && more) {
      if (!Unsigned(args[++i], 0, o.drawFlags)) return false;
    } else if (a == "--camera" && more && ParseNumbers(args[++i], ',', v, 3)) {
      o.longitude = v[0];
      o.latitude = v[1];
      o.distance = v[2];
      if (!(o.distance > 0.0f)) return false;
    } else if (a == "--size" && more && ParseNumbers(args[++i], 'x', v, 2)) {
      o.width = static_cast<int>(v[0]);
      o.height = static_cast<int>(v[1]);
      if (o.width < 16 || o.height < 16 || o.width > 2048 || o.height > 2048) return false;
    } else if (a == "--item" && more) {
      o.item = args[++i];
      int id = 0;
      if (!ParseIntInRange(o.item, 0, 0x7FFFFFFF, id)) return false;
    } else if (a == "--ticks" && more) {
      if (!ParseIntInRange(args[++i], 0, 1000000, o.ticks)) return false;
    } else if (a == "--drop") {
      o.drop = true;
    } else if (a == "--sheet") {
      o.sheet = true;
    } else if (a == "--quads") {
      o.quads = true;
    } else if (a == "--probe" && more && ParseNumbers(args[++i], ',', v, 2)) {
      o.probes.emplace_back(static_cast<int>(v[0]), static_cast<int>(v[1]));
    } else if (bool ok = true; ParseJobOption(args, i, o.npc, ok)) {
      if (!ok) return false;
    } else if (bool bad = false; ParsePlayerLook(args, i, o.look, bad)) {
      if (bad) return false;
    } else {
      return false;
    }
  }
  o.notTakenAt = 0;  // each option was taken: what is wrong is how they go together
  const bool jobOnly = !o.npc.say.empty() || !o.npc.title.empty() || o.npc.gauge || o.npc.state >= 0;
  if (o.npc.time >= 0.0f && o.npc.job < 0) return false;  // a moment of an animation needs a 3D figure
  // A player job, or a look option, draws the player look; its job is `--job`'s (0 when not given).
  if (o.npc.job >= 0 && !o.npc.grannyPc && (o.look.on || IsPlayerJob(o.npc.job))) {
    o.look.on = true;
    o.look.job = o.npc.job;
    o.npc.job = -1;
  }
  if (o.look.on)
    return !jobOnly && o.npc.time < 0.0f && !o.out.empty() && o.spr.empty() && o.act.empty() &&
           o.item.empty();
  if (o.npc.job >= 0)
    return !o.out.empty() && o.spr.empty() && o.act.empty() && o.item.empty() && !o.sheet && !o.drop;
  if (jobOnly) return false;
  if (!o.item.empty()) return !o.out.empty() && o.spr.empty() && o.act.empty() && !o.sheet;
  return !o.out.empty() && !o.spr.empty() && !o.act.empty();
}

// The game mode the object asks for its camera: the tool's view on a flat ground at height 0.
struct ToolGameMode : IGameModeLink {
  CView* GetView() override { return view; }
  float GetCameraDistance() override { return view ? view->distance : 300.0f; }
  CView* view = nullptr;
};

// The render object of the run: pickable, keeping the pick box it is asked to register.
class ToolObject : public CRenderObject {
 public:
  ToolObject() { m_isPickable = 1; }
  void AddPickBox(const PickRect& rect, int sx, int sy) override {
    const int k = g_renderer ? static_cast<int>(g_renderer->GetProjectionFactor() * 40.0f) : 40;
    box = MakePickBox(rect, 0.0f, k, 0, 0, 0, 0);
    hasBox = true;
    SetScreenPos(sx, sy);
  }
  PickBox box;
  bool hasBox = false;
};

// One frame of the run's object (a ToolObject, or the player look's ToolPc) drawn into pixels; the
// anchor's screen point.
template <class Object>
bool DrawFrame(CSceneRenderer& renderer, Object& object, const CView& view, int action, int dir, int frame,
               std::vector<std::uint32_t>& pixels, int& w, int& h) {
  object.m_baseAction = action;
  object.m_curAction = action + dir;
  object.m_curFrame = frame;
  object.hasBox = false;
  renderer.ClearToBackground();
  object.Render(view.viewMatrix);
  CreatePendingTextures();
  renderer.RedrawNextFrame();  // two frames alike are both drawn
  if (!renderer.DrawScene()) return false;
  return ReadOpaqueBackBuffer(pixels, w, h);
}

// The picture of --sheet: a row per direction, a column per frame of the action; each cell the kCell x
// kCell pixels about the object (its anchor kAnchorDown pixels down), each pixel drawn kZoom x kZoom.
struct FrameSheet {
  static constexpr int kCell = 80, kZoom = 2, kAnchorDown = 60, kSide = kCell * kZoom;
  // At most 16384 pixels wide: an action file may claim tens of thousands of frames, whose sheet would
  // not fit in memory.
  static constexpr int kMaxColumns = 16384 / kSide;

  // False, saying so on stderr, when the action has more frames than a sheet holds.
  static bool Fits(int action, int frames) {
    if (frames <= kMaxColumns) return true;
    std::fprintf(stderr, "velmoria-tool: action %d has %d frames; a sheet holds at most %d\n", action, frames,
                 kMaxColumns);
    return false;
  }
  FrameSheet(int columns, int rowCount)
      : cols(columns),
        rows(rowCount),
        width(columns * kSide),
        height(rowCount * kSide),
        pixels(static_cast<std::size_t>(width) * height, kGroundColour) {}

  // Copies the cell about the anchor of a drawn frame (w x h pixels) into the sheet at row, col; the
  // number of those pixels not in the ground's colour.
  long Put(int row, int col, const std::vector<std::uint32_t>& frame, int w, int h, int anchorX,
           int anchorY) {
    long drawn = 0;
    const int x0 = anchorX - kCell / 2, y0 = anchorY - kAnchorDown;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const int sx = x0 + x, sy = y0 + y;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        const std::uint32_t p = frame[static_cast<std::size_t>(sy) * w + sx];
        if ((p & 0xFFFFFFu) != (kGroundColour & 0xFFFFFFu)) ++drawn;
        for (int zy = 0; zy < kZoom; ++zy)
          for (int zx = 0; zx < kZoom; ++zx)
            pixels[static_cast<std::size_t>(row * kSide + y * kZoom + zy) * width + col * kSide + x * kZoom +
                   zx] = p;
      }
    return drawn;
  }

  // Writes the sheet to the --out file and prints its line; the exit code.
  int Write(const std::string& out, int action) const {
    if (!WritePng(out, width, height, pixels)) {
      std::fprintf(stderr, "velmoria-tool: cannot write %s\n", out.c_str());
      return 1;
    }
    std::printf("sheet of action %d: %d rows x %d columns -> %s (%d x %d)\n", action, rows, cols, out.c_str(),
                width, height);
    return 0;
  }

  int cols, rows, width, height;
  std::vector<std::uint32_t> pixels;
};

const char* BlendName(int mode) {
  switch (mode) {
    case kBlendNormal:
      return "normal";
    case kBlendTranslucent:
      return "translucent";
    case kBlendAdditive:
      return "additive";
    case kBlendAfterImage:
      return "after-image";
  }
  return "other";
}

void PrintQuads(const std::vector<QueuedSpriteQuad>& log) {
  for (const QueuedSpriteQuad& q : log) {
    const SpriteQuad& s = q.quad;
    std::string layer = q.layer < 0 ? "shadow" : "layer " + std::to_string(q.layer);
    std::printf("quad %s left %.1f top %.1f right %.1f bottom %.1f depth %.6f %.6f colour %08x blend %d %s\n",
                layer.c_str(), s.left, s.top, s.right, s.bottom, s.topDepth, s.bottomDepth, s.colour,
                q.blendMode, BlendName(q.blendMode));
  }
}

void PrintProbes(const Options& o, int anchorX, int anchorY, const std::vector<std::uint32_t>& pixels, int w,
                 int h) {
  for (const auto& [dx, dy] : o.probes) {
    const int x = anchorX + dx, y = anchorY + dy;
    if (x < 0 || y < 0 || x >= w || y >= h) {
      std::printf("probe %d,%d off-screen\n", dx, dy);
      continue;
    }
    std::printf("probe %d,%d colour %06x\n", dx, dy, pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu);
  }
}

// A ground item as the game makes and draws it: set up by message 4 at the origin's cell, run for the
// ticks asked, drawn once.
int RenderGroundItem(const Options& o, CSceneRenderer& renderer, const CView& view) {
  LoadItemTables();  // the item's ground sprite is named by the item tables
  plat::ScopedFakeClock clock(100000);
  CItem item;
  ItemAppearRecord record;
  o.item.copy(record.itemIdText, sizeof record.itemIdText - 1);
  record.objectId = 1;
  record.subX = record.subY = 8;
  record.falling = o.drop ? 1 : 0;
  record.amount = 1;
  record.identified = 1;
  item.SendMsg(nullptr, CItem::kMsgSetUp, reinterpret_cast<std::intptr_t>(&record), 0, 0, 0);
  if (!item.GetSprRes() || !item.GetActRes()) {
    std::fprintf(stderr, "velmoria-tool: no ground sprite for item %s\n", o.item.c_str());
    return 1;
  }
  item.m_color = o.colour;
  item.OnProcess();
  for (int t = 0; t < o.ticks; ++t) {
    clock.Advance(24);
    item.OnProcess();
  }
  std::vector<QueuedSpriteQuad> log;
  if (o.quads) item.m_quadLog = &log;
  g_actorPickRoot.Clear();
  renderer.ClearToBackground();
  item.Render(view.viewMatrix);
  item.m_quadLog = nullptr;
  CreatePendingTextures();
  renderer.RedrawNextFrame();
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  if (!renderer.DrawScene() || !ReadOpaqueBackBuffer(pixels, w, h)) {
    std::fprintf(stderr, "velmoria-tool: the item was not drawn\n");
    return 1;
  }
  if (!WritePng(o.out, w, h, pixels)) {
    std::fprintf(stderr, "velmoria-tool: cannot write %s\n", o.out.c_str());
    return 1;
  }
  std::printf("item %s after %d ticks: height %.2f%s%s -> %s (%d x %d)\n", o.item.c_str(), o.ticks,
              item.m_pos.y, item.m_isFalling ? ", falling" : "", item.m_isFlashing ? ", flashing" : "",
              o.out.c_str(), w, h);
  std::printf("anchor %d,%d ground %06x\n", item.m_screenX, item.m_screenY, kGroundColour & 0xFFFFFFu);
  PrintQuads(log);
  if (o.quads) {
    if (!g_actorPickRoot.boxes.empty()) {
      const PickBox& b = *g_actorPickRoot.boxes.front();
      std::printf("pick box left %.0f top %.0f right %.0f bottom %.0f depth %.6f id %u job %u kind %u\n",
                  b.left, b.top, b.right, b.bottom, b.depth1, b.id, b.job, b.kind);
    } else {
      std::printf("pick box none\n");
    }
  }
  g_actorPickRoot.Clear();
  PrintProbes(o, item.m_screenX, item.m_screenY, pixels, w, h);
  std::fflush(stdout);
  return 0;
}

// The 3D actor's model and what its last drawing showed.
void PrintGrannyActor(const C3dGrannyGameActor& actor) {
  const C3dGrannyModelRes* res = actor.ModelRes();
  if (!res) {
    std::printf("model %s not loaded\n", actor.ModelName().c_str());
    return;
  }
  const C3dGrannyMeshSet& meshes = actor.Meshes();
  int drawn = 0, triangles = 0;
  for (int m = 0; m < meshes.Count(); ++m) {
    if (!meshes.Drawn(m).drawn) continue;
    ++drawn;
    triangles += meshes.Drawn(m).triangles;
  }
  std::printf("model %s kind %d animation %d at %.3f s yaw %.0f: %d of %d meshes drawn, %d triangles\n",
              actor.ModelName().c_str(), res->GetKind(), actor.CurrentAnimation(), actor.AnimationClock(),
              actor.DisplayedYaw(), drawn, meshes.Count(), triangles);
}

// The 3D player figure's parts: for each loaded one its meshes and the triangles drawn.
void PrintGrannyPc(const CGrannyPc& pc) {
  std::printf("figure animation %d yaw %.0f\n", pc.CurrentAnimation(), pc.DisplayedYaw());
  for (int part = 0; part < CGrannyPc::kParts; ++part) {
    const C3dGrannyModelRes* res = pc.PartRes(part);
    if (!res) continue;
    const C3dGrannyMeshSet& meshes = pc.PartMeshes(part);
    int drawn = 0, triangles = 0;
    for (int m = 0; m < meshes.Count(); ++m) {
      if (!meshes.Drawn(m).drawn) continue;
      ++drawn;
      triangles += meshes.Drawn(m).triangles;
    }
    std::printf("part %d kind %d: %d of %d meshes drawn, %d triangles\n", part, res->GetKind(), drawn,
                meshes.Count(), triangles);
  }
}

// The window over the actor, as "window NAME left top right bottom" (nothing when there is none).
void PrintWindow(const char* name, const UIWindow* w) {
  if (!w) return;
  std::printf("window %s %d %d %d %d\n", name, w->X(), w->Y(), w->X() + w->Width(), w->Y() + w->Height());
}

// A non-player job as the game mode makes it: its appear message at cell (0, 0) of a world of its own,
// its state and windows, the ticks asked, drawn once with the windows over it.
int RenderJobActor(const Options& o, CSceneRenderer& renderer, CView& view) {
  const Options::JobOptions& j = o.npc;
  plat::ScopedFakeClock clock(100000);
  std::string fontError;
  std::unique_ptr<plat::ITextPort> font = plat::CreateFreeTypeTextPort(fontError);
  if (!font) font = plat::CreateFixedTextPort();
  plat::SetTextPort(font.get());
  ScopedWindowMgr windows;
  windows->SetScreenSize(o.width, o.height);
  SetUiScreenSize(o.width, o.height);
  g_clientState.BuildJobScaleTable();
  ScopedJobNameScripts jobNames;  // a job named by a ".gr2" model is a 3D actor
  InstallEffectManagers();

  int status = 0;
  {
    CWorld world;
    CStandInGameMode& mode = StandInGameMode();
    mode.world = &world;
    mode.view = &view;
    mode.cameraDistance = view.distance;
    world.gameMode = &mode;
    view.world = &world;
    SetGameModeLink(&mode);

    std::unique_ptr<CGameActor> made;
    if (j.grannyPc)
      made = std::make_unique<CGrannyPc>();
    else
      made = CGameMode::CreateNpcActor(j.job);
    CGameActor* actor = made.get();
    auto* grannyPc = dynamic_cast<CGrannyPc*>(actor);
    auto* npc = dynamic_cast<CNpc*>(actor);
    world.AddActor(std::move(made));
    ActorStandRecord record;
    record.actorId = 1000;
    record.job = j.job;
    record.direction = 0;
    actor->SendMsg(nullptr, kActorMsgStandNew, reinterpret_cast<std::intptr_t>(&record), 0, 0, 0);
    if (j.state >= 0) actor->SetState(j.state, 1);
    auto* granny = dynamic_cast<C3dGrannyGameActor*>(actor);
    if ((granny || grannyPc) && o.actionGiven) actor->SetAction(o.action, 0, 0);
    view.target = view.requestedTarget = actor->m_pos;
    view.UpdateCamera();

    const auto drawAll = [&] {
      g_actorPickRoot.Clear();
      renderer.ClearToBackground();
      for (const auto& object : world.Objects()) object->Render(view.viewMatrix);
    };
    drawAll();  // the actor's screen point, which its windows follow
    renderer.ResetRenderLists();
    if (!j.say.empty()) actor->SendMsg(nullptr, 7, reinterpret_cast<std::intptr_t>(j.say.c_str()), 0, 0, 0);
    if (!j.title.empty())
      actor->SendMsg(nullptr, 32, reinterpret_cast<std::intptr_t>(j.title.c_str()), 0, 0, 0);
    if (j.gauge) actor->SendMsg(nullptr, CNpc::kMsgGauge, j.hp, j.maxHp, 0, 0);
    for (int t = 0; t <= o.ticks; ++t) {
      if (t > 0) clock.Advance(24);
      world.Process();
      drawAll();
      renderer.ResetRenderLists();
    }

    if (granny && j.time >= 0.0f) granny->SetAnimationClock(j.time);
    if (grannyPc) {
      // The figure samples its pose on every third frame: the time asked, then frames up to a sampling
      // one, whose draw is the picture.
      if (j.time >= 0.0f) clock.Advance(static_cast<std::uint32_t>(j.time * 1000.0f + 0.5f));
      while (grannyPc->DrawFrame() != 0) {
        drawAll();
        renderer.ResetRenderLists();
      }
    }
    std::vector<QueuedSpriteQuad> log;
    if (o.quads) actor->m_quadLog = &log;
    drawAll();
    actor->m_quadLog = nullptr;
    windows->RenderWindows();
    CreatePendingTextures();
    renderer.RedrawNextFrame();
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!renderer.DrawScene() || !ReadOpaqueBackBuffer(pixels, w, h)) {
      std::fprintf(stderr, "velmoria-tool: the actor was not drawn\n");
      status = 1;
    } else if (!WritePng(o.out, w, h, pixels)) {
      std::fprintf(stderr, "velmoria-tool: cannot write %s\n", o.out.c_str());
      status = 1;
    } else {
      std::printf("job %d (display job %d) state %d after %d ticks: %s -> %s (%d x %d)\n", j.job,
                  actor->GetDisplayJob(), actor->m_state, o.ticks,
                  granny               ? "3D model"
                  : grannyPc           ? "3D player figure"
                  : actor->GetSprRes() ? "sprite"
                                       : "no sprite",
                  o.out.c_str(), w, h);
      if (granny) PrintGrannyActor(*granny);
      if (grannyPc) PrintGrannyPc(*grannyPc);
      std::printf("anchor %d,%d ground %06x\n", actor->m_screenX, actor->m_screenY,
                  kGroundColour & 0xFFFFFFu);
      PrintWindow("balloon", actor->m_balloonWnd);
      PrintWindow("title", actor->m_chatRoomTitleWnd);
      if (npc) PrintWindow("gauge", npc->HpGauge());
      PrintQuads(log);
      if (o.quads) {
        if (!g_actorPickRoot.boxes.empty()) {
          const PickBox& b = *g_actorPickRoot.boxes.front();
          std::printf("pick box left %.0f top %.0f right %.0f bottom %.0f id %u job %u\n", b.left, b.top,
                      b.right, b.bottom, b.id, b.job);
        } else {
          std::printf("pick box none\n");
        }
      }
      PrintProbes(o, actor->m_screenX, actor->m_screenY, pixels, w, h);
    }
    g_actorPickRoot.Clear();
    windows->DestroyAllWindows();
    world.ClearObjects();
    SetGameModeLink(nullptr);
    mode.world = nullptr;
    mode.view = nullptr;
    view.world = nullptr;
  }
  RemoveEffectManagers();
  plat::SetTextPort(nullptr);
  std::fflush(stdout);
  return status;
}

// ---- A player character's look ----

// The player character of the run, keeping the pick box it registers.
class ToolPc : public CPc {
 public:
  void AddPickBox(const PickRect& rect, int sx, int sy) override {
    box = rect;
    hasBox = true;
    SetScreenPos(sx, sy);
  }
  PickRect box;
  bool hasBox = false;
};

// The look set up as the look records set it, drawn once or as a sheet of eight directions.
int RenderPlayerLook(const Options& o, CSceneRenderer& renderer, const CView& view) {
  CClientState& state = g_clientState;
  state.BuildJobSpriteNameTable();
  const bool madeNames = CUIResourceMgr::CreateInstance();
  struct Names {
    bool made;
    ~Names() {
      if (made) CUIResourceMgr::DestroyInstance();
    }
  } names{madeNames};
  // The interface script's layer functions (the headgears' priorities), when the folder has them.
  CLuaBridge lua;
  lua.Open();
  const bool layerScript = lua.LoadScript("Lua Files\\DataInfo\\TB_Layer_Priority", true, false);
  struct Host {
    ~Host() { g_clientState.m_luaHost = nullptr; }
  } host;
  state.m_luaHost = &lua;
  if (!layerScript) std::printf("no layer script: headgears are not drawn\n");
  const Options::PlayerLook& l = o.look;
  ToolPc pc;
  pc.m_actorId = 1;
  pc.m_option = l.option;
  pc.m_hasShadow = 1;
  const bool weaponType = l.weapon >= 1 && l.weapon <= 104;
  pc.SetLook(l.job, l.sex, l.hair, weaponType ? l.weapon : 0, l.headgear[0], l.headgear[1], l.headgear[2],
             l.shield, l.hairColour, 0);
  if (!weaponType && l.weapon > 0) pc.SetWeapon(l.weapon);
  pc.SetLookType12(l.garment, 0);
  pc.m_color = o.colour;
  pc.m_drawFlags = o.drawFlags;
  if (!pc.GetLayerAct(kPcLayerBody)) {
    std::fprintf(stderr, "velmoria-tool: no body files for job %d sex %d\n", l.job, l.sex);
    return 1;
  }
  const std::vector<std::string> acts = pc.GetLayerActNames();
  static const char* const kLayerNames[kPcLayerCount] = {"body",         "head",         "headgear bottom",
                                                         "headgear top", "headgear mid", "weapon",
                                                         "weapon light", "shield",       "spare"};
  for (int k = 0; k < kPcLayerCount; ++k)
    std::printf("layer %d %s: %s\n", k, kLayerNames[k],
                acts[static_cast<std::size_t>(k)].empty() ? "none" : "loaded");
  std::vector<QueuedSpriteQuad> log;
  if (o.quads) pc.m_quadLog = &log;
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  if (!o.sheet) {
    // The garment draws once the body was drawn: a first frame draws the body.
    DrawFrame(renderer, pc, view, o.action, o.dir, o.frame, pixels, w, h);
    log.clear();
    if (!DrawFrame(renderer, pc, view, o.action, o.dir, o.frame, pixels, w, h) ||
        !WritePng(o.out, w, h, pixels)) {
      std::fprintf(stderr, "velmoria-tool: cannot draw or write %s\n", o.out.c_str());
      return 1;
    }
    std::printf("player job %d sex %d action %d direction %d frame %d -> %s (%d x %d)\n", l.job, l.sex,
                o.action, o.dir, o.frame, o.out.c_str(), w, h);
    std::printf("anchor %d,%d ground %06x\n", pc.m_screenX, pc.m_screenY, kGroundColour & 0xFFFFFFu);
    PrintQuads(log);
    if (o.quads) {
      if (pc.hasBox)
        std::printf("pick box left %d top %d right %d bottom %d\n", pc.box.left, pc.box.top, pc.box.right,
                    pc.box.bottom);
      else
        std::printf("pick box none\n");
    }
    PrintProbes(o, pc.m_screenX, pc.m_screenY, pixels, w, h);
    pc.m_quadLog = nullptr;
    return 0;
  }
  const CActRes* body = pc.GetLayerAct(kPcLayerBody);
  if (!FrameSheet::Fits(o.action, body->GetFrameCount(o.action))) return 1;
  FrameSheet sheet(std::max(body->GetFrameCount(o.action), 1), 8);
  for (int dir = 0; dir < sheet.rows; ++dir) {
    for (int f = 0; f < sheet.cols; ++f) {
      DrawFrame(renderer, pc, view, o.action, dir, f, pixels, w, h);
      if (!DrawFrame(renderer, pc, view, o.action, dir, f, pixels, w, h)) {
        std::fprintf(stderr, "velmoria-tool: the frame was not drawn\n");
        return 1;
      }
      sheet.Put(dir, f, pixels, w, h, pc.m_screenX, pc.m_screenY);
    }
  }
  pc.m_quadLog = nullptr;
  return sheet.Write(o.out, o.action);
}

}  // namespace

int CmdActor(const ToolArgs& args) {
  Options o;
  if (!Parse(args, o)) {
    SayNotTaken("actor render", args, o.notTakenAt, o.notTakenEnd);
    return ActorUsage();
  }
  plat::ScopedMessageBoxRecorder boxes;  // loaders' boxes become the tool's error texts
  BuildTrigTables();
  OpenArchives();

  ToolGlStage stage;
  if (!stage.Open(o.width, o.height)) return 1;
  CSceneRenderer& renderer = *stage.Renderer();
  InitSpriteAtlas();
  renderer.backgroundColour = kGroundColour;

  CView view;
  view.ResetCamera();
  view.longitude = view.requestedLongitude = o.longitude;
  view.latitude = view.requestedLatitude = o.latitude;
  view.distance = view.requestedDistance = o.distance;
  view.target = view.requestedTarget = Vector3(0.0f, 0.0f, 0.0f);
  view.UpdateCamera();
  ToolGameMode mode;
  mode.view = &view;
  SetGameModeLink(&mode);
  struct Unlink {
    ~Unlink() { SetGameModeLink(nullptr); }
  } unlink;
  if (!o.item.empty()) return RenderGroundItem(o, renderer, view);
  if (o.look.on) return RenderPlayerLook(o, renderer, view);
  if (o.npc.job >= 0) return RenderJobActor(o, renderer, view);

  {
    ToolObject object;
    object.LoadSprRes(o.spr.c_str());
    object.LoadActRes(o.act.c_str());
    if (!object.GetSprRes() || !object.GetActRes()) {
      std::fprintf(stderr, "velmoria-tool: cannot load %s\n",
                   object.GetSprRes() ? o.act.c_str() : o.spr.c_str());
      return 1;
    }
    object.m_hasShadow = 1;
    object.m_color = o.colour;
    object.m_drawFlags = o.drawFlags;
    if (!o.palette.empty()) {
      object.m_paletteNum = 1;
      object.m_paletteName = o.palette;
    }
    std::vector<QueuedSpriteQuad> log;
    if (o.quads) object.m_quadLog = &log;
    const CActRes& act = *object.GetActRes();

    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!o.sheet) {
      if (!DrawFrame(renderer, object, view, o.action, o.dir, o.frame, pixels, w, h)) {
        std::fprintf(stderr, "velmoria-tool: the frame was not drawn\n");
        return 1;
      }
      if (!WritePng(o.out, w, h, pixels)) {
        std::fprintf(stderr, "velmoria-tool: cannot write %s\n", o.out.c_str());
        return 1;
      }
      std::printf("action %d direction %d frame %d of %d -> %s (%d x %d)\n", o.action, o.dir, o.frame,
                  act.GetFrameCount(o.action + o.dir), o.out.c_str(), w, h);
      std::printf("anchor %d,%d ground %06x\n", object.m_screenX, object.m_screenY,
                  kGroundColour & 0xFFFFFFu);
      PrintQuads(log);
      if (o.quads) {
        if (object.hasBox)
          std::printf("pick box left %.0f top %.0f right %.0f bottom %.0f depth %.6f\n", object.box.left,
                      object.box.top, object.box.right, object.box.bottom, object.box.depth1);
        else
          std::printf("pick box none\n");
      }
      PrintProbes(o, object.m_screenX, object.m_screenY, pixels, w, h);
    } else {
      if (!FrameSheet::Fits(o.action, act.GetFrameCount(o.action))) return 1;
      FrameSheet sheet(std::max(act.GetFrameCount(o.action), 1), 8);
      for (int dir = 0; dir < sheet.rows; ++dir) {
        long drawn = 0;
        for (int f = 0; f < sheet.cols; ++f) {
          if (!DrawFrame(renderer, object, view, o.action, dir, f, pixels, w, h)) {
            std::fprintf(stderr, "velmoria-tool: the frame was not drawn\n");
            return 1;
          }
          drawn += sheet.Put(dir, f, pixels, w, h, object.m_screenX, object.m_screenY);
        }
        std::printf("row %d direction %d: %d frames, %ld pixels drawn\n", dir, dir, sheet.cols, drawn);
      }
      if (sheet.Write(o.out, o.action) != 0) return 1;
    }
    object.m_quadLog = nullptr;
  }
  std::fflush(stdout);
  return 0;
}
