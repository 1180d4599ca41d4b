// The drawing pass: shown windows in list order, each with its translucent box first, OnDraw only
// when dirty, the after-window hooks; the refreshes; the wallpaper and bitmaps drawn on the screen;
// the snapping windows.
#include "UiMgrTest.h"
#include "render/SceneRenderer.h"
#include "res/BitmapRes.h"
#include "support/ScopedValue.h"
#include "support/platform/RecordingDevice3D.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"

namespace {

using Lines = std::vector<std::string>;

class Render : public UiMgrTest {
 protected:
  ~Render() override { mgr->DestroyAllWindows(); }
  // The screen quads queued: "x y w h" of each, in order.
  Lines Quads() {
    Lines out;
    for (const RenderPrimitive* p : renderer.ListPrimitives(kListScreen)) {
      const TLVertex* v = p->vertices;
      out.push_back(std::to_string(static_cast<int>(v[0].x)) + " " +
                    std::to_string(static_cast<int>(v[0].y)) + " " +
                    std::to_string(static_cast<int>(v[3].x - v[0].x)) + " " +
                    std::to_string(static_cast<int>(v[3].y - v[0].y)));
    }
    return out;
  }
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  ScopedValue<CSceneRenderer*> installed{g_renderer, &renderer};
};

TEST_F(Render, ShownWindowsInOrderBoxFirstDrawnOnlyWhenDirty) {
  JournalWindow* a = Add("A", 10, 20, 30, 40);
  JournalWindow* hidden = Add("H", 0, 0, 50, 50);
  hidden->SetShow(false);
  JournalWindow* b = Add("B", 100, 100, 20, 10);
  b->transBox = true;
  std::vector<std::string> after;
  mgr->SetAfterWindowHook(nullptr);
  WindowClass cls;
  mgr->RenderWindows();
  EXPECT_EQ(Quads(), (Lines{"10 20 30 40", "98 98 24 14", "100 100 20 10"}));
  EXPECT_EQ(a->draws, 1);
  EXPECT_EQ(b->draws, 1);
  EXPECT_EQ(hidden->draws, 0);
  renderer.ResetRenderLists();
  mgr->RenderWindows();
  EXPECT_EQ(a->draws, 1) << "clean: the surface is drawn as it is";
  b->Invalidate();
  mgr->RenderWindows();
  EXPECT_EQ(b->draws, 2);
  EXPECT_EQ(a->draws, 1);
}

TEST_F(Render, AfterWindowHooksAndRefreshes) {
  static std::vector<std::string>* seen = nullptr;
  std::vector<std::string> order;
  seen = &order;
  WindowClass cls;
  cls.make = [this](int, int) -> UIWindow* { return new JournalWindow(&journal, ""); };
  cls.afterRender = [&](UIWindow* w) { order.push_back("world map after " + std::to_string(w->Id())); };
  RegisterWindowClass(kVoMapWnd, cls);
  Make(kItemWnd);
  mgr->MakeWindow(kVoMapWnd);
  mgr->SetAfterWindowHook([](UIWindow* w) { seen->push_back("cooldowns after " + std::to_string(w->Id())); });
  mgr->RenderWindows();
  EXPECT_EQ(order, (Lines{"cooldowns after 8", "world map after 140", "cooldowns after 140"}));
  mgr->SetAfterWindowHook(nullptr);

  JournalWindow* listener = Add("L", 0, 0, 10, 10);
  listener->listensToData = true;
  JournalWindow* other = Add("O", 0, 0, 10, 10);
  mgr->RenderWindows();
  const int before = listener->draws, otherBefore = other->draws;
  mgr->RefreshDataWindows();
  mgr->RefreshDataWindows();  // at most once a frame
  mgr->RenderWindows();
  EXPECT_EQ(listener->draws, before + 1);
  EXPECT_EQ(other->draws, otherBefore);
  mgr->RefreshAllWindows();
  mgr->RenderWindows();
  EXPECT_EQ(other->draws, otherBefore + 1);

  Make(kShortCutWnd);
  Make(kQuikSlotWnd);
  for (int id = 60; id <= 66; id += 3) Make(id);
  Take();
  mgr->RefreshItemWindows();
  mgr->RefreshGuildWindows();
  EXPECT_EQ(Take(), (Lines{"8 msg 23 0 0", "36 msg 23 0 0", "159 msg 23 0 0", "60 msg 60 0 0",
                           "63 msg 60 0 0", "66 msg 60 0 0"}));
  // The refresh list: each window once, at the flush; a window that goes leaves it.
  mgr->AddPendingRefresh(listener);
  mgr->AddPendingRefresh(listener);
  mgr->AddPendingRefresh(other);
  mgr->PostDestroyWindow(other);
  Take();
  mgr->FlushWindowRefreshes();
  EXPECT_EQ(Take(), (Lines{"L msg 60 0 0"}));
  mgr->FlushWindowRefreshes();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Render, WallpaperAndBitmapsOnTheScreen) {
  CBitmapRes picture;
  picture.Create(300, 200);
  mgr->SetWallpaper(&picture);
  EXPECT_TRUE(mgr->HasWallpaper());
  Add("A", 0, 0, 10, 10);
  mgr->RenderWindows();
  Lines quads = Quads();
  ASSERT_GE(quads.size(), 3u);
  EXPECT_EQ(quads[0], "250 200 256 200") << "centred, behind the windows (two tiles)";
  EXPECT_EQ(quads[1], "506 200 44 200");
  EXPECT_EQ(quads.back(), "0 0 10 10");
  renderer.ResetRenderLists();
  mgr->SetScreenSize(700, 500);
  mgr->DrawLoginBackground();
  EXPECT_EQ(Quads().size(), 2u * 3u * 3u) << "tiled over the screen";
  renderer.ResetRenderLists();
  mgr->SetWallpaper(nullptr);
  EXPECT_FALSE(mgr->HasWallpaper());
  CBitmapRes logo;
  logo.Create(192, 122);
  mgr->DrawBitmapAt(508, 378, &logo);
  EXPECT_EQ(Quads(), Lines{"508 378 192 122"});
  CBitmapRes empty;
  mgr->DrawBitmapAt(0, 0, &empty);  // nothing to draw, no fault
  mgr->DrawBitmapAt(0, 0, nullptr);
}

TEST_F(Render, SnappingWindows) {
  UIWindow* option = Make(kOptionWnd);
  EXPECT_TRUE(GetSnapMgr().IsSnapping(option)) << "13 snaps from its creation";
  JournalWindow* w = Add("W", 0, 0, 10, 10);
  mgr->UpdateSnapRect(w);
  EXPECT_TRUE(GetSnapMgr().IsSnapping(w));
  mgr->RemoveSnapRect(w);
  EXPECT_FALSE(GetSnapMgr().IsSnapping(w));
  mgr->SetSnapping(false);
  mgr->UpdateSnapRect(w);
  EXPECT_FALSE(GetSnapMgr().IsSnapping(w));
  mgr->DeleteWindow(kOptionWnd);
  mgr->ProcessMouse();
  EXPECT_EQ(GetSnapMgr().Count(), 0u) << "a destroyed window leaves the snapping windows";
}

}  // namespace

