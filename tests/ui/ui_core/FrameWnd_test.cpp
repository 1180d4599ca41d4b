// The framed window and its buttons: default buttons, moving with capture, transparency, clamping and
// snapping, the frame's buttons, and the title bar, background and button bar drawn from interface
// bitmaps held in an archive the test builds.
#include <memory>
#include <string>
#include <vector>

#include "UiCoreTest.h"
#include "core/MsgStringTable.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/core/RecordingMode.h"
#include "ui/SkinMgr.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIFrameWnd.h"
#include "writers/ImageWriters.h"

namespace {

// Records the notices (message 6) it gets, then lets the frame handle every message.
struct Frame : UIFrameWnd {
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override {
    if (message == kWndMsgNotice) notices.push_back({sender, v1, v2});
    return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
  struct Notice {
    UIWindow* sender;
    std::int64_t id, value;
  };
  std::vector<Notice> notices;
};

std::vector<std::uint32_t> Solid(int w, int h, std::uint32_t c) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, c);
}

constexpr std::uint32_t kLeft = 0xFF0000A0, kMid = 0xFF0000B0, kRight = 0xFF0000C0;
constexpr std::uint32_t kCloseOff = 0xFF300000, kCloseOn = 0xFF600000, kBarLeft = 0xFF00A000;
constexpr std::uint32_t kChipFrame = 0xFF405060, kChipFill = 0xFFE0E8F0;

class FrameWnd : public UiCoreTest {
 protected:
  // The interface bitmaps the frame draws, in an archive.
  void AddInterfaceArchive(bool withChip = true) {
    CQPakWriter archive;
    auto add = [&](const std::string& name, int w, int h, std::vector<std::uint32_t> px) {
      archive.Add("data\\texture\\" + UiPath(name), fixtures::WriteBmp24(w, h, px));
    };
    std::vector<std::uint32_t> left = Solid(6, 17, kLeft);
    left[0] = kDCColorKey;  // a rounded corner
    add("basic_interface\\titlebar_left.bmp", 6, 17, left);
    add("basic_interface\\titlebar_mid.bmp", 4, 17, Solid(4, 17, kMid));
    add("basic_interface\\titlebar_right.bmp", 6, 17, Solid(6, 17, kRight));
    add("basic_interface\\sys_close_off.bmp", 11, 11, Solid(11, 11, kCloseOff));
    add("basic_interface\\sys_close_on.bmp", 11, 12, Solid(11, 12, kCloseOn));
    add("basic_interface\\sys_mini_off.bmp", 11, 11, Solid(11, 11, kCloseOff));
    add("basic_interface\\sys_base_off.bmp", 12, 11, Solid(12, 11, kCloseOff));
    add("basic_interface\\btnbar_left.bmp", 5, 21, Solid(5, 21, kBarLeft));
    add("basic_interface\\btnbar_mid.bmp", 3, 21, Solid(3, 21, kMid));
    add("basic_interface\\btnbar_right.bmp", 5, 21, Solid(5, 21, kRight));
    if (withChip) {
      std::vector<std::uint32_t> chip = Solid(32, 8, 0xFF000000);
      chip[6 * 32 + 14] = kChipFrame;
      chip[2 * 32 + 2] = kChipFill;
      add("colorchip.bmp", 32, 8, chip);
    }
    ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build())));
  }

  static std::string UiPath(const std::string& name) { return std::string(kUiFolder) + name; }
};

TEST_F(FrameWnd, EnterAndEscapePressTheDefaultButtons) {
  struct Case {
    int ok, cancel, message;
    int expected;  // -1: no notice
  };
  for (const Case c :
       {Case{kIdOk, kIdCancel, kWndMsgEnter, kIdOk}, Case{kIdOk, kIdCancel, kWndMsgEscape, kIdCancel},
        Case{kIdNone, kIdCancel, kWndMsgEnter, -1}, Case{kIdOk, 0, kWndMsgEscape, -1},
        Case{0, kIdNone, kWndMsgEnter, -1}, Case{kIdOk, kIdCancel, 3, -1}}) {
    SCOPED_TRACE(std::to_string(c.ok) + "/" + std::to_string(c.cancel) + " message " +
                 std::to_string(c.message));
    Frame f;
    f.defaultOkId = c.ok;
    f.defaultCancelId = c.cancel;
    EXPECT_EQ(f.SendMsg(nullptr, c.message), 0);
    if (c.expected < 0) {
      EXPECT_TRUE(f.notices.empty());
    } else {
      ASSERT_EQ(f.notices.size(), 1u);
      EXPECT_EQ(f.notices[0].id, c.expected);
      EXPECT_EQ(f.notices[0].sender, &f);
    }
  }
  // Message 14 from the lower-right grip resizes; other directions are left to the window.
  Frame f;
  f.Create(100, 50);
  f.SendMsg(nullptr, kWndMsgResize, 7, 140, 90);
  EXPECT_EQ(f.Width(), 140);
  EXPECT_EQ(f.Height(), 90);
  f.SendMsg(nullptr, kWndMsgResize, 3, 10, 10);
  EXPECT_EQ(f.Width(), 140);
}

