// Model drawing into the render lists: back faces by screen winding with mirroring and two-sided
// faces, clipping against the screen and the clip rectangle, one primitive per run of one texture, the
// four colour rules, the list by alpha and texture, see-through nodes, large nodes and nodes without
// textures.
#include <cstdint>
#include <vector>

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
    EXPECT_EQ(DrawnVertices(list[i]), vertices[i]) << i;
    EXPECT_EQ(list[i]->texture, &t[i]) << i;
    EXPECT_EQ(list[i]->primitiveType, 4u);
  }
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
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Drawn(p, k).diffuse, c.diffuse) << c.what << " " << k;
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
    return all.empty() ? 0u : Drawn(all[0], 0).diffuse;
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
  for (const RenderPrimitive* p : Opaque()) EXPECT_EQ(Drawn(p, 0).diffuse >> 24, 128u);
  renderer.ResetRenderLists();
  instance->Render(Front(), 0);
  for (const RenderPrimitive* p : Opaque()) EXPECT_EQ(Drawn(p, 0).diffuse >> 24, 255u);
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
    EXPECT_FLOAT_EQ(Drawn(p, (kCount - 1) * 3 + k).x, at[0]);
    EXPECT_FLOAT_EQ(Drawn(p, (kCount - 1) * 3 + k).y, at[1]);
  }
}

// A face turns to the viewer by the winding of its projected corners on the screen. With every vertex
// in front of the eye it is found from the face's plane and the eye instead, otherwise from the
// projected corners; either way the faces drawn are those of the screen winding, worked out here from
// the projection of each vertex, under rotation, scaling and mirroring. Random faces in a cube, seen
// from outside it and from its centre (half of the vertices behind the eye).
TEST_F(Drawing, FacesDrawnAreThoseTurnedToTheViewerOnTheScreen) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  mapfiles::RsmNode node = mapfiles::EmptyNode("root");
  const std::uint16_t tv = mapfiles::AddTexVertex(node, 0);
  constexpr int kVertices = 300, kFaces = 400;
  for (int i = 0; i < kVertices; ++i)
    node.vertices.push_back({next() * 40 - 20, next() * 40 - 20, next() * 40 - 20});
  for (int i = 0; i < kFaces; ++i) {
    mapfiles::RsmFace f;
    f.vertex[0] = static_cast<std::uint16_t>(next() * kVertices);
    f.vertex[1] = static_cast<std::uint16_t>((f.vertex[0] + 1 + static_cast<int>(next() * 100)) % kVertices);
    f.vertex[2] = static_cast<std::uint16_t>((f.vertex[1] + 1 + static_cast<int>(next() * 100)) % kVertices);
    f.texVertex[0] = f.texVertex[1] = f.texVertex[2] = tv;
    node.faces.push_back(f);
  }
  const auto model = Load(OneNode(node));
  struct Case {
    Vector3 rotation, scale;
    float eyeDistance;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}, 100},        {{20, 40, 10}, {1, 1, 1}, 100},
      {{0, -60, 0}, {-1, 1, 1}, 100},     {{-25, 15, 30}, {1.5f, 0.5f, 2}, 100},
      {{10, 170, -20}, {1, -1, -1}, 100}, {{0, 90, 0}, {-2, -1, 1}, 100},
      {{0, 0, 0}, {1, 1, 1}, 0.5f},       {{30, 60, 0}, {-1, 1, 1}, 0.5f},
  };
  for (const Case& c : cases) {
    auto instance = Instance(*model, Vector3(), c.scale);
    instance->SetRotation(c.rotation);
    Light(*instance);
    Matrix3x4 camera;
    camera.MakeLookAt(Vector3(0, -10, -c.eyeDistance), Vector3(0, -10, 0), Vector3(0, 1, 0));
    renderer.ResetRenderLists();
    instance->Render(camera, 0);
    std::vector<float> drawn;
    for (const RenderPrimitive* p : Opaque())
      for (int i = 0; i < DrawnVertices(p); ++i) drawn.insert(drawn.end(), {Drawn(p, i).x, Drawn(p, i).y});
    // The faces the rule keeps, in order, as their projected corners.
    Matrix3x4 view;
    view.Multiply(instance->matrix, camera);
    const bool mirrored = ((c.scale.x < 0) != (c.scale.y < 0)) != (c.scale.z < 0);
    std::vector<float> expected;
    for (const ModelFace& f : instance->root->mesh->faces) {
      float p[3][4];
      for (int k = 0; k < 3; ++k)
        renderer.ProjectVertex(instance->root->mesh->vertices[f.vertex[k]], view, p[k]);
      const bool facing =
          (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]) > (p[2][1] - p[0][1]) * (p[1][0] - p[0][0]);
      if (facing != mirrored)
        for (int k = 0; k < 3; ++k) expected.insert(expected.end(), {p[k][0], p[k][1]});
    }
    EXPECT_EQ(drawn, expected) << c.rotation.y << " " << c.scale.x << " " << c.eyeDistance;
    EXPECT_GT(expected.size(), kFaces * 6 / 5u);  // some faces dropped, some kept
    EXPECT_LT(expected.size(), kFaces * 6 * 4 / 5u);
  }
}

