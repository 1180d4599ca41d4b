// Presses on the controls, inside, outside, disabled and hidden, and the messages their parent gets.
#include <functional>
#include <string>
#include <vector>

#include "ControlsTest.h"
#include "core/WindowMessages.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "ui/UIBmpRadioBtn.h"
#include "ui/UICheckBox.h"
#include "ui/UINoneVisibleButton.h"
#include "ui/UIRadioBtn.h"
#include "ui/UISlotBitmap.h"
#include "ui/UITextButton.h"

namespace {

using Messages = std::vector<std::vector<std::int64_t>>;

enum class Action { kClick, kRightClick, kDoubleClick };
enum class Where { kInside, kOutside, kDisabled, kHidden, kPlayback };

struct Case {
  const char* what;
  std::function<UIWindow*(ControlsTest&)> make;  // makes the control at (20, 20), 60 x 20, in the parent
  Action action;
  Where where;
  Messages expected;
};

class Clicks : public ControlsTest {
 public:
  template <class T>
  T* Place(T* control) {
    return Add(control, 20, 20, 60, 20);
  }
};

// Makes a control disabled or hidden as the case asks.
void Prepare(UIWindow* control, Where where) {
  if (where == Where::kHidden) control->SetShow(false);
  if (where != Where::kDisabled) return;
  if (auto* b = dynamic_cast<UIButton*>(control)) b->SetDisabled(true);
  if (auto* c = dynamic_cast<UICheckBox*>(control)) c->SetDisabled(true);
  if (auto* r = dynamic_cast<UIRadioBtn*>(control)) r->SetDisabled(true);
}

TEST_F(Clicks, ParentMessagesOfEachControl) {
  auto textButton = [](ControlsTest& t) {
    auto* b = static_cast<Clicks&>(t).Place(new UITextButton);
    b->SetText("OK", 0);
    b->Resize(60, 20);
    b->SetId(301);
    b->SetUserValue(77);
    return static_cast<UIWindow*>(b);
  };
  auto checkBox = [](bool notify) {
    return [notify](ControlsTest& t) {
      auto* c = static_cast<Clicks&>(t).Place(new UICheckBox);
      c->SetBitmaps(CheckedBitmap().c_str(), UncheckedBitmap().c_str(), "label");
      c->SetNotify(notify);
      return static_cast<UIWindow*>(c);
    };
  };
  auto radio = [](ControlsTest& t) {
    auto* r = static_cast<Clicks&>(t).Place(new UIRadioBtn);
    r->SetText("one");
    r->SetGroup(4);
    return static_cast<UIWindow*>(r);
  };
  auto bmpRadio = [](ControlsTest& t) {
    return static_cast<UIWindow*>(static_cast<Clicks&>(t).Place(new UIBmpRadioBtn));
  };
  auto slot = [](ControlsTest& t) {
    auto* s = static_cast<Clicks&>(t).Place(new UISlotBitmap(3));
    s->SetId(55);
    return static_cast<UIWindow*>(s);
  };
  auto invisible = [](ControlsTest& t) {
    auto* b = static_cast<Clicks&>(t).Place(new UINoneVisibleButton);
    b->SetId(12);
    return static_cast<UIWindow*>(b);
  };

  const Case cases[] = {
      {"text button", textButton, Action::kClick, Where::kInside, {{kWndMsgTextButton, 301, 77}}},
      {"text button outside", textButton, Action::kClick, Where::kOutside, {}},
      {"text button disabled", textButton, Action::kClick, Where::kDisabled, {}},
      {"text button hidden", textButton, Action::kClick, Where::kHidden, {}},
      {"check box", checkBox(false), Action::kClick, Where::kInside, {{kWndMsgNotice, kIdCheckBox, 1}}},
      {"check box with notify",
       checkBox(true),
       Action::kClick,
       Where::kInside,
       {{kWndMsgNotice, kIdCheckBox, 1}, {kWndMsgCheckNotify, -1, 0}}},
      {"check box during playback", checkBox(true), Action::kClick, Where::kPlayback, {}},
      {"check box disabled", checkBox(true), Action::kClick, Where::kDisabled, {}},
      {"check box hidden", checkBox(true), Action::kClick, Where::kHidden, {}},
      {"check box outside", checkBox(true), Action::kClick, Where::kOutside, {}},
      {"radio", radio, Action::kClick, Where::kInside, {{kWndMsgNotice, kIdRadio, 4}}},
      {"radio disabled", radio, Action::kClick, Where::kDisabled, {}},
      {"radio hidden", radio, Action::kClick, Where::kHidden, {}},
      {"bitmap radio", bmpRadio, Action::kClick, Where::kInside, {{kWndMsgNotice, kIdRadio, 0}}},
      {"bitmap radio hidden", bmpRadio, Action::kClick, Where::kHidden, {}},
      {"slot", slot, Action::kClick, Where::kInside, {{kWndMsgSelect, 3, 0}, {kWndMsgNotice, 55, 0}}},
      {"slot right",
       slot,
       Action::kRightClick,
       Where::kInside,
       {{kWndMsgSelect, 3, 0}, {kWndMsgNotice, 55, kIdRightClick}}},
      {"slot double click",
       slot,
       Action::kDoubleClick,
       Where::kInside,
       {{kWndMsgSelect, 3, 0}, {kWndMsgNotice, 55, 0}, {kWndMsgNotice, kIdOk, 0}}},
      {"slot outside", slot, Action::kDoubleClick, Where::kOutside, {}},
      {"slot hidden", slot, Action::kRightClick, Where::kHidden, {}},
      {"invisible button", invisible, Action::kClick, Where::kInside, {{kWndMsgNotice, 12, 0}}},
      {"invisible button disabled", invisible, Action::kClick, Where::kDisabled, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parent_->DeleteChildren();
    parent_->messages.clear();
    RecordingReplayRecorder replay;
    if (c.where == Where::kPlayback) replay.state = ReplayState::kPlaying;
    UIWindow* control = c.make(*this);
    Prepare(control, c.where);
    const int x = c.where == Where::kOutside ? 90 : 30, y = 25;
    switch (c.action) {
      case Action::kClick:
        router_.Click(x, y);
        break;
      case Action::kRightClick:
        router_.RightPress(x, y);
        router_.RightRelease(x, y);
        break;
      case Action::kDoubleClick:
        router_.DoubleClick(x, y);
        router_.Release(x, y);
        break;
    }
    EXPECT_EQ(parent_->Triples(), c.expected);
  }
}

TEST_F(Clicks, ButtonsNeedThePressAndTheReleaseInside) {
  auto* b = Add(new UITextButton, 20, 20, 60, 20);
  b->SetText("Go", 0);
  b->Resize(60, 20);
  router_.Press(30, 25);
  router_.Release(150, 150);  // released elsewhere: the capture brings the release, outside
  router_.Press(150, 150);
  router_.Release(30, 25);  // pressed elsewhere
  EXPECT_TRUE(parent_->messages.empty());
  // The hover colour is current while the pointer is over the button, the pressed one while held.
  b->SetNormalColor(0x111111);
  b->SetHoverColor(0x222222);
  b->SetPressedColor(0x333333);
  router_.Move(30, 25);
  EXPECT_EQ(b->CurrentColor(), 0x222222u);
  router_.Press(30, 25);
  EXPECT_EQ(b->CurrentColor(), 0x333333u);
  router_.Release(30, 25);
  router_.Move(200, 200);
  router_.Process();
  EXPECT_EQ(b->CurrentColor(), 0x111111u);
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgTextButton, kIdNone, 0}}));
}

