#pragma once
// The interface bitmaps the windows of the login road and the replay bars load, drawn here for the
// sample data and the tests: flat panels with a title strip, button faces with their captions in a
// small pixel font and their hover ("_a" / "a") and pressed ("_b" / "b") states, the save check box,
// the recording indicator's pictures, and the login panel with "ACCOUNT" and "PASSWORD" beside the
// edits. Names are below the interface folder ("login_interface\\btn_connect.bmp").
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

struct InterfaceBitmap {
  std::string name;
  std::vector<std::uint8_t> bytes;  // a 24-bit BMP
};

// The face colour of a button in its normal state (the probe colour of the pictures), and the sizes.
constexpr std::uint32_t kLoginButtonFace = 0xFF3A7A56u;
constexpr int kLoginButtonWidth = 42, kLoginButtonHeight = 20;
constexpr int kReplayBarButtonWidth = 44, kReplayBarButtonHeight = 20;
constexpr int kRecButtonWidth = 24, kRecButtonHeight = 24;
constexpr int kSaveCheckSize = 13;
// The password keypads' keys: the storage keypad's, the second password's big buttons and digits.
constexpr int kKeypadKey = 26;
constexpr int kBigKeyWidth = 110, kBigKeyHeight = 24;
constexpr int kPinKey = 50;
// The panels' fill.
constexpr std::uint32_t kPanelFill = 0xFFE4E8EEu;

std::vector<InterfaceBitmap> DrawLoginRoadBitmaps();

// A bitmap of one colour.
InterfaceBitmap PlainBitmap(const std::string& name, int width, int height, std::uint32_t colour);
// The message boxes' OK and cancel buttons in their three states ("", "_a", "_b"): plain faces of the
// button size.
std::vector<InterfaceBitmap> PlainDialogButtons();

// A button of the login road's look with its caption, in its three states (BASE.bmp, BASE_a.bmp,
// BASE_b.bmp).
std::vector<InterfaceBitmap> CaptionedButtons(const std::string& base, const std::string& caption);

// Prints upper-case letters, digits and a few signs of a 3 x 5 pixel font into 0xAARRGGBB pixels, each
// font pixel scale x scale; answers the width drawn.
int PrintPixelText(std::vector<std::uint32_t>& px, int width, int height, int x, int y,
                   const std::string& text, std::uint32_t colour, int scale = 1);
int PixelTextWidth(const std::string& text, int scale = 1);

}  // namespace fixtures
