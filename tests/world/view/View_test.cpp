// The view: the glide of heading, tilt, distance and target, the shakes, the eye above the ground, the
// sprite factors, and the frame's drawing: leaves, models once, animation only with ticks, cell marks,
// objects and effects.
#include <cmath>
#include <cstdint>
#include <vector>

#include "math/AngleTables.h"
#include "platform/headless/FakeClock.h"
#include "world/3dModelInstance.h"
#include "world/map_load/MapLoadTest.h"

namespace {

// A random source that answers the values it is given, round and round.
struct Sequence {
  std::vector<int> values;
  std::size_t next = 0;
  int operator()() { return values[next++ % values.size()]; }
};

TEST(ViewGlide, TheHeadingTurnsTheShortWayAndStaysInRange) {
  struct Row {
    float requested, current, after, requestedAfter;
  } rows[] = {{350, 10, 8, 350},  {-30, 0, 357, 330}, {190, 0, 343, 190}, {180, 0, 342, 180},
              {10, 350, 352, 10}, {720, 5, 4.5f, 0},  {-350, 0, 1, 10},   {0, 0, 0, 0}};
  for (const Row& r : rows) {
    CView view;
    view.ResetCamera();
    view.requestedLongitude = r.requested;
    view.longitude = r.current;
    view.Process();
    EXPECT_NEAR(view.longitude, r.after, 1e-4f) << r.requested << " from " << r.current;
    EXPECT_EQ(view.requestedLongitude, r.requestedAfter);
  }
  CView view;
  view.ResetCamera();
  view.AddLongitude(-30);
  view.Process();
  EXPECT_EQ(view.requestedLongitude, 330.0f) << "AddLongitude turns the requested heading";
}

// Headings no camera has (from a hostile tool argument or a value run wild) are brought into range
// first, so the glide ends at once; the shake and the matrices take them too.
TEST(ViewGlide, HeadingsFarOutsideTheRangeEndTheGlide) {
  BuildTrigTables();
  const struct {
    float requested, current;
  } rows[] = {{1e30f, 0},    {0, 1e30f},     {-1e30f, 1e30f}, {3.4e38f, -3.4e38f},
              {INFINITY, 0}, {0, -INFINITY}, {NAN, 10},       {10, NAN}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.requested) + " from " + std::to_string(r.current));
    CView view;
    view.ResetCamera();
    view.requestedLongitude = r.requested;
    view.longitude = r.current;
    view.StartShake(1, 0, 1, 0.24f, 0.2f);
    view.Process();
    EXPECT_GE(view.longitude, 0.0f);
    EXPECT_LT(view.longitude, 360.0f);
    EXPECT_GE(view.requestedLongitude, 0.0f);
    EXPECT_LT(view.requestedLongitude, 360.0f);
    view.Render();
    view.Process();
    EXPECT_TRUE(std::isfinite(view.eye.x));
  }
}

TEST(ViewGlide, TiltDistanceAndTargetGlideATenthOrTheTargetSnaps) {
  RecordingGameMode mode;
  mode.ticks = 1;  // each update one logic tick
  CWorld world;
  world.gameMode = &mode;
  CView view;
  view.world = &world;
  view.ResetCamera();
  view.requestedLatitude = -25;
  view.requestedDistance = 400;
  view.requestedTarget = Vector3(100, -10, 50);
  view.Process();
  EXPECT_FLOAT_EQ(view.latitude, -43);
  EXPECT_FLOAT_EQ(view.distance, 310);
  EXPECT_FLOAT_EQ(view.target.x, 10);
  EXPECT_FLOAT_EQ(view.target.y, -1);
  EXPECT_FLOAT_EQ(view.target.z, 5);
  mode.cameraSnap = true;
  view.Process();
  EXPECT_EQ(view.target.x, 100.0f);
  EXPECT_EQ(view.target.z, 50.0f);
  // The target follows the player.
  auto player = std::make_unique<TestObject>();
  player->hasPosition = true;
  player->position = Vector3(-7, 0, 9);
  world.player = world.AddObject(std::move(player));
  view.Process();
  EXPECT_EQ(view.target.x, -7.0f);
  Vector3 dir;
  view.GetViewDirection(dir);
  EXPECT_NEAR(dir.Length(), 1.0f, 1e-5f);
  world.ClearObjects();
}

