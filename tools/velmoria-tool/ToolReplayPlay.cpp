// velmoria-tool replay play FILE [--speed S] [--step MS] [--at F1,F2,...] [--per-record]
// [--seek PERMILLE@FRAME]: a replay played back headless in a working folder that sample-data prepared,
// the way the login mode starts it after window 186's play button: the file opened through the replay
// manager (from the working folder's "Replay" folder when it lies there, else by its path), the client
// state filled from its information block and chunk 3, then the real game mode on the sample world with
// the playback bar's start pressed. The clock moves MS (default 20) a pass, the playback at speed S
// (0.25 to 4, default 1). At each listed pass it prints "frame N clock MS records I checksum H" and a
// line per actor sorted by id ("actor ID job J cell X,Y dir D action A", the player among them); at the
// end "end frame ..." and the actors again. --per-record prints "record I id X checksum H" after each
// dispatched record; --seek presses the playback bar's progress bar at PERMILLE thousandths in pass
// FRAME. H is a 64-bit FNV-1a over the client state's snapshot chunks 3, 4, 6 to 10, 12 and 13. The
// output depends only on the file, the data and the step: the clock, the wall clock (the recording's
// own date and time), the random sources and the world's loader are fixed or waited for. Status 1 when
// the file is refused (with its reason) or its end is not reached within ten times its length in passes.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "actor/GameActor.h"
#include "app/StandIns.h"
#include "core/ModeController.h"
#include "game/mode/GameMode.h"
#include "login/LoginMode.h"
#include "math/AngleTables.h"
#include "net/Connection.h"
#include "platform/api/Clock.h"
#include "platform/api/LocalTime.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "world/World.h"

namespace {

int ReplayPlayUsage() {
  std::fprintf(
      stderr,
      "usage: velmoria-tool replay play FILE [--speed S] [--step MS] [--at F1,F2,...] [--per-record] "
      "[--seek PERMILLE@FRAME]\n");
  return 2;
}

// The playback bar's start button (game-mode message 277) and the farthest its progress bar seeks.
constexpr int kPlayMsgStart = 277;
constexpr int kPlayMaxSeekPerMille = 990;

// 64-bit FNV-1a.
constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;
void FnvAdd(std::uint64_t& h, const std::vector<std::uint8_t>& bytes) {
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= kFnvPrime;
  }
}

// The client state as the recording's snapshot writers make it: every value a replay restores or a
// packet sets there counts.
std::uint64_t StateChecksum() {
  const CClientState& s = g_clientState;
  std::uint64_t h = kFnvOffset;
  for (const std::vector<std::uint8_t>& chunk :
       {s.MakeCharacterSnapshot(), s.MakeStatusSnapshot(), s.MakeQuestSnapshot(), s.MakePartySnapshot(),
        s.MakeItemSnapshot(), s.MakeCompanionSnapshot(), s.MakeDungeonSnapshot(), s.MakeEntryQueueSnapshot(),
        s.MakeShortcutSnapshot()})
    FnvAdd(h, chunk);
  return h;
}

// The state's random numbers from a fixed seed, whatever seed the state asks for (it asks with the
// wall clock's seconds): a small linear congruential generator, the same on every build.
class FixedRandom : public IStateRandom {
 public:
  void Seed(unsigned) override { state_ = 20250101u; }
  int Next() override {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  std::uint32_t state_ = 20250101u;
};

// The wall clock stands at the recording's own date and time.
class FixedWallClock : public plat::IWallClock {
 public:
  std::int64_t NowUnixMs() override { return ms; }
  std::int64_t ms = 0;
};

// The replay link of the program with one addition: after each record the game mode's packet loop
// dispatched (seen when the loop catches up to or asks for the next one, or ends its pass), the
// record's line.
class PrintingPlayLink : public CReplayLinkProvider {
 public:
  PrintingPlayLink(CReplayStream& stream, CReplayManager& manager, bool perRecord)
      : CReplayLinkProvider(stream, manager), stream_(stream), perRecord_(perRecord) {}
  bool ReadNextRecord(std::uint8_t* buffer, std::size_t size, std::uint16_t& id,
                      std::uint16_t& length) override {
    ReportDispatched();
    const bool got = CReplayLinkProvider::ReadNextRecord(buffer, size, id, length);
    if (got) {
      pending_ = true;
      pendingId_ = id;
      pendingIndex_ = stream_.RecordIndex() - 1;
    }
    return got;
  }
  std::uint32_t CatchUpToNextRecord() override {
    ReportDispatched();
    return CReplayLinkProvider::CatchUpToNextRecord();
  }
  void FinishPacketPass() override {
    ReportDispatched();
    CReplayLinkProvider::FinishPacketPass();
  }

