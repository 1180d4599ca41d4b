// velmoria-tool ui render frame --out F.png [--title T] [--text T] [--skin NAME] [--fixed-font]
// Draws a framed window the way the client does (title bar, base icon, minimise and close buttons,
// background in the colour chip's colours, rich text, a child window with a bitmap, button bar) from the
// interface bitmaps of the working folder (its ".qrf" archives and loose files) and writes its surface
// as a PNG whose colour-key pixels are transparent. TEXT and the title may be UTF-8 or code page 949;
// "^RRGGBB", "^b" and "^/b" and line breaks ("\n") work as in the client. --skin draws with that skin
// (as in the game mode); --fixed-font uses the fixed-metric test font instead of the real one.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/UiLink.h"
#include "platform/api/CodePage.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Text.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "ui/SkinMgr.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiCoreLink.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"

namespace {

constexpr int kWidth = 280;
constexpr int kTextLeft = 8;
constexpr int kLineGap = 3;

// A child window showing the colour chip in a one-pixel frame.
class PictureWnd : public UIWindow {
 public:
  void OnDraw() override {
    ClearSurface(kDCColorKey);
    DrawRectOutline(0, 0, width_, height_, ColorChipArgb(14, 6));
    DrawBitmap(1, 1, LoadUiBitmap(UiPath("colorchip.bmp")), false);
  }
};

class SampleFrame : public UIFrameWnd {
 public:
  SampleFrame(std::string title, std::string text) : title_(std::move(title)), text_(std::move(text)) {}

  // The height that holds the text and the picture.
  int Layout() {
    std::vector<RichSegment> segments;
    const int lines =
        ParseRichText(text_.c_str(), kWidth - 2 * kTextLeft, 0, kDefaultFontHeight, 0, false, segments);
    textTop_ = kTitleBarHeight + 6;
    pictureTop_ = textTop_ + std::max(lines, 1) * (kDefaultFontHeight + kLineGap) + 3;
    return pictureTop_ + 10 + 8 + kDefaultButtonBarHeight;
  }
  void OnCreate(int, int) override {
    AddMinimizeButton("", 0);
    AddCloseButton("Alt+X", 0);
    auto* picture = new PictureWnd;
    picture->Create(34, 10);
    picture->Move(kTextLeft, pictureTop_);
    AddChild(picture);
  }
  void OnDraw() override {
    ClearSurface(kDCColorKey);
    const int top = DrawTitleBar(true, title_.c_str(), 0);
    DrawBackground(top, 0, "");
    PrintRichText(kTextLeft, textTop_, text_.c_str(), kWidth - 2 * kTextLeft, kLineGap, 0, 0,
                  kDefaultFontHeight, 0x000000, false);
    DrawButtonBar(0, 0, 1);
  }

 private:
  std::string title_, text_;
  int textTop_ = 0, pictureTop_ = 0;
};

// UTF-8 arguments become code page 949; other bytes are taken as they stand.
std::string ToCodePage(const std::string& text) {
  bool ascii = true;
  for (unsigned char c : text) ascii = ascii && c < 0x80;
  if (ascii) return text;
  bool ok = false;
  plat::MultiByteToUtf8(plat::kCpUtf8, text, &ok);
  return ok ? plat::Utf8ToMultiByte(949, text) : text;
}

// "\n" written on a command line becomes a line break.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

int UiUsage() {
  std::fprintf(stderr,
               "usage: velmoria-tool ui render frame --out F.png [--title T] [--text T] [--skin NAME] "
               "[--fixed-font]\n"
               "       velmoria-tool ui render ID [F.png | --out F.png] [--fixed-font] [--send MSG,A,B]... "
               "[--line TEXT]...\n"
               "                                 [--replay-state N] [--replay-ask-name]\n"
               "       velmoria-tool ui route --events FILE [--registry FILE]\n"
               "       velmoria-tool ui controls --script FILE [--out F.png] [--fixed-font]\n"
               "       velmoria-tool ui type --cp N --keys FILE\n"
               "       velmoria-tool ui snapshot [--in FILE] [--out FILE]\n");
  return 2;
}

}  // namespace

int CmdUi(const ToolArgs& args) {
  if (!args.empty() && args[0] == "controls") return CmdUiControls(args);
  if (!args.empty() && args[0] == "route") return CmdUiRoute(args);
  if (!args.empty() && args[0] == "type") return CmdUiType(args);
  if (!args.empty() && args[0] == "snapshot") return CmdUiSnapshot(args);
  if (args.size() >= 2 && args[0] == "render" && IsIngameRenderTarget(args[1]))
    return CmdUiRenderIngame(args);
  if (args.size() >= 2 && args[0] == "render" && args[1] != "frame") return CmdUiRenderWindow(args);
  if (args.size() < 2 || args[0] != "render" || args[1] != "frame") return UiUsage();
  std::string out, skin;
  std::string title = "Velmoria \xEC\xB0\xBD";  // "Velmoria 창"
  std::string text =
      "^FF0000red^000000, ^0000FFblue^000000 and ^bbold^/b text\\n"
      "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94";  // "안녕하세요"
  bool fixedFont = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--out" && hasValue) {
      out = args[++i];
    } else if (args[i] == "--title" && hasValue) {
      title = args[++i];
    } else if (args[i] == "--text" && hasValue) {
      text = args[++i];
    } else if (args[i] == "--skin" && hasValue) {
      skin = args[++i];
    } else if (args[i] == "--fixed-font") {
      fixedFont = true;
    } else {
      return UiUsage();
    }
  }
  if (out.empty()) return UiUsage();

  UseKoreanTextRules();
  plat::ScopedMessageBoxRecorder boxes;  // loaders' boxes become nothing on stderr
  OpenArchives();
  SetUiScreenSize(800, 600);

  const std::unique_ptr<plat::ITextPort> port = InstallTextPort(fixedFont);

  // A skin is used in the game mode only: the tool stands in for it while it draws.
  CUiCoreLink link;
  SetUiLink(&link);
  CMode gameMode;
  if (!skin.empty()) {
    GetSkinMgr().SetSkinName(skin);
    GetSkinMgr().ListSkins();
    if (GetSkinMgr().GetSelectedIndex() < 0) {
      std::fprintf(stderr, "velmoria-tool: no skin \"%s\" under skin\\\n", skin.c_str());
      SetUiLink(nullptr);
      return 1;
    }
    g_modeController.current = &gameMode;
    g_modeController.currentType = kModeGame;
  }

  int status = 0;
  {
    auto* frame = new SampleFrame(ToCodePage(title), ToCodePage(Unescape(text)));
    const int height = frame->Layout();
    frame->Create(kWidth, height);
    frame->UpdateSurface();
    if (!WriteSurfacePng(out, *frame->Surface())) {
      std::fprintf(stderr, "velmoria-tool: cannot write %s\n", out.c_str());
      status = 1;
    } else {
      std::printf("%s: %d x %d, close button at (%d, 3), skin %s\n", out.c_str(), frame->Width(),
                  frame->Height(), frame->Width() - 14, skin.empty() ? "basic" : skin.c_str());
    }
    UIWindow::Destroy(frame);
  }
  if (g_modeController.current == &gameMode) g_modeController.current = nullptr;
  SetUiLink(nullptr);
  ReleaseFontCache();
  plat::SetTextPort(nullptr);
  return status;
}
