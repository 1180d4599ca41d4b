// The ground range markers: the cell markers of a ground skill object (launched by the unit itself,
// following the ground under each cell, cut at the map's edge), the grey square of seven cells and its
// time, and the warning planes with their pulse and wall-clock end.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "actor/Skill.h"
#include "effect/classes/CellRangeEffect.h"
#include "effect/classes/SquareRangeEffect.h"
#include "effect/classes/WarningPlaneEffect.h"
#include "effect/ground/GroundEffectFixture.h"

namespace {

constexpr std::uint32_t kUnitId = 9001;

class RangeMarkerTest : public GroundEffectTest {
 protected:
  // Every update of the unit here is one logic tick.
  RangeMarkerTest() { game_.ticks = 1; }
  // A unit 252 (whose tick launches 1007 for itself) appeared at a cell with a range.
  CSkill* Unit(int range, int cellX = 10, int cellY = 10) {
    auto made = std::make_unique<CSkill>(kUnitId);
    CSkill* unit = made.get();
    world_.AddSkillObject(std::move(made));
    SkillObjectInfo info;
    info.objectId = static_cast<std::int32_t>(kUnitId);
    info.unitId = 252;
    info.cellX = cellX;
    info.cellY = cellY;
    info.range = range;
    unit->SendMsg(nullptr, CSkill::kMsgAppear, reinterpret_cast<std::intptr_t>(&info), 0, 0, 0);
    return unit;
  }
  CCellRangeEffect* Markers() {
    return dynamic_cast<CCellRangeEffect*>(manager_->FindEffect(static_cast<int>(kUnitId), 1007));
  }
};

TEST_F(RangeMarkerTest, UnitLaunchesOneMarkerPerCellInRowOrder) {
  struct Case {
    int range;
    std::size_t markers;
  } cases[] = {{0, 1}, {2, 25}, {-1, 0}, {INT32_MIN, 0}, {1000000, 37u * 37u}};
  for (const Case& c : cases) {
    CSkill* unit = Unit(c.range);
    unit->OnProcess();
    CCellRangeEffect* e = Markers();
    ASSERT_NE(e, nullptr) << c.range;
    EXPECT_EQ(e->particles.size(), c.markers) << "range " << c.range;
    unit->OnProcess();
    EXPECT_EQ(Markers(), e) << "launched again every tick, the running one is reused";
    if (c.range == 2) {
      for (std::size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(e->particles[i]->tags[2], static_cast<int>(i % 5) - 2) << i;
        EXPECT_EQ(e->particles[i]->tags[3], static_cast<int>(i / 5) - 2) << i;
      }
    }
    world_.ClearObjects();
    ExpectAllBack(kPoolParticle);
  }
}

TEST_F(RangeMarkerTest, MarkersFollowTheGroundUnderTheirOwnCellAndTheUnit) {
  ShapeCell(12, 10, -4.0f, -4.0f, -4.0f, -4.0f);  // a step two cells east of the unit
  ShapeCell(8, 9, 0.0f, -2.0f, -2.0f, -4.0f);     // a slope: -2 at the cell centre
  CSkill* unit = Unit(2);
  unit->m_pos.y = -30.0f;  // the unit's own height plays no part
  unit->OnProcess();
  CCellRangeEffect* e = Markers();
  ASSERT_NE(e, nullptr);
  Tick();
  const auto marker = [&](int dx, int dy) {
    return e->particles[static_cast<std::size_t>((dy + 2) * 5 + dx + 2)];
  };
  EXPECT_FLOAT_EQ(marker(0, 0)->position.x, 2.5f);
  EXPECT_FLOAT_EQ(marker(0, 0)->position.y, -1.2f);
  EXPECT_FLOAT_EQ(marker(2, 0)->position.y, -5.2f);
  EXPECT_FLOAT_EQ(marker(2, 0)->position.x, 12.5f);
  EXPECT_FLOAT_EQ(marker(-2, -1)->position.y, -3.2f);
  EXPECT_FLOAT_EQ(marker(-2, -1)->position.z, -2.5f);
  unit->m_pos = Vector3(7.5f, 0.0f, 2.5f);  // one cell east
  Tick();
  EXPECT_FLOAT_EQ(marker(1, 0)->position.y, -5.2f) << "the step is now one cell away";
  EXPECT_FLOAT_EQ(marker(0, 0)->position.x, 7.5f);
}

TEST_F(RangeMarkerTest, MarkersTakeTheirLookAtTheFirstDrawAndEndWithTheUnit) {
  CSkill* unit = Unit(1);
  unit->OnProcess();
  CCellRangeEffect* e = Markers();
  ASSERT_NE(e, nullptr);
  Tick();
  CParticle* p = e->particles[4];
  EXPECT_EQ(p->texture, Tex("effect\\torch_violet08.bmp"));
  EXPECT_FLOAT_EQ(p->transform.TransformPoint(Vector3(1.0f, 0.0f, 0.0f)).x, 8.0f)
      << "Init size before a draw";
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[4]->texture, Tex("effect\\makibishi.bmp"));
  EXPECT_EQ(quads[4]->destBlend, 6u);
  EXPECT_EQ(quads[4]->quad[0].diffuse, 0xFFFFFFFFu);
  Tick();
  EXPECT_FLOAT_EQ(p->transform.TransformPoint(Vector3(1.0f, 0.0f, 0.0f)).x, 2.5f);
  EndFrame();
  ASSERT_TRUE(world_.RemoveSkillObject(kUnitId));
  Tick();
  EXPECT_EQ(Markers(), nullptr) << "ends at the first tick without its unit";
  EndFrame();
  ExpectAllBack(kPoolParticle);
  EXPECT_EQ(MadeIn(kPoolParticle), 9u);
}

