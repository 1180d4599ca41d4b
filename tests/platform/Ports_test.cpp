#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "platform/api/Clipboard.h"
#include "platform/api/CodePage.h"
#include "platform/api/Process.h"
#include "platform/api/Shell.h"
#include "platform/api/System.h"
#include "platform/api/Window.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlEvents.h"
#include "support/TempWorkFolder.h"
#include "support/platform/RecordingShellPort.h"
#include "support/platform/ScopedMemoryClipboard.h"

using namespace plat;

TEST(WindowPort, KeyLparamBitsAndSystemCommandDerivation) {
  std::uint32_t down = static_cast<std::uint32_t>(MakeKeyLparam(0x39, false, true, false, false));
  EXPECT_EQ(down & 0xFFFF, 1u);
  EXPECT_EQ((down >> 16) & 0xFF, 0x39u);
  EXPECT_TRUE(down & (1u << 29));
  EXPECT_FALSE(down & (1u << 30));
  std::uint32_t up = static_cast<std::uint32_t>(MakeKeyLparam(0, true, false, true, true));
  EXPECT_EQ(up & 0xFFFF0000u, (1u << 24) | (1u << 30) | (1u << 31));

  struct Row {
    Msg in;
    bool derives;
    unsigned command;
    std::intptr_t lparam;
  } rows[] = {
      {{1, kWmSysKeyDown, kVkSpace, MakeKeyLparam(0x39, false, true, false, false)}, true, kScKeyMenu, 0x20},
      {{1, kWmSysKeyUp, kVkMenu, MakeKeyLparam(0x38, false, false, true, true)}, true, kScKeyMenu, 0},
      {{1, kWmSysKeyDown, kVkF4, MakeKeyLparam(0x3E, false, true, false, false)}, true, kScClose, 0},
      {{1, kWmSysKeyDown, kVkMenu, MakeKeyLparam(0x38, false, true, false, false)}, false, 0, 0},
      {{1, kWmKeyDown, kVkSpace, MakeKeyLparam(0x39, false, false, false, false)}, false, 0, 0},
  };
  for (const Row& r : rows) {
    Msg out;
    EXPECT_EQ(DeriveSystemCommand(r.in, out), r.derives) << r.in.message << " " << r.in.wparam;
    if (r.derives) {
      EXPECT_EQ(out.message, kWmSysCommand);
      EXPECT_EQ(out.wparam, r.command);
      EXPECT_EQ(out.lparam, r.lparam);
    }
  }
}

