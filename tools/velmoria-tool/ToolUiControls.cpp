// velmoria-tool ui controls --script FILE [--out F.png] [--fixed-font]
// A framed window holding one of each control of the UI framework, driven by a script of pointer and key
// events over the interface bitmaps of the working folder. Each event goes, as the window manager sends
// it, to the deepest control under the point (or to the one holding the capture; keys to the control
// with the keyboard focus). Every message the framed window receives is printed as "ID V1 V2" (and V3 V4
// when either is not 0; texts in place of the values that carry them), tooltips as "tooltip TEXT", the
// drop-down's calls on the window manager as they come; the final picture is written as a PNG.
// Script lines ("#" starts a comment; points are in the framed window's coordinates):
//   press X Y | release X Y | dblclick X Y | move X Y | rpress X Y | rrelease X Y | click X Y
//   wheel N | key VK (a number, or RETURN, ESCAPE, BACK, DELETE, LEFT, RIGHT, UP, DOWN, HOME, END, TAB)
//   type TEXT (typed into the focused edit box) | process (one frame of every control's OnProcess)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Text.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "ui/GameModeLink.h"
#include "ui/UIBarGraph.h"
#include "ui/UIBarGraph3.h"
#include "ui/UIBarGraphPlayer.h"
#include "ui/UIBasicButton.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIBitmapEditCtrl.h"
#include "ui/UIBmpRadioBtn.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIChatRoomTitle.h"
#include "ui/UICheckBox.h"
#include "ui/UIComboBox.h"
#include "ui/UIComboBoxDefWnd.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIEditCtrl3.h"
#include "ui/UIEditCtrlVarId.h"
#include "ui/UIEditCtrl_Currency.h"
#include "ui/UIEditCtrl_Custom.h"
#include "ui/UIEmblemWnd.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIListBox.h"
#include "ui/UIMemberListBox.h"
#include "ui/UINameBalloonText.h"
#include "ui/UINoneVisibleButton.h"
#include "ui/UIPcGage.h"
#include "ui/UIPlayerGage.h"
#include "ui/UIRadioBtn.h"
#include "ui/UIRechargeGage.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIScrollWnd.h"
#include "ui/UIServerListBox.h"
#include "ui/UISlotBitmap.h"
#include "ui/UISpriteButton.h"
#include "ui/UIStaticBitmap.h"
#include "ui/UIStaticText.h"
#include "ui/UITab.h"
#include "ui/UITabControl.h"
#include "ui/UITextButton.h"
#include "ui/UITextViewer.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWhisperEditCtrl.h"
#include "ui/UIWordDisplayWnd.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "uidriver/PointerRouter.h"

namespace {

constexpr int kFrameId = 900;
constexpr int kFrameWidth = 520;
constexpr int kFrameHeight = 420;
constexpr int kPage = 5;
constexpr int kWorldTop = 306;
constexpr int kWorldHeight = 104;

// "가나다" and "안녕하세요" in code page 949.
#define KO_GANADA "\xB0\xA1\xB3\xAA\xB4\xD9"
#define KO_HELLO "\xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC\xBF\xE4"

std::string Ui(const char* name) {
  return UiPath(name);
}

// A picture for the scrolling area: stripes in the colour chip's colours.
class StripedWnd : public UIWindow {
 public:
  void OnDraw() override {
    for (int y = 0; y < height_; y += 10)
      FillRect(0, y, width_, 10, (y / 10) % 2 ? ColorChipArgb(2, 2) : ColorChipArgb(30, 2));
    PrintText(4, 4, "scrolled content", 0, 0, kDefaultFontHeight, 0x000000);
  }
};

// The framed window: prints what it receives, takes scroll requests whole, checks the radio button
// pressed, and resizes from its grip.
class ControlsFrame : public UIFrameWnd {
 public:
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override {
    Print(message, v1, v2, v3, v4);
    switch (message) {
      case kWndMsgScrollRows:
      case kWndMsgDragDelta:
      case kWndMsgStepBack:
      case kWndMsgStepForward:
        return v1;
      case kWndMsgPageUp:
        return -kPage;
      case kWndMsgPageDown:
        return kPage;
      case kWndMsgNotice:
        if (dynamic_cast<UIRadioBtn*>(sender) || dynamic_cast<UIBmpRadioBtn*>(sender)) {
          for (UIWindow* child : Children()) {
            if (dynamic_cast<UIRadioBtn*>(child) || dynamic_cast<UIBmpRadioBtn*>(child))
              child->SendMsg(this, kWndMsgSelect, child == sender ? 1 : 0);
          }
        }
        return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
      case kWndMsgResize: {
        const std::int64_t r = UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
        if (grip) grip->Move(width_ - 16, height_ - 16);
        return r;
      }
      default:
        return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
    }
  }
  void OnDraw() override {
    ClearSurface(kDCColorKey);
    const int top = DrawTitleBar(true, "Controls", 0);
    DrawBackground(top, 0, "");
    // Where the overlays stand: a dark strip like the world they are drawn over.
    FillRect(4, kWorldTop, width_ - 8, kWorldHeight, 0xFF30343C);
  }

