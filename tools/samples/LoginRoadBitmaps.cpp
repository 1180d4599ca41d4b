#include "samples/LoginRoadBitmaps.h"

#include <algorithm>
#include <cstring>

#include "writers/ImageWriters.h"

namespace fixtures {

namespace {

constexpr std::uint32_t kKey = 0xFFFF00FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kButtonEdge = 0xFF1E3A2Au;
constexpr std::uint32_t kButtonHover = 0xFF5A9A76u;
constexpr std::uint32_t kButtonPressed = 0xFF2A5A40u;
constexpr std::uint32_t kTitleTop = 0xFF4A6EA8u;
constexpr std::uint32_t kTitleBottom = 0xFF24406Eu;
constexpr std::uint32_t kPanelEdge = 0xFF7A8698u;
constexpr std::uint32_t kLabel = 0xFF2A3440u;

// Rows of three bits, top row first.
struct Glyph {
  char c;
  const char* rows;
};
constexpr Glyph kGlyphs[] = {
    {'A', "010101111101101"}, {'B', "110101110101110"}, {'C', "011100100100011"}, {'D', "110101101101110"},
    {'E', "111100110100111"}, {'F', "111100110100100"}, {'G', "011100101101011"}, {'H', "101101111101101"},
    {'I', "111010010010111"}, {'J', "001001001101010"}, {'K', "101101110101101"}, {'L', "100100100100111"},
    {'M', "101111111101101"}, {'N', "110101101101101"}, {'O', "010101101101010"}, {'P', "110101110100100"},
    {'Q', "010101101110011"}, {'R', "110101110101101"}, {'S', "011100010001110"}, {'T', "111010010010010"},
    {'U', "101101101101111"}, {'V', "101101101101010"}, {'W', "101101111111101"}, {'X', "101101010101101"},
    {'Y', "101101010010010"}, {'Z', "111001010100111"}, {'0', "111101101101111"}, {'1', "010110010010111"},
    {'2', "110001010100111"}, {'3', "110001010001110"}, {'4', "101101111001001"}, {'5', "111100110001110"},
    {'6', "011100111101111"}, {'7', "111001010010010"}, {'8', "111101111101111"}, {'9', "111101111001110"},
    {'-', "000000111000000"}, {'>', "100010001010100"}, {'<', "001010100010001"}, {'+', "000010111010000"},
    {'.', "000000000000010"}, {':', "000010000010000"}, {' ', "000000000000000"},
};

const char* GlyphRows(char c) {
  for (const Glyph& g : kGlyphs) {
    if (g.c == c) return g.rows;
  }
  return "111111111111111";
}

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
  void Frame(int x0, int y0, int x1, int y1, std::uint32_t c) {
    Fill(x0, y0, x1, y0 + 1, c);
    Fill(x0, y1 - 1, x1, y1, c);
    Fill(x0, y0, x0 + 1, y1, c);
    Fill(x1 - 1, y0, x1, y1, c);
  }
  int Text(int x, int y, const std::string& text, std::uint32_t c, int scale = 1) {
    return PrintPixelText(px, w, h, x, y, text, c, scale);
  }
  void CentredText(const std::string& text, std::uint32_t c, int dy = 0, int scale = 1) {
    Text((w - PixelTextWidth(text, scale)) / 2, (h - 5 * scale) / 2 + dy, text, c, scale);
  }
  std::vector<std::uint8_t> Bmp() const { return WriteBmp24(w, h, px); }
};

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int num, int den) {
  auto ch = [&](int shift) {
    const int ca = (a >> shift) & 255, cb = (b >> shift) & 255;
    return static_cast<std::uint32_t>(ca + (cb - ca) * num / den) << shift;
  };
  return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

// A button face in a state (0 normal, 1 hover, 2 pressed) with its caption; the corners are the key.
Picture Button(int w, int h, int state, const std::string& caption) {
  Picture p(w, h, kButtonEdge);
  p.Fill(1, 1, w - 1, h - 1, state == 0 ? kLoginButtonFace : state == 1 ? kButtonHover : kButtonPressed);
  p.Set(0, 0, kKey), p.Set(w - 1, 0, kKey), p.Set(0, h - 1, kKey), p.Set(w - 1, h - 1, kKey);
  p.CentredText(caption, kWhite, state == 2 ? 1 : 0);
  return p;
}

// A panel: a 17-pixel title strip with its title, a framed flat fill below.
Picture Panel(int w, int h, const std::string& title) {
  Picture p(w, h, kPanelFill);
  for (int y = 0; y < 17; ++y) p.Fill(0, y, w, y + 1, Mix(kTitleTop, kTitleBottom, y, 16));
  p.Text(8, 6, title, kWhite);
  p.Frame(0, 17, w, h, kPanelEdge);
  return p;
}

// The save check box: a framed white box, ticked when on.
Picture SaveCheck(bool on) {
  Picture p(kSaveCheckSize, kSaveCheckSize, kButtonEdge);
  p.Fill(1, 1, kSaveCheckSize - 1, kSaveCheckSize - 1, kWhite);
  if (on) p.Fill(3, 3, kSaveCheckSize - 3, kSaveCheckSize - 3, kLoginButtonFace);
  return p;
}

// The recording indicator: a red dot whose glow grows with the frame (1 to 4); frame 5 marks the setup
// panel.
Picture Indicator(int frame) {
  Picture p(20, 20, kKey);
  if (frame == 5) {
    p.Fill(2, 2, 18, 18, kPanelEdge);
    p.CentredText("SET", kWhite);
    return p;
  }
  const int r = 4 + frame;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const int dx = 2 * x + 1 - 20, dy = 2 * y + 1 - 20;
      const int d2 = dx * dx + dy * dy;
      if (d2 <= 4 * 16) {
        p.Set(x, y, 0xFFE02020u);
      } else if (d2 <= 4 * r * r) {
        p.Set(x, y, Mix(0xFFE02020u, 0xFF300000u, frame, 5));
      }
    }
  }
  return p;
}

}  // namespace

