// velmoria-testserver: the account, character and map roles of a login test server on 127.0.0.1, for
// trying the client without a real server. It runs until it is interrupted and prints a line per
// packet (never a password field).
//   --account-port N --char-port N --map-port N   listening ports (0 or left out: any free port; the
//                                                 ports taken are printed as "<role> port N")
//   --refuse CODE          answer every login with 0x006A and this code
//   --silent STAGE         read the requests of a stage (account, character, map) and never answer
//   --close-after STAGE    close a stage's link after its first request
//   --servers N            character servers in the login accept (1)
//   --characters N         characters in the list (2)
//   --paged                send the character list as pages
//   --no-raw-id            never send the raw account id
//   --no-slot-counts       leave out the slot counts
//   --map TEXT             the map named to the client ("sample.gat")
//   --move-after S         S seconds after each map entry, move the client to this map server again
//   --empty-map            no actors on the map (by default two stand near the start and a monster
//                          walks round the pond, healing itself every 30 s)
//   --probes               a second after each map entry, send the echo, ping and refusal probes
//   --monster-strikes N    the attacked monster strikes back with N damage half a second after each
//                          hit it takes; at 0 HP the player dies, and its restart at the save point
//                          brings it back to the start cell with full HP
//   --capture FILE         record every packet, both directions, in FILE (login passwords zeroed;
//                          `velmoria-tool packet decode FILE` prints it)
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "test-server/TestServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
  g_stop = 1;
}

bool ParseStage(const char* text, testserver::Stage& out) {
  if (std::strcmp(text, "account") == 0)
    out = testserver::Stage::kAccount;
  else if (std::strcmp(text, "character") == 0)
    out = testserver::Stage::kCharacter;
  else if (std::strcmp(text, "map") == 0)
    out = testserver::Stage::kMap;
  else
    return false;
  return true;
}

bool ParseNumber(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end && !*end && end != text && out >= low && out <= high;
}

const char kHelp[] =
    "usage: velmoria-testserver [OPTIONS]\n"
    "  the account, character and map roles of a login test server on 127.0.0.1; runs until interrupted\n"
    "  --account-port N --char-port N --map-port N   listening ports (0 or left out: any free port)\n"
    "  --refuse CODE          answer every login with 0x006A and this code\n"
    "  --silent STAGE         read a stage's requests (account, character, map) and never answer\n"
    "  --close-after STAGE    close a stage's link after its first request\n"
    "  --servers N            character servers in the login accept (1)\n"
    "  --characters N         characters in the list (2)\n"
    "  --paged                send the character list as pages\n"
    "  --no-raw-id            never send the raw account id\n"
    "  --no-slot-counts       leave out the slot counts\n"
    "  --map TEXT             the map named to the client (\"sample.gat\")\n"
    "  --move-after S         S seconds after each map entry, move the client to this map server again\n"
    "  --empty-map            no actors on the map (two standing and a walking monster by default)\n"
    "  --probes               a second after each map entry, send the echo, ping and refusal probes\n"
    "  --monster-strikes N    the attacked monster strikes back with N damage (the player can die)\n"
    "  --capture FILE         record every packet, both directions, in FILE (passwords zeroed)\n";

// The options that take a value (the next argument).
bool IsValueOption(const std::string& arg) {
  for (const char* o :
       {"--account-port", "--char-port", "--map-port", "--refuse", "--silent", "--close-after", "--servers",
        "--characters", "--move-after", "--capture", "--map", "--monster-strikes"})
    if (arg == o) return true;
  return false;
}

int Usage(const char* what) {
  std::fprintf(stderr, "velmoria-testserver: %s\n", what);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  testserver::Settings settings;
  settings.smallWorld = true;
  std::string capturePath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long n = 0;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if ((arg == "--account-port" || arg == "--char-port" || arg == "--map-port") && hasValue) {
      if (!ParseNumber(argv[++i], 0, 65535, n)) return Usage("a port is a number from 0 to 65535");
      (arg == "--account-port" ? settings.accountPort
       : arg == "--char-port"  ? settings.characterPort
                               : settings.mapPort) = static_cast<std::uint16_t>(n);
    } else if (arg == "--refuse" && hasValue) {
      if (!ParseNumber(argv[++i], 0, 255, n)) return Usage("--refuse takes a code from 0 to 255");
      settings.refuseCode = static_cast<int>(n);
    } else if ((arg == "--silent" || arg == "--close-after") && hasValue) {
      if (!ParseStage(argv[++i], arg == "--silent" ? settings.silentAt : settings.closeAfter))
        return Usage("a stage is account, character or map");
    } else if ((arg == "--servers" || arg == "--characters") && hasValue) {
      if (!ParseNumber(argv[++i], 0, 400, n)) return Usage("a count is a number from 0 to 400");
      (arg == "--servers" ? settings.serverCount : settings.characterCount) = static_cast<int>(n);
    } else if (arg == "--paged") {
      settings.pagedList = true;
    } else if (arg == "--no-raw-id") {
      settings.withholdRawId = true;
    } else if (arg == "--no-slot-counts") {
      settings.slotCounts = false;
    } else if (arg == "--empty-map") {
      settings.smallWorld = false;
    } else if (arg == "--move-after" && hasValue) {
      if (!ParseNumber(argv[++i], 0, 86400, n)) return Usage("--move-after takes seconds from 0 to 86400");
      settings.moveAfterSeconds = static_cast<int>(n);
    } else if (arg == "--monster-strikes" && hasValue) {
      if (!ParseNumber(argv[++i], 0, 100000, n))
        return Usage("--monster-strikes takes a damage from 0 to 100000");
      settings.monsterStrikes = static_cast<int>(n);
    } else if (arg == "--probes") {
      settings.probes = true;
    } else if (arg == "--capture" && hasValue) {
      capturePath = argv[++i];
    } else if (arg == "--map" && hasValue) {
      settings.mapText = argv[++i];
    } else if (IsValueOption(arg) && !hasValue) {
      return Usage((arg + " needs a value").c_str());
    } else {
      return Usage(("unknown option " + arg).c_str());
    }
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  testserver::TestServer server(settings);
  server.onLog = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  if (!capturePath.empty() && !server.StartCapture(capturePath)) {
    std::fprintf(stderr, "velmoria-testserver: cannot write the capture %s\n", capturePath.c_str());
    return 1;
  }
  if (!server.Start()) return 1;
  while (!g_stop) server.Step(50);
  std::printf("stopped\n");
  return 0;
}
