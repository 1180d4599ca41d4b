// velmoria-tool ui render ID [F.png | --out F.png] [--fixed-font] [--send MSG,A,B]... [--line TEXT]...
//                 [--replay-state N] [--replay-ask-name]
//   Makes the window of a registered id through the window manager (MakeWindow: its class, first size,
//   place and record) and writes it as the player sees it: its surface as a PNG whose colour-key pixels
//   are transparent. The tool registers three demo windows, 900, 901 and 902, beside the game's windows
//   that are built (the login road: 2, 3, 186, 187, 198; the character windows 4 and 5, which read the
//   test server's two sample characters from a stand-in login mode, their previews drawn in). Window
//   186 is filled as the login mode fills it: the files of "Replay\*.vrf" listed, the first selected.
//   Then, in the order given, --send delivers a window message (values that are no number are passed
//   as texts: "--send 80,10003,NUMSERVER") and --line adds a line to the window's list. --replay-state sets
//   the replay stream's state before the window is made (2: recording, so window 198 opens recording);
//   --replay-ask-name turns on the replay manager's ask-for-name option.
// velmoria-tool ui route --events FILE [--registry FILE]
//   Opens the three demo windows (overlapping, 902 on top) and plays the mouse and key lines of FILE
//   through the window manager, one frame a line, printing every delivery ("press 120 40 -> 902 at
//   20 23"), every message a window gets from its controls, focus and capture changes, and the final
//   window list. With --registry the saved rectangles are read from that registry file first and
//   written back at the end, so that a second run opens the windows where the first left them.
//   Lines: "move X Y", "press X Y", "release X Y", "rpress X Y", "rrelease X Y", "wheel N", "key VK"
//   (a number, or enter, escape, tab, up, down, pageup, pagedown), "wait MS"; "#" starts a comment.
//   Every line takes 100 ms of the tool's clock.
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "app/StandIns.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Registry.h"
#include "platform/api/Text.h"
#include "platform/api/Window.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/DC.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "replay/ReplayLinkProvider.h"
#include "replay/ReplayManager.h"
#include "replay/ReplayStream.h"
#include "res/SprRes.h"
#include "samples/CharSelectSamples.h"
#include "state/ClientState.h"
#include "state/UIResourceMgr.h"
#include "ui/ReplayLink.h"
#include "ui/UIButton.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIListBox.h"
#include "ui/UIServerListBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowRules.h"
#include "uidriver/ScopedWindowMgr.h"
#include "uidriver/ScriptedMouse.h"
#include "wnd/CharSelectWindows.h"
#include "wnd/LoginRoadWindows.h"
#include "wnd/UIReplayListBox.h"
#include "wnd/UISelectReplayDataWnd.h"
#include "wnd/UISelectServerWnd.h"

