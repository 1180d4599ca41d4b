// The velmoria program. Options of this program come first and are not part of the game's command line:
//   --help       prints the usage and ends; --version prints the version and ends
//   --headless   no window, no sound, no registry file: the headless ports (tests and CI); SIGINT and
//                SIGTERM end such a run as the window's close does
//   --frames N   ends the run after N frames, as if the window were closed
//   --trace      prints every start-up and shut-down step on stderr
//   --test-scene draws a frame of test primitives through the renderer every frame
//   --crash-test faults (a write to address 0x10) in the first frame after start-up (tests the crash report)
//   --frame-stats draws the frame rate and the atlas cache's unused textures on every frame
//   --screenshot-at N  releases Print Screen at frame N with Ctrl held: the mode writes a BMP screenshot
//                into the ScreenShot folder, as a player's key press would
//   --dump-screenshots beside every screenshot writes the back buffer it was made from as NAME.ppm
//   --input FILE scripts the run: "<frame> key <VK> [shift] [ctrl] [alt]", "<frame> click <x> <y>",
//                "<frame> rclick <x> <y>", "<frame> drag|rdrag <x> <y> <x2> <y2>", "<frame> move <x> <y>",
//                "<frame> wheel <delta>", "<frame> text <UTF-8>", "<frame> wait <ms>",
//                "<frame> until <text of a trace line>"
//                lines are posted to the window at those frames
// Every other argument is joined with single blanks into the command line that the launcher would
// pass ("id:NAME pw:PASSWORD 1vel1 ..."); an argument that starts with "-" is an option, and one this
// program does not know ends it with exit code 2.
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ScriptedInput.h"
#include "app/Startup.h"
#include "core/BuildInfo.h"
#include "core/CommandLine.h"
#include "core/MainWindow.h"
#include "core/Trace.h"
#include "platform/api/Backends.h"
#include "platform/api/Sound.h"
#include "platform/api/Text.h"
#include "platform/api/Window.h"
#include "render/Presentation.h"
#include "render/TestScene.h"
#include "state/ClientState.h"