int PixelTextWidth(const std::string& text, int scale) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * scale - scale;
}

int PrintPixelText(std::vector<std::uint32_t>& px, int width, int height, int x, int y,
                   const std::string& text, std::uint32_t colour, int scale) {
  int cx = x;
  for (char c : text) {
    const char* rows = GlyphRows(c);
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 3; ++col) {
        if (rows[row * 3 + col] != '1') continue;
        for (int sy = 0; sy < scale; ++sy) {
          for (int sx = 0; sx < scale; ++sx) {
            const int px_ = cx + col * scale + sx, py = y + row * scale + sy;
            if (px_ >= 0 && py >= 0 && px_ < width && py < height)
              px[static_cast<std::size_t>(py) * width + px_] = colour;
          }
        }
      }
    }
    cx += 4 * scale;
  }
  return cx - x;
}

InterfaceBitmap PlainBitmap(const std::string& name, int width, int height, std::uint32_t colour) {
  return {name, Picture(width, height, colour).Bmp()};
}

std::vector<InterfaceBitmap> PlainDialogButtons() {
  std::vector<InterfaceBitmap> buttons;
  for (const char* suffix : {"", "_a", "_b"}) {
    for (const char* name : {"btn_ok", "btn_cancel"})
      buttons.push_back(PlainBitmap(std::string(name) + suffix + ".bmp", kLoginButtonWidth,
                                    kLoginButtonHeight, 0xFF5A7AACu));
  }
  return buttons;
}

std::vector<InterfaceBitmap> CaptionedButtons(const std::string& base, const std::string& caption) {
  std::vector<InterfaceBitmap> buttons;
  const char* const suffixes[] = {"", "_a", "_b"};
  for (int state = 0; state < 3; ++state)
    buttons.push_back({base + suffixes[state] + ".bmp",
                       Button(kLoginButtonWidth, kLoginButtonHeight, state, caption).Bmp()});
  return buttons;
}

