// `res info NAME` and `res png NAME OUT.png [frame]`: a resource read the way the client reads it,
// through the file store (loose files under the working folder and the folder's ".qrf" archives) with
// its type's default folder in front of the name.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "ToolShared.h"
#include "platform/api/FileSystem.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/BitmapRes.h"
#include "res/EmblemRes.h"
#include "res/File.h"
#include "res/FileStore.h"
#include "res/LowerNameKey.h"
#include "res/PaletteRes.h"
#include "res/ResourceCache.h"
#include "res/ResourceTypes.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "res/TextureFactory.h"

// Opens the working folder's archives: "data.qrf" first, so that the others, added after it, win.
void OpenArchives() {
  std::vector<plat::FolderEntry> entries;
  if (!plat::FindFiles("*.qrf", entries)) return;
  auto isData = [](std::string n) {
    LowerAsciiInPlace(n);
    return n == "data.qrf";
  };
  std::sort(entries.begin(), entries.end(), [&](const plat::FolderEntry& a, const plat::FolderEntry& b) {
    if (isData(a.name) != isData(b.name)) return isData(a.name);
    return a.name < b.name;
  });
  for (const auto& e : entries) {
    if (!e.isFolder) GetFileStore().AddArchive(e.name.c_str());
  }
}

namespace {

// The bytes of a resource by its name, with the type's default folder in front as the cache does.
bool ReadResource(const std::string& name, std::string& path, std::vector<unsigned char>& bytes) {
  std::string lowered = name;
  LowerAsciiInPlace(lowered);
  const char* folder = DefaultResourceFolder(LowerExtension(lowered).c_str());
  path = CResourceCache::MakePath(lowered, folder ? folder : "");
  CFile file;
  if (!file.Open(path.c_str())) return false;
  bytes.assign(file.Data(), file.Data() + file.GetSize());
  return true;
}

}  // namespace

bool WritePng(const std::string& out, int w, int h, const std::vector<std::uint32_t>& px) {
  std::FILE* f = std::fopen(out.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(w) * 4);
  bool ok = false;
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = px[static_cast<std::size_t>(y) * w + x];
        row[4 * x] = (p >> 16) & 255;
        row[4 * x + 1] = (p >> 8) & 255;
        row[4 * x + 2] = p & 255;
        row[4 * x + 3] = p >> 24;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  if (std::fclose(f) == 0 && ok) return true;
  RemoveUnfinishedOutput(out);
  return false;
}

namespace {

// A CPU texture factory of its own, installed for the lifetime of a scope.
class ScopedCpuTextureFactory : public CpuTextureFactory {
 public:
  ScopedCpuTextureFactory() { SetTextureFactory(this); }
  ~ScopedCpuTextureFactory() override { SetTextureFactory(nullptr); }
  ScopedCpuTextureFactory(const ScopedCpuTextureFactory&) = delete;
  ScopedCpuTextureFactory& operator=(const ScopedCpuTextureFactory&) = delete;
};

// Decodes a sprite image (palette images first, then true-colour images, counted together), a
// picture or an emblem into pixels.
bool DecodePixels(const std::string& path, const std::vector<unsigned char>& bytes, int frame, int& w, int& h,
                  std::vector<std::uint32_t>& px, std::string& error) {
  const std::string ext = LowerExtension(path);
  if (ext == "spr") {
    ScopedSpriteHalving full(SpriteHalvingSwitches{});
    ScopedCpuTextureFactory textures;
    CSprRes spr;
    if (!spr.LoadFromMemory(bytes.data(), bytes.size(), path)) {
      error = "the sprite image file does not load";
      return false;
    }
    const int palCount = static_cast<int>(spr.images[0].size());
    const int total = palCount + static_cast<int>(spr.images[1].size());
    if (frame < 0 || frame >= total) {
      error = "no image " + std::to_string(frame) + " (the file has " + std::to_string(total) + ")";
      return false;
    }
    if (frame < palCount) {
      const SprImage& img = spr.images[0][frame];
      w = img.width;
      h = img.height;
      px = CSprRes::ExpandPaletteImage(img, spr.palette);
    } else {
      const SprImage& img = spr.images[1][frame - palCount];
      w = img.texture->Width();
      h = img.texture->Height();
      const std::uint32_t* p = img.texture->CpuPixels();
      px.assign(p, p + static_cast<std::size_t>(w) * h);
    }
    return true;
  }
  if (ext == "ebm") {
    CEmblemRes e;
    if (!e.LoadFromMemory(bytes.data(), bytes.size())) {
      error = "the emblem is larger than 8192 bytes";
      return false;
    }
    w = e.image.width;
    h = e.image.height;
    px = e.image.pixels;
    return true;
  }
  if (ext == "bmp" || ext == "tga" || ext == "jpg") {
    CBitmapRes bmp;
    if (!bmp.DecodeImage(path, bytes.data(), bytes.size(), false)) {
      error = "the picture does not decode";
      return false;
    }
    w = bmp.width;
    h = bmp.height;
    px = bmp.pixels;
    return true;
  }
  error = "not a sprite image, picture or emblem";
  return false;
}

int ResUsage() {
  std::fprintf(stderr, "usage: velmoria-tool res info NAME | res png NAME OUT.png [frame]\n");
  return 2;
}

}  // namespace

std::string LowerExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  LowerAsciiInPlace(ext);
  return ext;
}

int CmdRes(const ToolArgs& args) {
  if (args.size() < 2) return ResUsage();
  plat::ScopedMessageBoxRecorder boxes;  // loaders' boxes become the tool's error texts, not stderr lines
  OpenArchives();
  const std::string& name = args[1];
  std::string path;
  std::vector<unsigned char> bytes;
  if (args[0] == "info" && args.size() == 2) {
    if (!ReadResource(name, path, bytes)) {
      std::fprintf(stderr, "velmoria-tool: cannot find %s\n", path.c_str());
      return 1;
    }
    std::string out;
    if (!DescribeImageResource(path, bytes, out) && !DescribeWorldResource(path, bytes, out) &&
        !DescribeModelResource(path, bytes, out)) {
      std::fprintf(stderr, "velmoria-tool: no summary for %s\n", path.c_str());
      return 1;
    }
    std::fputs(out.c_str(), stdout);
    return out.rfind("error:", 0) == 0 ? 1 : 0;
  }
  if (args[0] == "png" && (args.size() == 3 || args.size() == 4)) {
    int frame = 0;
    if (args.size() == 4) {
      if (!ParseInt(args[3], frame)) return ResUsage();  // a number past an int is none either
    }
    if (!ReadResource(name, path, bytes)) {
      std::fprintf(stderr, "velmoria-tool: cannot find %s\n", path.c_str());
      return 1;
    }
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    std::string error;
    if (!DecodePixels(path, bytes, frame, w, h, px, error)) {
      std::fprintf(stderr, "velmoria-tool: %s: %s\n", path.c_str(), error.c_str());
      return 1;
    }
    if (w <= 0 || h <= 0) {
      std::fprintf(stderr, "velmoria-tool: %s: the image is empty\n", path.c_str());
      return 1;
    }
    if (!WritePng(args[2], w, h, px)) {
      std::fprintf(stderr, "velmoria-tool: cannot write %s\n", args[2].c_str());
      return 1;
    }
    std::printf("%s: %d x %d -> %s\n", path.c_str(), w, h, args[2].c_str());
    return 0;
  }
  return ResUsage();
}