namespace {

constexpr int kDemoIds[] = {900, 901, 902};
constexpr int kDemoWidth = 240;
constexpr int kDemoHeight = 140;
constexpr int kButtonId = 5;
constexpr std::uint32_t kMsPerLine = 100;

std::string Label(const UIWindow* w);

// Where a delivery came from: the mouse position of this pass.
void Delivery(const char* what, const UIWindow* w, int x, int y) {
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  std::printf("%s %d %d -> %s at %d %d\n", what, mgr->MouseX(), mgr->MouseY(), Label(w).c_str(), x, y);
}

// A control of a demo window: a button (a click sends the window message 6) or an edit line (a press
// takes the keyboard focus; Enter sends the window message 0).
class DemoButton : public UIButton {
 public:
  void OnLBtnDown(int x, int y) override {
    Delivery("press", this, x, y);
    UIButton::OnLBtnDown(x, y);
  }
  void OnLBtnUp(int x, int y) override {
    Delivery("release", this, x, y);
    UIButton::OnLBtnUp(x, y);
  }
  void OnDraw() override { ClearSurface(pressed_ ? 0xFF8090B0u : 0xFFB0B8C8u); }
};

class DemoEdit : public UIEditCtrl {
 public:
  void OnLBtnDown(int x, int y) override {
    Delivery("press", this, x, y);
    UIEditCtrl::OnLBtnDown(x, y);
  }
};

class DemoWnd : public UIFrameWnd {
 public:
  void OnCreate(int w, int h) override {
    auto* button = new DemoButton;
    button->Create(50, 20);
    button->SetId(kButtonId);
    button->Move(w - 60, h - 30);
    AddChild(button);
    auto* edit = new DemoEdit;
    edit->Create(120, 18);
    edit->Move(10, 30);
    AddChild(edit);
    defaultOkId = kButtonId;
  }
  void OnDraw() override {
    ClearSurface(kDCColorKey);
    const std::string title = "Window " + std::to_string(id_);
    const int top = DrawTitleBar(true, title.c_str(), 0);
    DrawBackground(top, 0, "");
  }
  void OnLBtnDown(int x, int y) override {
    Delivery("press", this, x, y);
    UIFrameWnd::OnLBtnDown(x, y);
  }
  void OnLBtnDblClk(int x, int y) override { Delivery("dblclick", this, x, y); }
  void OnLBtnUp(int x, int y) override {
    Delivery("release", this, x, y);
    UIFrameWnd::OnLBtnUp(x, y);
  }
  void OnMouseMove(int x, int y) override {
    if (IsDragging()) Delivery("drag", this, x, y);
    UIFrameWnd::OnMouseMove(x, y);
  }
  void OnRBtnDown(int x, int y) override { Delivery("rpress", this, x, y); }
  void OnRBtnUp(int x, int y) override { Delivery("rrelease", this, x, y); }
  void OnWheel(int delta) override { std::printf("wheel %d -> %s\n", delta, Label(this).c_str()); }
  void StoreInfo() override {
    if (!record_) return;
    record_->x = x_;
    record_->y = y_;
    record_->width = width_;
    record_->height = height_;
  }
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgInfoRecord) {
      record_ = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (record_ && record_->width > 0) Move(record_->x, record_->y);
      return 0;
    }
    std::printf("msg %d (%lld, %lld) from %s -> %s\n", message, static_cast<long long>(v1),
                static_cast<long long>(v2), sender ? Label(sender).c_str() : "manager", Label(this).c_str());
    return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }

 private:
  WindowInfoRecord* record_ = nullptr;
};

std::string Label(const UIWindow* w) {
  if (!w) return "none";
  if (!w->Parent()) return std::to_string(w->Id());
  const std::string parent = Label(w->Parent());
  if (dynamic_cast<const DemoButton*>(w)) return parent + ".button";
  if (dynamic_cast<const DemoEdit*>(w)) return parent + ".edit";
  return parent + ".child";
}

std::string RecordName(int id) {
  return "DEMOWND" + std::to_string(id) + "INFO";
}

// The demo windows' rules and classes (with their records in the manager's store).
std::vector<std::unique_ptr<WindowRule>> g_rules;
std::deque<std::string> g_recordNames;  // a deque: the rules point into its texts

void RegisterDemoWindows(UIWindowMgr& mgr) {
  const int places[][2] = {{40, 60}, {160, 100}, {100, 17}};
  for (int i = 0; i < 3; ++i) {
    const int id = kDemoIds[i];
    g_recordNames.push_back(RecordName(id));
    mgr.InfoStore().AddRectRecord(g_recordNames.back());
    g_rules.push_back(std::make_unique<WindowRule>(
        MakeTestRule(id, kDemoWidth, kDemoHeight, places[i][0], places[i][1], g_recordNames.back().c_str())));
    WindowClass cls;
    cls.make = [](int, int) -> UIWindow* { return new DemoWnd; };
    cls.rule = g_rules.back().get();
    RegisterWindowClass(id, std::move(cls));
  }
}

