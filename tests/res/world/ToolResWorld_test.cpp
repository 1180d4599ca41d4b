// velmoria-tool res info for the ground attribute, ground mesh, world and model files, run as a program
// in a working folder holding files written by the fixture writers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "writers/GatWriter.h"
#include "writers/GndWriter.h"
#include "writers/RsmWriter.h"
#include "writers/RswWriter.h"

namespace {

class ToolResWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = VELMORIA_BINARY_DIR;  // appended in steps: GCC 12 warns falsely on a + chain here
    tool_ += "/tools/velmoria-tool";
    if (!std::filesystem::exists(tool_)) GTEST_SKIP() << "velmoria-tool is not built";
  }
  ProcessRun Info(const std::string& name) { return RunInFolder(dir.Path(), tool_, "res info " + name); }
  void ExpectLines(const std::string& name, const std::vector<std::string>& lines) {
    SCOPED_TRACE(name);
    const ProcessRun r = Info(name);
    EXPECT_EQ(r.status, 0) << r.out;
    for (const auto& line : lines)
      EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\n" << r.out;
  }
  TempWorkFolder dir;
  std::string tool_;
};

TEST_F(ToolResWorld, GroundAttributes) {
  mapfiles::GatFile gat;
  gat.width = 3;
  gat.height = 2;
  gat.cells.resize(6);
  gat.cells[0].height[2] = -4.5f;
  gat.cells[4].height[1] = 12.0f;
  gat.cells[1].type = 1;
  gat.cells[3].type = 5;
  gat.cells[5].type = 3;  // walkable for the path finder
  dir.Write("data/field.gat", mapfiles::WriteGat(gat));
  ExpectLines("field.gat", {"format: ground attribute (gat)", "version: 1.2", "cells: 3 x 2",
                            "heights: -4.5 to 12", "not walkable cells: 2"});
}

TEST_F(ToolResWorld, GroundMeshInBothLightmapForms) {
  mapfiles::GndFile gnd;
  gnd.width = 2;
  gnd.height = 3;
  gnd.tileSize = 10.0f;
  gnd.textures = {"grass.bmp", "stone.bmp"};
  gnd.lightmapIndexes = {{0, 1, 0, 1}, {1, 0, 1, 0}, {0, 0, 1, 1}};
  gnd.packedBlocks.resize(2);
  gnd.surfaces.resize(4);
  gnd.tiles.resize(6);
  dir.Write("data/packed.gnd", mapfiles::WriteGnd(gnd));
  ExpectLines("packed.gnd",
              {"format: ground mesh (gnd)", "version: 1.8", "tiles: 2 x 3, tile size 10", "textures: 2",
               "  grass.bmp", "  stone.bmp", "lightmaps: 3 (packed)", "packed blocks: 2", "surfaces: 4"});

  gnd.minor = 7;
  gnd.lightmapIndexes.clear();
  gnd.packedBlocks.clear();
  gnd.rawLightmaps.resize(5);
  gnd.textures = {"sand.bmp"};
  dir.Write("data/raw.gnd", mapfiles::WriteGnd(gnd));
  ExpectLines("raw.gnd", {"version: 1.7", "textures: 1", "  sand.bmp", "lightmaps: 5 (raw)", "surfaces: 4"});
}

TEST_F(ToolResWorld, WorldNamesWaterLightAndObjects) {
  mapfiles::RswFile rsw;
  rsw.minor = 1;  // 2.1: with the quad tree
  rsw.groundName = "town.gnd";
  rsw.attrName = "town.gat";
  rsw.sourceName = "town.src";
  rsw.diffuse[0] = 0.25f;
  rsw.ambient[2] = 0.75f;
  mapfiles::RswObject model, light, sound, effect, other;
  light.type = 2;
  sound.type = 3;
  effect.type = 4;
  other.type = 7;
  rsw.objects = {model, light, model, sound, effect, other, model};
  dir.Write("data/town.rsw", mapfiles::WriteRsw(rsw));
  ExpectLines("town.rsw", {"format: world (rsw)", "version: 2.1", "ground: town.gnd", "attributes: town.gat",
                           "source: town.src",
                           "water: level 1.5, type 2, wave height 3, speed 4, pitch 60, animation speed 5",
                           "light: angles 90 30, direction (0.5000, 0.8660, 0.0000)", "diffuse: 0.25 0.8 0.7",
                           "ambient: 0.4 0.5 0.75", "bounds: -100 100 -200 200",
                           "objects: 3 models, 1 sounds, 1 effects, 1 of unknown type", "quad tree: yes"});

  // 1.2 stores no attribute name, water or light: the defaults stand.
  rsw.major = 1;
  rsw.minor = 2;
  rsw.objects.clear();
  dir.Write("data/old.rsw", mapfiles::WriteRsw(rsw));
  ExpectLines("old.rsw", {"version: 1.2", "ground: town.gnd", "attributes: ",
                          "water: level 0, type 0, wave height 1, speed 2, pitch 50, animation speed 3",
                          "light: angles 45 45, direction (0.5000, 0.7071, 0.5000)", "diffuse: 1 1 1",
                          "ambient: 0.3 0.3 0.3", "bounds: -500 500 -500 500",
                          "objects: 0 models, 0 sounds, 0 effects, 0 of unknown type", "quad tree: no"});
}

