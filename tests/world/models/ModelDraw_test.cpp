// Model drawing into the render lists: back faces by screen winding with mirroring and two-sided
// faces, clipping against the screen and the clip rectangle, one primitive per run of one texture, the
// four colour rules, the list by alpha and texture, see-through nodes, large nodes and nodes without
// textures.
#include "ModelTest.h"
#include "render/Texture.h"
#include "render/TextureUpload.h"

namespace {

using Drawing = ModelTest;

TEST_F(Drawing, BackFacesAreDroppedByScreenWindingUnlessMirroredOrTwoSided) {
  struct Case {
    const char* what;
    bool towardCamera;
    float scaleX;
    bool twoSided;
    int triangles;
  };
  const Case cases[] = {
      {"facing", true, 1, false, 1},
      {"turned away", false, 1, false, 0},
      {"facing, mirrored: the screen winding reverses with the model", true, -1, false, 1},
      {"turned away, mirrored", false, -1, false, 0},
      {"turned away, two-sided", false, 1, true, 1},
      {"turned away, mirrored, two-sided", false, -1, true, 1},
  };
  for (const Case& c : cases) {
    mapfiles::RsmNode node = Triangle(10.0f, c.towardCamera);
    node.faces[0].twoSided = c.twoSided ? 1 : 0;
    const auto model = Load(OneNode(node));
    auto instance = Instance(*model, Vector3(), Vector3(c.scaleX, 1, 1));
    Light(*instance);
    renderer.ResetRenderLists();
    instance->Render(Front(), 0);
    EXPECT_EQ(Triangles(), c.triangles) << c.what;
  }
}

TEST_F(Drawing, ClippedFacesWhollyBesideTheScreenOrOutsideTheClipRectangleAreDropped) {
  // Seen by Front a point at z = 0 lands at screen x = 320 + 18.23 x and y = 240 + 18.23 y. The small
  // triangle is 2 wide, the large one 14; both stand with their lowest point at the position.
  struct Case {
    const char* what;
    float size;
    Vector3 position;
    int clip;
    bool clipRect;
    int triangles;
  };
  const Case cases[] = {
      {"all three corners right of the screen", 2, {21, 0, 0}, 1, false, 0},
      {"all right, not clipped: kept", 2, {21, 0, 0}, 0, false, 1},
      {"one corner on the screen, two left of it", 14, {-15, 10, 0}, 1, false, 1},
      {"all left", 2, {-21, 0, 0}, 1, false, 0},
      {"all above", 2, {0, -14, 0}, 1, false, 0},
      {"all below", 2, {0, 16, 0}, 1, false, 0},
      {"strictly inside the clip rectangle", 2, {0, 0, 0}, 1, true, 1},
      {"reaching out of the clip rectangle", 14, {0, 0, 0}, 1, true, 0},
      {"the clip rectangle binds only clipped models", 14, {0, 0, 0}, 0, true, 1},
  };
  ClipRect[0] = 100;
  ClipRect[1] = 100;
  ClipRect[2] = 540;
  ClipRect[3] = 380;
  for (const Case& c : cases) {
    const auto model = Load(OneNode(Triangle(c.size)));
    auto instance = Instance(*model, c.position);
    Light(*instance);
    ClipRectSwitch = c.clipRect;
    renderer.ResetRenderLists();
    instance->Render(Front(), c.clip);
    EXPECT_EQ(Triangles(), c.triangles) << c.what;
  }
}

// Faces of textures 0, 0, 1 and 2 (with a turned-away face of texture 3): one primitive per texture run
// that kept a face, holding that run's triangles and the node's texture.
TEST_F(Drawing, EachRunOfOneTextureBecomesOnePrimitive) {
  mapfiles::RsmNode node = mapfiles::EmptyNode("root", {0, 1, 2, 0});
  const std::uint16_t tv = mapfiles::AddTexVertex(node, 0);
  const std::uint16_t textureOf[5] = {0, 0, 1, 2, 3};
  for (int i = 0; i < 5; ++i) {
    const float x = static_cast<float>(i) * 3.0f;
    const bool away = i == 4;
    mapfiles::AddFacingTriangle(node, {x, 0, 0}, {x + 2, 0, 0}, {x, 2, 0}, {0, 0, away ? 1.0f : -1.0f},
                                textureOf[i], tv);
  }
  const auto model = Load(OneNode(node));
  auto instance = Instance(*model);
  CTexture t[4];
  for (int i = 0; i < 4; ++i) instance->root->textures[i] = &t[i];
  Light(*instance);
  instance->Render(Front(), 0);
  const auto list = Opaque();
  ASSERT_EQ(list.size(), 3u);
  const int vertices[3] = {6, 3, 3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i]->vertexCount, vertices[i]) << i;
    EXPECT_EQ(list[i]->texture, &t[i]) << i;
    EXPECT_EQ(list[i]->primitiveType, 4u);
  }
  EXPECT_EQ(list[1]->vertices, list[0]->vertices + 6);  // the runs lie one after the other
  // A run whose faces all turn away gives no primitive; so does a whole model turned away.
  renderer.ResetRenderLists();
  instance->SetRotation(Vector3(0, 180, 0));
  instance->Render(Front(), 0);
  ASSERT_EQ(Opaque().size(), 1u);
  EXPECT_EQ(Opaque()[0]->texture, &t[3]);
}