TEST_F(Clicks, TextButtonSizeAndFitting) {
  struct SizeCase {
    const char* caption;
    int height;
    bool bold;
    int w, h;
  };
  const SizeCase sizes[] = {{"Close", 12, false, 5 * 12 / 2 + 2, 14},
                            {"Close", 12, true, 5 * 12 / 2 + 2 + 4, 14},
                            {"", 11, false, 2, 13},
                            {HANGUL_GA HANGUL_NA, 12, false, 4 * 6 + 2, 14}};
  for (const SizeCase& s : sizes) {
    UITextButton b;
    b.SetText(s.caption, 0, 0, s.height, s.bold);
    EXPECT_EQ(b.Width(), s.w) << s.caption;
    EXPECT_EQ(b.Height(), s.h) << s.caption;
  }
  UITextButton b;
  b.SetText("A rather long caption", 0);
  b.FitToWidth(40, 16);
  EXPECT_EQ(b.Width(), 40);
  EXPECT_EQ(b.ShownCaption(), "A r...");  // six characters of 6 pixels fit in 40, seven do not
  EXPECT_EQ(b.Caption(), "A rather long caption");
}

TEST_F(Clicks, CheckBoxSetCheckSizeAndHidden) {
  auto* c = Add(new UICheckBox, 10, 10, 80, 16);
  EXPECT_EQ(c->Id(), kIdCheckBox);
  EXPECT_EQ(c->UserValue(), -1);
  EXPECT_EQ(c->GetCheck(), 0);
  c->SetBitmapsAndSize(CheckedBitmap().c_str(), UncheckedBitmap().c_str());
  EXPECT_EQ(c->Width(), 13);  // the checked bitmap's size
  EXPECT_EQ(c->Height(), 13);
  c->SetCheck(1);
  c->SetDisabled(true);
  c->SetCheck(0);  // ignored while disabled
  EXPECT_EQ(c->GetCheck(), 1);
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgNotice, kIdCheckBox, 1}}));
  c->UpdateSurface();
  EXPECT_EQ(Px(c, 6, 6), kCheckedColour);
  c->SetDisabled(false);
  c->SetHidden(true);
  EXPECT_FALSE(c->IsShown());
  EXPECT_EQ(router_.Target(15, 15), parent_);
}

