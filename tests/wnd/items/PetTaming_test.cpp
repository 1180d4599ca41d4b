// The taming slot machine as the player sees it: the reels loop until the click, which asks the server
// to catch the monster once; the reels hold on frame 7 until the result, then run at one frame per seven
// draws to the result's frame, hold it for two seconds and the window closes; a result frame already
// passed ends the spin at the next turn.
#include <vector>

#include "ItemWindowsTest.h"
#include "render/DCBitmap.h"
#include "render/SpriteCache.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/UIPetTamingDeceiveWnd.h"
#include "writers/SpriteWriters.h"

namespace {

class PetTaming : public ItemWindowsTest {
 protected:
  static constexpr int kFrames = 10;
  static constexpr int kMonster = 110007;

  PetTaming() {
    // The slot machine: two actions of ten frames (no pictures: the frames are counted, not drawn).
    fixtures::ActFileDesc act;
    act.actions.assign(2, std::vector<fixtures::ActFrameDesc>(kFrames));
    CQPakWriter archive;
    archive.Add("data\\sprite\\SlotMachine.act", fixtures::WriteAct(act));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    UIPetTamingDeceiveWnd::Register();
  }
  ~PetTaming() override {
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    UnregisterWindowClass(kPetTamingDeceiveWnd);
  }
  UIPetTamingDeceiveWnd* Machine() const {
    return dynamic_cast<UIPetTamingDeceiveWnd*>(Window(kPetTamingDeceiveWnd));
  }
  // The lure used on the monster opens the machine with the monster's id.
  UIPetTamingDeceiveWnd* Open() {
    UIWindow* w = UIWindowMgr::GetInstance()->MakeWindow(kPetTamingDeceiveWnd);
    if (w) w->SendMsg(nullptr, UIPetTamingDeceiveWnd::kMsgSetStop, 0, kMonster);
    return Machine();
  }
  // Draws, with the window manager's per-frame pass before each.
  void Draws(UIPetTamingDeceiveWnd* w, int n) {
    for (int i = 0; i < n; ++i) {
      UIWindowMgr::GetInstance()->ProcessWindows();
      if (Machine() != w) return;
      w->OnDraw();
    }
  }
  void ClickMachine(UIPetTamingDeceiveWnd* w) {
    int x = 0, y = 0;
    ScreenPoint(w, w->Width() / 2, w->Height() / 2, x, y);
    Click(x, y);
  }
  void Result(bool tamed) {
    Bytes p = Make(0x01A0, 3, false);
    Put(p, 2, 1, tamed ? 1 : 0);
    FeedAndPass(p);
  }
};

TEST_F(PetTaming, TheReelsStopOnTheResultAndTheWindowCloses) {
  UIPetTamingDeceiveWnd* w = Open();
  ASSERT_NE(w, nullptr);
  // Before the click the reels loop, one frame a draw.
  Draws(w, kFrames + 3);
  EXPECT_EQ(w->Frame(), 3);
  ClickMachine(w);
  ClickMachine(w);
  const std::vector<Bytes> catches = Sent(0x019F);
  ASSERT_EQ(catches.size(), 1u);
  EXPECT_EQ(U32At(catches[0], 2), static_cast<std::uint32_t>(kMonster));
  EXPECT_EQ(w->Action(), 1);
  // They hold on frame 7 until the result comes.
  Draws(w, 20);
  EXPECT_EQ(w->Frame(), 7);
  // Tamed: frame 7 of the result; the tick carries over, so one frame per seven draws from frame 1.
  Result(true);
  EXPECT_EQ(w->Divisor(), 7);
  EXPECT_EQ(w->Frame(), 1);
  Draws(w, 7 * 6 - 1);
  EXPECT_EQ(w->Frame(), 6);
  Draws(w, 1);
  EXPECT_EQ(w->Frame(), 7);
  EXPECT_TRUE(w->Holding());
  Draws(w, 5);
  EXPECT_EQ(w->Frame(), 7);
  // Held for two seconds, then closed.
  clock.Advance(1999);
  Draws(w, 1);
  ASSERT_EQ(Machine(), w);
  clock.Advance(2);
  UIWindowMgr::GetInstance()->ProcessWindows();
  UIWindowMgr::GetInstance()->ProcessMouse();
  EXPECT_EQ(Machine(), nullptr);
}

TEST_F(PetTaming, AResultFrameAlreadyPassedEndsTheSpinAtTheNextTurn) {
  UIPetTamingDeceiveWnd* w = Open();
  ASSERT_NE(w, nullptr);
  ClickMachine(w);
  Draws(w, 20);
  ASSERT_EQ(w->Frame(), 7);
  // Frame 0 is behind the reels (at frame 1 once the divisor is 7): the turn ends, the divisor grows to 8,
  // and the reels hold on frame 0 all the same.
  w->SendMsg(nullptr, UIPetTamingDeceiveWnd::kMsgSetStop, 1, 0);
  Draws(w, 7 * kFrames);
  EXPECT_EQ(w->Frame(), 0);
  EXPECT_TRUE(w->Holding());
  EXPECT_EQ(w->Divisor(), 8);
  Draws(w, 10);
  EXPECT_EQ(w->Frame(), 0);
  clock.Advance(2001);
  Draws(w, 1);
  UIWindowMgr::GetInstance()->ProcessMouse();
  EXPECT_EQ(Machine(), nullptr);
}

// The reels are drawn layer by layer from the window's middle: each layer's image at the middle plus
// the layer's offset, grown by its scale, tinted by its colour and mirrored by its flag. (The layers
// here give no image size, so their offsets place the image's top-left pixel.)
TEST_F(PetTaming, EachLayerIsDrawnFromTheMiddleWithItsScaleColourAndFlip) {
  // One 2 x 1 image: red on the left, blue on the right.
  fixtures::SprFileDesc spr;
  spr.palette[4] = 0xFF;          // index 1: red
  spr.palette[2 * 4 + 2] = 0xFF;  // index 2: blue
  fixtures::SprPaletteImageDesc image;
  image.width = 2;
  image.height = 1;
  image.indexes = {1, 2};
  spr.paletteImages.push_back(image);
  struct Case {
    const char* what;
    fixtures::ActLayerDesc layer;
    int x, y;                        // where the image's top-left pixel lands, from the window's middle
    std::vector<std::uint32_t> row;  // the drawn row from there, left to right
  };
  const std::uint32_t kRed = 0xFFF80000u, kBlue = 0xFF0000F8u, kBlack = 0xFF000000u;
  std::vector<Case> cases(4);
  cases[0] = {"offset", {}, 10, 5, {kRed, kBlue}};
  cases[0].layer.x = 10;
  cases[0].layer.y = 5;
  cases[1] = {"scale 2: the image doubled from its place", {}, -20, -4, {kRed, kRed, kBlue, kBlue}};
  cases[1].layer.x = -20;
  cases[1].layer.y = -4;
  cases[1].layer.scaleX = cases[1].layer.scaleY = 2.0f;
  cases[2] = {"mirrored", {}, 0, 0, {kBlue, kRed}};
  cases[2].layer.mirror = 1;
  cases[3] = {"tinted red: the blue goes dark", {}, 0, 0, {kRed, kBlack}};
  cases[3].layer.colour[1] = cases[3].layer.colour[2] = 0;
  fixtures::ActFileDesc act;
  act.actions.assign(2, std::vector<fixtures::ActFrameDesc>(kFrames));
  for (std::size_t i = 0; i < cases.size(); ++i) act.actions[0][i].layers = {cases[i].layer};
  CQPakWriter archive;
  archive.Add("data\\sprite\\SlotMachine.act", fixtures::WriteAct(act));
  archive.Add("data\\sprite\\SlotMachine.spr", fixtures::WriteSpr(spr));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));

  UIPetTamingDeceiveWnd* w = Open();
  ASSERT_NE(w, nullptr);
  const int mx = w->Width() / 2, my = w->Height() / 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(w->Frame(), &c - cases.data());
    w->OnDraw();  // the frame of the case; the reels move on by one
    const CDCBitmap* surface = w->Surface();
    ASSERT_NE(surface, nullptr);
    for (std::size_t i = 0; i < c.row.size(); ++i)
      EXPECT_EQ(surface->Pixel(mx + c.x + static_cast<int>(i), my + c.y), c.row[i]) << i;
    EXPECT_EQ(surface->Pixel(mx + c.x + static_cast<int>(c.row.size()), my + c.y), kDCColorKey)
        << "nothing past the image";
  }
  UIWindowMgr::GetInstance()->DestroyAllWindows();
  ShutdownSpriteAtlas();
}

}  // namespace
