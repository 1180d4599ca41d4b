#pragma once
// What the tests of the controls start from: the UI core's set-up (fixed-metric font, Korean text rules,
// fake clock, empty resources), plus interface bitmaps of known colours in an archive (the colour chip,
// the check box's two bitmaps, a resize grip), a parent window that records its controls' messages, and
// a router that delivers pointer events as the window manager does.
#include <memory>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "support/ui/RecordingWindow.h"
#include "ui/ui_core/UiCoreTest.h"
#include "uidriver/PointerRouter.h"
#include "writers/ImageWriters.h"

// The colour chip's cells the controls use, as ARGB.
constexpr std::uint32_t kChipWindowFill = 0xFFE8E8E8;   // (2, 2)
constexpr std::uint32_t kChipFrame = 0xFF404858;        // (14, 6)
constexpr std::uint32_t kChipGaugeFrame = 0xFF101820;   // (26, 2)
constexpr std::uint32_t kChipGaugeInside = 0xFF505860;  // (30, 2)
constexpr std::uint32_t kChipGaugeFill = 0xFF3070D0;    // (2, 6)
constexpr std::uint32_t kChipBoxEdge = 0xFF9AA8C0;      // (22, 2)
// The check box bitmaps: 13 x 13, and the unchecked one 11 x 11 (so that sizing tells them apart).
constexpr std::uint32_t kCheckedColour = 0xFF20A020;
constexpr std::uint32_t kUncheckedColour = 0xFFA02020;

inline std::string CheckedBitmap() {
  return std::string(kUiFolder) + "checkbox_1.bmp";
}
inline std::string UncheckedBitmap() {
  return std::string(kUiFolder) + "checkbox_0.bmp";
}

class ControlsTest : public UiCoreTest {
 protected:
  ControlsTest() {
    AddInterface();
    parent_ = new RecordingWindow;
    parent_->Create(400, 300);
    router_ = PointerRouter(parent_);
  }
  ~ControlsTest() override { UIWindow::Destroy(parent_); }

  // Creates a control at a size, places it and adds it to the recording parent.
  template <class T>
  T* Add(T* control, int x, int y, int w, int h) {
    control->Create(w, h);
    control->Move(x, y);
    parent_->AddChild(control);
    return control;
  }

  static void AddInterface() {
    CQPakWriter archive;
    auto solid = [](int w, int h, std::uint32_t c) {
      return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, c);
    };
    auto add = [&](const std::string& name, int w, int h, const std::vector<std::uint32_t>& px) {
      archive.Add("data\\texture\\" + std::string(kUiFolder) + name, fixtures::WriteBmp24(w, h, px));
    };
    std::vector<std::uint32_t> chip = solid(32, 8, 0xFF808080);
    auto cell = [&](int c, int r, std::uint32_t v) { chip[static_cast<std::size_t>(r) * 32 + c] = v; };
    cell(2, 2, kChipWindowFill);
    cell(14, 6, kChipFrame);
    cell(26, 2, kChipGaugeFrame);
    cell(30, 2, kChipGaugeInside);
    cell(2, 6, kChipGaugeFill);
    cell(22, 2, kChipBoxEdge);
    add("colorchip.bmp", 32, 8, chip);
    add("checkbox_1.bmp", 13, 13, solid(13, 13, kCheckedColour));
    add("checkbox_0.bmp", 11, 11, solid(11, 11, kUncheckedColour));
    add("btn_resize.bmp", 16, 16, solid(16, 16, 0xFF707070));
    add("slot.bmp", 32, 32, solid(32, 32, 0xFF6080A0));
    add("tab_a.bmp", 40, 20, solid(40, 20, 0xFF4060C0));
    add("tab_b.bmp", 40, 20, solid(40, 20, 0xFF80A0F0));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  }

  // The surface's pixel with its alpha byte set (fills keep theirs, text pixels carry 0).
  static std::uint32_t Px(const UIWindow* w, int x, int y) { return w->Surface()->Pixel(x, y) | 0xFF000000u; }

  RecordingWindow* parent_ = nullptr;
  PointerRouter router_{nullptr};
};