TEST_F(Drawing, CornerColoursFollowBlindnessSeeThroughAndTheGroundColourOption) {
  const auto model = Load(OneNode(Triangle()));
  auto instance = Instance(*model);
  Light(*instance);  // every corner 0xBF, 0xBF, 0xBF at the file's alpha 200
  instance->alpha = 180;
  for (auto& corner : instance->root->faceLight[0].rgb) {
    corner[0] = 10;
    corner[1] = 20;
    corner[2] = 30;
  }
  const float tint[3] = {1.0f, 0.5f, 2.0f};
  const float light[3] = {0.5f, 1.0f, 0.25f};
  struct Case {
    const char* what;
    bool blind, seeThrough, groundColour;
    std::uint32_t diffuse;
  };
  const Case cases[] = {
      {"blind: the face colour by the map's light colour", true, true, true, 0xB45FBF2Fu},
      {"see-through: the face colour at alpha 128", false, true, true, 0x80BFBFBFu},
      {"ground colours by the scene tint", false, false, true, 0xB40A0A3Cu},
      {"the face colour by the scene tint", false, false, false, 0xB4BF5FFFu},
  };
  for (const Case& c : cases) {
    PlayerBlind = c.blind;
    GroundColourOption = c.groundColour;
    for (int i = 0; i < 3; ++i) {
      SceneTint[i] = tint[i];
      MapLightColour[i] = light[i];
    }
    instance->root->seeThrough = c.seeThrough ? 1 : 0;
    renderer.ResetRenderLists();
    instance->Render(Front(), 0);
    ASSERT_EQ(renderer.ListSize(kListSortedBlend), 1u) << c.what;  // alpha 180
    const RenderPrimitive* p = Blended()[0];
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p->vertices[k].diffuse, c.diffuse) << c.what << " " << k;
    EXPECT_EQ(instance->root->seeThrough, 0) << c.what;  // for one frame only
  }
}

// The colours follow the tint, the instance alpha and new lighting from one frame to the next.
TEST_F(Drawing, EachFrameTakesTheTintAndAlphaOfTheMoment) {
  const auto model = Load(OneNode(Triangle()));
  auto instance = Instance(*model);
  Light(*instance);  // 0xBF each channel
  auto drawn = [&] {
    renderer.ResetRenderLists();
    instance->Render(Front(), 0);
    const auto all = instance->alpha == 255 ? Opaque() : Blended();
    return all.empty() ? 0u : all[0]->vertices[0].diffuse;
  };
  EXPECT_EQ(drawn(), 0xFFBFBFBFu);
  SceneTint[1] = 0.5f;
  EXPECT_EQ(drawn(), 0xFFBF5FBFu);
  instance->alpha = 100;
  EXPECT_EQ(drawn(), 0x64BF5FBFu);
  Light(*instance, Vector3(1, 0, 0));  // d = 0: the ambient 0.25 alone
  EXPECT_EQ(drawn(), 0x643F1F3Fu);
}

TEST_F(Drawing, InstancesBelowFullAlphaOrWithTransparentTexturesGoToTheBlendedList) {
  const auto model = Load(OneNode(Triangle()));
  auto instance = Instance(*model);
  Light(*instance);
  CTexture plain, withAlpha, blackClear;
  withAlpha.format = kTexFormat4444;
  blackClear.blackIsTransparent = true;
  struct Case {
    std::uint8_t alpha;
    CTexture* texture;
    bool blended;
  };
  const Case cases[] = {{255, nullptr, false},   {255, &plain, false},     {254, &plain, true},
                        {255, &withAlpha, true}, {255, &blackClear, true}, {0, nullptr, true}};
  for (const Case& c : cases) {
    instance->alpha = c.alpha;
    instance->root->textures[0] = c.texture;
    renderer.ResetRenderLists();
    instance->Render(Front(), 0);
    EXPECT_EQ(Opaque().size(), c.blended ? 0u : 1u) << int{c.alpha};
    EXPECT_EQ(Blended().size(), c.blended ? 1u : 0u) << int{c.alpha};
  }
}