// The settings the tool draws and routes with, undone when it ends.
struct UiSession {
  CReplayLinkProvider replayLink{GetReplayStream(), GetReplayManager()};
  UiSession() {
    UseKoreanTextRules();
    OpenArchives();
    UIWindowMgr::CreateInstance();
    UIWindowMgr::GetInstance()->SetScreenSize(800, 600);
    RegisterDemoWindows(*UIWindowMgr::GetInstance());
    RegisterLoginRoadWindows();
    RegisterCharSelectWindows();
    // The replay subsystem as the client has it: the files of "Replay" and their headers.
    SetReplayLink(&replayLink);
  }
  ~UiSession() {
    UIWindowMgr::DestroyInstance();
    SetReplayLink(nullptr);
    UnregisterLoginRoadWindows();
    UnregisterCharSelectWindows();
    ClearWindowClasses();
    ReleaseFontCache();
  }
  UiSession(const UiSession&) = delete;
  UiSession& operator=(const UiSession&) = delete;
  plat::ScopedMessageBoxRecorder boxes;  // loaders' boxes become nothing on stderr
};

void CompositeQuads(const UIWindow& w, std::vector<std::uint32_t>& px);

// The surface (colour-key pixels transparent) with the window's sprite quads drawn over it.
bool WriteSurface(const std::string& path, const UIWindow& w) {
  const CDCBitmap& bitmap = *w.Surface();
  std::vector<std::uint32_t> px = SurfacePicture(bitmap);
  if (w.Width() == bitmap.Width() && w.Height() == bitmap.Height()) CompositeQuads(w, px);
  return WritePng(path, bitmap.Width(), bitmap.Height(), px);
}

unsigned UiMgrKeyCode(const std::string& word) {
  struct Name {
    const char* name;
    unsigned vk;
  } names[] = {{"enter", plat::kVkReturn}, {"escape", plat::kVkEscape}, {"tab", plat::kVkTab},
               {"up", plat::kVkUp},        {"down", plat::kVkDown},     {"pageup", plat::kVkPrior},
               {"pagedown", plat::kVkNext}};
  for (const Name& n : names)
    if (word == n.name) return n.vk;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  return end && *end == '\0' && v > 0 && v < 256 ? static_cast<unsigned>(v) : 0;
}

// The login mode as the character windows meet it, with the test server's two sample characters:
// message 8 answers a slot's record, 10016 the creation defaults; everything else is dropped.
class SampleLoginMode : public CMode {
 public:
  SampleLoginMode() : characters_(fixtures::SampleCharacters()) {
    g_modeController.current = this;
    g_modeController.currentType = kModeLogin;
    CClientState& state = g_clientState;
    state.BuildJobSpriteNameTable();
    state.BuildJobDisplayNames();
    madeNames_ = CUIResourceMgr::CreateInstance();
    state.m_normalSlots = 3;
    state.m_usableSlotLimit = 3;
    state.m_creatableSlotLimit = 3;
    state.m_charCount = static_cast<std::int32_t>(characters_.size());
    state.m_accountSex = 1;
  }
  ~SampleLoginMode() override {
    if (g_modeController.current == this) g_modeController.current = nullptr;
    if (madeNames_) CUIResourceMgr::DestroyInstance();
  }
  SampleLoginMode(const SampleLoginMode&) = delete;
  SampleLoginMode& operator=(const SampleLoginMode&) = delete;
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t, std::int64_t, std::int64_t) override {
    if (message == 8) {
      for (CharacterRecord& r : characters_)
        if (r.Slot() == v1) return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&r));
      return 0;
    }
    if (message == 10016) return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(defaults_));
    return 0;
  }

 private:
  std::vector<CharacterRecord> characters_;
  std::int32_t defaults_[8] = {5, 5, 5, 5, 5, 5, 0, 1};
  bool madeNames_ = false;
};