std::vector<InterfaceBitmap> DrawLoginRoadBitmaps() {
  std::vector<InterfaceBitmap> files;
  auto add = [&](const std::string& name, const Picture& p) { files.push_back({name, p.Bmp()}); };
  // Buttons with "_a" and "_b" states.
  const char* const suffixes[] = {"", "_a", "_b"};
  auto button = [&](const std::string& base, const std::string& caption) {
    for (int state = 0; state < 3; ++state)
      add(base + suffixes[state] + ".bmp", Button(kLoginButtonWidth, kLoginButtonHeight, state, caption));
  };
  // The replay bars' buttons: "a" for normal and hover, "b" pressed.
  auto barButton = [&](const std::string& base, int w, int h, const std::string& caption) {
    add(base + "a.bmp", Button(w, h, 0, caption));
    add(base + "b.bmp", Button(w, h, 2, caption));
  };

  const std::string login = "login_interface\\";
  button(login + "btn_connect", "CONNECT");
  button(login + "btn_exit", "EXIT");
  button(login + "btn_request", "JOIN");
  button(login + "btn_intro", "INTRO");
  add(login + "chk_saveon.bmp", SaveCheck(true));
  add(login + "chk_saveoff.bmp", SaveCheck(false));
  Picture panel = Panel(280, 120, "LOGIN");
  panel.Text(24, 33, "ACCOUNT", kLabel, 2);
  panel.Text(24, 65, "PASSWORD", kLabel, 2);
  panel.Text(248, 37, "SAVE", kLabel);
  add(login + "win_login.bmp", panel);
  add(login + "win_service.bmp", Panel(280, 200, "SELECT A SERVER"));
  add(login + "win_selectmap.bmp", Panel(280, 200, "SELECT A ZONE"));

  const std::string replay = "replay_interface\\";
  button(replay + "btn_replay", "REPLAY");
  button(replay + "btn_Loginmode", "LOGIN");
  Picture files186 = Panel(280, 311, "REPLAY FILES");
  files186.Fill(8, 30, 272, 114, kWhite);
  files186.Frame(8, 30, 272, 114, kPanelEdge);
  add(replay + "win_replaycelect1.bmp", files186);
  add(replay + "replay_base.bmp", Panel(197, 138, "PLAYBACK"));
  const std::pair<const char*, const char*> playback[] = {
      {"replay_start_", "PLAY"}, {"replay_pause_", "PAUSE"}, {"replay_stop_", "STOP"},
      {"replay_end_", "END"},    {"replay_speedadd_", ">>"}, {"replay_speedmin_", "<<"}};
  for (const auto& [name, caption] : playback)
    barButton(replay + name, kReplayBarButtonWidth, kReplayBarButtonHeight, caption);
  const std::pair<const char*, const char*> recording[] = {{"btn_start_", "REC"},
                                                           {"btn_stop_", "STOP"},
                                                           {"btn_save_", "OPT"},
                                                           {"btn_setup_", "OK"},
                                                           {"btn_close_", "X"}};
  for (const auto& [name, caption] : recording)
    barButton(replay + name, kRecButtonWidth, kRecButtonHeight, caption);
  for (int frame = 1; frame <= 5; ++frame)
    add(replay + "replay_recrun_" + std::to_string(frame) + ".bmp", Indicator(frame));

  // The password keypads: the storage keypad's digits ("btn_num<d>", reset "btn_numR") and its change
  // button; the second password's big buttons (a fourth, disabled state "_c" where it has one), its
  // digits ("<d>-a", "-b", "-c" for normal, hover, pressed) and its background.
  button("btn_change", "CHANGE");
  const std::string basic = "basic_interface\\";
  for (int d = 0; d <= 10; ++d) {
    const std::string name = d == 10 ? "btn_numR" : "btn_num" + std::to_string(d);
    const std::string caption = d == 10 ? "R" : std::to_string(d);
    for (int state = 0; state < 3; ++state)
      add(basic + name + suffixes[state] + ".bmp", Button(kKeypadKey, kKeypadKey, state, caption));
  }
  const std::pair<const char*, const char*> big[] = {{"btn_big_ok", "OK"},
                                                     {"btn_big_change", "CHANGE"},
                                                     {"btn_big_unused", "UNUSED"},
                                                     {"btn_big_next", "NEXT"},
                                                     {"btn_big_cancel", "CANCEL"}};
  for (const auto& [name, caption] : big) {
    const char* const bigSuffixes[] = {"", "_a", "_b", "_c"};
    for (int state = 0; state < 4; ++state)
      add(std::string(name) + bigSuffixes[state] + ".bmp",
          Button(kBigKeyWidth, kBigKeyHeight, state == 3 ? 2 : state, caption));
  }
  const char* const pinSuffixes[] = {"-a", "-b", "-c"};
  for (int d = 0; d <= 10; ++d) {
    const std::string name = d == 10 ? "reset" : std::to_string(d);
    const std::string caption = d == 10 ? "RESET" : std::to_string(d);
    for (int state = 0; state < 3; ++state)
      add(basic + name + pinSuffixes[state] + ".bmp", Button(kPinKey, kPinKey, state, caption));
  }
  add(basic + "2ndpassword_bg.bmp", Panel(540, 348, "SECOND PASSWORD"));
  return files;
}

}  // namespace fixtures
