// The tab strips and the resize grip.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ControlsTest.h"
#include "core/WindowMessages.h"
#include "platform/api/Text.h"
#include "platform/api/Window.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"
#include "res/ResGlobals.h"
#include "support/ScopedValue.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIResizer.h"
#include "ui/UITab.h"
#include "ui/UITabControl.h"

namespace {

using Messages = std::vector<std::vector<std::int64_t>>;

class Tabs : public ControlsTest {};

TEST_F(Tabs, TabStripSelectsByPressAndMessage13) {
  auto* tab = Add(new UITab, 0, 17, 20, 94);
  tab->SetTabs(3, (std::string(kUiFolder) + "basic_interface\\tab_que_%02d.bmp").c_str());
  EXPECT_EQ(tab->PictureName(1), std::string(kUiFolder) + "basic_interface\\tab_que_02.bmp");
  router_.Click(5, 17 + 40);  // 94 / 3 = 31 pixels a tab
  router_.Click(5, 17 + 93);  // the last pixel: at most the last tab
  tab->SendMsg(nullptr, kWndMsgSelect, 0);
  tab->SendMsg(nullptr, kWndMsgSelect, 9);
  EXPECT_EQ(tab->Selected(), 2);
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgTabSelected, 1, 0}, {kWndMsgTabSelected, 2, 0}}));
  // A format with other conversions is used as it stands.
  tab->SetTabs(2, "tab_%s_%d.bmp");
  EXPECT_EQ(tab->PictureName(0), "tab_%s_%d.bmp");
  tab->SetTabs(0, "");
  EXPECT_EQ(tab->TabAt(5, 5), -1);
  tab->UpdateSurface();
}

TEST_F(Tabs, TabControlSelectsRemovesAndHitTests) {
  auto* tabs = new UITabControl;
  tabs->Create(0, 17, 15);
  tabs->Move(0, 6);
  parent_->AddChild(tabs);
  EXPECT_EQ(tabs->Height(), 17);
  EXPECT_EQ(tabs->AddTab("Basic"), 0);   // 30 + 15
  EXPECT_EQ(tabs->AddTab("Battle"), 1);  // 36 + 15
  tabs->AddTab("All");                   // 18 + 15
  EXPECT_EQ(tabs->Width(), 45 + 51 + 33);
  EXPECT_EQ(tabs->GetSelected(), 0);
  EXPECT_EQ(tabs->HitTest(44, 3), 0);
  EXPECT_EQ(tabs->HitTest(45, 3), 1);
  EXPECT_EQ(tabs->HitTest(200, 3), -1);
  EXPECT_EQ(tabs->HitTest(10, 17), -1);
  router_.Click(50, 10);
  EXPECT_EQ(tabs->GetSelected(), 1);
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgTabSelected, 1, 0}}));
  tabs->SetTabColor(2, 0xFF00FF00);
  EXPECT_EQ(tabs->GetTabColor(2), 0xFF00FF00);
  EXPECT_EQ(tabs->GetTabColor(0), UITabControl::kStripColour);
  tabs->RemoveTab(1);
  EXPECT_EQ(tabs->GetTabCount(), 2);
  EXPECT_EQ(tabs->GetSelected(), 0);  // back to the first tab
  tabs->RemoveTab(7);
  tabs->RemoveTab(0);
  tabs->RemoveTab(0);
  EXPECT_EQ(tabs->GetSelected(), -1);
  tabs->UpdateSurface();
}

// A caption's whole text cell stands inside its tab, also where the language's font is taller than
// the 12 pixels asked for (the English font is 15 high in a 16-pixel tab): the cell's last row, where an
// underscore lies ("NewTab_2"), was cut off under the tab.
TEST_F(Tabs, TabCaptionCellStaysInsideATallerFont) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    ScopedValue<int> kind(LanguageKind, language);
    const int cell = UIWindow::GetTextHeight("NewTab_2", 0, 0, 12);
    ASSERT_EQ(cell, language == 1 ? 15 : 12);
    auto* tabs = new UITabControl;
    tabs->Create(0);
    parent_->AddChild(tabs);
    tabs->AddTab("NewTab_2");
    tabs->UpdateSurface();
    // The rows that hold the caption's ink (the fixed font's glyphs fill their cell but its first and
    // last rows), inside the tab's outline.
    int first = -1, last = -1;
    for (int y = 0; y < tabs->Height(); ++y)
      for (int x = 2; x < tabs->Width() - 2; ++x)
        if ((tabs->Surface()->Pixel(x, y) & 0xFFFFFFu) == 0u) {
          if (first < 0) first = y;
          last = y;
        }
    ASSERT_GE(first, 0) << "the caption is drawn";
    EXPECT_EQ(last - first + 1, cell - 2) << "the whole glyph rows";
    EXPECT_LE(last + 1, tabs->Height() - 1) << "the cell's last row inside the tab";
    EXPECT_GE(first - 1, 0) << "the cell's first row inside the tab";
    parent_->RemoveChild(tabs, true);
  }
}

