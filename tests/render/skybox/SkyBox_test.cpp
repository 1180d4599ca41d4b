// The sky box: the cube's faces by facing and pitch, the spin, the fade quad, the lens flare table,
// its placement and visibility, and the model way through the resource cache.
#include "render/SkyBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/SceneRenderer.h"
#include "res/3dModelRes.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/RsmWriter.h"

namespace {

// Projects through the view transform alone: screen x, y = view x, y; z = view z; rhw = 1.
struct RecordingCanvas : ISkyCanvas {
  void Project(const Vector3& p, const Matrix3x4& view, float s[4]) override {
    const Vector3 v = view.TransformPoint(p);
    s[0] = v.x;
    s[1] = v.y;
    s[2] = v.z;
    s[3] = 1.0f;
  }
  void QueueQuad(const SkyQuad& q, unsigned flags) override {
    quads.push_back(q);
    this->flags.push_back(flags);
  }
  std::vector<std::string> Textures(unsigned flag) const {
    std::vector<std::string> t;
    for (std::size_t i = 0; i < quads.size(); ++i) {
      if (flags[i] == flag) t.push_back(quads[i].texture);
    }
    return t;
  }
  std::vector<SkyQuad> quads;
  std::vector<unsigned> flags;
};

const Matrix3x4 kIdentity;
const Vector3 kOrigin(0, 0, 0);
const Vector3 kSunBehind(0, 0, -1000);  // no flare element is in front

const char* const kBack = "effect\\skybox_back.bmp";
const char* const kFront = "effect\\skybox_front.bmp";
const char* const kLeft = "effect\\skybox_left.bmp";
const char* const kRight = "effect\\skybox_right.bmp";
const char* const kTop = "effect\\skybox_top.bmp";

TEST(SkyBox, FacesFollowTheFacingLessTheSpinAndThePitch) {
  struct Case {
    float yaw, pitch;
    std::vector<std::string> faces;
  } cases[] = {
      {0, 0, {kBack, kRight, kTop}},     {89.9f, -10.9f, {kBack, kRight, kTop}},
      {90, -11, {kFront, kRight}},       {179.9f, 0, {kFront, kRight, kTop}},
      {180, 0, {kFront, kLeft, kTop}},   {270, 0, {kFront, kLeft, kTop}},
      {270.1f, 0, {kBack, kLeft, kTop}}, {359.9f, -30, {kBack, kLeft}},
      {-90, 0, {kFront, kLeft, kTop}},   {450, 0, {kFront, kRight, kTop}},
      {-720, 5, {kBack, kRight, kTop}},
  };
  for (const Case& c : cases) {
    CSkyBox sky;
    sky.CreateCube();
    sky.spinAngle = -0.1f;  // the draw raises it to exactly 0
    RecordingCanvas canvas;
    sky.Draw(canvas, kIdentity, kOrigin, c.yaw, c.pitch, kSunBehind);
    std::vector<std::string> faces = canvas.Textures(kSkyListAdditive);
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(faces.back(), "") << c.yaw;  // the fade quad ends the additive quads
    faces.pop_back();
    EXPECT_EQ(faces, c.faces) << c.yaw << " " << c.pitch;
  }

  // The spin counts: facing 100 less a spin of 20 is 80, the back face.
  CSkyBox sky;
  sky.CreateCube();
  sky.spinAngle = 19.9f;
  RecordingCanvas canvas;
  sky.Draw(canvas, kIdentity, kOrigin, 100, 0, kSunBehind);
  EXPECT_EQ(canvas.quads[0].texture, kBack);
}

TEST(SkyBox, TheSpinRisesATenthOfADegreeAndStaysBelow360) {
  CSkyBox sky;
  sky.CreateCube();
  EXPECT_EQ(sky.spinAngle, 0.0f);
  RecordingCanvas canvas;
  sky.Draw(canvas, kIdentity, kOrigin, 0, 0, kSunBehind);
  EXPECT_FLOAT_EQ(sky.spinAngle, 0.1f);
  sky.spinAngle = 359.95f;
  sky.Draw(canvas, kIdentity, kOrigin, 0, 0, kSunBehind);
  EXPECT_NEAR(sky.spinAngle, 0.05f, 1e-3f);
}

TEST(SkyBox, CubeCornersSurroundTheCameraAndTheFadeQuadSpansItsPoints) {
  CSkyBox sky;
  sky.CreateCube();
  EXPECT_EQ(sky.corners[0].x, -1250.0f);
  EXPECT_EQ(sky.corners[7].y, 650.0f);
  EXPECT_EQ(sky.corners[7].colour, 0xFFFFFFFFu);
  EXPECT_EQ(sky.fadePoints[0].z, 1240.0f);
  EXPECT_EQ(sky.fadePoints[1].y, 100.0f);

  sky.spinAngle = -0.1f;
  RecordingCanvas canvas;
  const Vector3 camera(10, 20, 30);
  sky.Draw(canvas, kIdentity, camera, 0, -20, kSunBehind);
  ASSERT_EQ(canvas.quads.size(), 3u);  // back, right, fade
  const SkyQuad& back = canvas.quads[0];
  const float expected[4][3] = {
      {-1240, 670, 1280}, {1260, 670, 1280}, {-1240, -430, 1280}, {1260, -430, 1280}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(back.v[c].x, expected[c][0], 1e-2f) << c;
    EXPECT_NEAR(back.v[c].y, expected[c][1], 1e-2f) << c;
    EXPECT_NEAR(back.v[c].z, expected[c][2], 1e-2f) << c;
    EXPECT_EQ(back.v[c].colour, 0xFFFFFFFFu);
  }
  EXPECT_EQ(back.v[3].u, 1.0f);
  EXPECT_EQ(back.v[3].v, 1.0f);

  const SkyQuad& fade = canvas.quads[2];
  EXPECT_EQ(fade.texture, "");
  EXPECT_EQ(fade.srcBlend, 5u);
  EXPECT_EQ(fade.destBlend, 6u);
  const float corners[4][2] = {{-1240, -330}, {1260, -330}, {-1240, 120}, {1260, 120}};
  const std::uint32_t colours[4] = {0x00FFFFFFu, 0x00FFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(fade.v[c].x, corners[c][0], 1e-2f) << c;
    EXPECT_NEAR(fade.v[c].y, corners[c][1], 1e-2f) << c;
    EXPECT_EQ(fade.v[c].colour, colours[c]) << c;
  }
}

TEST(LensFlare, ElementTableAndPackedColours) {
  LensFlare f;
  f.Init();
  struct Row {
    int index;
    std::int32_t texture;
    float distance, size;
    std::uint32_t colour;
  } rows[] = {
      {0, 2, 181.8f, 0.45f, 0xFF0000FFu}, {1, 1, 98.1f, 0.3f, 0xFF00FF00u},
      {2, 1, 95.4f, 0.67f, 0xFFFF0000u},  {3, 1, 92.7f, 0.06f, 0xFF990000u},
      {5, 1, 4.5f, 0.7f, 0xFF4C0000u},    {7, 0, 0.0f, 0.06f, 0xFF4C0000u},
      {8, 4, -2.25f, 0.15f, 0xFF7F0000u}, {11, 4, -90.0f, 0.04f, 0xFF330000u},
  };
  for (const Row& r : rows) {
    const LensFlareElement& e = f.elements[r.index];
    EXPECT_EQ(e.texture, r.texture) << r.index;
    EXPECT_EQ(e.distance, r.distance) << r.index;
    EXPECT_EQ(e.size, r.size) << r.index;
    EXPECT_EQ(f.colours[r.index], r.colour) << r.index;
    EXPECT_EQ(LensFlare::PackColour(e), r.colour) << r.index;
  }
}

TEST(LensFlare, ElementsInFrontOfTheCameraAreDrawn) {
  struct Case {
    Vector3 sun;
    std::size_t drawn;
  } cases[] = {
      {Vector3(0, 0, 1000), 12},  // straight ahead: every element at the sun
      {Vector3(0, 0, -1000), 0},  // behind
      {Vector3(1000, 0, 10), 8},  // almost to the side: the elements from the sun toward the centre
      {Vector3(1000, 0, 0), 0},   // to the side: not ahead, no flare
      {Vector3(0, 0, 0), 0},      // no direction: everything at the camera
  };
  for (const Case& c : cases) {
    CSkyBox sky;
    sky.CreateCube();
    RecordingCanvas canvas;
    sky.Draw(canvas, kIdentity, kOrigin, 0, -20, c.sun);
    EXPECT_EQ(canvas.Textures(kSkyListCustomBlend).size(), c.drawn) << c.sun.x << " " << c.sun.z;
  }

  CSkyBox sky;
  sky.CreateCube();
  RecordingCanvas canvas;
  sky.Draw(canvas, kIdentity, Vector3(5, 0, 0), 0, -20, Vector3(0, 0, 1000));
  EXPECT_EQ(sky.flare.sunPosition.x, 5.0f);
  EXPECT_EQ(sky.flare.sunPosition.z, 1000.0f);
  std::vector<const SkyQuad*> flares;
  for (std::size_t i = 0; i < canvas.quads.size(); ++i) {
    if (canvas.flags[i] == kSkyListCustomBlend) flares.push_back(&canvas.quads[i]);
  }
  ASSERT_EQ(flares.size(), 12u);
  EXPECT_EQ(flares[0]->texture, "effect\\flare2.bmp");
  EXPECT_EQ(flares[7]->texture, "effect\\flare0.bmp");
  const SkyQuad& first = *flares[0];
  EXPECT_EQ(first.srcBlend, 2u);
  EXPECT_EQ(first.destBlend, 2u);
  const float half = 0.45f * 290.0f;
  EXPECT_NEAR(first.v[0].x, 5 - half, 1e-3f);
  EXPECT_NEAR(first.v[0].y, -half, 1e-3f);
  EXPECT_NEAR(first.v[3].x, 5 + half, 1e-3f);
  EXPECT_NEAR(first.v[3].y, half, 1e-3f);
  EXPECT_EQ(first.v[1].u, 1.0f);
  EXPECT_EQ(first.v[2].v, 1.0f);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(first.v[c].colour, 0xFF0000FFu);
}

struct FakeModel : ISkySceneModel {
  void SetPosition(const Vector3& p) override { log->push_back("at " + std::to_string(int(p.y))); }
  void Update() override { log->push_back("update"); }
  void Draw(const Matrix3x4&) override { log->push_back("draw"); }
  ~FakeModel() override { log->push_back("deleted"); }
  std::vector<std::string>* log = nullptr;
};

std::vector<std::string> g_modelLog;
float g_scale = 0, g_inverse = 0;
std::unique_ptr<ISkySceneModel> MakeFake(C3dModelRes&, float scale, float inverse) {
  g_scale = scale;
  g_inverse = inverse;
  auto m = std::make_unique<FakeModel>();
  m->log = &g_modelLog;
  return m;
}

class SkyModelTest : public ::testing::Test {
 protected:
  void SetUp() override { g_modelLog.clear(); }
  ScopedEmptyResources resources;
};

TEST_F(SkyModelTest, TheModelWayKeepsTheModelAboveTheCamera) {
  CSkyBox missing;
  EXPECT_FALSE(missing.CreateModel(MakeFake));
  EXPECT_EQ(missing.way, CSkyBox::Way::kNone);

  CQPakWriter w;
  w.Add("data\\model\\skybox.rsm", mapfiles::WriteRsm(mapfiles::RsmFile()));
  ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(w.Build())));
  CSkyBox sky;
  ASSERT_TRUE(sky.CreateModel(MakeFake));
  EXPECT_EQ(g_scale, 30.0f);
  EXPECT_FLOAT_EQ(g_inverse, 1.0f / 30.0f);
  ASSERT_NE(sky.model, nullptr);
  EXPECT_STREQ(sky.model->GetName(), "model\\skybox.rsm");

  RecordingCanvas canvas;
  sky.Draw(canvas, kIdentity, Vector3(0, 7, 0), 0, 0, Vector3(0, 0, 1000));
  EXPECT_EQ(g_modelLog, (std::vector<std::string>{"at 1207", "update", "draw"}));
  EXPECT_EQ(canvas.Textures(kSkyListAdditive), std::vector<std::string>{""});  // the fade quad only
  EXPECT_EQ(canvas.Textures(kSkyListCustomBlend).size(), 12u);

  sky.Release();
  EXPECT_EQ(g_modelLog.back(), "deleted");
  EXPECT_EQ(sky.instance, nullptr);
}

