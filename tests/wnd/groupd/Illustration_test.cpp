// The NPC illustration as the game mode shows it: the cut-in packets store a name and a placement, the
// mode's placement pass opens the window, gives it the picture and moves it; the picture comes from
// "Illust" before "cardbmp", a missing or broken one leaves the window as it was, a titled window is
// the picture plus the title bar high, and the close button ends the illustration.
#include <gtest/gtest.h>

#include <string>

#include "GroupDWindowsTest.h"
#include "core/WindowMessages.h"
#include "res/ResourceCache.h"
#include "wnd/UIIllustWnd.h"

namespace {

class IllustrationTest : public GroupDWindowsTest {
 protected:
  // The cut-in packet (0x01B3: a 64-byte name, the placement) and the mode's next placement pass.
  void CutIn(const std::string& name, int placement) {
    Bytes p = Make(0x01B3, 67, false);
    PutText(p, 2, name);
    Put(p, 66, 1, placement);
    FeedAndPass(p);
    mode->PlaceIllustrationWnd();
  }
  static UIIllustWnd* Illust() { return Open<UIIllustWnd>(kIllustWnd); }
  static bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(IllustrationTest, ThePictureComesFromIllustThenCardbmpAndSizesTheWindow) {
  Begin();
  AddUiBitmap("Illust\\only_illust.bmp", 100, 120);
  AddUiBitmap("Illust\\both.bmp", 80, 90);
  AddUiBitmap("cardbmp\\both.bmp", 50, 60);
  AddUiBitmap("cardbmp\\only_card.bmp", 60, 70);
  AddUiBitmap("Illust\\broken_illust.bmp", 0, 0, true);
  AddUiBitmap("cardbmp\\broken_illust.bmp", 30, 40);
  AddUiBitmap("Illust\\broken_both.bmp", 0, 0, true);
  AddUiBitmap("cardbmp\\broken_both.bmp", 0, 0, true);
  struct Case {
    const char* name;
    const char* folder;  // of the path the window keeps
    int width, height;
  };
  const Case cases[] = {
      {"only_illust", "Illust\\", 100, 120}, {"both", "Illust\\", 80, 90},
      {"only_card", "cardbmp\\", 60, 70},    {"broken_illust", "cardbmp\\", 30, 40},
      {"missing", "cardbmp\\", 4, 4},        {"broken_both", "cardbmp\\", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CutIn(c.name, 1);
    UIIllustWnd* illust = Illust();
    ASSERT_NE(illust, nullptr);
    EXPECT_TRUE(EndsWith(illust->BitmapPath(), std::string(c.folder) + c.name + ".bmp"))
        << illust->BitmapPath();
    EXPECT_EQ(illust->Width(), c.width);
    EXPECT_EQ(illust->Height(), c.height);
    // Bare: the mouse passes through, and the window sits at the bottom of the screen's middle.
    EXPECT_FALSE(illust->IsHitTestable());
    EXPECT_EQ(illust->Y() + illust->Height(), 768);
    EXPECT_EQ(ChildById(illust, kIdClose), nullptr);
    CutIn("", 255);
    Flush();
    EXPECT_EQ(Illust(), nullptr);
  }
}

TEST_F(IllustrationTest, TheTitledPictureClosesOnItsButtonAndLeavesTheCache) {
  Begin();
  AddUiBitmap("Illust\\tova.bmp", 100, 120);
  CutIn("tova", 3);
  UIIllustWnd* illust = Illust();
  ASSERT_NE(illust, nullptr);
  EXPECT_TRUE(illust->Titled());
  EXPECT_TRUE(illust->Closable());
  EXPECT_TRUE(illust->IsHitTestable());
  EXPECT_EQ(illust->Width(), 100);
  EXPECT_EQ(illust->Height(), 120 + 17) << "the picture under the title bar";
  UIWindow* close = ChildById(illust, kIdClose);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->X(), 100 - 16);
  EXPECT_EQ(close->Y(), 3);

  // The same picture bare: no button, click-through, the picture's own height again.
  CutIn("tova", 1);
  EXPECT_EQ(Illust(), illust);
  EXPECT_FALSE(illust->Titled());
  EXPECT_FALSE(illust->IsHitTestable());
  EXPECT_EQ(ChildById(illust, kIdClose), nullptr);
  EXPECT_EQ(illust->Height(), 120);

  // Closable again: the player's click on the close button ends the illustration.
  CutIn("tova", 4);
  illust = Illust();
  ASSERT_NE(illust, nullptr);
  illust->OnDraw();
  const std::size_t loadedBefore = GetResourceCache().GetLoadedCount();
  mode->modeMessages.clear();
  ClickOn(ChildById(illust, kIdClose));
  ASSERT_FALSE(mode->modeMessages.empty());
  EXPECT_EQ(mode->modeMessages[0].rfind("100 ", 0), 0u) << mode->modeMessages[0];
  EXPECT_EQ(mode->m_illustrationPlace, -1);
  mode->PlaceIllustrationWnd();
  Flush();
  EXPECT_EQ(Illust(), nullptr);
  EXPECT_EQ(GetResourceCache().GetLoadedCount() + 1, loadedBefore)
      << "the picture is unloaded with its window";
}

TEST_F(IllustrationTest, ANameWithAFolderPartShowsNothing) {
  Begin();
  AddUiBitmap("Illust\\tova.bmp", 100, 120);
  AddUiBitmap("tova.bmp", 64, 64);
  UIWindow* window = Mgr().MakeWindow(kIllustWnd);
  ASSERT_NE(window, nullptr);
  auto* illust = dynamic_cast<UIIllustWnd*>(window);
  ASSERT_NE(illust, nullptr);
  for (const char* name : {"..\\tova.bmp", "../tova.bmp", "c:tova.bmp", "..", ""}) {
    SCOPED_TRACE(name);
    window->SendMsg(nullptr, UIIllustWnd::kMsgShowBitmap, V(name));
    EXPECT_TRUE(illust->BitmapPath().empty());
    EXPECT_EQ(window->Width(), 4);
    EXPECT_EQ(window->Height(), 4);
  }
  window->SendMsg(nullptr, UIIllustWnd::kMsgShowBitmap, 0);
  EXPECT_TRUE(illust->BitmapPath().empty());
  window->SendMsg(nullptr, UIIllustWnd::kMsgShowBitmap, V("tova.bmp"));
  EXPECT_EQ(window->Width(), 100);
}

}  // namespace