// The English font's cell is 15 rows, one more than the 14 inside a 16-pixel tab's outline. Its Latin
// letters start at the cell's first row and leave its last row empty, so the cell goes from the first
// row inside the outline: the tops of the capitals and ascenders stay off the tab's top edge, and the
// descenders stay above its bottom edge. Cells that fit the inside stay centred where they were.
TEST_F(Tabs, ACaptionCellOneRowTallerThanTheInsideStartsUnderTheOutline) {
  const struct {
    int language;
    int tabHeight;
    int cellTop;  // the row of the tab the caption's cell starts on
  } cases[] = {{0, 16, 2}, {1, 16, 1}, {1, 17, 1}, {1, 18, 1}, {1, 15, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " in " + std::to_string(c.tabHeight));
    ScopedValue<int> kind(LanguageKind, c.language);
    auto* tabs = new UITabControl;
    tabs->Create(0, c.tabHeight, UITabControl::kDefaultPadding);
    parent_->AddChild(tabs);
    tabs->AddTab("Tidy");
    tabs->UpdateSurface();
    // The fixed font's ink starts a row under its cell's first row.
    int first = -1;
    for (int y = 0; y < tabs->Height() && first < 0; ++y)
      for (int x = 2; x < tabs->Width() - 2; ++x)
        if ((tabs->Surface()->Pixel(x, y) & 0xFFFFFFu) == 0u) first = y;
    EXPECT_EQ(first - 1, c.cellTop);
    parent_->RemoveChild(tabs, true);
  }
}

// The installed fonts' port made the client's text port for a scope; the fixed font comes back after.
class ScopedInstalledTextPort {
 public:
  explicit ScopedInstalledTextPort(std::unique_ptr<plat::ITextPort> port) : port_(std::move(port)) {
    ReleaseFontCache();
    plat::SetTextPort(port_.get());
  }
  ~ScopedInstalledTextPort() {
    ReleaseFontCache();
    plat::SetTextPort(previous_);
  }
  ScopedInstalledTextPort(const ScopedInstalledTextPort&) = delete;
  ScopedInstalledTextPort& operator=(const ScopedInstalledTextPort&) = delete;

 private:
  plat::ITextPort* previous_ = &plat::TextPort();
  std::unique_ptr<plat::ITextPort> port_;
};

// The same in the installed fonts: the ink of a Latin caption with ascenders and descenders stays on the
// rows inside a 16-pixel tab's outline, selected or not.
TEST_F(Tabs, LatinCaptionsInTheInstalledFontKeepOffTheOutline) {
  std::string error;
  std::unique_ptr<plat::ITextPort> port = plat::CreateFreeTypeTextPort(error);
  if (!port) GTEST_SKIP() << error;
  if (!port->FaceExists("DejaVu Sans Condensed", plat::kAnsiCharset))
    GTEST_SKIP() << "the rows are measured in DejaVu Sans Condensed, which is not installed";
  ScopedInstalledTextPort installed(std::move(port));
  ScopedValue<int> kind(LanguageKind, 1);
  auto* tabs = new UITabControl;
  tabs->Create(0);
  parent_->AddChild(tabs);
  const char* captions[] = {"Tidy Hq", "Blog Pj"};
  for (const char* caption : captions) tabs->AddTab(caption);
  tabs->UpdateSurface();
  int left = 0;
  for (const char* caption : captions) {
    SCOPED_TRACE(caption);
    const int right = left + UIWindow::GetTextWidth(caption) + UITabControl::kDefaultPadding;
    int first = -1, last = -1;
    for (int y = 0; y < tabs->Height(); ++y)
      for (int x = left + 1; x < right - 1; ++x)
        if ((tabs->Surface()->Pixel(x, y) & 0xFFFFFFu) == 0u) {
          if (first < 0) first = y;
          last = y;
        }
    EXPECT_GE(first, 0) << "the caption is drawn";
    EXPECT_GE(first, 1) << "the letters' tops under the top edge";
    EXPECT_LE(last, tabs->Height() - 2) << "the descenders above the bottom edge";
    left = right;
  }
  EXPECT_EQ(left, tabs->Width());
  parent_->RemoveChild(tabs, true);
}

