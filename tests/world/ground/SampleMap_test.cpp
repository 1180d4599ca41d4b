// The generated sample map read the way the client reads it (world, ground and attribute files through
// the resource cache from an archive) and built into a ground: its features show where they were put.
#include "writers/SampleMap.h"

#include "GroundTest.h"
#include "res/3dModelRes.h"
#include "res/3dWorldRes.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/ResourceCache.h"
#include "res/TextureFactory.h"
#include "support/res/ScopedCpuTextureFactory.h"

namespace {

class SampleMapGround : public GroundTest {
 protected:
  void SetUp() override {
    map = mapfiles::MakeSampleMap();
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
    world = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetRes("sample.rsw"));
    ASSERT_NE(world, nullptr);
    auto* gnd = dynamic_cast<CGndRes*>(GetResourceCache().GetResByString(world->groundName));
    attr = dynamic_cast<C3dAttr*>(GetResourceCache().GetResByString(world->attrName));
    ASSERT_NE(gnd, nullptr);
    ASSERT_NE(attr, nullptr);
    ground.Build(*gnd, world->lightDirection,
                 Vector3(world->diffuse[0], world->diffuse[1], world->diffuse[2]),
                 Vector3(world->ambient[0], world->ambient[1], world->ambient[2]));
    ground.attr = attr;
    ground.ComputeAttrColours();
    ground.SetWater(world->waterLevel, world->waterType, world->waterAnimSpeed,
                    static_cast<int>(world->wavePitch), static_cast<int>(world->waveSpeed),
                    world->waveHeight);
  }
  void TearDown() override { ground.attr = nullptr; }
  // Draws one tile and answers how many water quads it made.
  std::size_t WaterOver(const int (&tile)[2]) {
    renderer.ResetRenderLists();
    ++g_presenter.frameNumber;
    ground.DrawBlock(View(-400.0f), {tile[0], tile[1], tile[0], tile[1]}, 0);
    return renderer.ListSize(kListSortedBlend);
  }
  float AttrRed(const int (&tile)[2]) const {
    float r, g, b;
    ground.GetAttrColour(2 * tile[0], 2 * tile[1], r, g, b);
    return r + g + b;
  }

  mapfiles::SampleMap map;
  C3dWorldRes* world = nullptr;
  C3dAttr* attr = nullptr;
  C3dGround15 ground;
};

TEST_F(SampleMapGround, BuildsFortyByFortyTilesWithALightmapPerSurface) {
  EXPECT_EQ(ground.width, 40);
  EXPECT_EQ(ground.height, 40);
  EXPECT_EQ(ground.lightmaps.count, static_cast<int>(ground.surfaces.size()));
  EXPECT_EQ(ground.lightmaps.atlasCount, 2);
  EXPECT_EQ(ground.waterAnimSpeed, 3);
  EXPECT_EQ(attr->width, 80);
}

TEST_F(SampleMapGround, FeaturesStandWhereTheGeneratorPutThem) {
  const auto& p = map.places;
  EXPECT_EQ(WaterOver(p.pond), 1u);
  EXPECT_EQ(WaterOver(p.plain), 0u);
  float lo, hi;
  ground.GetTileHeightRange(p.hill[0], p.hill[1], lo, hi);
  EXPECT_LT(lo, -25.0f);  // the hill rises (heights grow downward)
  ground.GetTileHeightRange(p.plateau[0], p.plateau[1], lo, hi);
  EXPECT_EQ(lo, -20.0f);
  EXPECT_EQ(hi, -20.0f);
  // The plateau is walled: some tile of the map has a front and some a side wall.
  int fronts = 0, sides = 0;
  for (const GroundCell& c : ground.cells) {
    fronts += c.front != nullptr;
    sides += c.side != nullptr;
  }
  EXPECT_GT(fronts, 0);
  EXPECT_GT(sides, 0);
  // The dark strip darkens sprites standing on it.
  EXPECT_LT(AttrRed(p.darkStrip), 0.7f * AttrRed(p.plain));
}

TEST(SampleMapFiles, ModelsAreCratesOnTheNearPlainWithTheirModelFile) {
  ScopedEmptyResources resources;
  ScopedCpuTextureFactory textures;
  mapfiles::SampleMapOptions options;
  options.models = 3;
  options.scenery = false;
  options.seed = 7;
  const mapfiles::SampleMap map = mapfiles::MakeSampleMap(options);
  EXPECT_EQ(mapfiles::MakeSampleMap(options).rsw.objects[2].model.position[0],
            map.rsw.objects[2].model.position[0]);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
  auto* world = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetRes("sample.rsw"));
  ASSERT_NE(world, nullptr);
  ASSERT_EQ(world->models.size(), 3u);
  for (const WorldModelInstance& m : world->models) {
    EXPECT_EQ(m.modelName, "sample_crate.rsm");
    EXPECT_LT(m.position.z, -150.0f);  // the first tenth of the rows
    EXPECT_NE(dynamic_cast<C3dModelRes*>(GetResourceCache().GetResByString(m.modelName)), nullptr);
  }
}

}  // namespace