TEST(WindowPort, SdlEventsBecomeWin32Messages) {
  EXPECT_EQ(VkFromSdlKey(SDLK_a), static_cast<unsigned>('A'));
  EXPECT_EQ(VkFromSdlKey(SDLK_7), static_cast<unsigned>('7'));
  EXPECT_EQ(VkFromSdlKey(SDLK_F10), kVkF10);
  EXPECT_EQ(VkFromSdlKey(SDLK_PRINTSCREEN), kVkSnapshot);
  EXPECT_EQ(VkFromSdlKey(SDLK_KP_0), kVkNumpad0);
  EXPECT_EQ(VkFromSdlKey(SDLK_SLASH), kVkOem2);

  std::vector<Msg> out;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  e.key.keysym.mod = KMOD_LALT;
  TranslateSdlEvent(e, 1, out);
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_PRINTSCREEN;
  e.key.keysym.mod = KMOD_NONE;
  TranslateSdlEvent(e, 1, out);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.repeat = 1;
  TranslateSdlEvent(e, 1, out);
  e = SDL_Event{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "a\xED\x95\x9C");  // 'a' and U+D55C
  TranslateSdlEvent(e, 1, out);
  e = SDL_Event{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  TranslateSdlEvent(e, 1, out);
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  TranslateSdlEvent(e, 1, out);

  ASSERT_EQ(out.size(), 9u);
  EXPECT_EQ(out[0].message, kWmSysKeyDown);
  EXPECT_EQ(out[0].wparam, kVkSpace);
  EXPECT_TRUE(static_cast<std::uint32_t>(out[0].lparam) & (1u << 29));
  EXPECT_EQ(out[1].message, kWmKeyUp);
  EXPECT_EQ(out[1].wparam, kVkSnapshot);
  EXPECT_TRUE(static_cast<std::uint32_t>(out[1].lparam) & (1u << 31));
  EXPECT_EQ(out[2].message, kWmKeyDown);
  EXPECT_TRUE(static_cast<std::uint32_t>(out[2].lparam) & (1u << 30));  // auto-repeat: was down
  EXPECT_EQ(out[3].message, kWmChar);
  EXPECT_EQ(out[3].wparam, static_cast<std::uintptr_t>('a'));
  EXPECT_EQ(out[4].wparam, 0xD55Cu);
  EXPECT_EQ(out[5].message, kWmNcActivate);
  EXPECT_EQ(out[5].wparam, 0u);
  EXPECT_EQ(out[6].message, kWmActivate);
  EXPECT_EQ(out[7].message, kWmKillFocus);
  EXPECT_EQ(out[8].message, kWmClose);
}

// The real backend answers whether a key is held by its code from SDL's keyboard state, for every key
// it has a code for (Tab is asked as a held modifier), not only letters and digits.
TEST(WindowPort, SdlKeyStateAnswersEveryKeyByItsCode) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the key map
  struct Row {
    std::vector<SDL_Scancode> held;
    unsigned vk;
    bool down;
  } rows[] = {
      {{SDL_SCANCODE_TAB}, kVkTab, true},
      {{}, kVkTab, false},
      {{SDL_SCANCODE_A}, 'A', true},
      {{SDL_SCANCODE_A}, 'B', false},
      {{SDL_SCANCODE_7}, '7', true},
      {{SDL_SCANCODE_F5}, kVkF1 + 4, true},
      {{SDL_SCANCODE_RSHIFT}, kVkShift, true},
      {{SDL_SCANCODE_KP_ENTER}, kVkReturn, true},
      {{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE}, kVkSpace, true},
      {{SDL_SCANCODE_A}, 0, false},
  };
  for (const Row& r : rows) {
    Uint8 state[SDL_NUM_SCANCODES] = {};
    for (SDL_Scancode sc : r.held) state[sc] = 1;
    EXPECT_EQ(IsVkDownInState(r.vk, state, SDL_NUM_SCANCODES), r.down) << r.vk;
  }
  EXPECT_FALSE(IsVkDownInState(kVkTab, nullptr, 0));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(WindowPort, MousePointsOfAStretchedWindowMapOntoTheClientArea) {
  // A 640 x 480 client shown in windows of other sizes (a full-screen desktop, a resized window).
  struct Row {
    int windowW, windowH, x, y, clientX, clientY;
  } rows[] = {
      {640, 480, 384, 401, 384, 401},      // the window of the client's size: unchanged
      {1280, 960, 768, 802, 384, 401},     // twice the size
      {1280, 960, 1279, 959, 639, 479},    // the last pixel stays inside
      {1280, 1024, 640, 512, 320, 240},    // a taller window: the picture 1280 x 960, 32 rows down
      {1280, 1024, 0, 32, 0, 0},           // the picture's top-left corner
      {1280, 1024, 10, 10, 5, -11},        // on the bar above: outside the picture
      {1920, 1080, 240, 0, 0, 0},          // a wider window: the picture 1440 x 1080, 240 across
      {1920, 1080, 1679, 1079, 639, 479},  // its last pixel
      {1920, 1080, 100, 540, -63, 240},    // on the bar at the left: outside the picture
      {320, 240, 100, 50, 200, 100},       // smaller than the client
      {1280, 960, -3, -1, -2, -1},         // off the left and top edge stays off it
      {0, 0, 77, 88, 77, 88},              // no size known: unchanged
  };
  for (const Row& r : rows) {
    std::vector<Msg> msgs;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = r.x;
    e.motion.y = r.y;
    TranslateSdlEvent(e, 1, msgs);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = r.x;
    e.button.y = r.y;
    TranslateSdlEvent(e, 1, msgs);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_RIGHT;
    TranslateSdlEvent(e, 1, msgs);
    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    TranslateSdlEvent(e, 1, msgs);
    ScaleMousePoints(msgs, r.windowW, r.windowH, 640, 480);
    ASSERT_EQ(msgs.size(), 4u);
    for (int i = 0; i < 3; ++i) {
      const auto lparam = static_cast<std::uintptr_t>(msgs[i].lparam);
      EXPECT_EQ(static_cast<std::int16_t>(LowWord(lparam)), r.clientX)
          << r.windowW << " " << r.x << " #" << i;
      EXPECT_EQ(static_cast<std::int16_t>(HighWord(lparam)), r.clientY)
          << r.windowH << " " << r.y << " #" << i;
    }
    EXPECT_EQ(msgs[3].message, kWmMouseWheel);
    EXPECT_EQ(msgs[3].lparam, 0);  // the wheel carries no point
  }
  // Back from the client to the window (the input method's rectangle).
  EXPECT_EQ(ClientToWindow(384, 640, 1280), 768);
  EXPECT_EQ(ClientToWindow(240, 480, 1024), 512);
  EXPECT_EQ(ClientToWindow(5, 640, 0), 5);
  int x = 320, y = 240;
  ClientPointToWindow(x, y, 640, 480, 1920, 1080);
  EXPECT_EQ(x, 960);
  EXPECT_EQ(y, 540);
  x = 0, y = 0;
  ClientPointToWindow(x, y, 640, 480, 1280, 1024);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 32);
}