TEST_F(Clicks, ACheckBoxDeletedByItsParentSendsNothingMore) {
  struct Deleting : RecordingWindow {
    std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                         std::int64_t v4) override {
      RecordingWindow::SendMsg(sender, message, v1, v2, v3, v4);
      if (message == kWndMsgNotice) RemoveChild(sender, true);
      return 0;
    }
  };
  auto* owner = new Deleting;
  owner->Create(100, 100);
  auto* c = new UICheckBox;
  c->Create(20, 20);
  c->SetNotify(true);
  owner->AddChild(c);
  PointerRouter router(owner);
  router.Press(5, 5);
  ASSERT_EQ(owner->messages.size(), 1u);
  EXPECT_TRUE(owner->Children().empty());
  UIWindow::Destroy(owner);
}

TEST_F(Clicks, RadioAndBitmapRadioFollowMessage13) {
  auto* r = Add(new UIRadioBtn, 0, 0, 60, 16);
  auto* t = Add(new UIBmpRadioBtn, 0, 20, 10, 10);
  t->SetBitmapByState((std::string(kUiFolder) + "tab_a.bmp").c_str(), 0);
  t->SetBitmapByState((std::string(kUiFolder) + "tab_b.bmp").c_str(), 1);
  EXPECT_EQ(t->Width(), 40);  // grown to its bitmaps
  EXPECT_EQ(r->Id(), kIdRadio);
  EXPECT_EQ(t->Id(), kIdRadio);
  for (int v : {1, 0, 7}) {
    r->SendMsg(nullptr, kWndMsgSelect, v);
    t->SendMsg(nullptr, kWndMsgSelect, v);
    EXPECT_EQ(r->IsChecked(), v != 0);
    EXPECT_EQ(t->IsSelected(), v != 0);
  }
  t->UpdateSurface();
  EXPECT_EQ(Px(t, 5, 5), 0xFF80A0F0u);  // the selected state's bitmap
  t->SendMsg(nullptr, kWndMsgSelect, 0);
  t->UpdateSurface();
  EXPECT_EQ(Px(t, 5, 5), 0xFF4060C0u);
  // Disabled radios draw their label grey.
  r->SetText("X");
  r->SetDisabled(true);
  r->UpdateSurface();
  bool grey = false;
  for (int y = 0; y < r->Height(); ++y)
    for (int x = 0; x < r->Width(); ++x)
      grey = grey || (r->Surface()->Pixel(x, y) & 0xFFFFFF) == UIRadioBtn::kDisabledLabelColour;
  EXPECT_TRUE(grey);
}

TEST_F(Clicks, SlotMessage13ChoosesBlankOrBitmap) {
  auto* s = Add(new UISlotBitmap(0), 0, 0, 10, 10);
  s->SetBitmap((std::string(kUiFolder) + "slot.bmp").c_str());
  EXPECT_EQ(s->Width(), 32);
  s->UpdateSurface();
  EXPECT_EQ(Px(s, 4, 4), 0xFF6080A0u);
  s->SendMsg(nullptr, kWndMsgSelect, 1);
  s->UpdateSurface();
  EXPECT_EQ(s->Surface()->Pixel(4, 4), kDCColorKey);
  s->SendMsg(nullptr, kWndMsgSelect, 0);
  s->UpdateSurface();
  EXPECT_EQ(Px(s, 4, 4), 0xFF6080A0u);
}

}  // namespace
