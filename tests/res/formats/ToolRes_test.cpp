// velmoria-tool res info / res png, run as a program in a working folder holding loose files and an
// archive.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>

#include "res/QPakWriter.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "writers/EffectWriters.h"
#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace {

class ToolRes : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = VELMORIA_BINARY_DIR;  // appended in steps: GCC 12 warns falsely on a + chain here
    tool_ += "/tools/velmoria-tool";
    if (!std::filesystem::exists(tool_)) GTEST_SKIP() << "velmoria-tool is not built";
  }
  ProcessRun Tool(const std::string& args) { return RunInFolder(dir.Path(), tool_, "res " + args); }
  // The pixels of a PNG as 0xAARRGGBB.
  static bool ReadPng(const std::string& path, int& w, int& h, std::vector<std::uint32_t>& px) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_BGRA;
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    px.assign(static_cast<std::size_t>(w) * h, 0);
    return png_image_finish_read(&img, nullptr, px.data(), 0, nullptr) != 0;
  }
  TempWorkFolder dir;
  std::string tool_;
};

TEST_F(ToolRes, InfoSummarisesEachFormat) {
  fixtures::ActFileDesc act;
  act.version = 0x0205;
  fixtures::ActFrameDesc f;
  f.layers.resize(3);
  f.eventId = 0;
  act.actions = {{f, f}, {f}};
  act.events = {"atk"};
  dir.Write("data/sprite/a.act", fixtures::WriteAct(act));
  fixtures::StrFileDesc str;
  str.layers.resize(2);
  str.layers[0].textureNames = {"ring.bmp"};
  str.layers[0].keys = {fixtures::MakeStrKey(0, 0), fixtures::MakeStrKey(5, 1)};
  dir.Write("data/texture/effect/e.str", fixtures::WriteStr(str));
  fixtures::ImfFileDesc imf;
  imf.layers = {{{{0, 1, 2}}}};
  dir.Write("data/imf/k.imf", fixtures::WriteImf(imf));
  // The sprite image file comes from an archive.
  fixtures::SprFileDesc spr;
  spr.paletteImages = {{2, 1, {0, 1}}};
  spr.trueColourImages = {{1, 1, {0xFF112233u}}};
  CQPakWriter w;
  w.Add("data\\sprite\\s.spr", fixtures::WriteSpr(spr));
  dir.Write("data.qrf", w.Build());

  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a.act", {"version 0x0205", "actions 2, frames 3, layers 9", "events 1, frames with an event 3"}},
      {"s.spr", {"version 0x0201", "images 2: palette images 1, true-colour images 1"}},
      {"e.str",
       {"layers 2", "layer 0: textures 1, keys 2, first texture ring.bmp", "layer 1: textures 0, keys 0"}},
      {"k.imf", {"layers 1", "layer 0: actions 1, longest action 1 frames"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessRun r = Tool(std::string("info ") + c.name);
    EXPECT_EQ(r.status, 0) << r.out;
    for (const auto& line : c.lines) EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
  const ProcessRun missing = Tool("info nothing.act");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("sprite\\nothing.act"), std::string::npos);
  dir.Write("data/sprite/bad.act", fixtures::Bytes{'A', 'C', 0x06, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const ProcessRun bad = Tool("info bad.act");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("Unsupported Version"), std::string::npos) << bad.out;
}

TEST_F(ToolRes, PngOfSpritesPicturesAndEmblems) {
  fixtures::SprFileDesc spr;
  spr.paletteImages = {{2, 1, {0, 1}}};
  spr.trueColourImages = {{1, 2, {0x80112233u, 0xFF445566u}}};
  spr.palette[4] = 255;  // entry 1: pure red
  dir.Write("data/sprite/s.spr", fixtures::WriteSpr(spr));
  const std::vector<std::uint32_t> pic = {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u};
  dir.Write("data/texture/p.tga", fixtures::WriteTga(2, 2, pic, 24, true));
  dir.Write("_tmpEmblem/g_1_1.ebm", fixtures::WriteEmblem(fixtures::WriteBmp24(
                                        24, 24, std::vector<std::uint32_t>(576, 0xFF00FF00u))));

  struct Case {
    std::string args;
    int w, h;
    std::vector<std::uint32_t> first;
  };
  const Case cases[] = {
      {"s.spr", 2, 1, {0x00000000u, 0xFFF80000u}},  // index 0 clear; 5-bit red widened
      {"s.spr", 2, 1, {0x00000000u, 0xFFF80000u}},
      {"s.spr", 1, 2, {0x80112233u, 0xFF445566u}},
      {"p.tga", 2, 2, pic},
      {"g_1_1.ebm", 24, 24, {0xFF00FF00u}},
  };
  const char* frames[] = {"", " 0", " 1", "", ""};
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args + frames[i]);
    const std::string out = dir.Path() + "/out" + std::to_string(i) + ".png";
    const ProcessRun r = Tool("png " + c.args + " '" + out + "'" + frames[i++]);
    ASSERT_EQ(r.status, 0) << r.out;
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    ASSERT_TRUE(ReadPng(out, w, h, px));
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    for (std::size_t k = 0; k < c.first.size(); ++k) EXPECT_EQ(px.at(k), c.first[k]) << k;
  }
  EXPECT_EQ(Tool("png s.spr x.png 2").status, 1);
  EXPECT_EQ(Tool("png nothing.bmp x.png").status, 1);
  EXPECT_EQ(Tool("png s.spr").status, 2);
}

}  // namespace