// A corner shared by faces of one run is written once when its texture coordinates and colours are
// the same for each; the faces name it by index. Otherwise each face has its own.
TEST_F(Drawing, CornersSharedByFacesAreWrittenOnce) {
  struct Case {
    const char* what;
    bool ownTexVertex;
    int vertices;
  };
  const Case cases[] = {{"one quad, one texture vertex", false, 4},
                        {"the second face's own coordinates", true, 6}};
  for (const Case& c : cases) {
    mapfiles::RsmNode node = mapfiles::EmptyNode("root");
    const std::uint16_t a = mapfiles::AddTexVertex(node, 0), b = mapfiles::AddTexVertex(node, 0);
    node.texVertices[b].u = 0.25f;
    node.vertices = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}};
    mapfiles::RsmFace first, second;
    first.vertex[0] = 0, first.vertex[1] = 1, first.vertex[2] = 2;
    second.vertex[0] = 1, second.vertex[1] = 3, second.vertex[2] = 2;
    first.twoSided = second.twoSided = 1;
    for (int k = 0; k < 3; ++k) {
      first.texVertex[k] = a;
      second.texVertex[k] = c.ownTexVertex ? b : a;
    }
    node.faces = {first, second};
    const auto model = Load(OneNode(node));
    auto instance = Instance(*model);
    Light(*instance);
    renderer.ResetRenderLists();
    instance->Render(Front(), 0);
    ASSERT_EQ(Opaque().size(), 1u) << c.what;
    const RenderPrimitive* p = Opaque()[0];
    EXPECT_EQ(p->vertexCount, c.vertices) << c.what;
    ASSERT_EQ(DrawnVertices(p), 6) << c.what;
    Matrix3x4 view;
    view.Multiply(instance->matrix, Front());
    for (int i = 0; i < 6; ++i) {
      const mapfiles::RsmFace& f = node.faces[static_cast<std::size_t>(i / 3)];
      const auto& v = node.vertices[f.vertex[i % 3]];
      float at[4];
      renderer.ProjectVertex(Vector3(v[0], v[1], v[2]), view, at);
      EXPECT_FLOAT_EQ(Drawn(p, i).x, at[0]) << c.what << " " << i;
      EXPECT_FLOAT_EQ(Drawn(p, i).y, at[1]) << c.what << " " << i;
      EXPECT_EQ(Drawn(p, i).u, node.texVertices[f.texVertex[i % 3]].u) << c.what << " " << i;
      EXPECT_LT(p->indices[i], p->vertexCount);
    }
  }
}

// A run of more corners than 16-bit indices reach is drawn in parts, every index inside its part.
TEST_F(Drawing, RunsOfMoreThan65536CornersAreDrawnInParts) {
  constexpr int kFaces = 21846;  // 65,538 corners, no two alike
  mapfiles::RsmNode node = mapfiles::EmptyNode("root");
  for (int i = 0; i < 256; ++i)
    node.vertices.push_back({static_cast<float>(i % 16), static_cast<float>(i / 16), 0.0f});
  for (int t = 0; t < 257; ++t)
    node.texVertices.push_back({0xFF808080u, static_cast<float>(t) / 257.0f, 0.0f});
  for (int i = 0; i < kFaces; ++i) {
    mapfiles::RsmFace f;
    for (int k = 0; k < 3; ++k) {
      const int corner = i * 3 + k;
      f.vertex[k] = static_cast<std::uint16_t>(corner % 256);
      f.texVertex[k] = static_cast<std::uint16_t>(corner / 256);
    }
    f.twoSided = 1;
    node.faces.push_back(f);
  }
  const auto model = Load(OneNode(node));
  auto instance = Instance(*model);
  Light(*instance);
  instance->Render(Front(), 0);
  EXPECT_EQ(Triangles(), kFaces);
  const auto list = Opaque();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->vertexCount, 65535);
  EXPECT_EQ(list[1]->vertexCount, 3);
  for (const RenderPrimitive* p : list)
    for (int i = 0; i < DrawnVertices(p); ++i) ASSERT_LT(p->indices[i], p->vertexCount);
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