  UIResizer* grip = nullptr;

 private:
  // "ID V1 V2", then V3 and V4 when either is not 0; values that carry a text print the text.
  static void Print(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3, std::int64_t v4) {
    auto value = [](std::int64_t v, bool text) {
      return text && v ? std::string(reinterpret_cast<const char*>(v)) : std::to_string(v);
    };
    std::string line = std::to_string(message) + " " + value(v1, message == kWndMsgTabRenamed) + " " +
                       value(v2, message == kWndMsgNotice && v1 == kIdSpeaker);
    if (v3 || v4) line += " " + std::to_string(v3) + " " + std::to_string(v4);
    std::printf("%s\n", line.c_str());
  }
};

// The window manager as far as the controls reach it: the mode's balloon (tooltips are printed) and
// the drop-down list's owner; and the game mode as far as the actor-following windows reach it.
class ToolWindows : public IWindowMgrLink, public IComboBoxLink, public IGameModeLink {
 public:
  explicit ToolWindows(UIWindow* frame) : frame_(frame) {}
  ~ToolWindows() override { UIWindow::Destroy(balloon_); }

  void* BalloonCreate() override {
    if (!balloon_) {
      balloon_ = new UITransBalloonText;
      balloon_->Create(8, 8);
    }
    return balloon_;
  }
  void BalloonSet(void*, const char* text, std::uint32_t gdiColour, std::uint8_t flag) override {
    balloon_->SetFlag(flag);
    balloon_->SetText(text, UITransBalloonText::kDefaultLineBytes);
    balloon_->SetTextColor(gdiColour);
    balloon_->SetBackColor(0x88000000);
    if (text && last_ != text) std::printf("tooltip %s\n", text);
    last_ = text ? text : "";
  }
  void BalloonSize(void*, int& w, int& h) override {
    w = balloon_->Width();
    h = balloon_->Height();
  }
  void BalloonMove(void*, int x, int y) override { balloon_->Move(x, y); }

  UIWindow* FindWindow(int windowId) override { return windowId == kFrameId ? frame_ : nullptr; }
  void CloseWindow(int windowId) override { std::printf("close window %d\n", windowId); }
  UIWindow* OpenDropList(UIComboBoxDefWnd* control) override {
    std::printf("open drop list of %d (%d lines)\n", control->Id(), control->GetCount());
    return nullptr;
  }

  // Two actors: the first's emblem and the second's word land in the "world" strip of the window (the
  // screen is 600 lines high: the emblem stands 125 lines above its actor, the word 42 below).
  bool GetActorAnchor(std::uint32_t id, int& x, int& y) override {
    if (id != 1 && id != 2) return false;
    x = id == 1 ? 476 : 470;
    y = id == 1 ? 446 : 284;
    return true;
  }
  std::string EmblemName(std::int32_t guildId, std::int32_t) override {
    return guildId == 5 ? Ui("checkbox_1.bmp") : "";
  }
  std::string ActorWord(std::uint32_t id) override { return id == 2 ? "Red" : ""; }