TEST(ViewGlide, TheGlideGoesByTicksAtAnyFrameRate) {
  // 20 logic ticks at about 30, 60 and 144 frames a second: the frame's tick count comes from 16 ms
  // periods, and the game mode updates the view once per tick, or once in a frame that ran none. The
  // camera has glided as far at every rate; a snapping camera stands on its target in any frame.
  BuildTrigTables();
  struct Result {
    float latitude, distance, longitude, targetX;
  };
  std::vector<Result> results;
  for (std::uint32_t frameMs : {16u, 32u, 7u}) {
    RecordingGameMode mode;
    CWorld world;
    world.gameMode = &mode;
    CView view;
    view.world = &world;
    view.ResetCamera();
    view.requestedLatitude = -25;
    view.requestedDistance = 400;
    view.requestedLongitude = 90;
    view.requestedTarget = Vector3(100, -10, 50);
    std::uint32_t carried = 0;
    int ticksRun = 0;
    while (ticksRun < 20) {
      carried += frameMs;
      const int ticks = static_cast<int>(carried / 16);
      carried %= 16;
      mode.ticks = ticks;
      for (int i = 0; i < (ticks > 0 ? ticks : 1); ++i) view.Process();
      ticksRun += ticks;
    }
    results.push_back({view.latitude, view.distance, view.longitude, view.target.x});
    mode.ticks = 0;
    mode.cameraSnap = true;
    view.Process();
    EXPECT_EQ(view.target.x, 100.0f) << "at " << frameMs << " ms frames";
  }
  for (std::size_t i = 1; i < results.size(); ++i) {
    EXPECT_FLOAT_EQ(results[i].latitude, results[0].latitude) << i;
    EXPECT_FLOAT_EQ(results[i].distance, results[0].distance) << i;
    EXPECT_FLOAT_EQ(results[i].longitude, results[0].longitude) << i;
    EXPECT_FLOAT_EQ(results[i].targetX, results[0].targetX) << i;
  }
  EXPECT_NEAR(results[0].targetX, 100.0f * (1.0f - std::pow(0.9f, 20.0f)), 1e-3f);
}