TEST_F(FrameWnd, ThePressOnTheTitleStripMovesTheWindow) {
  Frame f;
  f.Create(100, 60);
  f.Move(200, 100);
  // y 17 is below the strip: nothing happens.
  f.OnLBtnDown(10, 17);
  EXPECT_FALSE(f.IsDragging());
  EXPECT_EQ(GetCaptureWindow(), nullptr);
  EXPECT_EQ(f.GetAlpha(), 255);
  f.OnMouseMove(30, 30);
  EXPECT_EQ(f.X(), 200);

  f.OnLBtnDown(10, 16);
  EXPECT_TRUE(f.IsDragging());
  EXPECT_EQ(GetCaptureWindow(), &f);
  EXPECT_EQ(f.GetAlpha(), UIFrameWnd::kDragAlpha);
  f.OnMouseMove(30, 26);  // the mouse moved by (20, 10)
  EXPECT_EQ(f.X(), 220);
  EXPECT_EQ(f.Y(), 110);
  f.OnMouseMove(10, 16);  // back to the grab point: no move
  EXPECT_EQ(f.X(), 220);
  f.OnLBtnUp(10, 16);
  EXPECT_FALSE(f.IsDragging());
  EXPECT_EQ(GetCaptureWindow(), nullptr);
  EXPECT_EQ(f.GetAlpha(), 255);
  f.OnMouseMove(50, 50);
  EXPECT_EQ(f.X(), 220);

  // A capture taken by another window ends the move.
  f.OnLBtnDown(10, 0);
  UIWindow other;
  SetCaptureWindow(&other);
  f.OnMouseMove(40, 0);
  EXPECT_FALSE(f.IsDragging());
  EXPECT_EQ(f.X(), 220);
  EXPECT_EQ(f.GetAlpha(), 255);
}

TEST_F(FrameWnd, MovesKeepTheWindowOnTheScreen) {
  struct Case {
    int w, h, x, y, ex, ey;
  };
  for (const Case c : {Case{100, 60, -10, 700, 0, 540}, Case{100, 60, 790, -3, 700, 0},
                       Case{100, 60, 350, 270, 350, 270}, Case{900, 700, 50, 50, 0, 0}}) {
    Frame f;
    f.Create(c.w, c.h);
    f.Move(c.x, c.y);
    EXPECT_EQ(f.X(), c.ex) << c.x;
    EXPECT_EQ(f.Y(), c.ey) << c.y;
  }
  // A child frame is placed relative to its parent and not clamped.
  Frame parent;
  auto* child = new Frame;
  parent.AddChild(child);
  child->Create(10, 10);
  child->Move(-5, 900);
  EXPECT_EQ(child->X(), -5);
  EXPECT_EQ(child->Y(), 900);
}

TEST_F(FrameWnd, DragsSnapToScreenEdgesAndOtherSnappingWindows) {
  Frame a, b;
  a.Create(100, 60);
  b.Create(80, 40);
  a.Move(300, 300);
  b.Move(100, 100);
  GetSnapMgr().AddWindow(&a);
  GetSnapMgr().AddWindow(&b);
  auto dragTo = [](Frame& f, int x, int y) {
    f.OnLBtnDown(0, 0);
    f.OnMouseMove(x - f.X(), y - f.Y());
    f.OnLBtnUp(0, 0);
  };
  struct Case {
    const char* what;
    int x, y, ex, ey;
  };
  for (const Case c :
       {Case{"near the left screen edge", 7, 200, 0, 200}, Case{"just out of reach", 9, 200, 9, 200},
        Case{"near the bottom edge", 400, 536, 400, 540}, Case{"against b's right edge", 185, 105, 180, 100},
        Case{"below b, left edges lined up", 95, 146, 100, 140},
        Case{"far from everything", 500, 250, 500, 250}}) {
    SCOPED_TRACE(c.what);
    dragTo(a, c.x, c.y);
    EXPECT_EQ(a.X(), c.ex);
    EXPECT_EQ(a.Y(), c.ey);
  }
  // A window that is not registered moves freely.
  Frame free;
  free.Create(50, 50);
  free.Move(300, 300);
  dragTo(free, 3, 3);
  EXPECT_EQ(free.X(), 3);
  // Map entry clears the registry.
  GetSnapMgr().Clear();
  dragTo(a, 5, 5);
  EXPECT_EQ(a.X(), 5);
}

