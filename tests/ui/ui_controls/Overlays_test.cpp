// The windows that actors and the game mode create (name balloons, titles, emblem and word windows),
// the labels, and what every control does when the pointer enters it (cursor, tooltip).
#include <algorithm>
#include <string>
#include <vector>

#include "ControlsTest.h"
#include "core/ClientInfo.h"
#include "core/WindowMessages.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/core/RecordingMode.h"
#include "ui/GameModeLink.h"
#include "ui/UIBasicButton.h"
#include "ui/UIChatRoomTitle.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIEmblemWnd.h"
#include "ui/UINameBalloonText.h"
#include "ui/UIScrollBar.h"
#include "ui/UISpriteButton.h"
#include "ui/UIStaticBitmap.h"
#include "ui/UIStaticText.h"
#include "ui/UIWordDisplayWnd.h"

namespace {

class Overlays : public ControlsTest {};

std::vector<std::string> Lines(const UITransBalloonText& b) {
  std::vector<std::string> out;
  for (int i = 0; i < b.LineCount(); ++i) out.push_back(b.GetLine(i));
  return out;
}

TEST_F(Overlays, NameBalloonLayouts) {
  ScopedValue<bool> extra(ClientInfo().balloonExtraLine, false);
  ScopedValue<bool> bold(ClientInfo().balloonBold, false);
  ScopedValue<int> height(ClientInfo().balloonFontHeight, 12);
  const NameRecord record{"Alice", "Wolves", "Moon", "Captain"};
  struct Case {
    const char* what;
    bool nameOnly, extraLine;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"name only", true, false, {"Alice"}},
      {"party in brackets, guild with position", false, false, {"Alice (Wolves)", "Moon [Captain]"}},
      {"party on a line of its own", false, true, {"Wolves", "Alice", "Moon [Captain]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    extra.Set(c.extraLine);
    UINameBalloonText balloon;
    balloon.Create(8, 8);
    balloon.SetNameRecord(record, c.nameOnly);
    EXPECT_EQ(Lines(balloon), c.lines);
    int widest = 0;
    for (const std::string& l : c.lines) widest = std::max(widest, static_cast<int>(l.size()) * 6);
    EXPECT_EQ(balloon.Width(), widest + 8);
    EXPECT_EQ(balloon.Height(), static_cast<int>(c.lines.size()) * 14 + 6);
  }
  // The emblem stands left of the guild line and widens and heightens it.
  extra.Set(false);
  UINameBalloonText balloon;
  balloon.Create(8, 8);
  balloon.SetSecondLine((std::string(kUiFolder) + "btn_resize.bmp").c_str());  // a 16 x 16 "emblem"
  balloon.SetNameRecord(NameRecord{"Bob", "", "Sun", ""}, false);
  EXPECT_EQ(Lines(balloon), (std::vector<std::string>{"Bob", "Sun"}));
  EXPECT_EQ(balloon.Width(), 18 + 16 + 2 + 8);
  EXPECT_EQ(balloon.Height(), 14 + 16 + 6);
  balloon.UpdateSurface();
  // The bigger bold font of the client information.
  bold.Set(true);
  height.Set(13);
  UIVerticalNameBalloonText vertical;
  vertical.Create(8, 8);
  vertical.SetNameRecord(NameRecord{"Al" HANGUL_GA, "", "", ""}, true);
  EXPECT_EQ(Lines(vertical), (std::vector<std::string>{"A", "l", HANGUL_GA}));
  EXPECT_EQ(vertical.Height(), 3 * 15 + 6);
  vertical.UpdateSurface();
}

TEST_F(Overlays, TitlesTakeTheirTextAndActor) {
  UIChatRoomTitle room;
  room.Create(140, 34);
  const char* title = "Trading here, come in and have a look at everything";
  room.SendMsg(nullptr, kWndMsgInfoRecord, reinterpret_cast<std::int64_t>(title), 1);
  EXPECT_EQ(room.Title(), title);
  EXPECT_EQ(room.Style(), 1);
  EXPECT_FALSE(room.IsHitTestable());
  room.UpdateSurface();
  EXPECT_EQ(Px(&room, 70, 1), kChipFrame);
  UIMerchantShopTitle store(UIMerchantShopTitle::kBuyingStore);
  store.Create(140, 34);
  store.SendMsg(nullptr, kWndMsgInfoRecord, reinterpret_cast<std::int64_t>("Buying"), 0);
  store.SendMsg(nullptr, kWndMsgGaugeActor, 110045);
  EXPECT_EQ(store.ActorId(), 110045u);
  store.SendMsg(nullptr, kWndMsgInfoRecord, 0, 0);  // no text: empty
  EXPECT_EQ(store.Title(), "");
  store.UpdateSurface();
  EXPECT_EQ(Px(&store, 70, 1), kChipBoxEdge);
}

struct FakeActors : IGameModeLink {
  FakeActors() { SetGameModeLink(this); }
  ~FakeActors() override { SetGameModeLink(nullptr); }
  bool GetActorAnchor(std::uint32_t id, int& x, int& y) override {
    if (id != 7 || !onScreen) return false;
    x = ax, y = ay;
    return true;
  }
  std::string EmblemName(std::int32_t guild, std::int32_t version) override {
    return guild == 3 && version == 2 ? std::string(kUiFolder) + "slot.bmp" : "";
  }
  std::string ActorWord(std::uint32_t id) override { return id == 7 ? word : ""; }
  bool onScreen = true;
  int ax = 400, ay = 300;
  std::string word = "Red";
};

TEST_F(Overlays, EmblemAndWordFollowTheirActor) {
  FakeActors actors;
  UIEmblemWnd emblem;
  emblem.Create(8, 8);
  emblem.SendMsg(nullptr, kWndMsgInfoRecord, 7, 3, 2);
  EXPECT_TRUE(emblem.IsShown());
  EXPECT_EQ(emblem.Width(), 32);
  EXPECT_EQ(emblem.X(), 400 - 16);
  EXPECT_EQ(emblem.Y(), 300 - 100 * 600 / 480 - 32);
  actors.ax = 100;
  emblem.OnProcess();
  EXPECT_EQ(emblem.X(), 100 - 16);
  actors.onScreen = false;
  emblem.OnProcess();
  EXPECT_FALSE(emblem.IsShown());
  UIEmblemWnd unknown;
  unknown.Create(8, 8);
  unknown.SendMsg(nullptr, kWndMsgInfoRecord, 7, 4, 1);  // no emblem for that guild
  EXPECT_FALSE(unknown.IsShown());

  actors.onScreen = true;
  UIWordDisplayWnd word;
  word.Create(8, 8);
  word.SendMsg(nullptr, kWndMsgInfoRecord, 7);
  EXPECT_TRUE(word.IsShown());
  EXPECT_EQ(word.Word(), "Red");
  EXPECT_EQ(word.Width(), 18 + 2);
  EXPECT_EQ(word.Y(), 300 + 34 * 600 / 480);
  actors.word.clear();
  word.OnProcess();
  EXPECT_FALSE(word.IsShown());
  EXPECT_FALSE(word.IsHitTestable());
}

TEST_F(Overlays, WithoutAGameTheFollowersHide) {
  UIEmblemWnd emblem;
  emblem.Create(8, 8);
  emblem.SendMsg(nullptr, kWndMsgInfoRecord, 7, 3, 2);
  EXPECT_FALSE(emblem.IsShown());
  UIWordDisplayWnd word;
  word.Create(8, 8);
  word.SendMsg(nullptr, kWndMsgInfoRecord, 7);
  EXPECT_FALSE(word.IsShown());
}

TEST_F(Overlays, StaticTextKeepsTheFullText) {
  auto* label = Add(new UIStaticText, 0, 0, 60, 14);
  label->SetTextWithEllipsis("A storage window title");
  EXPECT_EQ(label->GetText(), "A storage window title");
  EXPECT_EQ(label->ShownText(), "A stora...");
  label->SetTextFitted("short");
  EXPECT_EQ(label->Width(), 30);
  EXPECT_EQ(label->ShownText(), "short");
  label->SetTextFitted("much longer than thirty");
  EXPECT_EQ(label->ShownText(), "mu...");
  EXPECT_EQ(label->Width(), 30);
  label->SetTextAndFitWidth("abc");
  EXPECT_EQ(label->Width(), 20);
  label->SetTextColor(255, 0, 0);
  EXPECT_EQ(label->TextColor(), 0xFFFF0000u);
  label->UpdateSurface();
  int red = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 20; ++x) red += (label->Surface()->Pixel(x, y) & 0xFFFFFF) == 0xFF0000;
  EXPECT_GT(red, 0);
  auto* picture = Add(new UIStaticBitmap, 0, 20, 1, 1);
  picture->SetBitmap((std::string(kUiFolder) + "slot.bmp").c_str());
  EXPECT_EQ(picture->Width(), 32);
}

TEST_F(Overlays, EnteringAControlShowsItsCursorAndTooltip) {
  RecordingMode mode;
  RecordingWindowMgrLink windows;
  auto* edit = Add(new UIEditCtrl, 10, 10, 80, 18);
  edit->hint = "Type a name";
  auto* bar = new UIScrollBar;
  bar->Create(200, 10, UIScrollBar::kVertical, 60);
  parent_->AddChild(bar);
  auto* button = Add(new UIBasicButton, 10, 50, 60, 20);
  button->SetTextFitting(60, "Close");
  button->SetToolTip("Alt+C");
  for (UIWindow* control : std::vector<UIWindow*>{edit, bar, button}) {
    mode.SetCursorType(5);
    int x = 0, y = 0;
    control->GetAbsolutePos(x, y);
    router_.Move(x + 2, y + 2);
    EXPECT_EQ(mode.cursorType, kControlCursorType);
  }
  router_.Move(12, 12);
  EXPECT_EQ(windows.balloonText, "Type a name");
  router_.Move(12, 52);
  EXPECT_EQ(windows.balloonText, "Alt+C");
  EXPECT_EQ(button->Height(), UIBasicButton::kHeight);
  router_.Click(20, 55);
  EXPECT_EQ(parent_->messages.back().id, kWndMsgNotice);
}

TEST_F(Overlays, SpriteButtonPassesItsEventsToItsTopWindow) {
  struct Top : RecordingWindow {
    void OnLBtnDown(int x, int y) override { events.push_back({0, x, y}); }
    void OnLBtnDblClk(int x, int y) override { events.push_back({1, x, y}); }
    void OnMouseMove(int x, int y) override { events.push_back({2, x, y}); }
    void OnMouseHover(int x, int y) override { events.push_back({3, x, y}); }
    std::vector<std::vector<int>> events;
  };
  auto* top = new Top;
  top->Create(300, 200);
  top->Move(100, 50);
  auto* panel = new RecordingWindow;
  panel->Create(100, 100);
  panel->Move(10, 10);
  top->AddChild(panel);
  auto* sprite = new UISpriteButton;
  sprite->Create(20, 20);
  sprite->Move(5, 5);
  sprite->SetId(9004);
  panel->AddChild(sprite);
  EXPECT_EQ(sprite->GetFrameWidth(), 0);  // no resources
  PointerRouter router(top);
  router.Move(17, 18);
  router.DoubleClick(17, 18);
  router.Release(17, 18);
  EXPECT_EQ(top->events, (std::vector<std::vector<int>>{{2, 17, 18}, {3, 17, 18}, {0, 17, 18}, {1, 17, 18}}));
  // The click itself goes to the button's parent.
  EXPECT_TRUE(top->messages.empty());
  EXPECT_EQ(panel->Triples(), (std::vector<std::vector<std::int64_t>>{{kWndMsgNotice, 9004, 0}}));
  sprite->UpdateSurface();
  UIWindow::Destroy(top);
}

}  // namespace