TEST(SkyBox, ANewSkyBoxDrawsNothing) {
  CSkyBox sky;
  RecordingCanvas canvas;
  sky.Draw(canvas, kIdentity, kOrigin, 0, 0, Vector3(0, 0, 1000));
  EXPECT_TRUE(canvas.quads.empty());
}

}  // namespace

namespace {

CTexture* g_flareTexture = reinterpret_cast<CTexture*>(0x10);
std::vector<std::string> g_lookedUp;
CTexture* LookUp(const char* name) {
  g_lookedUp.push_back(name);
  return std::string(name).find("flare") != std::string::npos ? g_flareTexture : nullptr;
}

TEST(SkySceneCanvas, FacesAndFadeGoToTheAdditiveListAndTheFlareToTheCustomBlendList) {
  CSceneRenderer scene;
  scene.SetScreenSize(640, 480);
  CSkySceneCanvas canvas(scene, LookUp);
  CSkyBox sky;
  sky.CreateCube();
  Matrix3x4 view;  // looking along +z from the origin
  g_lookedUp.clear();
  sky.Draw(canvas, view, kOrigin, 0, -20, Vector3(0, 0, 1000));

  const auto additive = scene.ListPrimitives(kListAdditive);
  ASSERT_EQ(additive.size(), 3u);  // back, right, fade
  const auto flares = scene.ListPrimitives(kListCustomBlend);
  ASSERT_EQ(flares.size(), 12u);
  EXPECT_EQ(flares[0]->texture, g_flareTexture);
  EXPECT_EQ(flares[0]->srcBlend, 2u);
  EXPECT_EQ(flares[0]->vertexCount, 4);
  EXPECT_EQ(flares[0]->vertices[0].diffuse, 0xFF0000FFu);
  // The sun straight ahead projects to the centre of the screen.
  const float half = 0.45f * 290.0f;
  EXPECT_NEAR(flares[0]->vertices[0].x, 320 - half, 0.5f);
  EXPECT_NEAR(flares[0]->vertices[3].y, 240 + half, 0.5f);

  ASSERT_FALSE(g_lookedUp.empty());
  EXPECT_EQ(g_lookedUp[0], kBack);
  // The fade quad asks for no texture.
  const RenderPrimitive* fade = nullptr;
  for (const RenderPrimitive* p : additive) {
    if (p->srcBlend == 5) fade = p;
  }
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->texture, nullptr);
  EXPECT_EQ(fade->destBlend, 6u);
  EXPECT_EQ(fade->vertices[0].diffuse, 0x00FFFFFFu);
  EXPECT_EQ(fade->vertices[3].diffuse, 0xFFFFFFFFu);
  scene.ResetRenderLists();
}

}  // namespace