TEST_F(FrameWnd, ResetWindowMovesTheWindowsBelowAfterASizeChange) {
  Frame top, below, further, beside;
  top.Create(100, 60);
  below.Create(100, 30);
  further.Create(50, 20);
  beside.Create(40, 40);
  top.Move(10, 10);
  below.Move(30, 70);     // touches top's bottom
  further.Move(40, 100);  // touches below's bottom
  beside.Move(200, 70);   // same y, not under top
  for (Frame* f : {&top, &below, &further, &beside}) GetSnapMgr().AddWindow(f);
  top.Resize(100, 17);  // rolled up: 43 pixels less
  GetSnapMgr().ResetWindow(&top, 0, -43, CSnapMgr::kEdgeBottom);
  EXPECT_EQ(below.Y(), 27);
  EXPECT_EQ(further.Y(), 57);
  EXPECT_EQ(beside.Y(), 70);
  top.Resize(100, 60);
  GetSnapMgr().ResetWindow(&top, 0, 43, CSnapMgr::kEdgeBottom);
  EXPECT_EQ(below.Y(), 70);
  EXPECT_EQ(further.Y(), 100);
}

TEST_F(FrameWnd, FrameButtonsSitAtTheirPlacesAndNotifyTheFrame) {
  AddInterfaceArchive();
  Frame f;
  f.Create(120, 80);
  UIBitmapButton* close = f.AddCloseButton("Alt+X", 0);
  UIBitmapButton* mini = f.AddMinimizeButton("", 0);
  UIBitmapButton* base = f.AddBaseButton();
  EXPECT_EQ(close->X(), 120 - 14);
  EXPECT_EQ(close->Y(), 3);
  EXPECT_EQ(close->Id(), kIdClose);
  EXPECT_EQ(close->Width(), 11);
  EXPECT_EQ(close->Height(), 12);  // grown to its largest bitmap
  EXPECT_EQ(close->ToolTip(), "Alt+X");
  EXPECT_EQ(mini->X(), 120 - 28);
  EXPECT_EQ(mini->Id(), kIdMinimize);
  EXPECT_EQ(base->X(), 3);
  EXPECT_EQ(f.AddCloseButton(nullptr, 90)->X(), 76);

  // A press and a release inside: message 6 with 186; released outside: nothing.
  close->OnLBtnDown(2, 2);
  EXPECT_EQ(GetCaptureWindow(), close);
  close->OnLBtnUp(20, 2);
  EXPECT_TRUE(f.notices.empty());
  EXPECT_EQ(GetCaptureWindow(), nullptr);
  close->SetUserValue(5);
  close->OnLBtnDown(2, 2);
  close->OnLBtnUp(3, 3);
  ASSERT_EQ(f.notices.size(), 1u);
  EXPECT_EQ(f.notices[0].sender, close);
  EXPECT_EQ(f.notices[0].id, kIdClose);
  EXPECT_EQ(f.notices[0].value, 5);
  // Disabled or inactive buttons ignore the mouse.
  close->SetDisabled(true);
  close->OnLBtnDown(2, 2);
  close->OnLBtnUp(3, 3);
  close->SetDisabled(false);
  close->SetActive(false);
  EXPECT_FALSE(close->IsShown());
  close->OnLBtnDown(2, 2);
  close->OnLBtnUp(3, 3);
  EXPECT_EQ(f.notices.size(), 1u);
  close->SetActive(true);
  EXPECT_TRUE(close->IsShown());
}