TEST_F(RangeMarkerTest, MarkersAtTheMapsEdgeStandOnNoCellOutsideIt) {
  ShapeCell(0, 0, -6.0f, -6.0f, -6.0f, -6.0f);
  CSkill* unit = Unit(2, 0, 0);
  unit->OnProcess();
  CCellRangeEffect* e = Markers();
  ASSERT_NE(e, nullptr);
  Tick();
  ASSERT_EQ(e->particles.size(), 25u);
  EXPECT_FLOAT_EQ(e->particles[12]->position.y, -7.2f) << "the corner cell itself";
  EXPECT_FLOAT_EQ(e->particles[0]->position.y, -1.2f) << "off the map: ground height 0";
  EXPECT_FLOAT_EQ(e->particles[0]->position.x, -57.5f);
  EXPECT_EQ(Frame().size(), 25u);
}

TEST_F(RangeMarkerTest, MarkersWithoutAUnitTakeNothing) {
  // An owner that is not a ground skill object has no range; an owner that does not resolve none.
  AddActorAt(77, Vector3());
  for (int owner : {77, 78, 0}) {
    auto* e = Launch<CCellRangeEffect>(1007, owner);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->particles.empty()) << owner;
  }
  Tick();
  EXPECT_EQ(manager_->FindEffect(78, 1007), nullptr) << "its owner id does not resolve";
  EXPECT_NE(manager_->FindEffect(0, 1007), nullptr) << "owner id 0 stays";
}

TEST_F(RangeMarkerTest, SquareLiesFlatSevenCellsWideForItsTicks) {
  auto* near = Launch<CSquareRangeEffect>(991, 0, Vector3(1.0f, 2.0f, 3.0f));
  auto* far = Launch<CSquareRangeEffect>(991, 0, Vector3(0.0f, 0.0f, 400.0f));
  ASSERT_NE(near, nullptr);
  ASSERT_EQ(near->particles.size(), 1u);
  EXPECT_EQ(near->duration, 300);
  Tick();
  CParticle* p = near->particles[0];
  EXPECT_FLOAT_EQ(p->size, 17.5f);
  const Vector3 corner = p->transform.TransformPoint(Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_NEAR(corner.x, 17.5f, 1e-4f);
  EXPECT_NEAR(corner.y, -1.0f, 1e-4f) << "one unit above its position";
  EXPECT_NEAR(corner.z, 17.5f, 1e-4f);
  EXPECT_FLOAT_EQ(p->position.y, 2.0f) << "at the effect's own height";
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->texture, Tex("effect\\SquareRange.tga"));
  EXPECT_EQ(quads[0]->quad[0].diffuse, 0xFF5C5C5Cu);
  EXPECT_EQ(quads[0]->destBlend, 6u);
  EndFrame();
  Tick(599);  // the far one is culled all the while
  EXPECT_EQ(manager_->FindEffect(0, 991), far) << "the near one ended after 300 ticks";
  EXPECT_EQ(far->frameCount, 0);
  player_->MoveTo(Vector3(0.0f, 0.0f, 400.0f));
  Tick(300);
  EXPECT_EQ(manager_->FindEffect(0, 991), far);
  Tick();
  EXPECT_EQ(manager_->FindEffect(0, 991), nullptr);
  EndFrame();
  ExpectAllBack(kPoolParticle);
}