// The window's queued sprite quads drawn into its picture as the screen would show them: each palette
// image at the quad's position plus the layer's offset (both scaled), mirrored when the layer says so.
void CompositeQuads(const UIWindow& w, std::vector<std::uint32_t>& px) {
  const int width = w.Width(), height = w.Height();
  for (const UIWindow::QueuedQuad& q : w.QueuedQuads()) {
    if (!q.sprite || q.imageKind != CSprRes::kPaletteImages) continue;
    const auto& images = q.sprite->images[CSprRes::kPaletteImages];
    if (q.clip < 0 || static_cast<std::size_t>(q.clip) >= images.size()) continue;
    const SprImage& image = images[static_cast<std::size_t>(q.clip)];
    const std::vector<std::uint32_t> pixels =
        CSprRes::ExpandPaletteImage(image, q.palette ? q.palette->colours : q.sprite->palette.colours);
    if (image.width <= 0 || pixels.size() < static_cast<std::size_t>(image.width) * image.height) continue;
    const float sx = q.scale * q.layerScaleX, sy = q.scale * q.layerScaleY;
    if (sx <= 0 || sy <= 0) continue;
    const int left = q.x + static_cast<int>(q.layerX * sx), top = q.y + static_cast<int>(q.layerY * sy);
    const int w2 = static_cast<int>(image.width * sx), h2 = static_cast<int>(image.height * sy);
    for (int r = 0; r < h2; ++r) {
      const int y = top + r;
      if (y < 0 || y >= height) continue;
      const int sr = std::min(image.height - 1, static_cast<int>(r / sy));
      for (int c = 0; c < w2; ++c) {
        const int x = left + c;
        if (x < 0 || x >= width) continue;
        int sc = std::min(image.width - 1, static_cast<int>(c / sx));
        if (q.mirrored) sc = image.width - 1 - sc;
        const std::uint32_t v = pixels[static_cast<std::size_t>(sr) * image.width + sc];
        if ((v >> 24) != 0) px[static_cast<std::size_t>(y) * width + x] = v | 0xFF000000u;
      }
    }
  }
}

int RenderUsage() {
  std::fprintf(stderr,
               "usage: velmoria-tool ui render ID [F.png | --out F.png] [--fixed-font] [--send MSG,A,B]... "
               "[--line TEXT]... [--replay-state N] [--replay-ask-name]\n");
  return 2;
}

// One step after the window is made: a window message or a list line.
struct RenderStep {
  bool line = false;
  std::string text;                // the line
  std::vector<std::string> parts;  // MSG, A, B ...
};

bool ParseInt(const std::string& word, long long& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(word.c_str(), &end, 10);
  return end && *end == '\0';
}

// The list box of the windows that have one.
UIListBox* ListOf(UIWindow* w) {
  if (auto* servers = dynamic_cast<UISelectServerWnd*>(w)) return servers->List();
  if (auto* replays = dynamic_cast<UISelectReplayDataWnd*>(w)) return replays->List();
  return nullptr;
}

// What the login mode does when it opens the replay file selection.
void FillReplayFiles(UIWindow* w) {
  UIListBox* list = ListOf(w);
  if (!list) return;
  IReplayLink& replay = ReplayLink();
  replay.ScanReplayFolder();
  for (int i = 0; const char* name = replay.GetFileName(i); ++i) list->AddItem(name);
  w->SendMsg(nullptr, kWndMsgSelectIndex, 0);
}

bool RunStep(UIWindow* w, const RenderStep& step) {
  if (step.line) {
    UIListBox* list = ListOf(w);
    if (!list) {
      std::fprintf(stderr, "velmoria-tool: window %d has no list\n", w->Id());
      return false;
    }
    list->AddItem(step.text.c_str());
    return true;
  }
  long long message = 0;
  if (step.parts.empty() || !ParseInt(step.parts[0], message)) {
    std::fprintf(stderr, "velmoria-tool: --send needs a message number first\n");
    return false;
  }
  std::int64_t values[4] = {};
  for (std::size_t i = 1; i < step.parts.size() && i <= 4; ++i) {
    long long v = 0;
    values[i - 1] = ParseInt(step.parts[i], v) ? v : reinterpret_cast<std::intptr_t>(step.parts[i].c_str());
  }
  w->SendMsg(nullptr, static_cast<int>(message), values[0], values[1], values[2], values[3]);
  return true;
}

int RouteUsage() {
  std::fprintf(stderr, "usage: velmoria-tool ui route --events FILE [--registry FILE]\n");
  return 2;
}

}  // namespace