namespace {

const char kUsage[] =
    "usage: velmoria [OPTIONS] id:ACCOUNT pw:PASSWORD EDITION [/account:FILE] [Replay]\n"
    "  EDITION is a token such as 1vel1; the client reads its data from the working folder.\n"
    "options:\n"
    "  --headless          no window, no sound, no registry file (tests and machines without a display)\n"
    "  --frames N          ends the run after N frames\n"
    "  --trace             prints every start-up and shut-down step on stderr\n"
    "  --test-scene        draws test primitives every frame\n"
    "  --frame-stats       draws the frame rate on every frame\n"
    "  --screenshot-at N   takes a screenshot at frame N (ScreenShot folder)\n"
    "  --dump-screenshots  writes the back buffer beside every screenshot as NAME.ppm\n"
    "  --input FILE        posts scripted input: lines \"<frame> key <VK> [shift] [ctrl] [alt]\",\n"
    "                      \"<frame> click <x> <y>\", \"<frame> rclick <x> <y>\",\n"
    "                      \"<frame> drag <x> <y> <x2> <y2>\" (rdrag: the right button),\n"
    "                      \"<frame> move <x> <y>\", \"<frame> wheel <delta>\" (120 a notch),\n"
    "                      \"<frame> text <UTF-8 text>\", \"<frame> wait <ms>\",\n"
    "                      \"<frame> until <text>\" (later lines wait for a trace line with the text)\n"
    "  --crash-test        crashes after start-up (checks the crash report)\n"
    "  --version           prints the version\n"
    "  --help              prints this text\n"
    "Settings: velmoria-tool setup (sound and display). Close the window to quit.\n";

// Clears the password text of one argument in place, so that it no longer shows in the process's
// argument list.
void WipeArgumentPassword(char* arg) {
  for (char* p = std::strstr(arg, "pw:"); p; p = std::strstr(p, "pw:")) {
    p += 3;
    std::size_t n = std::strcspn(p, " ");
    WipeSecret(p, n);
    p += n;
    if (!*p) break;
  }
}

// SIGINT and SIGTERM end a headless run as the window's close does (a window of the display backend
// gets them as its quit event): the shut-down saves the options and closes a recording. The handler
// only notes the signal; the next pumped frame posts the close. A second signal ends the process at
// once (the handler is reset), for a run that no longer pumps.
volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void OnQuitSignal(int) {
  g_quitSignal = 1;
}

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool g_scriptedPump = false;

void OnPump(int frame) {
  if (g_scriptedPump) g_scriptedInput.OnPump(frame);
  if (g_quitSignal == 1 && g_mainWindow.window) {
    g_quitSignal = 2;
    plat::WindowPort().PostMessage(plat::Msg{g_mainWindow.window, plat::kWmClose, 0, 0});
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false, trace = false, crashTest = false, dumpScreenshots = false;
  int frames = 0, screenshotFrame = 0;
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      headless = true;
    } else if (std::strcmp(argv[i], "--trace") == 0) {
      trace = true;
    } else if (std::strcmp(argv[i], "--test-scene") == 0) {
      TestSceneRequested = true;
    } else if (std::strcmp(argv[i], "--crash-test") == 0) {
      crashTest = true;
    } else if (std::strcmp(argv[i], "--frame-stats") == 0) {
      FrameStatsRequested = true;
    } else if (std::strcmp(argv[i], "--dump-screenshots") == 0) {
      dumpScreenshots = true;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("velmoria %s (%s)\n", ProgramVersion(), ProgramBuildType());
      return 0;
    } else if (std::strcmp(argv[i], "--input") == 0 && i + 1 < argc) {
      std::ifstream file(argv[++i], std::ios::binary);
      std::stringstream text;
      text << file.rdbuf();
      std::string error;
      if (!file || !g_scriptedInput.LoadScript(text.str(), error)) {
        std::fprintf(stderr, "velmoria: --input %s: %s\n", argv[i], file ? error.c_str() : "cannot be read");
        return 2;
      }
    } else if (std::strcmp(argv[i], "--frames") == 0 || std::strcmp(argv[i], "--screenshot-at") == 0) {
      const bool isFrames = std::strcmp(argv[i], "--frames") == 0;
      char* end = nullptr;
      long n = i + 1 < argc ? std::strtol(argv[++i], &end, 10) : -1;
      if (!end || *end || n < 0 || n > 100000000) {
        std::fprintf(stderr, "velmoria: %s needs a whole number\n",
                     isFrames ? "--frames" : "--screenshot-at");
        return 2;
      }
      if (isFrames)
        frames = static_cast<int>(n);
      else
        screenshotFrame = static_cast<int>(n);
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "velmoria: unknown option %s (--help lists the options)\n", argv[i]);
      return 2;
    } else {
      if (!commandLine.empty()) commandLine += ' ';
      commandLine += argv[i];
      WipeArgumentPassword(argv[i]);
    }
  }

  if (!headless) {
    if (!plat::DisplayAvailable()) {
      std::fprintf(stderr, "velmoria: no display: run with --headless or set DISPLAY\n");
      return 1;
    }
    std::string error;
    if (!plat::InstallRealBackends(error)) {
      std::fprintf(stderr, "velmoria: cannot open the display (%s); use --headless to run without one\n",
                   error.c_str());
      return 1;
    }
    plat::InstallRealSound();               // without an output device: one warning, then no sound
    if (!plat::InstallRealTextPort(error))  // the fixed-metric font stays; text still draws
      std::fprintf(stderr, "velmoria: no system fonts (%s); using the built-in font\n", error.c_str());
  }
  SetTraceToStderr(trace);
  DumpScreenshotsRequested = dumpScreenshots;
  SetFrameLimit(frames);
  SetCrashTestFrame(crashTest ? 1 : 0);
  if (headless) InstallQuitSignals();
  // A trace or log whose reader has gone (piped to a program that ended) loses its lines instead of
  // ending the run before its shut-down; sockets never raise the signal anyway. Programs the client
  // starts get the default back (the process port).
  signal(SIGPIPE, SIG_IGN);
  if (screenshotFrame > 0 || g_scriptedInput.HasScript()) {
    g_scriptedInput.Install();
    if (screenshotFrame > 0) g_scriptedInput.ScreenshotAt(screenshotFrame, true);
    g_scriptedPump = true;
    // A script that waits for trace lines reads them whether or not --trace prints them.
    if (g_scriptedInput.NeedsTrace())
      SetTraceCatcher([](const std::string& line) { g_scriptedInput.OnTrace(line); });
  }
  SetPumpHook(&OnPump);
  int code = WinMain(std::move(commandLine), plat::kSwShow);
  g_scriptedInput.Remove();
  SetTraceCatcher({});
  WipeSecret(CommandLineAccount.password, sizeof CommandLineAccount.password);
  g_clientState.WipeCommandLinePassword();
  if (trace) std::fprintf(stderr, "[trace] %d frames pumped, exit code %d\n", FramesPumped(), code);
  plat::RemoveRealTextPort();
  plat::RemoveRealSound();
  plat::RemoveRealBackends();
  return code;
}