TEST_F(Tabs, TabControlDragOutRenameAndDrop) {
  auto* tabs = new UITabControl;
  tabs->Create(0);
  tabs->Move(10, 10);
  parent_->AddChild(tabs);
  tabs->AddTab("One");
  tabs->AddTab("Two");
  // Dragged off the strip and released: 117; a press and release on the strip: nothing more.
  router_.Press(15, 15);
  router_.Move(15, 80);
  router_.Release(15, 80);
  router_.Press(15, 15);
  router_.Move(20, 18);
  router_.Release(20, 18);
  EXPECT_EQ(parent_->Triples(),
            (Messages{{kWndMsgTabSelected, 0, 0}, {kWndMsgTabDraggedOut, 0, 0}, {kWndMsgTabSelected, 0, 0}}));
  parent_->messages.clear();
  // A double click on the second tab opens an edit over it; Enter renames the tab.
  router_.DoubleClick(10 + 30 + 5, 15);
  UIEditCtrl* edit = tabs->RenameEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetFocusWindow(), edit);
  EXPECT_EQ(edit->GetText(), "Two");
  edit->SelectAll();
  edit->InsertText("Party");
  router_.Key(plat::kVkReturn);
  EXPECT_EQ(tabs->RenameEdit(), nullptr);
  EXPECT_EQ(tabs->GetCaption(1), "Party");
  ASSERT_EQ(parent_->messages.size(), 2u);  // 22 of the press, then 116
  const RecordingWindow::Message& renamed = parent_->messages[1];
  EXPECT_EQ(renamed.id, kWndMsgTabRenamed);
  EXPECT_EQ(renamed.text, "Party");
  EXPECT_EQ(renamed.v2, 1);
  EXPECT_EQ(renamed.v3, tabs->StripWidth());
  // Escape drops a rename.
  router_.DoubleClick(15, 15);
  router_.Key(plat::kVkEscape);
  EXPECT_EQ(tabs->GetCaption(0), "One");
  EXPECT_EQ(tabs->RenameEdit(), nullptr);
  // A drop on the strip goes to the parent in the strip's coordinates.
  tabs->OnDrop(7, 3, nullptr);
  ASSERT_EQ(parent_->drops.size(), 1u);
  EXPECT_EQ(parent_->drops[0].x, 7);
}

TEST_F(Tabs, StackedTabsShareTheLongestLengthAndOnePixel) {
  auto* tabs = new UITabControl;
  tabs->Create(UITabControl::kStyleStacked, 18, 10);
  tabs->Move(3, 18);
  parent_->AddChild(tabs);
  tabs->AddTab("Use");    // 18 + 10
  tabs->AddTab("Equip");  // 30 + 10: the longest
  tabs->AddTab("Etc");
  EXPECT_EQ(tabs->Width(), 18);
  EXPECT_EQ(tabs->Height(), 3 * 39 + 1);
  EXPECT_EQ(tabs->HitTest(5, 0), 0);
  EXPECT_EQ(tabs->HitTest(5, 38), 0);
  EXPECT_EQ(tabs->HitTest(5, 39), 1) << "the shared pixel is the next tab's";
  EXPECT_EQ(tabs->HitTest(5, 117), 2);
  EXPECT_EQ(tabs->HitTest(18, 5), -1);
  EXPECT_EQ(tabs->HitTest(5, 118), -1);
  router_.Click(3 + 5, 18 + 50);
  EXPECT_EQ(tabs->GetSelected(), 1);
  EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgTabSelected, 1, 0}}));
  // No rename in place: the column has no room for an edit.
  router_.DoubleClick(3 + 5, 18 + 90);
  EXPECT_EQ(tabs->RenameEdit(), nullptr);
  tabs->UpdateSurface();
}