int CmdUiRenderWindow(const ToolArgs& args) {
  if (args.size() < 2) return RenderUsage();
  char* end = nullptr;
  const long id = std::strtol(args[1].c_str(), &end, 10);
  if (!end || *end || id < 0 || id > 100000) return RenderUsage();
  std::string out;
  bool fixedFont = false, askName = false;
  long long replayState = 0;
  std::vector<RenderStep> steps;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--out" && hasValue) {
      out = args[++i];
    } else if (args[i] == "--fixed-font") {
      fixedFont = true;
    } else if (args[i] == "--send" && hasValue) {
      RenderStep step;
      std::stringstream parts(args[++i]);
      for (std::string part; std::getline(parts, part, ',');) step.parts.push_back(part);
      steps.push_back(std::move(step));
    } else if (args[i] == "--line" && hasValue) {
      RenderStep step;
      step.line = true;
      step.text = args[++i];
      steps.push_back(std::move(step));
    } else if (args[i] == "--replay-state" && hasValue) {
      if (!ParseInt(args[++i], replayState) || replayState < 1 || replayState > 8) return RenderUsage();
    } else if (args[i] == "--replay-ask-name") {
      askName = true;
    } else if (out.empty() && args[i].rfind("--", 0) != 0) {
      out = args[i];
    } else {
      return RenderUsage();
    }
  }
  if (out.empty()) return RenderUsage();
  const std::unique_ptr<plat::ITextPort> port = InstallTextPort(fixedFont);
  int status = 0;
  {
    UiSession session;
    // The character windows read the character list from the login mode.
    std::unique_ptr<SampleLoginMode> sampleMode;
    if (id == 4 || id == 5) sampleMode = std::make_unique<SampleLoginMode>();
    if (replayState) ReplayLink().SetState(static_cast<ReplayState>(replayState));
    ReplayLink().SetManagerOption(kReplayOptionAskName, askName ? 1 : 0);
    UIWindow* w = UIWindowMgr::GetInstance()->MakeWindow(static_cast<int>(id));
    if (w && id == kSelectReplayDataWnd) FillReplayFiles(w);
    for (const RenderStep& step : steps) {
      if (!w || UIWindowMgr::GetInstance()->GetWindow(static_cast<int>(id)) != w) break;
      if (!RunStep(w, step)) status = 1;
    }
    if (!w) {
      std::fprintf(stderr, "velmoria-tool: no window class is registered for id %ld\n", id);
      status = 1;
    } else if (UIWindowMgr::GetInstance()->GetWindow(static_cast<int>(id)) != w) {
      std::fprintf(stderr, "velmoria-tool: window %ld closed itself\n", id);
      status = 1;
    } else if (status != 0) {
      // A step failed; it said why.
    } else if (!w->Surface()) {
      std::fprintf(stderr, "velmoria-tool: window %ld has no surface\n", id);
      status = 1;
    } else {
      w->UpdateSurface();
      if (!WriteSurface(out, *w)) {
        std::fprintf(stderr, "velmoria-tool: cannot write %s\n", out.c_str());
        status = 1;
      } else {
        std::printf("%s: window %ld, %d x %d at (%d, %d)\n", out.c_str(), id, w->Width(), w->Height(), w->X(),
                    w->Y());
      }
    }
  }
  plat::SetTextPort(nullptr);
  return status;
}

