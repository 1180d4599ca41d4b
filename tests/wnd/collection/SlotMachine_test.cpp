// The collection slot machine: the click that starts the draw (once), the server's result running the
// animation until it stands on the result frame and the close two seconds later, and a result frame the
// action never reaches.
#include <string>
#include <vector>

#include "game/packets/GamePacketsTest.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/res/ScopedEmptyResources.h"
#include "uidriver/ScriptedMouse.h"
#include "wnd/CUICollectionSystemWnd.h"
#include "writers/SpriteWriters.h"

namespace {

class SlotMachineTest : public GamePacketsTest {
 protected:
  SlotMachineTest() {
    // The action file: action 0 of two frames of one plain layer; action 1 of six frames of that layer
    // and a second one, tinted, half transparent and twice as wide; a one-image sprite.
    fixtures::ActFileDesc act;
    act.actions.push_back(std::vector<fixtures::ActFrameDesc>(2, fixtures::OneLayerFrame(0, 4, 4)));
    fixtures::ActFrameDesc tinted = fixtures::OneLayerFrame(0, 4, 4);
    fixtures::ActLayerDesc second = tinted.layers[0];
    second.colour[0] = 255, second.colour[1] = 128, second.colour[2] = 64, second.colour[3] = 200;
    second.scaleX = 2.0f;
    tinted.layers.push_back(second);
    act.actions.push_back(std::vector<fixtures::ActFrameDesc>(6, tinted));
    fixtures::SprFileDesc spr;
    fixtures::SprPaletteImageDesc image;
    image.width = 4;
    image.height = 4;
    image.indexes.assign(16, 1);
    spr.paletteImages.push_back(image);
    CQPakWriter archive;
    archive.Add(std::string("data\\sprite\\") + CUICollectionSystemWnd::kActName, fixtures::WriteAct(act));
    archive.Add(std::string("data\\sprite\\") + CUICollectionSystemWnd::kSprName, fixtures::WriteSpr(spr));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    CUICollectionSystemWnd::Register();
    StartLoop();
  }
  ~SlotMachineTest() override {
    Stop();
    windows->DestroyAllWindows();
    UnregisterWindowClass(kCollectionSystemWnd);
  }
  CUICollectionSystemWnd* Open(std::int32_t value) {
    auto* w = dynamic_cast<CUICollectionSystemWnd*>(windows->MakeWindow(kCollectionSystemWnd));
    if (w) w->SendMsg(nullptr, CUICollectionSystemWnd::kMsgDraw, 0, value);
    return w;
  }
  void ClickWindow(UIWindow* w) {
    const int x = w->X() + w->Width() / 2, y = w->Y() + w->Height() / 2;
    mouse.Press(x, y);
    windows->ProcessMouse();
    mouse.Release(x, y);
    windows->ProcessMouse();
    clock.Advance(600);
  }
  void Result(int byte) {
    Bytes p = Packet(0x08B6, 3);
    p[2] = static_cast<std::uint8_t>(byte);
    FeedAndPass(p);
  }
  // One frame of the window manager after `ms` milliseconds.
  void Frame(std::uint32_t ms) {
    clock.Advance(ms);
    windows->ProcessWindows();
    windows->RenderWindows();
  }

  plat::ScopedHeadlessWindow headless;
  ScopedEmptyResources resources;
  ScriptedMouse mouse;
};

TEST_F(SlotMachineTest, AClickDrawsOnceAndTheResultStopsTheMachine) {
  CUICollectionSystemWnd* w = Open(0x01020304);
  ASSERT_NE(w, nullptr);
  ClickWindow(w);
  ClickWindow(w);
  ASSERT_EQ(connection.Of(0x08B5).size(), 1u) << "a second click sends nothing";
  const Bytes p = connection.Of(0x08B5)[0];
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[2] | p[3] << 8 | p[4] << 16 | p[5] << 24, 0x01020304);
  EXPECT_EQ(w->Action(), 1);

  Result(0);  // the draw failed: frame 3
  EXPECT_EQ(w->ResultFrame(), 3);
  EXPECT_EQ(w->Frame(), 0);
  std::vector<int> frames;
  for (int n = 0; n < 4; ++n) {
    Frame(201);
    frames.push_back(w->Frame());
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 3}));
  EXPECT_TRUE(w->Stopped());
  Frame(1000);
  EXPECT_NE(windows->GetWindow(kCollectionSystemWnd), nullptr);
  Frame(1200);
  Frame(10);
  EXPECT_EQ(windows->GetWindow(kCollectionSystemWnd), nullptr) << "closed two seconds after it stopped";
}

TEST_F(SlotMachineTest, EveryLayerIsDrawnWithItsOwnScaleAndColour) {
  CUICollectionSystemWnd* w = Open(7);
  ASSERT_NE(w, nullptr);
  ClickWindow(w);
  Frame(1);
  const std::vector<UIWindow::QueuedQuad>& quads = w->QueuedQuads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].colour, 0xFFFFFFFFu);
  EXPECT_EQ(quads[0].layerScaleX, 1.0f);
  EXPECT_EQ(quads[1].colour, 0xC8FF8040u) << "alpha 200, red 255, green 128, blue 64";
  EXPECT_EQ(quads[1].layerScaleX, 2.0f);
  for (const UIWindow::QueuedQuad& q : quads) {
    EXPECT_EQ(q.x, w->Width() / 2);
    EXPECT_EQ(q.y, w->Height() / 2);
  }
}

TEST_F(SlotMachineTest, AResultFrameBeyondTheActionKeepsItTurning) {
  CUICollectionSystemWnd* w = Open(5);
  ASSERT_NE(w, nullptr);
  ClickWindow(w);
  w->SendMsg(nullptr, CUICollectionSystemWnd::kMsgDraw, 1, 9);
  for (int n = 0; n < 20; ++n) Frame(201);
  EXPECT_FALSE(w->Stopped());
  EXPECT_LT(w->Frame(), 6);
  Frame(5000);
  EXPECT_NE(windows->GetWindow(kCollectionSystemWnd), nullptr);
}

}  // namespace
