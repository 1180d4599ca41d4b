// `game run [--map NAME] [--frames N]`: the game mode headless without a server. The mode is made
// current as the mode controller makes it, its init runs on the world (the map name followed by
// ".rsw"; default "sample.rsw") from the working folder's files and archives, then N passes of its
// frame (default 3) on a clock that moves one logic tick a pass, then its exit. Every init and
// map-entry step, request (id and bytes in hex), window event and chat line is printed, one a line.
#include <cstdio>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "actor/ActorObjectFactory.h"
#include "app/StandIns.h"
#include "core/ModeController.h"
#include "core/Trace.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "math/AngleTables.h"
#include "net/Connection.h"
#include "platform/api/Clock.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "world/World.h"
#include "world/WorldObjectFactory.h"

namespace {

int GameUsage() {
  std::fprintf(stderr, "usage: velmoria-tool game run [--map NAME] [--frames N]\n");
  return 2;
}

std::string HexBytes(const std::uint8_t* bytes, int length) {
  std::string out;
  char two[4];
  for (int i = 0; i < length; ++i) {
    std::snprintf(two, sizeof two, i ? " %02X" : "%02X", bytes[i]);
    out += two;
  }
  return out;
}

// The connection: nothing is connected; every request is printed with its bytes.
class PrintingConnection : public CConnection {
 public:
  bool Send(int length, void* packet) override {
    std::printf("sent %s\n", HexBytes(static_cast<const std::uint8_t*>(packet), length).c_str());
    return true;
  }
};

// A clock that moves one logic tick (17 ms) at every pass of the frame.
class PassClock : public plat::IClock {
 public:
  std::uint32_t NowMs() override { return now; }
  std::uint32_t now = 100000;
};

// The window manager's link as the program has it, printing manager messages and chat lines.
class PrintingWindowLink : public CStandInWindowMgrLink {
 public:
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    std::printf("window manager message %d\n", message);
    return CStandInWindowMgrLink::SendMsg(message, v1, v2, v3, v4);
  }
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override {
    std::printf("chat line \"%s\" colour %06X\n", text ? text : "", colour);
    CStandInWindowMgrLink::AddChatLine(text, colour, kind);
  }
};

}  // namespace

int CmdGame(const ToolArgs& args) {
  if (args.empty() || args[0] != "run") return GameUsage();
  std::string map = "sample";
  int frames = 3;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--map" && i + 1 < args.size()) {
      map = args[++i];
    } else if (args[i] == "--frames" && i + 1 < args.size()) {
      frames = std::atoi(args[++i].c_str());
      if (frames < 0) return GameUsage();
    } else {
      return GameUsage();
    }
  }
  if (map.size() < 4 || map.compare(map.size() - 4, 4, ".rsw") != 0) map += ".rsw";

  plat::ScopedMessageBoxRecorder boxes;
  BuildTrigTables();
  OpenArchives();
  g_clientState.Init();  // the data tables, as the program's start-up loads them
  SetTraceCatcher([](const std::string& line) { std::printf("%s\n", line.c_str()); });
  PassClock clock;
  plat::SetClock(&clock);
  PrintingWindowLink windows;
  SetWindowMgrLink(&windows);
  SetEffectMgrLink(&StandInEffectMgr());
  SetWorldObjectFactory(&ActorObjectFactory());

  // The player starts on the map's centre cell, as a map server without a plan would put it.
  if (auto* world = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetResByString(map.c_str())))
    if (auto* attr = dynamic_cast<C3dAttr*>(GetResourceCache().GetResByString(world->attrName))) {
      g_clientState.m_posX = attr->width / 2;
      g_clientState.m_posY = attr->height / 2;
    }

  PrintingConnection connection;
  int status = 0;
  {
    CGameMode mode(&connection);
    g_modeController.current = &mode;
    g_modeController.currentType = kModeGame;
    mode.OnInit(map.c_str());
    for (const auto& box : boxes.shown) std::printf("box \"%s\"\n", box.text.c_str());
    if (!mode.m_world || !mode.m_world->player) status = 1;
    for (int f = 0; f < frames; ++f) {
      clock.now += 17;
      mode.OnUpdate();
      std::printf("frame %d: %d ticks\n", f + 1, mode.GetTicksInFrame());
    }
    mode.OnExit();
    g_modeController.current = nullptr;
  }
  // The texture manager keeps the textures the world asked for until the program's shut-down.
  g_texMgr.ReleaseAll();
  SetWorldObjectFactory(nullptr);
  SetEffectMgrLink(nullptr);
  SetWindowMgrLink(nullptr);
  plat::SetClock(nullptr);
  SetTraceCatcher(nullptr);
  if (status) std::fprintf(stderr, "velmoria-tool: the map %s did not load\n", map.c_str());
  return status;
}