TEST_F(Drawing, ARayThroughTheBoxDrawsTheModelSeeThroughForOneFrame) {
  mapfiles::RsmFile file = OneNode(Triangle());
  mapfiles::RsmNode child = Triangle();
  child.name = "child";
  child.parentName = "root";
  file.nodes.push_back(child);
  const auto model = Load(file);
  auto instance = Instance(*model);
  Light(*instance);
  const BoundedRay ray{Vector3(0, -5, -100), Vector3(0, 0, 1), 1000.0f};
  instance->TestSeeThrough(ray);
  EXPECT_EQ(instance->root->seeThrough, 0);  // see-through not enabled
  instance->seeThroughEnabled = 1;
  instance->TestSeeThrough(BoundedRay{Vector3(0, -5, -100), Vector3(0, 0, 1), 50.0f});  // stops short
  EXPECT_EQ(instance->root->seeThrough, 0);
  instance->TestSeeThrough(ray);
  EXPECT_EQ(instance->root->seeThrough, 1);
  EXPECT_EQ(instance->root->children.at(0)->seeThrough, 1);
  instance->Render(Front(), 0);
  for (const RenderPrimitive* p : Opaque()) EXPECT_EQ(p->vertices[0].diffuse >> 24, 128u);
  renderer.ResetRenderLists();
  instance->Render(Front(), 0);
  for (const RenderPrimitive* p : Opaque()) EXPECT_EQ(p->vertices[0].diffuse >> 24, 255u);
}

// A node of 10,001 vertices and 10,001 faces: the projected vertices and the output outgrow the
// usual 10,000 without a write past either.
TEST_F(Drawing, NodesOfMoreThanTenThousandVerticesAndFacesAreDrawnWhole) {
  constexpr int kCount = 10001;
  mapfiles::RsmNode node = mapfiles::EmptyNode("root");
  const std::uint16_t tv = mapfiles::AddTexVertex(node, 0);
  for (int i = 0; i < kCount; ++i)
    node.vertices.push_back({static_cast<float>(i % 100) * 0.2f, static_cast<float>(i / 100) * 0.2f, 0.0f});
  for (int i = 0; i < kCount; ++i) {
    mapfiles::RsmFace f;
    for (int k = 0; k < 3; ++k) f.vertex[k] = static_cast<std::uint16_t>((i + k * 101) % kCount);
    f.texVertex[0] = f.texVertex[1] = f.texVertex[2] = tv;
    f.twoSided = 1;
    node.faces.push_back(f);
  }
  const auto model = Load(OneNode(node, 2));
  auto instance = Instance(*model);
  Light(*instance);
  instance->Render(Front(), 0);
  EXPECT_EQ(Triangles(), kCount);
  // The last face's corners are the projections of its own vertices.
  const RenderPrimitive* p = Opaque().at(0);
  const ModelFace& last = instance->root->mesh->faces.back();
  Matrix3x4 n;
  n.Multiply(instance->matrix, Front());
  for (int k = 0; k < 3; ++k) {
    float at[4];
    renderer.ProjectVertex(instance->root->mesh->vertices[last.vertex[k]], n, at);
    EXPECT_FLOAT_EQ(p->vertices[(kCount - 1) * 3 + k].x, at[0]);
    EXPECT_FLOAT_EQ(p->vertices[(kCount - 1) * 3 + k].y, at[1]);
  }
}

// Faces that name no texture of their node cannot be drawn: they are skipped, the node's children not.
TEST_F(Drawing, ANodeWithFacesButNoTexturesDrawsNothingOfItsOwn) {
  mapfiles::RsmFile file = OneNode(Triangle());
  mapfiles::RsmNode child = Triangle();
  child.name = "child";
  child.parentName = "root";
  file.nodes.push_back(child);
  const auto model = Load(file);
  model->nodes[0]->textureNames.clear();
  model->nodes[0]->textures.clear();
  auto instance = Instance(*model);
  EXPECT_EQ(instance->root->textureCount, 0);
  Light(*instance);
  instance->Render(Front(), 1);
  EXPECT_EQ(Triangles(), 1);  // the child's
}

}  // namespace