 private:
  UIWindow* frame_;
  UITransBalloonText* balloon_ = nullptr;
  std::string last_;
};

// The values the pointer bars and gauges read.
struct GaugeValues {
  std::int32_t low = 20, lowMax = 100, half = 50, halfMax = 100, hp = 70, maxHp = 100, sp = 30, maxSp = 60;
};

template <class T>
T* Place(UIWindow* parent, T* control, int x, int y, int w, int h) {
  control->Create(w, h);
  control->Move(x, y);
  parent->AddChild(control);
  return control;
}

void BuildControls(ControlsFrame* f, GaugeValues& v) {
  f->AddCloseButton("Alt+C", 0);
  f->defaultOkId = kIdOk;
  f->defaultCancelId = kIdCancel;

  // Buttons and choices.
  auto* text = Place(f, new UITextButton, 10, 24, 1, 1);
  text->SetText("Text button", 0x800000);
  text->SetHoverColor(0x0000C0);
  text->SetId(301);
  text->SetUserValue(7);
  text->SetToolTip("a text button");
  auto* basic = Place(f, new UIBasicButton, 90, 22, 1, 1);
  basic->SetTextFitting(60, "Basic");
  basic->SetId(302);
  auto* invisible = Place(f, new UINoneVisibleButton, 155, 22, 24, 20);
  invisible->SetId(303);
  auto* sprite = Place(f, new UISpriteButton, 182, 22, 20, 20);
  sprite->SetId(304);
  auto* check = Place(f, new UICheckBox, 206, 25, 70, 13);
  check->SetBitmaps(Ui("checkbox_1.bmp").c_str(), Ui("checkbox_0.bmp").c_str(), "Check");
  check->SetNotify(true);
  check->SetUserValue(5);
  auto* one = Place(f, new UIRadioBtn, 280, 24, 44, 14);
  one->SetText("One");
  one->SetGroup(1);
  one->SendMsg(f, kWndMsgSelect, 1);
  auto* two = Place(f, new UIRadioBtn, 326, 24, 44, 14);
  two->SetText("Two");
  two->SetGroup(1);
  auto* tab = Place(f, new UIBmpRadioBtn, 374, 24, 1, 1);
  tab->SetBitmapByState(Ui("basic_interface\\sys_base_off.bmp").c_str(), 0);
  tab->SetBitmapByState(Ui("basic_interface\\sys_base_on.bmp").c_str(), 1);
  auto* ok = Place(f, new UIBitmapButton, 392, 22, 1, 1);
  ok->SetBitmap(Ui("btn_ok.bmp").c_str(), 0);
  ok->SetBitmap(Ui("btn_ok_a.bmp").c_str(), 1);
  ok->SetBitmap(Ui("btn_ok_b.bmp").c_str(), 2);
  ok->SetId(kIdOk);
  auto* cancel = Place(f, new UIBitmapButton, 438, 22, 1, 1);
  cancel->SetBitmap(Ui("btn_cancel.bmp").c_str(), 0);
  cancel->SetBitmap(Ui("btn_cancel_a.bmp").c_str(), 1);
  cancel->SetBitmap(Ui("btn_cancel_b.bmp").c_str(), 2);
  cancel->SetId(kIdCancel);

  // Static controls and tabs.
  auto* label = Place(f, new UIStaticText, 10, 50, 120, 14);
  label->SetTextWithEllipsis("A static text too long for its label");
  label->SetTextColor(0, 0, 128);
  Place(f, new UIStaticBitmap, 136, 48, 1, 1)->SetBitmap(Ui("checkbox_1.bmp").c_str());
  auto* slot = Place(f, new UISlotBitmap(2), 154, 48, 1, 1);
  slot->SetBitmap(Ui("checkbox_0.bmp").c_str());
  slot->SetId(305);
  auto* strip = Place(f, new UITab, 172, 46, 60, 18);
  strip->SetTabs(3, Ui("basic_interface\\tab_%02d.bmp").c_str());
  auto* tabs = new UITabControl;
  tabs->Create(0);
  tabs->Move(240, 47);
  f->AddChild(tabs);
  for (const char* caption : {"Chat", "Party", "Guild"}) tabs->AddTab(caption);

  // Edit boxes.
  auto* edit = Place(f, new UIEditCtrl, 10, 72, 110, 18);
  edit->SetId(310);
  edit->hint = "your name";
  Place(f, new UIEditCtrl2, 126, 72, 80, 18)->SetId(311);
  auto* masked = Place(f, new UIEditCtrl, 212, 72, 70, 18);
  masked->SetId(312);
  masked->maskChar = '*';
  masked->SetText("secret");
  auto* amount = Place(f, new UIEditCtrl_Currency, 288, 72, 90, 18);
  amount->SetId(313);
  amount->SetText("1234567");
  auto* bitmapEdit = Place(f, new UIBitmapEditCtrl, 384, 72, 90, 18);
  bitmapEdit->SetId(318);
  auto* chat = Place(f, new UIChatEditCtrl, 10, 96, 200, 18);
  chat->SetId(314);
  chat->maxLength = 70;
  auto* whisper = Place(f, new UIWhisperEditCtrl, 216, 96, 90, 18);
  whisper->SetId(315);
  whisper->AddName("Alice");
  whisper->AddName("Bob");
  Place(f, new UIEditCtrlVarId, 312, 96, 70, 18)->SetId(316);
  auto* custom = Place(f, new UIEditCtrl_Custom, 388, 96, 90, 18);
  custom->SetId(317);
  custom->SetBold(true);
  custom->SetTextOffset(2, 0);
  custom->SetText("bold");

  // Lists.
  auto* list = new UIListBox;
  list->Create(10, 120, 150, 80, 1);
  list->SetId(320);
  f->AddChild(list);
  for (int i = 1; i <= 8; ++i) list->AddItem(("List line " + std::to_string(i)).c_str());
  auto* viewer = new UITextViewer;
  viewer->Create(166, 120, 150, 80, 1);
  viewer->SetId(321);
  viewer->SetBackgroundColor(0xFFFFFFFF);
  f->AddChild(viewer);
  const std::string long1 = "^C00000A text viewer^000000 wraps its text at the byte width it is given.";
  const std::string long2 = KO_HELLO " " KO_GANADA " " KO_HELLO " " KO_GANADA " " KO_HELLO;
  viewer->SendMsg(f, kWndMsgSetText, reinterpret_cast<std::int64_t>(long1.c_str()), 24);
  viewer->SendMsg(f, kWndMsgSetText, reinterpret_cast<std::int64_t>(long2.c_str()), 0, 0, 1);
  auto* history = new UIChatHisBox2;
  history->Create(322, 120, 188, 80);
  history->SetId(322);
  f->AddChild(history);
  const struct {
    const char* text;
    std::uint32_t colour;
    const char* speaker;
  } lines[] = {{"Welcome to the sample chat room.", 0x008000, nullptr},
               {"Alice : hello there, is anyone around to trade?", 0x000000, "Alice"},
               {"Bob : " KO_HELLO, 0x000000, "Bob"},
               {"^0000FFA blue notice line", 0x000000, nullptr}};
  for (const auto& l : lines) {
    history->AddLine(l.text, l.colour, l.speaker);
    history->AddWrappedText(l.text, l.colour, l.speaker);
  }
  auto* multi = Place(f, new UIEditCtrl3, 10, 206, 150, 44);
  multi->SetId(323);
  multi->SetText("A multi-line edit box\nwith a second line\nand a third");
  auto* area = Place(f, new UIScrollWnd, 166, 206, 100, 60);
  auto* content = new StripedWnd;
  content->Create(200, 120);
  area->SetContent(content);
  auto* combo = new UIComboBox;
  combo->Create(272, 206, 110, 48, 1);
  combo->SetId(324);
  f->AddChild(combo);
  for (const char* l : {"Sword", "Shield", "Helmet", "Boots"})
    combo->SendMsg(f, kWndMsgAddLine, reinterpret_cast<std::int64_t>(l));
  combo->SendMsg(f, kWndMsgSelectIndex, 0);
  combo->SendMsg(f, kWndMsgOwner, kFrameId);
  auto* drop = new UIComboBoxDefWnd;
  drop->Create(388, 206, 110, 18, 0);
  drop->SetId(325);
  f->AddChild(drop);
  for (const char* l : {"Normal", "Whisper", "Party"}) drop->AddItem(l);
  drop->SelectByIndex(0);
  auto* members = new UIMemberListBox;
  members->Create(388, 228, 110, 40, 0);
  members->SetId(326);
  f->AddChild(members);
  for (const char* l : {"Alice", "Bob", "Carol"}) members->AddItem(l);
  auto* servers = new UIServerListBox;
  servers->Create(272, 256, 110, 32, 0);
  servers->SetId(327);
  f->AddChild(servers);
  servers->AddItem("Sample server");
  servers->AddItem("Test server");

  // Scroll bars, bars and gauges.
  auto* vbar = new UIScrollBar;
  vbar->Create(500, 22, UIScrollBar::kVertical, 96);
  vbar->SetRange(20, 5, 25);
  f->AddChild(vbar);
  auto* hbar = new UIScrollBar;
  hbar->Create(10, 272, UIScrollBar::kHorizontal, 200);
  hbar->SetRange(50, 10, 60);
  f->AddChild(hbar);
  Place(f, new UIBarGraph2, 10, 290, 120, 12)->SetProgress(60);
  auto* plain = Place(f, new UIBarGraph, 136, 292, 60, 8);
  plain->SetProgress(50);
  auto* low = Place(f, new UIBarGraph4, 216, 290, 100, 6);
  low->SetValuePointers(&v.low, &v.lowMax);
  auto* half = Place(f, new UIBarGraph3, 216, 298, 100, 6);
  half->SetValuePointers(&v.half, &v.halfMax);
  auto* hpBar = Place(f, new UIBarGraphPlayer, 322, 292, 120, 9);
  hpBar->SetValuePointers(&v.hp, &v.maxHp);

  // Overlays, placed as children here so that they show in the picture.
  auto* balloon = Place(f, new UITransBalloonText, 10, 308, 8, 8);
  balloon->SetText("A balloon of text: the quick brown fox jumps over the lazy dog.", 35);
  balloon->SetTextColor(0xFFFFFF);
  auto* name = Place(f, new UINameBalloonText, 230, 308, 8, 8);
  name->SetNameRecord(NameRecord{"Alice", "Wolves", "Moon", "Captain"}, false);
  name->SetTextColor(0xFFFFFF);
  auto* vertical = Place(f, new UIVerticalNameBalloonText, 400, 306, 8, 8);
  vertical->SetNameRecord(NameRecord{KO_GANADA, "", "", ""}, true);
  vertical->SetTextColor(0x00FFFF);
  auto* room = Place(f, new UIChatRoomTitle, 10, 356, 140, 34);
  room->SendMsg(f, kWndMsgInfoRecord, reinterpret_cast<std::int64_t>("Chat room (3/20)"), 0);
  auto* shop = Place(f, new UIMerchantShopTitle(UIMerchantShopTitle::kShop), 156, 356, 140, 34);
  shop->SendMsg(f, kWndMsgInfoRecord, reinterpret_cast<std::int64_t>("Potions for sale"), 0);
  shop->SendMsg(f, kWndMsgGaugeActor, 110001);
  auto* buying = new UIMerchantShopTitle(UIMerchantShopTitle::kBuyingStore);
  Place(f, buying, 302, 356, 140, 34);
  buying->SendMsg(f, kWndMsgInfoRecord, reinterpret_cast<std::int64_t>("Buying ores"), 0);
  Place(f, new UIRechargeGage, 10, 398, 60, 6)->SetAmount(1, 3);
  auto* pc = Place(f, new UIPcGage, 76, 398, 60, 5);
  pc->SetHp(24, 100);
  auto* player = Place(f, new UIPlayerGage, 142, 398, 60, 9);
  player->SetHpPointers(&v.hp, &v.maxHp);
  player->SetSpPointers(&v.sp, &v.maxSp);
  Place(f, new UIEmblemWnd, 0, 0, 8, 8)->SendMsg(f, kWndMsgInfoRecord, 1, 5, 1);
  Place(f, new UIWordDisplayWnd, 0, 0, 8, 8)->SendMsg(f, kWndMsgInfoRecord, 2);

  f->grip = Place(f, new UIResizer, kFrameWidth - 16, kFrameHeight - 16, 16, 16);
  f->grip->SetDirection(UIResizer::kLowerRight);
  f->grip->SetBitmap(Ui("btn_resize.bmp").c_str());
  f->grip->SetColors(kDCColorKey, kDCColorKey);
}

int ControlsKeyCode(const std::string& word) {
  static const std::map<std::string, int> names = {
      {"RETURN", 0x0D}, {"ESCAPE", 0x1B}, {"BACK", 0x08}, {"DELETE", 0x2E}, {"LEFT", 0x25}, {"RIGHT", 0x27},
      {"UP", 0x26},     {"DOWN", 0x28},   {"HOME", 0x24}, {"END", 0x23},    {"TAB", 0x09}};
  auto it = names.find(word);
  if (it != names.end()) return it->second;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 0);
  return end && *end == '\0' && !word.empty() && v >= 0 && v < 256 ? static_cast<int>(v) : -1;
}