TEST_F(FrameWnd, TitleBarBackgroundAndButtonBarComeFromTheBitmaps) {
  AddInterfaceArchive();
  struct Drawn : UIFrameWnd {
    void OnDraw() override {
      ClearSurface(kDCColorKey);
      barHeight = DrawTitleBar(false, "AB", 0);
      DrawBackground(barHeight, 0, "");
      rowHeight = DrawButtonBar(0, 0, 1);
    }
    int barHeight = 0, rowHeight = 0;
  } f;
  f.Create(40, 60);
  f.AddCloseButton("", 0);
  f.UpdateSurface();
  const CDCBitmap* s = f.Surface();
  EXPECT_EQ(f.barHeight, 17);
  EXPECT_EQ(f.rowHeight, 21);
  EXPECT_EQ(s->Pixel(0, 0), kDCColorKey);  // the left piece's key corner stays transparent
  EXPECT_EQ(s->Pixel(1, 0), kLeft);
  EXPECT_EQ(s->Pixel(6, 0), kMid);
  EXPECT_EQ(s->Pixel(33, 0), kMid);
  EXPECT_EQ(s->Pixel(34, 0), kRight);
  EXPECT_EQ(s->Pixel(39, 16), kRight);
  // The close button is composited at (w - 14, 3).
  EXPECT_EQ(s->Pixel(40 - 14, 3), kCloseOff);
  // The title: white at (19, 4) over its black copy at (18, 3). With the fixed font the "A" is a box
  // from (20, 5) to (23, 14), its black copy one pixel up and left.
  EXPECT_EQ(Rgb(s, 20, 5), 0xFFFFFFu);
  EXPECT_EQ(Rgb(s, 19, 4), 0x000000u);
  // The background: chip (14, 6) frames, chip (2, 2) fills.
  EXPECT_EQ(s->Pixel(0, 20), kChipFrame);
  EXPECT_EQ(s->Pixel(39, 20), kChipFrame);
  EXPECT_EQ(s->Pixel(5, 20), kChipFill);
  // The button bar along the bottom, 21 rows high.
  EXPECT_EQ(s->Pixel(0, 59), kBarLeft);
  EXPECT_EQ(s->Pixel(0, 39), kBarLeft);
  EXPECT_EQ(s->Pixel(0, 38), kChipFrame);
  EXPECT_EQ(s->Pixel(39, 50), kRight);
}

TEST_F(FrameWnd, ColourChipCells) {
  std::uint8_t r = 0, g = 0, b = 0;
  // Without a chip: the documented red.
  GetSkinMgr().GetColorChip(14, 6, r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0}));
  AddInterfaceArchive();
  GetSkinMgr().GetColorChip(14, 6, r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x40, 0x50, 0x60}));
  EXPECT_EQ(ColorChipArgb(2, 2), kChipFill);
  for (auto cell : {std::pair{-1, 0}, std::pair{32, 0}, std::pair{0, 8}, std::pair{0, -5}}) {
    GetSkinMgr().GetColorChip(cell.first, cell.second, r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0})) << cell.first << "," << cell.second;
  }
}

TEST_F(FrameWnd, ButtonsShowTheirTooltipAndCursorThroughTheMode) {
  AddInterfaceArchive();
  RecordingWindowMgrLink windows;
  RecordingMode mode;
  mode.cursorType = 5;
  Frame f;
  f.Create(120, 80);
  f.Move(100, 200);
  UIBitmapButton* close = f.AddCloseButton("Alt+X", 0);
  close->OnMouseMove(1, 1);
  EXPECT_EQ(mode.cursorType, kControlCursorType);
  ASSERT_FALSE(windows.Of(kMgrCursorType).empty());
  EXPECT_EQ(close->State(), 1);  // hover look
  close->OnMouseHover(1, 1);
  EXPECT_EQ(windows.balloonText, "Alt+X");
  close->OnLBtnDown(1, 1);
  EXPECT_EQ(close->State(), 2);

  // Drawn: hover and pressed show the "on" bitmap, disabled without a state-3 bitmap the current one.
  f.UpdateSurface();
  EXPECT_EQ(f.Surface()->Pixel(120 - 14, 3), kCloseOn);
  close->OnLBtnUp(50, 50);
  EXPECT_EQ(close->State(), 0);
  f.UpdateSurface();
  EXPECT_EQ(f.Surface()->Pixel(120 - 14, 3), kCloseOff);
}

}  // namespace