TEST(WindowPort, ThePictureKeepsItsProportionsInTheWindow) {
  struct Row {
    int pictureW, pictureH, windowW, windowH;
    PictureRect place;
  } rows[] = {
      {640, 480, 640, 480, {0, 0, 640, 480}},        // the same size
      {640, 480, 1280, 960, {0, 0, 1280, 960}},      // the same shape, larger
      {640, 480, 1920, 1080, {240, 0, 1440, 1080}},  // a wide screen: bars left and right
      {1280, 1024, 1920, 1080, {285, 0, 1350, 1080}},
      {1024, 768, 1024, 1000, {0, 116, 1024, 768}},  // a tall window: bars above and below
      {800, 600, 801, 600, {0, 0, 800, 600}},        // one column more: a bar of one pixel
      {640, 480, 1, 1, {0, 0, 1, 1}},                // never smaller than a pixel
      {0, 480, 300, 200, {0, 0, 300, 200}},          // no picture size: the whole window
      {640, 480, 0, 0, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.pictureW) + "x" + std::to_string(r.pictureH) + " in " +
                 std::to_string(r.windowW) + "x" + std::to_string(r.windowH));
    const PictureRect p = FitPictureInWindow(r.pictureW, r.pictureH, r.windowW, r.windowH);
    EXPECT_EQ(p.x, r.place.x);
    EXPECT_EQ(p.y, r.place.y);
    EXPECT_EQ(p.width, r.place.width);
    EXPECT_EQ(p.height, r.place.height);
  }
}

TEST(ShellPort, OnlyPlainHttpAndHttpsAddressesAreOpened) {
  struct Row {
    const char* url;
    bool ok;
  } rows[] = {
      {"http://example.com/", true},
      {"HTTPS://example.com/a?b=c", true},
      {"https://", false},
      {"ftp://example.com/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://a.example/ --help", false},
      {"https://a.example/\n", false},
      {"-https://a.example/", false},
      {"", false},
  };
  ScopedRecordingShellPort shell;
  for (const Row& r : rows) EXPECT_EQ(ShellPort().OpenUrl(r.url), r.ok) << r.url;
  EXPECT_EQ(shell.opened.size(), 2u);
}