TEST_F(RangeMarkerTest, WarningPlanesPulseOnlyWithAnEndTime) {
  auto* e = Launch<CWarningPlaneEffect>(1114, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->particles.empty()) << "launched by id it holds no plane";
  e->AddPlane(Vector3(5.0f, -1.0f, 5.0f));
  e->AddPlane(Vector3(10.0f, 0.0f, 5.0f));
  Tick(20);
  EXPECT_EQ(e->particles[0]->alpha, 150) << "no end time: not stepped";
  EXPECT_TRUE(Frame().empty()) << "nor drawn";
  EndFrame();
  e->endTime = clock_.NowMs() + 10000;
  Tick(1);
  EXPECT_EQ(e->particles[0]->alpha, 148);
  EXPECT_EQ(e->particles[1]->alpha, 148);
  EXPECT_FLOAT_EQ(e->particles[0]->position.y, -1.0f) << "a plane keeps its own position";
  // The plane lies flat and stays aligned with the world's axes whatever the camera's heading.
  view_.longitude = 90.0f;
  Tick(1);
  Matrix3x4 drawn, turn;
  turn.MakeRotationY(DegreesToRadians(90.0f));
  drawn.Multiply(e->particles[0]->transform, turn);
  const Vector3 corner = drawn.TransformPoint(Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_NEAR(corner.x, 2.5f, 1e-4f);
  EXPECT_NEAR(corner.y, -1.0f, 1e-4f);
  EXPECT_NEAR(corner.z, 2.5f, 1e-4f);
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0]->texture, Tex("warning_plane.tga"));
  EXPECT_EQ(quads[0]->quad[0].diffuse & 0x00FFFFFFu, 0xFF0000u);
  EndFrame();
  clock_.Advance(10000);
  Tick();
  EXPECT_NE(manager_->FindEffect(0, 1114), nullptr) << "alive at its end time";
  clock_.Advance(1);
  Tick();
  EXPECT_EQ(manager_->FindEffect(0, 1114), nullptr);
  EndFrame();
  ExpectAllBack(kPoolParticle);
}

TEST_F(RangeMarkerTest, WarningPlaneAlphaCyclesBetweenFiftyAndTwoHundredFifty) {
  auto* e = Launch<CWarningPlaneEffect>(1114, 0);
  e->AddPlane(Vector3());
  e->endTime = clock_.NowMs() + 100000;
  Tick(50);
  EXPECT_EQ(e->particles[0]->alpha, 50);
  Tick(100);
  EXPECT_EQ(e->particles[0]->alpha, 250);
  Tick(1);
  EXPECT_EQ(e->particles[0]->alpha, 248);
}

TEST_F(RangeMarkerTest, WarningPlaneEndTimeHoldsAcrossTheTimerWrap) {
  clock_.Set(0xFFFFFF00u);
  auto* e = Launch<CWarningPlaneEffect>(1114, 0);
  e->endTime = 0xFFFFFFF0u;
  Tick();
  EXPECT_NE(manager_->FindEffect(0, 1114), nullptr);
  clock_.Set(0x20u);  // the timer wrapped past the end time
  Tick();
  EXPECT_EQ(manager_->FindEffect(0, 1114), nullptr);
}

}  // namespace
