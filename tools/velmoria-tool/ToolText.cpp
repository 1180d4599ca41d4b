// velmoria-tool text --face F --height H [--bold] [--italic] TEXT OUT.png
// Renders a text run with the client's text drawing into a 32-bit surface and writes it as PNG. TEXT
// may be UTF-8 (converted to the code page of the face's character set) or that code page's bytes as
// they stand (CP949 for face 0). "^RRGGBB" switches the colour of what follows, as the window text
// functions do; "|xx" escapes are honoured when --multi is given.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "core/ClientInfo.h"
#include "platform/api/CodePage.h"
#include "platform/api/Text.h"
#include "render/Charset.h"
#include "render/DCBitmap.h"
#include "render/TextDC.h"

namespace {

bool IsValidUtf8(const std::string& s) {
  bool ok = false;
  plat::MultiByteToUtf8(plat::kCpUtf8, s, &ok);
  return ok;
}

bool WriteTextPng(const std::string& path, const CDCBitmap& bitmap) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    RemoveUnfinishedOutput(path);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(bitmap.Width()) * 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const std::uint32_t p = bitmap.Pixel(x, y);
      row[x * 3] = static_cast<png_byte>(p >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(f) == 0) return true;
  RemoveUnfinishedOutput(path);
  return false;
}

struct Run {
  std::string text;
  std::uint32_t colorRef;
};

// Splits at "^RRGGBB" codes into runs of one colour (GDI colour 0x00BBGGRR).
std::vector<Run> SplitColours(const std::string& text) {
  std::vector<Run> runs{{std::string(), 0x000000}};
  const char* end = text.data() + text.size();
  for (std::size_t i = 0; i < text.size();) {
    if (IsCaretColorCode(text.data() + i, end)) {
      const unsigned long rgb = std::strtoul(text.substr(i + 1, 6).c_str(), nullptr, 16);
      runs.push_back(
          {std::string(), static_cast<std::uint32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16))});
      i += 7;
      continue;
    }
    runs.back().text += text[i++];
  }
  return runs;
}

int TextUsage() {
  std::fprintf(stderr,
               "usage: velmoria-tool text --face F --height H [--bold] [--italic] [--multi] TEXT OUT.png\n");
  return 2;
}

}  // namespace

int CmdText(const ToolArgs& args) {
  int face = 0, height = 12;
  bool bold = false, italic = false;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--face" && i + 1 < args.size()) {
      if (!ParseInt(args[++i], face)) return TextUsage();
    } else if (args[i] == "--height" && i + 1 < args.size()) {
      if (!ParseInt(args[++i], height)) return TextUsage();
    } else if (args[i] == "--bold") {
      bold = true;
    } else if (args[i] == "--italic") {
      italic = true;
    } else if (args[i] == "--multi") {
      MultiCodePageMode = 1;
    } else {
      rest.push_back(args[i]);
    }
  }
  if (rest.size() != 2 || height == 0) return TextUsage();

  std::string error;
  std::unique_ptr<plat::ITextPort> port = plat::CreateFreeTypeTextPort(error);
  if (!port) {
    std::fprintf(stderr, "velmoria-tool: %s\n", error.c_str());
    return 1;
  }
  plat::SetTextPort(port.get());

  CDCBitmap probe(1, 1);
  int charset;
  {
    CTextDC dc(&probe);
    dc.SelectFont(face, height, bold, italic);
    charset = dc.Charset();
    dc.Release();
  }
  std::string text = rest[0];
  bool asciiOnly = true;
  for (unsigned char c : text) asciiOnly = asciiOnly && c < 0x80;
  if (!asciiOnly && IsValidUtf8(text)) text = plat::Utf8ToMultiByte(CharsetToCodePage(charset), text);

  const std::vector<Run> runs = SplitColours(text);
  long long width = 0;  // the runs of a long text may add up past an int
  int cellHeight = 1;
  {
    CTextDC dc(&probe);
    dc.SelectFont(face, height, bold, italic);
    for (const Run& r : runs) {
      const plat::TextSize s = dc.GetTextExtent(r.text.c_str(), static_cast<int>(r.text.size()));
      width += s.cx;
      cellHeight = std::max(cellHeight, s.cy);
    }
    dc.Release();
  }
  // A text with something to draw that measures nothing: no installed face can draw it.
  bool drawable = false;
  for (const Run& r : runs)
    for (unsigned char c : r.text) drawable = drawable || c > ' ';
  if (drawable && width == 0) {
    ReleaseFontCache();
    plat::SetTextPort(nullptr);
    std::fprintf(stderr, "velmoria-tool text: no usable font for face %d (is a font installed?)\n", face);
    return 1;
  }
  const int margin = 2;
  // A surface has at most kMaxSide pixels a side; a larger one holds no pixels to draw or write.
  if (width > CDCBitmap::kMaxSide - 2 * margin || cellHeight > CDCBitmap::kMaxSide - 2 * margin) {
    ReleaseFontCache();
    plat::SetTextPort(nullptr);
    std::fprintf(stderr,
                 "velmoria-tool text: the text measures %d x %d, more than a picture holds (%d a side)\n",
                 static_cast<int>(std::min<long long>(width, 2147483647)), cellHeight,
                 CDCBitmap::kMaxSide - 2 * margin);
    return 1;
  }
  CDCBitmap bitmap(static_cast<int>(width) + 2 * margin, cellHeight + 2 * margin);
  bitmap.Fill(nullptr, 0xFFFFFFFF);
  CTextDC dc(&bitmap);
  dc.SelectFont(face, height, bold, italic);
  int x = margin;
  for (const Run& r : runs) {
    dc.SetTextColor(r.colorRef);
    const int n = static_cast<int>(r.text.size());
    dc.TextOut(x, margin, r.text.c_str(), n);
    x += dc.GetTextExtent(r.text.c_str(), n).cx;
  }
  dc.Release();
  ReleaseFontCache();
  plat::SetTextPort(nullptr);
  if (!WriteTextPng(rest[1], bitmap)) {
    std::fprintf(stderr, "velmoria-tool: cannot write %s\n", rest[1].c_str());
    return 1;
  }
  // A short summary: how many pixels are ink, and how many of them are red.
  int ink = 0, red = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const std::uint32_t p = bitmap.Pixel(x, y) & 0xFFFFFF;
      if (p == 0xFFFFFF) continue;
      ++ink;
      if (p == 0xFF0000) ++red;
    }
  }
  std::printf("%s: %d x %d, charset %d, ink %d, red %d\n", rest[1].c_str(), bitmap.Width(), bitmap.Height(),
              charset, ink, red);
  return 0;
}
