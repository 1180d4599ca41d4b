// Compares a 24-bit BMP screenshot with the PPM dump of the back buffer it was made from (the program's
// --dump-screenshots). Usage: shot-compare SHOT.bmp DUMP.ppm [LOGO_WIDTH LOGO_HEIGHT]
// The dump's comment "# loss R G B" gives the low bits of each channel that the back buffer does not
// hold: the screenshot keeps only the high bits, the dump widens them, so those bits are dropped from the
// dump before comparing. The picture must hold at least two colours, so that a blank frame on both sides
// does not pass for a match. With a logo size, the screenshot carries the logo in its bottom-right
// corner: that rectangle is left out of the comparison and must differ from the back buffer somewhere.
// Exit code 0 on a match, 1 on a difference, 2 on a file that cannot be read.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // top row first
};

std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool ReadBmp(const char* path, Picture& out, std::string& error) {
  const std::vector<std::uint8_t> b = ReadFile(path);
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return error = "not a BMP file", false;
  const std::uint32_t offset = U32(b, 10), info = U32(b, 14);
  const auto width = static_cast<std::int32_t>(U32(b, 18)), height = static_cast<std::int32_t>(U32(b, 22));
  if (info != 40 || offset != 54 || U16(b, 26) != 1 || U16(b, 28) != 24 || U32(b, 30) != 0)
    return error = "not a plain 24-bit BMP", false;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return error = "bad size", false;
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (U32(b, 2) != b.size() || b.size() != 54 + row * static_cast<std::size_t>(height))
    return error = "file size does not match the rows", false;
  out.width = width;
  out.height = height;
  out.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = &b[54 + row * static_cast<std::size_t>(height - 1 - y)];  // bottom-up
    for (int x = 0; x < width; ++x) {
      std::uint8_t* dst = &out.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      dst[0] = src[x * 3 + 2];
      dst[1] = src[x * 3 + 1];
      dst[2] = src[x * 3];
    }
  }
  return true;
}

bool ReadPpm(const char* path, Picture& out, int loss[3], std::string& error) {
  const std::vector<std::uint8_t> b = ReadFile(path);
  std::size_t at = 0;
  // Header fields separated by white space; comment lines may hold the losses.
  auto field = [&](std::string& text) {
    text.clear();
    while (at < b.size()) {
      if (b[at] == '#') {
        std::string line;
        while (at < b.size() && b[at] != '\n') line += static_cast<char>(b[at++]);
        std::istringstream words(line);
        std::string hash, key;
        words >> hash >> key;
        if (key == "loss") words >> loss[0] >> loss[1] >> loss[2];
      } else if (std::isspace(b[at])) {
        ++at;
      } else {
        break;
      }
    }
    while (at < b.size() && !std::isspace(b[at])) text += static_cast<char>(b[at++]);
    return !text.empty();
  };
  std::string magic, w, h, max;
  if (!field(magic) || magic != "P6" || !field(w) || !field(h) || !field(max) || max != "255")
    return error = "not an 8-bit P6 file", false;
  ++at;  // the single white-space byte before the pixels
  out.width = std::atoi(w.c_str());
  out.height = std::atoi(h.c_str());
  if (out.width <= 0 || out.height <= 0 || out.width > 16384 || out.height > 16384)
    return error = "bad size", false;
  const std::size_t n = static_cast<std::size_t>(out.width) * out.height * 3;
  if (b.size() < at || b.size() - at != n) return error = "pixel data does not match the size", false;
  out.rgb.assign(b.begin() + static_cast<std::ptrdiff_t>(at), b.end());
  for (int c = 0; c < 3; ++c)
    if (loss[c] < 0 || loss[c] > 7) return error = "bad loss comment", false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: %s SHOT.bmp DUMP.ppm [LOGO_WIDTH LOGO_HEIGHT]\n", argv[0]);
    return 2;
  }
  const int logoWidth = argc == 5 ? std::atoi(argv[3]) : 0, logoHeight = argc == 5 ? std::atoi(argv[4]) : 0;
  Picture shot, dump;
  int loss[3] = {0, 0, 0};
  std::string error;
  if (!ReadBmp(argv[1], shot, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 2;
  }
  if (!ReadPpm(argv[2], dump, loss, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
    return 2;
  }
  if (shot.width != dump.width || shot.height != dump.height) {
    std::printf("sizes differ: %dx%d and %dx%d\n", shot.width, shot.height, dump.width, dump.height);
    return 1;
  }
  std::size_t differ = 0, logoDiffers = 0;
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < shot.rgb.size(); i += 3) {
    bool same = true;
    for (int c = 0; c < 3; ++c) {
      const int kept = dump.rgb[i + c] >> loss[c] << loss[c];
      if (shot.rgb[i + c] != kept) same = false;
    }
    const std::size_t p = i / 3;
    const int x = static_cast<int>(p % static_cast<std::size_t>(shot.width));
    const int y = static_cast<int>(p / static_cast<std::size_t>(shot.width));
    if (x >= shot.width - logoWidth && y >= shot.height - logoHeight) {
      if (!same) ++logoDiffers;
      continue;
    }
    if (colours.size() < 2)
      colours.insert(static_cast<std::uint32_t>(shot.rgb[i] << 16 | shot.rgb[i + 1] << 8 | shot.rgb[i + 2]));
    if (!same && differ++ == 0) {
      std::printf("first difference at (%d, %d): shot %02X%02X%02X, back buffer %02X%02X%02X\n", x, y,
                  shot.rgb[i], shot.rgb[i + 1], shot.rgb[i + 2], dump.rgb[i], dump.rgb[i + 1],
                  dump.rgb[i + 2]);
    }
  }
  if (logoWidth > 0 && logoHeight > 0 && logoDiffers == 0) {
    std::printf("no logo in the bottom-right %dx%d pixels\n", logoWidth, logoHeight);
    return 1;
  }
  if (differ) {
    std::printf("%zu of %d pixels differ\n", differ, shot.width * shot.height);
    return 1;
  }
  if (colours.size() < 2) {
    std::printf("the picture is one colour: nothing to compare\n");
    return 1;
  }
  std::printf("%dx%d pixels match (loss %d %d %d)\n", shot.width, shot.height, loss[0], loss[1], loss[2]);
  return 0;
}