 private:
  void ReportDispatched() {
    if (!pending_) return;
    pending_ = false;
    if (perRecord_)
      std::printf("record %u id %04X checksum %016" PRIX64 "\n", pendingIndex_, pendingId_, StateChecksum());
  }
  CReplayStream& stream_;
  bool perRecord_;
  bool pending_ = false;
  std::uint16_t pendingId_ = 0;
  std::uint32_t pendingIndex_ = 0;
};

// The actors in sight and the player, sorted by id.
void PrintActors(CGameMode& mode) {
  if (!mode.m_world) return;
  std::vector<CGameActor*> actors;
  for (CGameObject* o : mode.m_world->Actors())
    if (auto* a = dynamic_cast<CGameActor*>(o)) actors.push_back(a);
  if (auto* p = dynamic_cast<CGameActor*>(mode.m_world->player)) actors.push_back(p);
  std::sort(actors.begin(), actors.end(),
            [](const CGameActor* a, const CGameActor* b) { return a->m_actorId < b->m_actorId; });
  for (CGameActor* a : actors) {
    int x = 0, y = 0;
    mode.WorldToCell(a->m_pos.x, a->m_pos.z, x, y);
    std::printf("actor %u job %d cell %d,%d dir %d action %d\n", a->m_actorId, a->GetDisplayJob(), x, y,
                CGameMode::DirectionFromAngle(a->m_angle), a->m_baseAction);
  }
}

void PrintPassLine(const char* label, int pass, const CReplayStream& stream) {
  std::printf("%s %d clock %d records %u checksum %016" PRIX64 "\n", label, pass, stream.clock,
              stream.RecordIndex(), StateChecksum());
}

// Opens the file for playback as window 186 does: selected in the Replay folder's list when it lies
// there, else by its path. False with the reason printed.
bool OpenForPlayback(const std::string& path, CReplayLinkProvider& link, CReplayStream& stream) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  link.ScanReplayFolder();
  for (int i = 0; i < link.GetFileCount(); ++i) {
    const char* listed = link.GetFileName(i);
    if (!listed || name != listed) continue;
    if (link.SelectFile(i) && link.Open(kReplayOpenPlayback) == kReplayOpenOk) return true;
    std::printf("rejected: %s\n", *stream.LastError() ? stream.LastError() : "the file cannot be opened");
    return false;
  }
  if (stream.OpenHostFile(path)) return true;
  std::printf("rejected: %s\n", stream.LastError());
  return false;
}

struct PlayOptions {
  std::string file;
  float speed = 1.0f;
  int step = 20;
  std::set<int> at;
  bool perRecord = false;
  int seekPerMille = -1, seekFrame = -1;
};

bool ParsePlayOptions(const ToolArgs& args, PlayOptions& o) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--speed" && hasValue) {
      char* end = nullptr;
      o.speed = std::strtof(args[++i].c_str(), &end);
      if (end == args[i].c_str() || *end) return false;
      if (o.speed != 0.25f && o.speed != 0.5f && o.speed != 1.0f && o.speed != 2.0f && o.speed != 4.0f)
        return false;
    } else if (a == "--step" && hasValue) {
      if (!ParseInt(args[++i], o.step) || o.step < 1 || o.step > 1000) return false;
    } else if (a == "--at" && hasValue) {
      const std::string& list = args[++i];
      for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        int frame = 0;
        if (!ParseInt(list.substr(at, comma - at), frame) || frame < 1) return false;
        o.at.insert(frame);
        at = comma + 1;
      }
    } else if (a == "--per-record") {
      o.perRecord = true;
    } else if (a == "--seek" && hasValue) {
      if (std::sscanf(args[++i].c_str(), "%d@%d", &o.seekPerMille, &o.seekFrame) != 2 || o.seekPerMille < 0 ||
          o.seekPerMille > 1000 || o.seekFrame < 1)
        return false;
    } else if (o.file.empty() && a.compare(0, 2, "--") != 0) {
      o.file = a;
    } else {
      return false;
    }
  }
  return !o.file.empty();
}

}  // namespace