TEST_F(Tabs, StackedCaptionsRunDownTheirTabsTurnedAndInsideThem) {
  auto* tabs = new UITabControl;
  tabs->Create(UITabControl::kStyleStacked, 18, 10);
  parent_->AddChild(tabs);
  tabs->AddTab("Use");
  tabs->AddTab("Equip");  // 30 wide: the tabs are 40 long, the second from y 39 to 78
  tabs->AddTab("Items");
  tabs->UpdateSurface();
  const CDCBitmap* s = tabs->Surface();
  ASSERT_NE(s, nullptr);
  // The caption's ink (the text colour, black) of each tab: inside the tab's outline, no longer along
  // the tab than the caption is wide, and as wide across it as the letters are high (turned letters,
  // not upright ones stepped down by their widths, which would run longer than the caption).
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(tab);
    const int top = 39 * tab;
    int minX = 99, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < s->Height(); ++y)
      for (int x = 0; x < s->Width(); ++x)
        if ((s->Pixel(x, y) & 0xFFFFFF) == 0 && y > top && y < top + 39) {
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    ASSERT_GE(maxX, 0) << "no caption drawn";
    EXPECT_GE(minX, 1);
    EXPECT_LE(maxX, 16);
    EXPECT_GT(minY, top);
    EXPECT_LT(maxY, top + 39);
    const int caption = UIWindow::GetTextWidth(tabs->GetCaption(tab).c_str());
    EXPECT_LE(maxY - minY + 1, caption + 1) << "a letter may reach a pixel past its advance";
    EXPECT_GE(maxX - minX + 1, 7) << "the letters stand across the tab";
  }
  EXPECT_NE(std::find(tabs->DrawnTexts().begin(), tabs->DrawnTexts().end(), "Equip"),
            tabs->DrawnTexts().end());
}

TEST_F(Tabs, ASelectedCaptionStaysInsideItsTab) {
  auto* tabs = new UITabControl;
  tabs->Create(0, 17, 2);
  parent_->AddChild(tabs);
  tabs->AddTab("Equipment");  // 54 + 2 wide: the bold caption (63) would not fit
  tabs->AddTab("Costume");
  tabs->UpdateSurface();
  const CDCBitmap* s = tabs->Surface();
  ASSERT_NE(s, nullptr);
  // The selected first tab's caption ink lies inside its outline, and none spills over the second.
  int minX = 999, maxX = -1;
  for (int y = 1; y < 16; ++y)
    for (int x = 0; x < s->Width(); ++x)
      if ((s->Pixel(x, y) & 0xFFFFFF) == 0 && x < 56) minX = std::min(minX, x), maxX = std::max(maxX, x);
  ASSERT_GE(maxX, 0) << "no caption drawn";
  EXPECT_GE(minX, 1);
  EXPECT_LE(maxX, 54);
  // A caption that fits bold is drawn bold: a wider ink than the plain one.
  auto* wide = new UITabControl;
  wide->Create(0, 17, 20);
  parent_->AddChild(wide);
  wide->AddTab("Equipment");
  wide->UpdateSurface();
  int wideMin = 999, wideMax = -1;
  for (int y = 1; y < 16; ++y)
    for (int x = 1; x < 73; ++x)
      if ((wide->Surface()->Pixel(x, y) & 0xFFFFFF) == 0)
        wideMin = std::min(wideMin, x), wideMax = std::max(wideMax, x);
  EXPECT_GT(wideMax - wideMin, maxX - minX);
}

TEST_F(Tabs, ResizerAsksItsParentForASize) {
  struct Case {
    int direction;
    int w, h;  // the parent's size asked after a drag of (+20, +10)
  };
  const Case cases[] = {{UIResizer::kLowerRight, 420, 310},
                        {UIResizer::kBottom, 400, 310},
                        {UIResizer::kTop, 400, 290},
                        {UIResizer::kLeft, 380, 300},
                        {UIResizer::kUpperRight, 420, 290}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    parent_->DeleteChildren();
    parent_->messages.clear();
    auto* grip = Add(new UIResizer, 385, 285, 16, 16);
    grip->SetDirection(c.direction);
    grip->SetBitmap((std::string(kUiFolder) + "btn_resize.bmp").c_str());
    router_.Press(390, 290);
    router_.Move(390, 290);  // no change: nothing sent
    router_.Move(410, 300);
    router_.Release(410, 300);
    EXPECT_EQ(parent_->Triples(), (Messages{{kWndMsgResize, c.direction, c.w}}));
    ASSERT_FALSE(parent_->messages.empty());
    EXPECT_EQ(parent_->messages[0].v3, c.h);
    EXPECT_FALSE(grip->IsDragging());
  }
  // Drawn from its bitmap, or from lines; the colour key draws nothing.
  auto* grip = Add(new UIResizer, 0, 0, 16, 16);
  grip->SetColors(0xFF000000, 0xFFFF00FF);
  grip->UpdateSurface();
  EXPECT_EQ(grip->Surface()->Pixel(15, 4), 0xFF000000u);
  EXPECT_EQ(grip->Surface()->Pixel(0, 0), kDCColorKey);
  grip->SetColors(0xFFFF00FF, 0xFFFF00FF);
  grip->UpdateSurface();
  EXPECT_EQ(grip->Surface()->Pixel(15, 4), kDCColorKey);
}

}  // namespace

// fontconfig keeps allocations of its configuration until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libexpat.so\n";
}