// Runs one script line; false for a line it does not understand.
bool RunLine(const std::string& line, PointerRouter& router) {
  std::istringstream in(line);
  std::string verb;
  if (!(in >> verb) || verb[0] == '#') return true;
  if (verb == "wheel") {
    int n;
    if (!(in >> n)) return false;
    router.Wheel(n);
    return true;
  }
  if (verb == "key") {
    std::string word;
    if (!(in >> word) || ControlsKeyCode(word) < 0) return false;
    router.Key(ControlsKeyCode(word));
    return true;
  }
  if (verb == "type") {
    std::string text;
    std::getline(in >> std::ws, text);
    if (auto* edit = dynamic_cast<UIEditCtrl*>(GetFocusWindow())) edit->InsertText(text.c_str());
    return true;
  }
  if (verb == "process") {
    router.Process();
    return true;
  }
  int x, y;
  if (!(in >> x >> y)) return false;
  if (verb == "press") {
    router.Press(x, y);
  } else if (verb == "release") {
    router.Release(x, y);
  } else if (verb == "click") {
    router.Click(x, y);
  } else if (verb == "dblclick") {
    router.DoubleClick(x, y);
  } else if (verb == "move") {
    router.Move(x, y);
  } else if (verb == "rpress") {
    router.RightPress(x, y);
  } else if (verb == "rrelease") {
    router.RightRelease(x, y);
  } else {
    return false;
  }
  return true;
}