TEST(ViewShake, EachDurationCodeEndsWithTheRequestedValues) {
  BuildTrigTables();
  struct Row {
    int code;
    std::uint32_t lasts;
  } rows[] = {{0, 650}, {1, 200}, {3000, 3000}, {650, 650}, {2, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    plat::FakeClock clock(0xFFFFFF00u);  // across the counter's wrap
    CView view(&clock, Sequence{{0}});
    view.ResetCamera();
    view.StartShake(1, r.code, 1.0f, 0.24f, 0.2f);
    EXPECT_EQ(view.shakeDuration, r.lasts);
    for (int frame = 0; frame < 3; ++frame) {
      view.Render();
      view.Process();
    }
    EXPECT_NE(view.distance, 300.0f) << "shaken";
    clock.Advance(r.lasts - 1);
    view.Process();
    EXPECT_EQ(view.shaking, 1);
    clock.Advance(1);
    view.Process();
    EXPECT_EQ(view.shaking, 0);
    EXPECT_EQ(view.distance, 300.0f);
    EXPECT_EQ(view.latitude, -45.0f);
    EXPECT_EQ(view.target.x, 0.0f);
    EXPECT_EQ(view.target.z, 0.0f);
  }
}

TEST(ViewShake, OneStepPerDrawnFrameWithAlternatingAmplitudes) {
  BuildTrigTables();
  plat::FakeClock clock(1000);
  // Values 4, 0, 2, 3: r = 2, -2, 0, 1.
  CView view(&clock, Sequence{{4, 0, 2, 3}});
  view.ResetCamera();
  view.StartShake(1, 0, 1.0f, 0.24f, 0.2f);
  view.Process();
  EXPECT_EQ(view.distance, 300.0f) << "no frame drawn yet: no step";
  view.Render();
  view.Process();
  // Heading 0: x moves by cos 0 x (r1 / 10 + A), z by -sin 0 x (r2 / 10 + A).
  EXPECT_NEAR(view.target.x, 1.2f, 1e-5f);
  EXPECT_NEAR(view.target.z, 0.0f, 1e-5f);
  EXPECT_NEAR(view.distance, 300.24f, 1e-4f);
  EXPECT_NEAR(view.latitude, -45.0f + 1.0f / 15.0f + 0.2f, 1e-5f);
  view.Process();
  EXPECT_NEAR(view.distance, 300.24f - 0.024f, 1e-4f) << "no second step before the next frame";
  const float before = view.distance;
  view.Render();
  view.Process();
  // The glide pulls back a tenth, then the step with the signs turned.
  EXPECT_NEAR(view.distance, before + (300.0f - before) / 10.0f + 0.0f - 0.24f, 1e-4f);
  // A new shake keeps the amplitudes the first one stepped with, signs alternating on.
  view.StartShake(1, 0, 5.0f, 5.0f, 5.0f);
  const float d = view.distance;
  view.Render();
  view.Process();
  EXPECT_NEAR(view.distance, d + (300.0f - d) / 10.0f + 0.24f, 1e-4f);
}

TEST(ViewCamera, TheEyeStaysAboveTheGround) {
  C3dAttr attr;
  attr.SetSize(200, 200);  // 1000 units a side
  CWorld world;
  world.attr = &attr;
  CView view;
  view.world = &world;
  view.ResetCamera();
  view.Process();
  const float flatEye = view.eye.y;
  EXPECT_LT(flatEye, 0.0f) << "above the flat ground (heights grow downward)";
  for (AttrCell& c : attr.cells)
    for (float& h : c.height) h = -500.0f;  // a hill under the eye
  view.Process();
  EXPECT_EQ(view.eye.y, -500.0f);
  EXPECT_EQ(view.eye.x, 0.0f);
  // The view matrix looks from that eye: the target lies straight ahead.
  const Vector3 t = view.viewMatrix.TransformPoint(view.target);
  EXPECT_NEAR(t.x, 0.0f, 1e-3f);
  EXPECT_NEAR(t.y, 0.0f, 1e-3f);
  EXPECT_GT(t.z, 0.0f);
  world.attr = nullptr;
}

TEST(ViewSpriteFactors, FollowTheTiltAndKeepTheirValueWhereTheyWouldDivideByZero) {
  BuildTrigTables();
  CSceneRenderer renderer;
  renderer.SetScreenSize(640, 480);
  ScopedValue<CSceneRenderer*> installed(g_renderer, &renderer);
  ScopedValue<float> standing(SpriteTiltSlope);
  ScopedValue<float> lying(SpriteTiltSlopeFlat);
  CView view;
  view.ResetCamera();
  view.Process();
  EXPECT_NEAR(SpriteTiltSlope, 0.16f, 1e-4f);
  EXPECT_NEAR(SpriteTiltSlopeFlat, 0.16f, 1e-4f);
  EXPECT_NEAR(SpriteDepthScale, 0.000009f, 1e-9f);
  EXPECT_NEAR(SpriteDepthBiasScale, 0.000036f, 1e-9f);
  view.latitude = view.requestedLatitude = 0;
  view.Process();
  EXPECT_NEAR(SpriteTiltSlope, 0.0f, 1e-6f);
  EXPECT_NEAR(SpriteTiltSlopeFlat, 0.16f, 1e-4f) << "no division by sin 0";
  EXPECT_NEAR(SpriteDepthScale, 0.0f, 1e-9f);
  view.distance = view.requestedDistance = 0;
  view.latitude = view.requestedLatitude = -45;
  view.Process();
  EXPECT_NEAR(SpriteDepthBiasScale, 0.000036f, 1e-9f) << "no division by distance 0";
  EXPECT_TRUE(std::isfinite(SpriteDepthScale));
}

// ---- Drawing a loaded map ----

class ViewDraw : public MapLoadTest {
 protected:
  std::size_t Filed() const {
    std::size_t n = 0;
    for (int l = 0; l < kRenderListCount; ++l) n += renderer.ListSize(static_cast<RenderListId>(l));
    return n;
  }
  // A frame: the lists emptied, the frame counted, the view's drawing queued.
  void Frame() {
    renderer.ResetRenderLists();
    ++g_presenter.frameNumber;
    view.Render();
  }
  void LookDown(float x, float z, float distance) {
    view.ResetCamera();
    view.target = view.requestedTarget = Vector3(x, 0, z);
    view.latitude = view.requestedLatitude = -89.0f;
    view.distance = view.requestedDistance = distance;
    view.UpdateCamera();
  }
  bool InList(const std::vector<SceneTreeNode*>& list, const C3dModelInstance* m) const {
    for (const SceneTreeNode* leaf : list)
      for (const C3dModelInstance* i : leaf->instances)
        if (i == m) return true;
    return false;
  }
};

TEST_F(ViewDraw, AModelInACrossingAndAnInsideLeafIsDrawnOnce) {
  mapfiles::LoadMapSpec spec;
  spec.models = {{0.0f, 0.0f, 50.0f}};  // across the centre line x = 0
  Load(spec);
  ASSERT_EQ(world.TreeInstanceCount(), 1);
  C3dModelInstance* model = world.TreeInstance(0);
  // Slide the view until the frustum's edge crosses one of the model's leaves and not the other.
  bool split = false;
  for (float x = -80.0f; x <= 0.0f && !split; x += 0.5f) {
    LookDown(x, 50.0f, 300.0f);
    view.CollectLeaves();
    split = InList(view.leaves.inside, model) && InList(view.leaves.crossing, model);
  }
  ASSERT_TRUE(split);
  Frame();
  EXPECT_EQ(model->drawnFrame, g_presenter.frameNumber);
  const std::size_t withModel = Filed();
  world.root.RemoveInstance(model, 0);
  Frame();
  const std::size_t without = Filed();
  renderer.ResetRenderLists();
  model->Render(view.viewMatrix, view.TestOrientedBox(model->box) == CView::Side::kCrossing ? 1 : 0);
  const std::size_t alone = Filed();
  EXPECT_GT(alone, 0u);
  EXPECT_EQ(withModel - without, alone) << "the model's primitives once, not once per leaf";
}

TEST_F(ViewDraw, ModelsAnimateOnlyInFramesThatRanTicks) {
  mapfiles::LoadMapSpec spec;
  spec.models = {{-30.0f, 0.0f, 20.0f}};
  Load(spec);
  ASSERT_EQ(world.TreeInstanceCount(), 1);
  C3dModelInstance* m = world.TreeInstance(0);
  m->animType = 2;
  m->animSpeed = 0.1f;  // 10 frames a step
  m->animLength = 1000;
  struct Row {
    float x, z, distance;
    bool inside;  // the model's leaves wholly inside the frustum, else across its edge
  } rows[] = {{0, 0, 1200, true}, {-17, 20, 80, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.inside);
    LookDown(r.x, r.z, r.distance);
    view.CollectLeaves();
    ASSERT_TRUE(InList(r.inside ? view.leaves.inside : view.leaves.crossing, m));
    const int before = m->animFrame;
    mode.ticks = 0;
    Frame();
    EXPECT_EQ(m->animFrame, before) << "no tick, no step";
    mode.ticks = 3;
    Frame();
    EXPECT_EQ(m->animFrame, before + 10) << "one step a frame";
  }
}

TEST_F(ViewDraw, CellMarksObjectsAndEffectsFollowTheLeaves) {
  mapfiles::LoadMapSpec spec;
  Load(spec);
  LookDown(0, 0, 300.0f);
  mode.marks = CellMarks();
  Frame();
  const std::size_t base = Filed();
  struct Row {
    bool hoverShown, destination;
    int dx, dy;
    std::size_t extra;
  } rows[] = {{true, false, 0, 0, 1},  {false, true, 40, 41, 1}, {true, true, 40, 41, 2},
              {false, true, 0, 41, 0}, {false, true, 40, 0, 0},  {false, false, 40, 41, 0}};
  for (const Row& r : rows) {
    mode.marks.hoverHidden = !r.hoverShown;
    mode.marks.hoverX = 40;
    mode.marks.hoverY = 40;
    mode.marks.hoverColour = 0xFF00FF00u;
    mode.marks.destinationShown = r.destination;
    mode.marks.destinationX = r.dx;
    mode.marks.destinationY = r.dy;
    Frame();
    EXPECT_EQ(Filed(), base + r.extra) << r.hoverShown << r.destination << " " << r.dx << "," << r.dy;
  }
  // Every object draws once a frame, in list order; the effects after them.
  auto* object = static_cast<TestObject*>(world.AddObject(std::make_unique<TestObject>()));
  const int effectDraws = effects.renders;
  Frame();
  EXPECT_EQ(object->draws, 1);
  EXPECT_EQ(effects.renders, effectDraws + 1);
  Vector3 dir;
  view.GetViewDirection(dir);
  EXPECT_EQ(renderer.viewDirection.y, dir.y);
  EXPECT_GT(renderer.viewDirection.y, 0.9f) << "looking down (heights grow downward)";
  EXPECT_TRUE(view.leaves.inside.empty() && view.leaves.crossing.empty()) << "emptied after the frame";
}

}  // namespace
