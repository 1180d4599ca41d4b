#include "SampleInterface.h"

#include <algorithm>

#include "writers/ImageWriters.h"

namespace sampledata {

namespace {

constexpr std::uint32_t kKey = 0xFFFF00FFu;

// The colours one look is drawn in.
struct Theme {
  std::uint32_t barTop, barBottom, barEdge, barHighlight;
  std::uint32_t buttonEdge, buttonOff, buttonOn, glyph;
  std::uint32_t icon, iconEdge;
  std::uint32_t btnbarTop, btnbarBottom, btnbarEdge;
  // Chip cells: window fill (2, 2), frame (14, 6), bar frame (26, 2), bar inside (30, 2), bar fill (2, 6),
  // box edge (22, 2), separator (20, 6), and the background of the cells no window uses.
  std::uint32_t fill, frame, gaugeFrame, gaugeInside, gaugeFill, boxEdge, separator, chipBase;
};

const Theme kBasic = {0xFF4A6EA8, 0xFF24406E, 0xFF18284A, 0xFF8CAAD8, 0xFF1A2A44, 0xFF5A7AAC, 0xFF86A6D6,
                      0xFFFFFFFF, 0xFFF0C040, 0xFF805010, 0xFFDCE2EC, 0xFFB8C2D2, 0xFF8A96AA, 0xFFF0F3F8,
                      0xFF8A9CB8, 0xFF404858, 0xFFE8E8E8, 0xFF3070D0, 0xFFB0B8C8, 0xFF9AA8C0, 0xFFC8D0DC};
const Theme kDusk = {0xFFA8602C, 0xFF5A2A12, 0xFF301408, 0xFFE0A070, 0xFF301408, 0xFF8A4A24, 0xFFB87040,
                     0xFFFFF0D8, 0xFFF8E080, 0xFF603010, 0xFF4A3A36, 0xFF2C2220, 0xFF1A1210, 0xFF2A2530,
                     0xFFC08040, 0xFF201818, 0xFF3A3038, 0xFFE08030, 0xFF6A5A50, 0xFF806858, 0xFF403438};

struct Picture {
  int w, h;
  std::vector<std::uint32_t> px;
  Picture(int width, int height, std::uint32_t c)
      : w(width), h(height), px(static_cast<std::size_t>(width) * height, c) {}
  void Set(int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
  }
  void Fill(int x0, int y0, int x1, int y1, std::uint32_t c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Set(x, y, c);
  }
  std::vector<std::uint8_t> Bmp() const { return fixtures::WriteBmp24(w, h, px); }
};

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int num, int den) {
  auto ch = [&](int shift) {
    const int ca = (a >> shift) & 255, cb = (b >> shift) & 255;
    return static_cast<std::uint32_t>(ca + (cb - ca) * num / den) << shift;
  };
  return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

// A 17-pixel title bar piece: a vertical gradient with a highlight under its top edge; the left and the
// right pieces round their outer top corner with key pixels and close the side with an edge line.
Picture TitlePiece(const Theme& t, int width, int side) {
  Picture p(width, 17, 0);
  for (int y = 0; y < 17; ++y) p.Fill(0, y, width, y + 1, Mix(t.barTop, t.barBottom, y, 16));
  p.Fill(0, 0, width, 1, t.barEdge);
  p.Fill(0, 1, width, 2, t.barHighlight);
  if (side < 0) {
    p.Fill(0, 0, 1, 17, t.barEdge);
    p.Set(0, 0, kKey), p.Set(1, 0, kKey), p.Set(0, 1, kKey);
    p.Set(1, 1, t.barEdge);
  } else if (side > 0) {
    p.Fill(width - 1, 0, width, 17, t.barEdge);
    p.Set(width - 1, 0, kKey), p.Set(width - 2, 0, kKey), p.Set(width - 1, 1, kKey);
    p.Set(width - 2, 1, t.barEdge);
  }
  return p;
}

// An 11 x 11 frame button: an edge, a fill and a white glyph (0 minus, 1 cross).
Picture FrameButton(const Theme& t, bool on, int glyph) {
  Picture p(11, 11, t.buttonEdge);
  p.Fill(1, 1, 10, 10, on ? t.buttonOn : t.buttonOff);
  p.Fill(1, 1, 10, 2, Mix(on ? t.buttonOn : t.buttonOff, 0xFFFFFFFF, 1, 2));
  if (glyph == 0) p.Fill(3, 7, 8, 9, t.glyph);
  if (glyph == 1) {
    for (int i = 0; i < 5; ++i) {
      p.Set(3 + i, 3 + i, t.glyph), p.Set(4 + i, 3 + i, t.glyph);
      p.Set(7 - i, 3 + i, t.glyph), p.Set(8 - i, 3 + i, t.glyph);
    }
  }
  return p;
}

// The base icon: a gem on the colour key (drawn keyed over the title bar).
Picture BaseIcon(const Theme& t, bool on) {
  Picture p(12, 11, kKey);
  for (int y = 0; y < 11; ++y) {
    const int half = y <= 5 ? y : 10 - y;
    for (int x = 6 - half - 1; x <= 5 + half; ++x) {
      const bool edge = x == 6 - half - 1 || x == 5 + half || y == 0 || y == 10;
      p.Set(x, y, edge ? t.iconEdge : (on ? Mix(t.icon, 0xFFFFFFFF, 1, 3) : t.icon));
    }
  }
  return p;
}

// A 21-pixel button bar piece, tinted for the variants.
Picture ButtonBarPiece(const Theme& t, int width, int side, std::uint32_t tint) {
  Picture p(width, 21, 0);
  for (int y = 0; y < 21; ++y)
    p.Fill(0, y, width, y + 1, Mix(Mix(t.btnbarTop, t.btnbarBottom, y, 20), tint, 1, 4));
  p.Fill(0, 0, width, 1, t.btnbarEdge);
  if (side < 0) p.Fill(0, 0, 1, 21, t.btnbarEdge);
  if (side > 0) p.Fill(width - 1, 0, width, 21, t.btnbarEdge);
  if (side < 0) p.Set(0, 20, kKey);
  if (side > 0) p.Set(width - 1, 20, kKey);
  return p;
}

Picture ColourChip(const Theme& t) {
  Picture p(32, 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 32; ++x) p.Set(x, y, Mix(t.chipBase, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000, 1, 6));
  p.Set(2, 2, t.fill);
  p.Set(14, 6, t.frame);
  p.Set(26, 2, t.gaugeFrame);
  p.Set(30, 2, t.gaugeInside);
  p.Set(2, 6, t.gaugeFill);
  p.Set(22, 2, t.boxEdge);
  p.Set(20, 6, t.separator);
  return p;
}

// A 7 x 7 check box: a framed white box, ticked when checked. Its label starts 3 pixels right of it, at
// x 10, so that a box as wide as its label + 12 (the tip of the day's, the whisper options') shows the
// whole label, and the fixed-width boxes (the sound window's 26 pixels, the graphics window's 48 and 52)
// leave their short labels 16 to 42 pixels.
Picture CheckBox(const Theme& t, bool checked) {
  Picture p(7, 7, t.buttonEdge);
  p.Fill(1, 1, 6, 6, 0xFFFFFFFF);
  if (checked) {
    p.Set(1, 3, t.buttonEdge), p.Set(2, 4, t.buttonEdge);
    for (int i = 0; i < 3; ++i) p.Set(3 + i, 4 - i, t.buttonEdge);
  }
  return p;
}

// A 42 x 20 dialog button (state 0 normal, 1 hover, 2 pressed) with its glyph: 0 a tick (OK), 1 a cross
// (cancel). The corners are the colour key.
Picture DialogButton(const Theme& t, int state, int glyph) {
  Picture p(42, 20, t.buttonEdge);
  const std::uint32_t face = state == 0 ? t.buttonOff : t.buttonOn;
  for (int y = 1; y < 19; ++y) p.Fill(1, y, 41, y + 1, Mix(Mix(face, 0xFFFFFFFF, 1, 3), face, y, 18));
  if (state == 2) p.Fill(1, 1, 41, 2, t.buttonEdge);
  p.Set(0, 0, kKey), p.Set(41, 0, kKey), p.Set(0, 19, kKey), p.Set(41, 19, kKey);
  const int dy = state == 2 ? 1 : 0;
  if (glyph == 0) {
    for (int i = 0; i < 4; ++i) p.Set(16 + i, 9 + i + dy, t.glyph), p.Set(16 + i, 10 + i + dy, t.glyph);
    for (int i = 0; i < 7; ++i) p.Set(19 + i, 12 - i + dy, t.glyph), p.Set(19 + i, 13 - i + dy, t.glyph);
  } else {
    for (int i = 0; i < 8; ++i) {
      p.Set(17 + i, 6 + i + dy, t.glyph), p.Set(18 + i, 6 + i + dy, t.glyph);
      p.Set(24 - i, 6 + i + dy, t.glyph), p.Set(25 - i, 6 + i + dy, t.glyph);
    }
  }
  return p;
}

// The 16 x 16 resize grip: three diagonal strokes across the lower-right corner on the colour key.
Picture ResizeGrip(const Theme& t) {
  Picture p(16, 16, kKey);
  for (int k = 0; k < 3; ++k)
    for (int x = 0; x < 16; ++x) p.Set(x, 19 + 4 * k - x, t.buttonEdge);
  return p;
}

// A strip of shortcut slots (the shortcut bar's row, the quick slots): a framed panel with a sunken
// 26 x 26 box at (4 + 29 c, top) for each slot.
Picture SlotStrip(const Theme& t, int width, int height, int slots, int top) {
  Picture p(width, height, t.btnbarEdge);
  p.Fill(1, 1, width - 1, height - 1, t.btnbarTop);
  for (int c = 0; c < slots; ++c) {
    const int x = 4 + 29 * c;
    p.Fill(x, top, x + 26, top + 26, t.btnbarEdge);
    p.Fill(x + 1, top + 1, x + 26, top + 26, Mix(t.btnbarBottom, 0xFFFFFFFF, 1, 2));
  }
  return p;
}

std::vector<SampleFile> DrawLook(const Theme& t) {
  std::vector<SampleFile> files;
  auto add = [&](const std::string& name, const Picture& p) { files.push_back(SampleFile{name, p.Bmp()}); };
  const std::string folder = "basic_interface\\";
  add(folder + "titlebar_left.bmp", TitlePiece(t, 16, -1));
  add(folder + "titlebar_mid.bmp", TitlePiece(t, 8, 0));
  add(folder + "titlebar_right.bmp", TitlePiece(t, 16, 1));
  add(folder + "sys_base_off.bmp", BaseIcon(t, false));
  add(folder + "sys_base_on.bmp", BaseIcon(t, true));
  add(folder + "sys_mini_off.bmp", FrameButton(t, false, 0));
  add(folder + "sys_mini_on.bmp", FrameButton(t, true, 0));
  add(folder + "sys_close_off.bmp", FrameButton(t, false, 1));
  add(folder + "sys_close_on.bmp", FrameButton(t, true, 1));
  add(folder + "shortitem_bg.bmp", SlotStrip(t, 280, 33, 9, 4));
  add(folder + "quickslot.bmp", SlotStrip(t, 77, 34, 2, 4));
  const std::pair<const char*, std::uint32_t> variants[] = {
      {"", t.btnbarTop}, {"2", 0xFFE0C090}, {"3", 0xFF90B0E0}};
  for (const auto& [suffix, tint] : variants) {
    add(folder + "btnbar_left" + suffix + ".bmp", ButtonBarPiece(t, 8, -1, tint));
    add(folder + "btnbar_mid" + suffix + ".bmp", ButtonBarPiece(t, 8, 0, tint));
    add(folder + "btnbar_right" + suffix + ".bmp", ButtonBarPiece(t, 8, 1, tint));
  }
  add("colorchip.bmp", ColourChip(t));
  add("checkbox_0.bmp", CheckBox(t, false));
  add("checkbox_1.bmp", CheckBox(t, true));
  const char* suffixes[] = {"", "_a", "_b"};
  for (int state = 0; state < 3; ++state) {
    add(std::string("btn_ok") + suffixes[state] + ".bmp", DialogButton(t, state, 0));
    add(std::string("btn_cancel") + suffixes[state] + ".bmp", DialogButton(t, state, 1));
  }
  add("btn_resize.bmp", ResizeGrip(t));
  return files;
}

}  // namespace

const std::vector<ChipCell>& UsedChipCells() {
  static const std::vector<ChipCell> cells = {
      {2, 2, "window fill"}, {14, 6, "window frame"}, {26, 2, "gauge frame"}, {30, 2, "gauge inside"},
      {2, 6, "gauge fill"},  {22, 2, "box edge"},     {20, 6, "separator"},
  };
  return cells;
}

std::vector<SampleFile> DrawInterface() {
  return DrawLook(kBasic);
}
std::vector<SampleFile> DrawDuskSkin() {
  return DrawLook(kDusk);
}

}  // namespace sampledata