int UiControlsUsage() {
  std::fprintf(stderr, "usage: velmoria-tool ui controls --script FILE [--out F.png] [--fixed-font]\n");
  return 2;
}

}  // namespace

int CmdUiControls(const ToolArgs& args) {
  std::string script, out;
  bool fixedFont = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--script" && hasValue) {
      script = args[++i];
    } else if (args[i] == "--out" && hasValue) {
      out = args[++i];
    } else if (args[i] == "--fixed-font") {
      fixedFont = true;
    } else {
      return UiControlsUsage();
    }
  }
  if (script.empty()) return UiControlsUsage();
  std::ifstream file(script);
  if (!file) {
    std::fprintf(stderr, "velmoria-tool: cannot read %s\n", script.c_str());
    return 1;
  }

  UseKoreanTextRules();
  plat::ScopedMessageBoxRecorder boxes;
  OpenArchives();
  SetUiScreenSize(800, 600);
  const std::unique_ptr<plat::ITextPort> port = InstallTextPort(fixedFont);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  int status = 0;
  {
    auto* frame = new ControlsFrame;
    frame->SetId(kFrameId);
    frame->Create(kFrameWidth, kFrameHeight);
    ToolWindows windows(frame);
    SetWindowMgrLink(&windows);
    SetComboBoxLink(&windows);
    SetGameModeLink(&windows);
    CMode mode;  // the controls' cursor and tooltips go through the current mode
    g_modeController.current = &mode;
    g_modeController.currentType = kModeGame;
    GaugeValues values;
    BuildControls(frame, values);
    PointerRouter router(frame);
    router.Process();

    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!RunLine(line, router)) {
        std::fprintf(stderr, "velmoria-tool: %s:%d: cannot read \"%s\"\n", script.c_str(), number,
                     line.c_str());
        status = 2;
        break;
      }
    }
    frame->UpdateSurface();
    if (status == 0 && !out.empty() && !WriteSurfacePng(out, *frame->Surface())) {
      std::fprintf(stderr, "velmoria-tool: cannot write %s\n", out.c_str());
      status = 1;
    }
    UIWindow::Destroy(frame);
    g_modeController.current = nullptr;
    SetGameModeLink(nullptr);
    SetComboBoxLink(nullptr);
    SetWindowMgrLink(nullptr);
  }
  ReleaseFontCache();
  plat::SetTextPort(nullptr);
  return status;
}