TEST_F(ToolResWorld, ModelNodesFacesAndVolumeBoxes) {
  mapfiles::RsmFile rsm;
  rsm.textures = {"bark.bmp", "leaf.tga"};
  rsm.mainNode = "trunk";
  mapfiles::RsmNode trunk;
  trunk.name = "trunk";
  trunk.textureIndexes = {0, 1};
  trunk.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  mapfiles::RsmFace second;
  second.vertex[0] = 3;
  second.texture = 1;
  trunk.faces = {mapfiles::RsmFace(), second};
  trunk.rotKeys = {{0, 0, 0, 0, 1}, {20, 0, 0, 0, 1}, {40, 0, 0, 0, 1}};
  mapfiles::RsmNode crown;
  crown.name = "crown";
  crown.parentName = "trunk";
  crown.textureIndexes = {1};
  rsm.nodes = {trunk, crown};
  mapfiles::RsmBox kept, grown;
  kept.size[0] = 2;
  kept.size[1] = 4;
  kept.size[2] = 6;
  kept.position[1] = 1.5f;
  kept.flag = 1;
  grown.size[0] = 2;
  grown.size[1] = 4;
  grown.size[2] = 6;
  rsm.boxes = {kept, grown};
  dir.Write("data/model/tree.rsm", mapfiles::WriteRsm(rsm));
  ExpectLines(
      "tree.rsm",
      {"format: model (rsm)", "version: 1.5", "animation length: 100, shading: 1, alpha: 200", "textures: 2",
       "  bark.bmp", "  leaf.tga", "main node: trunk", "nodes: 2, vertices: 7, faces: 3",
       "  trunk (parent -): 4 vertices, 2 faces, 2 textures, 3 rotation keys, 0 position keys",
       "  crown (parent trunk): 3 vertices, 1 faces, 1 textures, 0 rotation keys, 0 position keys",
       "volume boxes: 2", "  size (2, 4, 6) at (0, 1.5, 0) flag 1", "  size (5, 4, 9) at (0, 0, 0) flag 0"});

  // Older files carry position keys on the main node.
  rsm.minor = 4;
  rsm.posKeys = {{0, 1, 2, 3}, {10, 4, 5, 6}};
  dir.Write("data/model/old.rsm", mapfiles::WriteRsm(rsm));
  ExpectLines("old.rsm",
              {"version: 1.4",
               "  trunk (parent -): 4 vertices, 2 faces, 2 textures, 3 rotation keys, 2 position keys"});
}

TEST_F(ToolResWorld, BrokenFilesFailWithTheirError) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
  };
  mapfiles::RsmFile badIndex;
  badIndex.nodes[0].textureIndexes = {5};
  mapfiles::RswFile future;
  future.minor = 2;
  const Case cases[] = {
      {"bad.gnd", {'Q', 'R', 'G', 'N', 1, 8, 0, 0}, "error: not a readable ground mesh file"},
      {"bad.rsw", mapfiles::WriteRsw(future), "error: not a readable world file"},
      {"model/bad.rsm", mapfiles::WriteRsm(badIndex), "error: not a readable model file"},
      {"bad.gat", {'X', 'X', 'X', 'X', 1, 2}, "error: not a readable ground attribute file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write(std::string("data/") + c.name, c.bytes);
    const std::string name = std::string(c.name).substr(std::string(c.name).rfind('/') + 1);
    const ProcessRun r = Info(name);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
  }
  const ProcessRun missing = Info("nowhere.rsw");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("cannot find nowhere.rsw"), std::string::npos) << missing.out;
}

}  // namespace