int CmdReplayPlay(const ToolArgs& args) {
  PlayOptions o;
  if (!ParsePlayOptions(args, o)) return ReplayPlayUsage();

  plat::ScopedMessageBoxRecorder boxes;
  plat::SetTimeZone("UTC0");
  FixedWallClock wall;
  plat::SetWallClock(&wall);
  FixedRandom random;
  SetStateRandom(&random);
  std::srand(1);
  plat::FakeClock clock(100000);
  plat::SetClock(&clock);
  BuildTrigTables();
  OpenArchives();

  CReplayStream& stream = GetReplayStream();
  CReplayManager& manager = GetReplayManager();
  manager.SetStream(&stream);
  PrintingPlayLink link(stream, manager, o.perRecord);
  SetReplayLink(&link);
  int status = 0;
  if (!OpenForPlayback(o.file, link, stream)) status = 1;
  if (status == 0) {
    const std::uint32_t date = stream.header[1], time = stream.header[2];
    const std::int64_t at =
        plat::FromLocal(static_cast<int>(date & 0xFFFF), static_cast<int>((date >> 16) & 0xFF),
                        static_cast<int>(date >> 24), static_cast<int>((time >> 8) & 0xFF),
                        static_cast<int>((time >> 16) & 0xFF), static_cast<int>(time >> 24));
    wall.ms = at > 0 ? at * 1000 : 0;
  }

  CWindowMgrCoreLink windows;
  if (status == 0) {
    g_clientState.Init();  // the data tables, as the program's start-up loads them
    InstallGameStandIns(windows);

    // What window 186's play button and the login mode do, then the game mode as the controller runs it.
    g_clientState.SetCharSex(link.RecordedSex());
    const std::string world = PrepareReplayPlayback();
    CConnection connection;
    CGameMode mode(&connection);
    g_modeController.current = &mode;
    g_modeController.currentType = kModeGame;
    mode.OnInit(world.c_str());
    // The far models the loader thread builds all reach the scene tree in the first pass.
    while (mode.m_world && mode.m_world->IsLoaderRunning())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!mode.m_world || !mode.m_world->player) {
      std::printf("rejected: the world %s did not load\n", world.c_str());
      status = 1;
    }
    mode.SendMsg(kPlayMsgStart);
    link.SetSpeed(o.speed);

    const std::int64_t total = std::max(stream.info.totalTime, 0);
    const std::int64_t limit = 10 * (total / o.step + 1);
    int pass = 0;
    bool ended = false;
    while (status == 0 && pass < limit) {
      ++pass;
      clock.Advance(static_cast<std::uint32_t>(o.step));
      // A press on the playback bar's progress bar, as window 187 takes it.
      if (pass == o.seekFrame) {
        const int current = total > 0 ? static_cast<int>(std::int64_t{stream.clock} * 1000 / total) : 0;
        if (o.seekPerMille > current) {
          const auto ms =
              static_cast<std::uint32_t>(total * std::min(o.seekPerMille, kPlayMaxSeekPerMille) / 1000);
          link.SeekForward(ms);
          link.SetSeekTarget(ms);
        }
      }
      mode.OnUpdate();
      ended = stream.GetState() != ReplayState::kPlaying;
      if (o.at.count(pass)) {
        PrintPassLine("frame", pass, stream);
        PrintActors(mode);
      }
      if (ended) break;
    }
    if (status == 0) {
      PrintPassLine("end frame", pass, stream);
      PrintActors(mode);
      if (!ended) {
        std::printf("not ended: the end was not reached in %d passes\n", pass);
        status = 1;
      }
    }
    for (const auto& box : boxes.shown) std::printf("box \"%s\"\n", box.text.c_str());
    mode.OnExit();
    g_modeController.current = nullptr;
  }
  stream.SetState(ReplayState::kIdle);
  stream.Close();
  RemoveGameStandIns();
  SetReplayLink(nullptr);
  plat::SetClock(nullptr);
  plat::SetWallClock(nullptr);
  SetStateRandom(nullptr);
  return status;
}
