// Model lighting: the face colours of the three shading types, the scale chosen by the texture vertex's
// colour, texture coordinates scaled to the image, the ground's cell colours in the face light records,
// and two threads lighting instances of one model over one ground at once.
#include <thread>

#include "ModelTest.h"
#include "render/Texture.h"
#include "world/3dGround15.h"

namespace {

using Lighting = ModelTest;

std::uint32_t Rgb(std::uint32_t colour) {
  return colour & 0xFFFFFFu;
}
std::uint32_t AlphaOf(std::uint32_t colour) {
  return colour >> 24;
}

TEST_F(Lighting, NoShadingIsWhiteAtTheNodeAlphaWhateverTheLight) {
  for (int alpha : {255, 200, 128, 0}) {
    mapfiles::RsmFile file = OneNode(Triangle(), 0);
    file.alpha = static_cast<std::uint8_t>(alpha);
    const auto model = Load(file);
    auto instance = Instance(*model);
    Light(*instance, Vector3(0, 0, 1), Vector3(0.1f, 0.2f, 0.3f), Vector3(0, 0, 0));
    for (std::uint32_t c : instance->root->faceDraw.at(0).colour) {
      EXPECT_EQ(Rgb(c), 0xFFFFFFu) << alpha;
      EXPECT_EQ(AlphaOf(c), static_cast<std::uint32_t>(alpha));
    }
  }
}

TEST_F(Lighting, FlatFacesTakeDiffuseByAngleOverAmbientTimesTheirScale) {
  // The triangle's normal is +z. Texture vertex colour 0 scales by 255, anything else by 128.
  struct Case {
    const char* what;
    std::uint32_t texColour;
    Vector3 light, diffuse, ambient;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {"d = 0: the ambient colour times 255",
       0,
       {1, 0, 0},
       {0.5f, 0.5f, 0.5f},
       {0.25f, 0.5f, 0.1f},
       0x3F7F19u},
      {"d = 0: the ambient colour times 128",
       0xFF808080u,
       {1, 0, 0},
       {0.5f, 0.5f, 0.5f},
       {0.25f, 0.5f, 0.1f},
       0x20400Cu},
      {"light from behind is d = 0 too", 0, {0, 0, -1}, {0.5f, 0.5f, 0.5f}, {0.25f, 0.25f, 0.25f}, 0x3F3F3Fu},
      {"d = 1", 0, {0, 0, 1}, {0.5f, 0.5f, 0.5f}, {0.25f, 0.25f, 0.25f}, 0xBFBFBFu},
      {"d = 1 at scale 128", 1, {0, 0, 1}, {0.5f, 0.5f, 0.5f}, {0.25f, 0.25f, 0.25f}, 0x606060u},
      {"each channel at most 1", 0, {0, 0, 1}, {1, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 0xFFFF7Fu},
  };
  for (const Case& c : cases) {
    mapfiles::RsmNode node = Triangle();
    node.texVertices[0].colour = c.texColour;
    const auto model = Load(OneNode(node, 1));
    auto instance = Instance(*model);
    Light(*instance, c.light, c.diffuse, c.ambient);
    for (std::uint32_t colour : instance->root->faceDraw.at(0).colour) {
      EXPECT_EQ(Rgb(colour), c.rgb) << c.what;
      EXPECT_EQ(AlphaOf(colour), 200u) << c.what;  // the file's alpha byte
    }
  }
}

TEST_F(Lighting, NormalsTurnWithTheInstance) {
  const auto model = Load(OneNode(Triangle(), 1));
  auto facing = Instance(*model);
  auto turned = Instance(*model);
  turned->SetRotation(Vector3(0, 180, 0));
  for (C3dModelInstance* i : {facing.get(), turned.get()})
    Light(*i, Vector3(0, 0, 1), Vector3(0.5f, 0.5f, 0.5f), Vector3(0.25f, 0.25f, 0.25f));
  EXPECT_EQ(Rgb(facing->root->faceDraw[0].colour[0]), 0xBFBFBFu);
  EXPECT_EQ(Rgb(turned->root->faceDraw[0].colour[0]), 0x3F3F3Fu);  // now facing away from the light
}

// Two faces folded along a shared edge: flat shading lights each face by its own normal, smooth
// shading the shared corners by the normal of both.
TEST_F(Lighting, SmoothShadingBlendsTheNormalsOfFacesSharingACorner) {
  mapfiles::RsmNode node = mapfiles::EmptyNode("root");
  const std::uint16_t tv = mapfiles::AddTexVertex(node, 0);
  mapfiles::AddFacingTriangle(node, {0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {0, 0, -1}, 0, tv);     // normal +z
  mapfiles::AddFacingTriangle(node, {0, 0, 0}, {0, 10, 0}, {-10, 0, -10}, {1, 0, -1}, 0, tv);  // folded
  const Vector3 light(0, 0, 1), diffuse(1, 1, 1), ambient(0, 0, 0);
  std::uint32_t flat[3], smooth[3];
  for (int shading : {1, 2}) {
    const auto model = Load(OneNode(node, shading));
    auto instance = Instance(*model);
    instance->ApplyLighting(light, diffuse, ambient);
    // Face 0 is the one over (0, 0, 0), (0, 10, 0), (10, 0, 0) (faces keep their order within a texture).
    for (int k = 0; k < 3; ++k)
      (shading == 1 ? flat : smooth)[k] = Rgb(instance->root->faceDraw[0].colour[k]);
  }
  for (int k = 0; k < 3; ++k) EXPECT_EQ(flat[k], 0xFFFFFFu) << k;  // d = 1 everywhere on the flat face
  int blended = 0;
  for (int k = 0; k < 3; ++k) {
    if (smooth[k] != 0xFFFFFFu) {
      ++blended;
      EXPECT_LT(smooth[k] & 0xFF, 0xFFu);
      EXPECT_GT(smooth[k] & 0xFF, 0x80u);  // the folded neighbour turns it partly away
    }
  }
  EXPECT_EQ(blended, 2);  // the two shared corners; the third is the face's own
}

TEST_F(Lighting, TextureCoordinatesAreScaledToThePartOfTheSurfaceTheImageFills) {
  mapfiles::RsmNode node = Triangle();
  node.texVertices[0].u = 0.5f;
  node.texVertices[0].v = 1.0f;
  const auto model = Load(OneNode(node));
  auto instance = Instance(*model);
  CTexture texture;
  texture.imageWidth = 48;
  texture.width = 64;
  texture.imageHeight = 16;
  texture.height = 32;
  instance->root->textures[0] = &texture;
  Light(*instance);
  for (const auto& uv : instance->root->faceDraw[0].uv) {
    EXPECT_EQ(uv[0], 0.375f);
    EXPECT_EQ(uv[1], 0.5f);
  }
  instance->root->textures[0] = nullptr;  // no texture: as given
  Light(*instance);
  EXPECT_EQ(instance->root->faceDraw[0].uv[2][0], 0.5f);
  EXPECT_EQ(instance->root->faceDraw[0].uv[2][1], 1.0f);
}

class GroundColours : public Lighting {
 protected:
  void SetUp() override {
    ground.SetSize(16, 16);  // tiles of 10: x and z from -80 to 80
    for (GroundCell& c : ground.cells) {
      c.colour[0] = 100;
      c.colour[1] = 200;
      c.colour[2] = 10;
    }
  }
  C3dGround15 ground;
};

TEST_F(GroundColours, TheCellColourUnderEachCornerIsAddedAndCappedAt255) {
  const auto model = Load(OneNode(Triangle()));
  auto instance = Instance(*model, Vector3(-20, 0, 30));
  // d = 0: every corner 63, 63, 63 (ambient 0.25 at scale 255).
  instance->ApplyLighting(Vector3(1, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Vector3(0.25f, 0.25f, 0.25f), &ground);
  for (const auto& corner : instance->root->faceLight.at(0).rgb) {
    EXPECT_EQ(corner[0], 163);
    EXPECT_EQ(corner[1], 255);  // 263 capped
    EXPECT_EQ(corner[2], 73);
  }
  // Without a ground the records are the face colours.
  instance->ApplyLighting(Vector3(1, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Vector3(0.25f, 0.25f, 0.25f), nullptr);
  EXPECT_EQ(instance->root->faceLight[0].rgb[1][1], 63);
}

// The colour comes from the ground under the corner where the instance stands it, not from a point
// shifted by the instance's position a second time (which would lie beyond this ground, where the
// ground answers 255 and every corner would turn white).
TEST_F(GroundColours, TheColourIsReadUnderTheCornerItself) {
  GroundCell* cell = ground.Cell(13, 14);  // world x 50..60, z 60..70
  ASSERT_NE(cell, nullptr);
  cell->colour[0] = cell->colour[1] = cell->colour[2] = 7;
  mapfiles::RsmNode node = mapfiles::EmptyNode("root");
  const std::uint16_t tv = mapfiles::AddTexVertex(node, 0);
  mapfiles::AddFacingTriangle(node, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, -1}, 0, tv);
  const auto model = Load(OneNode(node));
  auto instance = Instance(*model, Vector3(55, 0, 65));
  instance->ApplyLighting(Vector3(1, 0, 0), Vector3(0, 0, 0), Vector3(0.25f, 0.25f, 0.25f), &ground);
  for (const auto& corner : instance->root->faceLight.at(0).rgb)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(corner[c], 63 + 7);
}

// Two threads light instances of one model over one ground at once (the ThreadSanitizer build runs
// this too): each instance writes only its own records, and the colours equal those of one thread.
TEST_F(GroundColours, TwoThreadsLightInstancesOfOneModelAtOnce) {
  mapfiles::RsmNode node = mapfiles::EmptyNode("root");
  mapfiles::AddBox(node, {-4, -8, -4}, {4, 0, 4}, 0, mapfiles::AddTexVertex(node, 0));
  const auto model = Load(OneNode(node, 2));
  const Vector3 light(0.5f, 0.7071f, 0.5f), diffuse(1, 1, 1), ambient(0.3f, 0.3f, 0.3f);
  auto reference = Instance(*model, Vector3(10, 0, 10));
  reference->ApplyLighting(light, diffuse, ambient, &ground);
  constexpr int kPerThread = 40;
  std::vector<std::unique_ptr<C3dModelInstance>> made[2];
  auto work = [&](int t) {
    for (int i = 0; i < kPerThread; ++i) {
      auto instance = std::make_unique<C3dModelInstance>();
      instance->SetPosition(Vector3(10, 0, 10));
      instance->Create(model.get());
      instance->ApplyLighting(light, diffuse, ambient, &ground);
      made[t].push_back(std::move(instance));
    }
  };
  std::thread a(work, 0), b(work, 1);
  a.join();
  b.join();
  EXPECT_EQ(model->GetLockCount(), 1 + 2 * kPerThread);
  for (const auto& list : made) {
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kPerThread));
    for (const auto& instance : list) {
      const C3dNode& n = *instance->root;
      ASSERT_EQ(n.faceDraw.size(), reference->root->faceDraw.size());
      for (std::size_t f = 0; f < n.faceDraw.size(); ++f)
        for (int k = 0; k < 3; ++k) {
          EXPECT_EQ(n.faceDraw[f].colour[k], reference->root->faceDraw[f].colour[k]);
          EXPECT_EQ(n.faceLight[f].rgb[k][0], reference->root->faceLight[f].rgb[k][0]);
        }
    }
  }
  made[0].clear();
  made[1].clear();
  EXPECT_EQ(model->GetLockCount(), 1);
}

}  // namespace
