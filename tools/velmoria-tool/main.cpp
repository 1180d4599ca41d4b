// velmoria-tool: small front ends over the client's library, for tests and for people checking data.
#include <cstdio>
#include <cstring>

#include "ToolCommands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const ToolArgs&);
  const char* usage;
};

const Command kCommands[] = {
    {"actor", CmdActor,
     "actor render --spr F --act F [--action A --dir D --frame N] [--palette P] [--colour ARGB] "
     "[--draw-flags X] [--camera LON,LAT,DIST] [--size WxH] [--sheet] [--quads] [--probe DX,DY ...] --out "
     "X.png | actor render --item ID [--ticks N] [--drop] ... --out X.png | actor render --job J [--sex S] "
     "[--hair H[,C]] [--headgear B,T,M] [--weapon W] [--shield S] [--granny-pc] [--state S] [--say TEXT] ... "
     "--out X.png"},
    {"clientinfo", CmdClientInfo, "clientinfo FILE"},
    {"game", CmdGame,
     "game run [--map NAME] [--frames N] [--cell X,Y] [--grid-debug] [--out X.png] [SCRIPT]"},
    {"login", CmdLogin, "login decode FILE [--from-client]"},
    {"map", CmdMap,
     "map render WORLD --out X.png [--start CX,CY | --target X,Y,Z] [--camera LON,LAT,DIST] [--size WxH] "
     "[--ticks N] [--wait-models] [--trace] [--probe X,Z | X,Y,Z ...] [--actors FILE] [--overlays FILE] "
     "[--pixel X,Y ...]"},
    {"msg", CmdMsg, "msg [--service S] [--utf8] N | msg [--service S] --count"},
    {"packet", CmdPacket, "packet list | packet decode HEX [--from-client] | packet decode CAPTURE-FILE"},
    {"replay", CmdReplay,
     "replay info FILE [--records] [--chunk N] | replay play FILE [--speed S] [--step MS] [--at F1,F2,...] "
     "[--per-record] [--seek PERMILLE@FRAME]"},
    {"res", CmdRes, "res info NAME | res png NAME OUT.png [frame]"},
    {"setup", CmdSetup,
     "setup [--show] [--registry FILE] [--dir DIR] [--sound off|2d|3d] [--size WxH] [--window|--fullscreen] "
     "[--music-volume N] [--effect-volume N] [...]"},
    {"state", CmdState, kStateUsage},
    {"text", CmdText, "text --face F --height H TEXT OUT.png"},
    {"ui", CmdUi,
     "ui render frame --out F.png [--title T] [--text T] [--skin NAME] [--fixed-font] | "
     "ui render ID [F.png | --out F.png] [--fixed-font] [--send MSG,A,B]... [--line TEXT]... "
     "[--replay-state N] [--replay-ask-name] | ui route --events FILE [--registry FILE] | "
     "ui controls --script FILE [--out F.png] [--fixed-font] | ui type --cp N --keys FILE | "
     "ui snapshot [--in FILE] [--out FILE]"},
};

// The list of the commands' forms: on stderr with exit code 2 after a wrong command line, on stdout with
// exit code 0 when asked for.
int Usage(std::FILE* out = stderr) {
  std::fprintf(out, "usage: velmoria-tool COMMAND ...\n");
  for (const Command& c : kCommands) std::fprintf(out, "  velmoria-tool %s\n", c.usage);
  return out == stderr ? 2 : 0;
}

bool IsHelp(const char* arg) {
  return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  if (IsHelp(argv[1]) || std::strcmp(argv[1], "help") == 0) return Usage(stdout);
  for (const Command& c : kCommands) {
    if (std::strcmp(argv[1], c.name) != 0) continue;
    // "COMMAND --help" shows the command's forms rather than taking --help for a file or a number.
    if (argc == 3 && IsHelp(argv[2])) {
      std::printf("usage: velmoria-tool %s\n", c.usage);
      return 0;
    }
    return c.run(ToolArgs(argv + 2, argv + argc));
  }
  return Usage();
}

// In the sanitizer builds: the font configuration library (FreeType's font look-up, which the pictures'
// texts use) keeps its configuration, read through expat, until the process ends; it is not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libexpat.so\n";
}
