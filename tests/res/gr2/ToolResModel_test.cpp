// velmoria-tool res info for skinned models, run as a program in a working folder holding models made
// by the glTF writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "encoders/GlbWriter.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

class ToolResModel : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = VELMORIA_BINARY_DIR;
    tool_ += "/tools/velmoria-tool";
    if (!std::filesystem::exists(tool_)) GTEST_SKIP() << "velmoria-tool is not built";
  }
  ProcessRun Info(const std::string& name) { return RunInFolder(dir.Path(), tool_, "res info " + name); }
  TempWorkFolder dir;
  std::string tool_;
};

TEST_F(ToolResModel, ListsMeshesBonesAnimationsAndTextures) {
  struct Case {
    std::string name;
    fixtures::Bytes bytes;
    int status;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"fig_3.gr2",
       fixtures::WriteGlb(fixtures::TwoBoneFigure()),
       0,
       {"format: skinned model (gr2, glTF binary)", "kind: 3", "meshes: 2",
        "mesh 0: \"body\" skinned, 4 vertices, 2 triangles, texture figure.png",
        "mesh 1: \"sword\" rigid, 3 vertices, 1 triangles, texture figure.png", "bones: 2",
        "bone 0: \"root\", root", "bone 1: \"arm\", parent 0", "animations: 1", "animation 0: \"wave\", 1 s",
        "textures: 1", "texture 0: \"figure.png\", 2 x 2"}},
      {"hat.gr2",
       fixtures::WriteGlb(fixtures::HatPart()),
       0,
       {"kind: none (no '_' in the name)", "bones: 3", "bone 2: \"arm\", parent 1", "animations: 0"}},
      {"junk_1.gr2",
       fixtures::Bytes{'g', 'l', 'T', 'F', 2, 0, 0, 0},
       1,
       {"error: not a readable model file: "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(dir.Write("data/model/3dmob/" + c.name, c.bytes));
    const ProcessRun r = Info(c.name);
    EXPECT_EQ(r.status, c.status) << r.out;
    for (const std::string& line : c.lines)
      EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
  const ProcessRun missing = Info("none_1.gr2");
  EXPECT_EQ(missing.status, 1);
}

}  // namespace