int CmdUiRoute(const ToolArgs& args) {
  std::string events, registryFile;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--events" && hasValue) {
      events = args[++i];
    } else if (args[i] == "--registry" && hasValue) {
      registryFile = args[++i];
    } else {
      return RouteUsage();
    }
  }
  if (events.empty()) return RouteUsage();
  std::ifstream in(events);
  if (!in) {
    std::fprintf(stderr, "velmoria-tool: cannot read %s\n", events.c_str());
    return 1;
  }
  std::unique_ptr<plat::FileRegistry> registry;
  if (!registryFile.empty()) {
    registry = std::make_unique<plat::FileRegistry>(registryFile);
    plat::SetRegistryPort(registry.get());
  }
  plat::ScopedFakeClock clock(1000);
  int status = 0;
  {
    UiSession session;
    UIWindowMgr& mgr = *UIWindowMgr::GetInstance();
    mgr.LoadRectInfo();
    ScriptedMouse mouse;
    for (int id : kDemoIds) {
      UIWindow* w = mgr.MakeWindow(id);
      std::printf("open %d at %d %d, %d x %d\n", id, w->X(), w->Y(), w->Width(), w->Height());
    }
    UIWindow* focus = mgr.GetFocusWindow();
    UIWindow* capture = mgr.GetCaptureWindow();
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
      std::istringstream words(line);
      std::string verb;
      if (!(words >> verb)) continue;
      int x = 0, y = 0;
      clock.Advance(kMsPerLine);
      if (verb == "move" || verb == "press" || verb == "release" || verb == "rpress" || verb == "rrelease") {
        if (!(words >> x >> y)) {
          std::fprintf(stderr, "velmoria-tool: %s:%d: %s needs X Y\n", events.c_str(), number, verb.c_str());
          status = 1;
          break;
        }
        if (verb == "move") mouse.Move(x, y);
        if (verb == "press") mouse.Press(x, y);
        if (verb == "release") mouse.Release(x, y);
        if (verb == "rpress") mouse.RightPress(x, y);
        if (verb == "rrelease") mouse.RightRelease(x, y);
      } else if (verb == "wheel" && (words >> x)) {
        mouse.Wheel(x);
      } else if (verb == "wait" && (words >> x) && x >= 0) {
        clock.Advance(static_cast<std::uint32_t>(x));
        mouse.Idle();
      } else if (verb == "key") {
        std::string word;
        words >> word;
        const unsigned vk = UiMgrKeyCode(word);
        if (!vk) {
          std::fprintf(stderr, "velmoria-tool: %s:%d: unknown key %s\n", events.c_str(), number,
                       word.c_str());
          status = 1;
          break;
        }
        mouse.Idle();
        // As the window procedure: the window manager first, then the focused control (message 256).
        const std::intptr_t lparam = plat::MakeKeyLparam(0, false, false, false, false);
        const bool used = mgr.OnKeyDown(vk, lparam, true);
        UIWindow* focused = mgr.GetFocusWindow();
        std::printf("key %u -> %s\n", vk,
                    used      ? "window manager"
                    : focused ? Label(focused).c_str()
                              : "language");
        if (!used && focused) focused->SendMsg(nullptr, kWndMsgKeyDown, vk, lparam);
      } else {
        std::fprintf(stderr, "velmoria-tool: %s:%d: cannot read \"%s\"\n", events.c_str(), number,
                     line.c_str());
        status = 1;
        break;
      }
      const int result = mgr.ProcessMouse();
      mgr.ProcessWindows();
      if (verb != "move" && verb != "wait" && verb != "key" && result != 1)
        std::printf("%s %d %d -> %s\n", verb.c_str(), x, y, result == 2 ? "world (through)" : "world");
      if (mgr.GetFocusWindow() != focus) {
        focus = mgr.GetFocusWindow();
        std::printf("focus -> %s\n", Label(focus).c_str());
      }
      if (mgr.GetCaptureWindow() != capture) {
        capture = mgr.GetCaptureWindow();
        std::printf("capture -> %s\n", Label(capture).c_str());
      }
    }
    std::printf("windows (bottom first):");
    for (const UIWindow* w : mgr.Windows())
      std::printf(" %s at %d %d%s", Label(w).c_str(), w->X(), w->Y(), w->IsShown() ? "" : " hidden");
    std::printf("\n");
    mgr.DestroyAllWindows();
    if (registry && !mgr.SaveRectInfo()) {
      std::fprintf(stderr, "velmoria-tool: cannot write the rectangles to %s\n", registryFile.c_str());
      status = 1;
    }
  }
  if (registry) plat::SetRegistryPort(nullptr);
  return status;
}
