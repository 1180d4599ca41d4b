#pragma once
// The sub-commands of velmoria-tool. Each lives in its own file; args excludes the program and the
// command's own name. Each returns the process exit code.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class CLuaBridge;

using ToolArgs = std::vector<std::string>;

int CmdClientInfo(const ToolArgs& args);  // clientinfo FILE
int CmdMsg(const ToolArgs& args);         // msg [--service S] [--utf8] N | msg [--service S] --count
int CmdRes(const ToolArgs& args);         // res info NAME | res png NAME OUT.png [frame]
int CmdText(const ToolArgs& args);        // text --face F --height H "TEXT" OUT.png
int CmdUi(const ToolArgs& args);  // ui render frame ... | ui render ID ... | ui route ... | ui controls ...
int CmdUiRenderWindow(const ToolArgs& args);  // ui render ID [F.png | --out F.png] [--send MSG,A,B]... ...
int CmdUiRoute(const ToolArgs& args);         // ui route --events FILE [--registry FILE]
int CmdUiControls(const ToolArgs& args);      // ui controls --script FILE [--out F.png] [--fixed-font]
int CmdUiType(const ToolArgs& args);          // ui type --cp N --keys FILE
int CmdUiSnapshot(const ToolArgs& args);      // ui snapshot [--in FILE] [--out FILE]
int CmdActor(const ToolArgs& args);           // actor render --spr F --act F [options] --out X.png
int CmdMap(const ToolArgs& args);             // map render WORLD --out X.png [options]
int CmdGame(const ToolArgs& args);            // game run [--map NAME] [--frames N]
int CmdState(const ToolArgs& args);  // state show | tables | item | map | filter | idcode | lookalike | lua |
                                     // options | job | sprites | skill-fx | status-icon | pet | chat |
                                     // startup | banlog
// state tables | item ID | map NAME | filter TEXT (ToolStateTables.cpp)
int CmdStateTables(const ToolArgs& args);
// state idcode N... | lookalike A B (ToolStateLists.cpp)
int CmdStateLists(const ToolArgs& args);
// state lua | options (ToolStateLua.cpp)
int CmdStateScripts(const ToolArgs& args);
// state job ID | sprites JOB SEX HAIR (ToolStateBuiltin.cpp)
int CmdStateBuiltin(const ToolArgs& args);
// state chat LINE | startup | banlog FILE (ToolStateSocial.cpp)
int CmdStateSocial(const ToolArgs& args);
// state skill-fx SKILL | status-icon ID GROUP | pet INTIMACY HUNGER (ToolStatePresentation.cpp)
int CmdStatePresentation(const ToolArgs& args);
extern const char kStateUsage[];
// Prints the state commands' usage; returns the exit code 2.
int StateUsage();
// Text bytes as they stand, with bytes outside printable ASCII (and the backslash) as \xNN.
std::string EscapedBytes(const std::string& text);
// A "key = value" line of the state commands; text is printed as EscapedBytes gives it.
void StateLine(const char* key, long long value);
void StateLine(const char* key, const std::string& text);
int CmdSetup(const ToolArgs& args);   // setup [--show] [values to set]
int CmdLogin(const ToolArgs& args);   // login decode FILE [--from-client]
int CmdPacket(const ToolArgs& args);  // packet list
int CmdReplay(const ToolArgs& args);  // replay info FILE [--records]

// replay play FILE [--speed S] [--step MS] [--at F1,...] [--per-record] [--seek PERMILLE@FRAME]
int CmdReplayPlay(const ToolArgs& args);

// The job names built through the working folder's job name scripts ("Lua Files\DataInfo\jobName_F"
// and "jobName"), run in a script host of the object's own, installed while it lives; the animation
// cache's kinds named by their jobs' models, as at start-up (ToolJobNames.cpp).
class ScopedJobNameScripts {
 public:
  ScopedJobNameScripts();
  ~ScopedJobNameScripts();
  ScopedJobNameScripts(const ScopedJobNameScripts&) = delete;
  ScopedJobNameScripts& operator=(const ScopedJobNameScripts&) = delete;

 private:
  std::unique_ptr<CLuaBridge> lua_;
  CLuaBridge* previous_;
};

// Opens the working folder's archives for the file store: "data.qrf" first, the others after it.
void OpenArchives();
// Writes 0xAARRGGBB pixels (top row first) as an RGBA PNG file.
bool WritePng(const std::string& out, int w, int h, const std::vector<std::uint32_t>& px);

// The extension of a resource name, without its dot and with "A" to "Z" lowered; empty without one.
std::string LowerExtension(const std::string& name);

// Format summaries for `res info`, one per family of formats. Each answers false when the name's
// extension is not one of its formats; otherwise it fills out (or an error text) and answers true.
bool DescribeImageResource(const std::string& name, const std::vector<unsigned char>& bytes,
                           std::string& out);
bool DescribeWorldResource(const std::string& name, const std::vector<unsigned char>& bytes,
                           std::string& out);
bool DescribeModelResource(const std::string& name, const std::vector<unsigned char>& bytes,
                           std::string& out);

// ui render ID of the in-game windows with sample values (ToolUiIngame.cpp).
bool IsIngameRenderTarget(const std::string& target);
int CmdUiRenderIngame(const ToolArgs& args);

// A whole decimal number of the given type's range; false for anything else.
inline bool ParseInt(const std::string& text, int& out) {
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE || v < -2147483647L - 1 || v > 2147483647L)
    return false;
  out = static_cast<int>(v);
  return true;
}
inline bool ParseInt(const std::string& text, long& out) {
  errno = 0;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && errno != ERANGE && out >= -2147483647L - 1 && out <= 2147483647L;
}