namespace {

// A framed window that prints a shadowed caption and a coloured line, with a masked edit below them.
class LabelWindow : public UIFrameWnd {
 public:
  void OnCreate(int width, int) override {
    auto* edit = new UIEditCtrl;
    edit->Create(width - 20, 18);
    edit->Move(10, 60);
    edit->maskChar = '*';
    edit->SetText("secret");
    AddChild(edit);
  }
  void OnDraw() override {
    ClearSurface(0xFFD0D8E0u);
    PrintTextShadowed(4, 4, caption.c_str(), 0, 0xFFFFFF, 0x000000);
    PrintText(4, 24, "^ff0000Red^000000 and black");
  }
  std::string caption = "Caption";
};

}  // namespace

// What a player reads on the screen, as the windows drew it: each shown window's texts in drawing order
// (a shadow counted once, colour codes out, a masked edit as its mask), hidden windows left out, and a
// window drawn again lists what it drew the last time only.
TEST_F(Render, DrawnTextsAreWhatTheShownWindowsDrew) {
  auto* label = new LabelWindow;
  label->Create(200, 100);
  mgr->AddWindow(label);
  auto* hidden = new LabelWindow;
  hidden->Create(200, 100);
  hidden->caption = "Hidden";
  mgr->AddWindow(hidden);
  hidden->SetShow(false);
  EXPECT_TRUE(mgr->DrawnTexts().empty()) << "nothing drawn yet";
  mgr->RenderWindows();
  EXPECT_EQ(mgr->DrawnTexts(), (Lines{"Caption", "Red and black", "******"}));
  label->caption = "Other";
  label->Invalidate();
  mgr->RenderWindows();
  EXPECT_EQ(mgr->DrawnTexts(), (Lines{"Other", "Red and black", "******"}));
}
