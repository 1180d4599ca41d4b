// velmoria-tool ui snapshot [--in FILE] [--out FILE]
//   The window manager's replay snapshot of the open windows (chunk 18) written and restored. Two demo
//   windows stand for the NPC dialogue (16: its text lines and the clear-before-next-text flag, records
//   22500 ... 22501) and the NPC menu (17: its menu lines, records 21900 ... 21901); the keystroke
//   window (85, not recorded) and a window without an id are open beside them. Without --in the tool
//   fills the demo windows, writes the chunk (to FILE with --out), closes every window, restores the
//   windows from the chunk and writes it again: the two must be the same bytes. With --in it restores
//   the chunk of FILE and writes it again (to FILE with --out). It prints the chunk's records and the
//   restored windows.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/TextDC.h"
#include "res/ServiceSettings.h"
#include "ui/ReplayRecords.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "uidriver/ScopedWindowMgr.h"

namespace {

constexpr int kSayId = 16;
constexpr int kMenuId = 17;
constexpr std::size_t kTextRecordLimit = 259;

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// A window whose state is a list of text lines and, for the dialogue, a flag.
class DemoTextWnd : public UIFrameWnd {
 public:
  DemoTextWnd(std::uint16_t begin, std::uint16_t end, std::uint16_t line, std::uint16_t flag)
      : begin_(begin), end_(end), line_(line), flag_(flag) {}

  void GetStateRecords(std::vector<std::uint8_t>& out) override {
    AppendBytes(out, MakeReplayRecord(begin_, nullptr, 0));
    for (const std::string& l : lines)
      AppendBytes(out, MakeReplayRecord(line_, l.data(), static_cast<std::uint32_t>(l.size())));
    if (flag_) AppendBytes(out, MakeReplayRecord(flag_, &flag, sizeof flag));
    AppendBytes(out, MakeReplayRecord(end_, nullptr, 0));
  }
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message != kWndMsgStateRecords) return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
    const auto* data = reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1));
    WalkReplayRecords(data, static_cast<std::size_t>(v2), begin_, end_,
                      [this](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t length) {
                        if (id == line_) {
                          lines.emplace_back(reinterpret_cast<const char*>(bytes),
                                             std::min<std::size_t>(length, kTextRecordLimit));
                        } else if (flag_ && id == flag_ && length >= sizeof flag) {
                          flag = static_cast<std::int32_t>(U32(bytes));
                        }
                      });
    return 0;
  }
  void OnDraw() override { ClearSurface(0xFFD0D8E0u); }

  std::vector<std::string> lines;
  std::int32_t flag = 0;

 private:
  std::uint16_t begin_, end_, line_, flag_;
};

void Register() {
  WindowClass say;
  say.make = [](int, int) -> UIWindow* { return new DemoTextWnd(22500, 22501, 22503, 22504); };
  RegisterWindowClass(kSayId, say);
  WindowClass menu;
  menu.make = [](int, int) -> UIWindow* { return new DemoTextWnd(21900, 21901, 21903, 0); };
  RegisterWindowClass(kMenuId, menu);
  WindowClass plain;
  plain.make = [](int, int) -> UIWindow* { return new UIWindow; };
  RegisterWindowClass(kKeyStrokeWnd, plain);
}

// The chunk's records, one a line.
void PrintChunk(const std::vector<std::uint8_t>& chunk) {
  std::printf("chunk 18: %zu bytes\n", chunk.size());
  if (chunk.size() >= kReplayRecordHeader) std::printf("  %u (begin)\n", chunk[0] | chunk[1] << 8);
  WalkReplayRecords(chunk, kWindowChunkBegin, kWindowChunkEnd,
                    [](std::uint16_t id, const std::uint8_t*, std::uint32_t length) {
                      if (id >= kWindowRecordFirst && id <= kWindowRecordLast)
                        std::printf("  %u window %d, %u bytes of state\n", id, id - kWindowRecordFirst,
                                    length);
                      else
                        std::printf("  %u%s\n", id, id == kWindowChunkEnd ? " (end)" : "");
                    });
}

void PrintWindows(UIWindowMgr& mgr) {
  for (UIWindow* w : mgr.Windows()) {
    std::printf("window %d", w->Id());
    if (auto* demo = dynamic_cast<DemoTextWnd*>(w)) {
      for (const std::string& l : demo->lines) std::printf(" \"%s\"", l.c_str());
      if (w->Id() == kSayId) std::printf(" flag %d", demo->flag);
    }
    std::printf("\n");
  }
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  bool written = false;
  {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    written = !out.fail();
  }
  if (!written) RemoveUnfinishedOutput(path);
  return written;
}

int UiSnapshotUsage() {
  std::fprintf(stderr, "usage: velmoria-tool ui snapshot [--in FILE] [--out FILE]\n");
  return 2;
}

}  // namespace

int CmdUiSnapshot(const ToolArgs& args) {
  std::string in, out;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--in" && hasValue) {
      in = args[++i];
    } else if (args[i] == "--out" && hasValue) {
      out = args[++i];
    } else {
      return UiSnapshotUsage();
    }
  }
  plat::ScopedMessageBoxRecorder boxes;
  plat::ScopedFixedTextPort text;
  ServiceCodePage = 949;
  ScopedWindowMgr mgr;
  mgr->SetScreenSize(800, 600);
  SetUiScreenSize(800, 600);
  Register();

  std::vector<std::uint8_t> first;
  if (in.empty()) {
    auto* say = dynamic_cast<DemoTextWnd*>(mgr->MakeWindow(kSayId));
    auto* menu = dynamic_cast<DemoTextWnd*>(mgr->MakeWindow(kMenuId));
    mgr->MakeWindow(kKeyStrokeWnd);
    auto* loose = new UIWindow;
    loose->Create(10, 10);
    mgr->AddWindow(loose);
    if (!say || !menu) {
      std::fprintf(stderr, "velmoria-tool: the demo windows could not be made\n");
      return 1;
    }
    say->lines = {"Hello, traveller.", "The road north is closed."};
    say->flag = 1;
    menu->lines = {"Ask about the road", "Buy a map", "cancel"};
    first = mgr->WriteReplaySnapshot(18);
    std::printf("written\n");
    PrintChunk(first);
    PrintWindows(*mgr);
    mgr->DestroyAllWindows();
  } else if (!ReadFile(in, first)) {
    std::fprintf(stderr, "velmoria-tool: cannot read %s\n", in.c_str());
    return 1;
  } else {
    std::printf("read %s\n", in.c_str());
    PrintChunk(first);
  }

  const int end = mgr->RestoreReplaySnapshot(18, first);
  std::printf("restored (walk ended at %d)\n", end);
  PrintWindows(*mgr);
  const std::vector<std::uint8_t> second = mgr->WriteReplaySnapshot(18);
  if (!out.empty() && !WriteFile(out, in.empty() ? first : second)) {
    std::fprintf(stderr, "velmoria-tool: cannot write %s\n", out.c_str());
    return 1;
  }
  const bool same = second == first;
  std::printf("written again: %s\n", same ? "the same bytes" : "different bytes");
  mgr->DestroyAllWindows();
  ReleaseFontCache();
  return same ? 0 : 1;
}
