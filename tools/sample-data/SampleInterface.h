#pragma once
// The interface bitmaps of the sample data: the framed window's title bar, its base icon, minimise and
// close buttons, the button bar (plain and variants 2 and 3), the colour chip whose cells the windows
// fill and frame with, the check box, the OK and cancel buttons (three states each) and the resize grip;
// and the same set recoloured as the sample skin "Dusk".
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct SampleFile {
  std::string name;  // below the interface folder: "basic_interface\titlebar_left.bmp", "colorchip.bmp"
  std::vector<std::uint8_t> bytes;  // a 24-bit BMP
};

// The colour-chip cells the windows use, each with its use.
struct ChipCell {
  int column, row;
  const char* use;
};
const std::vector<ChipCell>& UsedChipCells();

// The basic look.
std::vector<SampleFile> DrawInterface();
// The sample skin: the same names in warm, dark colours.
std::vector<SampleFile> DrawDuskSkin();
constexpr const char* kSampleSkinName = "Dusk";

}  // namespace sampledata