// The pages open as the program quits (the window's close for one service, the exit page as the
// window goes). Where xdg-open finds no desktop's opener it runs the browser itself and ends only when
// the browser does: the port must not wait for it. Here the opener writes the address it got and then
// waits on a pipe that the test opens only once OpenUrl has returned.
TEST(ShellPort, TheOpenerIsNotWaitedFor) {
  TempWorkFolder dir;
  const std::string bin = dir.Path() + "/bin", gate = bin + "/gate", got = bin + "/url";
  ASSERT_EQ(mkdir(bin.c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
  {
    std::ofstream script(bin + "/xdg-open");
    script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << got << "'\ncat '" << gate << "' > /dev/null\n";
  }
  ASSERT_EQ(chmod((bin + "/xdg-open").c_str(), 0700), 0);
  const char* path = std::getenv("PATH");
  const std::string keptPath = path ? path : "";
  ASSERT_EQ(setenv("PATH", (bin + ":" + keptPath).c_str(), 1), 0);

  XdgShellPort port;
  std::future<bool> opened =
      std::async(std::launch::async, [&port] { return port.OpenUrl("https://www.velmoria.example/"); });
  // A port that waits never answers while the gate is shut; the wait has a bound so that such a port
  // fails the test instead of hanging it.
  const bool answered = opened.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  EXPECT_TRUE(answered) << "OpenUrl waited for the opener to end";
  setenv("PATH", keptPath.c_str(), 1);  // the opener was started (or refused) by now either way
  // An opener that did not start never reads the gate: opening it would wait for ever.
  const bool started = !answered || opened.get();
  // The gate opens (the opener reads it and ends) whether or not the port answered.
  if (started) {
    const int fd = open(gate.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    close(fd);
  }
  if (!answered) {
    EXPECT_TRUE(opened.get());
  }
  EXPECT_TRUE(started);
  std::ifstream in(got);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "https://www.velmoria.example/");
}

TEST(ProcessPort, SplitsWithoutAShellAndStartsOnlyAllowedPrograms) {
  EXPECT_EQ(SplitCommandLine("a \"b c\"  d;rm"), (std::vector<std::string>{"a", "b c", "d;rm"}));
  PosixProcessPort port;
  EXPECT_EQ(port.Launch("Setup.exe"), 0);
  EXPECT_EQ(port.Launch("/bin/true; touch /tmp/x"), 0);
  port.AllowProgram("/bin/true");
  ProcessHandle h = port.Launch("/bin/true");
  EXPECT_GT(h, 0);
  port.Wait(h);
}

// The client ignores SIGPIPE (a gone trace reader must not end it); a program it starts gets the
// default back, as an ignored signal would otherwise stay ignored across the exec.
TEST(ProcessPort, StartedProgramsHaveSigpipeAtItsDefault) {
  TempWorkFolder dir;
  const std::string out = dir.Path() + "/status";
  struct sigaction ignore {
  }, kept{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &kept), 0);
  PosixProcessPort port;
  port.AllowProgram("/bin/sh");
  const ProcessHandle h = port.Launch("/bin/sh -c \"grep ^SigIgn: /proc/self/status > '" + out + "'\"");
  EXPECT_GT(h, 0);
  port.Wait(h);
  sigaction(SIGPIPE, &kept, nullptr);
  std::ifstream in(out);
  std::string label, mask;
  in >> label >> mask;
  ASSERT_EQ(label, "SigIgn:");
  const unsigned long long ignored = std::strtoull(mask.c_str(), nullptr, 16);
  EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << "SigIgn " << mask;
}

TEST(SystemPort, CoreDumpsCanBeTurnedOff) {
  DisableCoreDumps();
  EXPECT_TRUE(CoreDumpsDisabled());
}

// The machine's memory is read from the system (any machine that runs the tests has some); a test
// value replaces it until it is cleared.
TEST(SystemPort, PhysicalMemoryComesFromTheSystemUnlessReplaced) {
  const std::uint64_t machine = PhysicalMemoryBytes();
  EXPECT_GT(machine, 0u);
  SetPhysicalMemoryBytes(100000000);
  EXPECT_EQ(PhysicalMemoryBytes(), 100000000u);
  SetPhysicalMemoryBytes(0);
  EXPECT_EQ(PhysicalMemoryBytes(), machine);
}

TEST(ClipboardPort, MemoryBackendIsTheDefaultAndConvertsBothWays) {
  MemoryClipboard& fallback = DefaultMemoryClipboard();
  EXPECT_EQ(&ClipboardPort(), &fallback);
  ScopedMemoryClipboard clipboard;
  EXPECT_EQ(&ClipboardPort(), &clipboard);
  std::string text = "old";
  EXPECT_FALSE(GetClipboardText(949, text));  // nothing put on it yet
  EXPECT_EQ(text, "old");
  // A byte 949 does not define becomes U+FFFD; the rest is converted.
  ASSERT_TRUE(SetClipboardText(949, std::string_view("\xB0\xA1-\xFF", 4)));
  EXPECT_EQ(clipboard.text, "\xEA\xB0\x80-\xEF\xBF\xBD");
  ASSERT_TRUE(GetClipboardText(kCpUtf8, text));
  EXPECT_EQ(text, clipboard.text);
  EXPECT_FALSE(SetClipboardText(4242, "x"));
  EXPECT_FALSE(GetClipboardText(4242, text));
  EXPECT_EQ(clipboard.setCount, 1);
}

TEST(ClipboardPort, SdlBackendNeedsVideoAndRoundTripsUtf8) {
  SdlClipboardPort port;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    EXPECT_FALSE(port.Available());
    std::string text;
    EXPECT_FALSE(port.SetUtf8("x"));
    EXPECT_FALSE(port.GetUtf8(text));
  }
  // The dummy driver keeps the clipboard inside SDL, so no display is needed.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SetClipboardPort(&port);
  EXPECT_TRUE(port.Available());
  ASSERT_TRUE(SetClipboardText(949, "a\xC7\xD1"));
  std::string utf8;
  ASSERT_TRUE(port.GetUtf8(utf8));
  EXPECT_EQ(utf8, "a\xED\x95\x9C");
  std::string text;
  ASSERT_TRUE(GetClipboardText(949, text));
  EXPECT_EQ(text, "a\xC7\xD1");
  ASSERT_TRUE(port.SetUtf8(""));
  EXPECT_FALSE(port.GetUtf8(utf8));  // an empty clipboard holds no text
  SetClipboardPort(nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_FALSE(port.Available());
}
