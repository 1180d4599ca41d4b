// The effect primitive object: binding to its effect, the per-tick frame (duration, frames without a
// logic tick, owner-following kinds), the message bookkeeping with the effect in both directions, the
// world deleting a finished primitive, the render gate, kinds without a routine, and the dispatch
// tables' rows for every kind.
#include "effect/prim/EffectPrim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "PrimFixture.h"
#include "math/AngleTables.h"
#include "state/ClientState.h"

namespace {

class EffectPrimTest : public PrimFixture {};

TEST_F(EffectPrimTest, AttachStartsAtTheOwnerAndKeepsTheOffsetApart) {
  CEffectPrim* p = Spawn(18, Vector3(0.0f, 0.0f, -10.0f));
  p->m_variant = 7;
  p->Attach(&owner_, 18, 1.0f, 2.0f, 3.0f);  // a second attach adds its offset
  EXPECT_EQ(p->m_owner, &owner_);
  EXPECT_EQ(p->m_kind, 18);
  EXPECT_EQ(p->m_variant, 0);
  EXPECT_FLOAT_EQ(p->m_pos.x, 10.0f);
  EXPECT_FLOAT_EQ(p->m_pos.y, -5.0f);
  EXPECT_FLOAT_EQ(p->m_pos.z, 20.0f);
  EXPECT_FLOAT_EQ(p->m_anchor.z, 20.0f);
  EXPECT_FLOAT_EQ(p->m_offset.x, 1.0f);
  EXPECT_FLOAT_EQ(p->m_offset.y, 2.0f);
  EXPECT_FLOAT_EQ(p->m_offset.z, -7.0f);
}

TEST_F(EffectPrimTest, FreshPrimitiveHasTheDocumentedDefaults) {
  CEffectPrim p;
  EXPECT_EQ(p.m_duration, 100);
  EXPECT_EQ(p.m_frameDelay, 4);
  EXPECT_EQ(p.m_keyFrame, -1);
  EXPECT_EQ(p.m_fadeOutFrame, -1);
  EXPECT_EQ(p.m_moveStartFrame, -1);
  EXPECT_EQ(p.m_blend, 1);
  EXPECT_EQ(p.m_partCount, 1);
  EXPECT_FLOAT_EQ(p.m_alpha, 254.0f);
  EXPECT_FLOAT_EQ(p.m_heightMax, 100.0f);
  EXPECT_FLOAT_EQ(p.m_segmentAngle, 36.0f);
  EXPECT_FLOAT_EQ(p.m_speedTarget, CEffectPrim::kNoTarget);
  EXPECT_EQ(p.m_argb, 0xFFFFFFFFu);
  EXPECT_TRUE(p.m_rotation.IsIdentity());
  for (const PrimTriangle& t : p.m_triangles)
    for (const TLVertex& v : t.v) ASSERT_EQ(v.specular, 0xFF000000u);
  // The fixed slot members.
  p.m_slots[0].active = 98;
  p.m_slots[1].param = 45;
  p.m_slots[0].startAngle = 1234;
  EXPECT_EQ(p.m_mode, 98);
  EXPECT_EQ(p.m_viewPitch, 45);
  EXPECT_EQ(p.m_statusId, 1234);
}

TEST_F(EffectPrimTest, LivesItsDurationPlusOneTicksAndTheWorldDeletesIt) {
  for (int duration : {0, 1, 5}) {
    CEffectPrim* p = Spawn(18);
    p->m_duration = duration;
    int ticks = 0;
    while (InWorld(p)) {
      world_.Process();
      ++ticks;
      ASSERT_LE(ticks, duration + 1);
    }
    EXPECT_EQ(ticks, duration + 1) << duration;
    // The effect was told and dropped it from its list.
    ASSERT_FALSE(owner_.messages.empty());
    EXPECT_EQ(owner_.messages.back().message, CEffectPrim::kMsgPrimGone);
    EXPECT_EQ(owner_.messages.back().sender, p);
    EXPECT_TRUE(owner_.primitives.empty());
    owner_.messages.clear();
  }
}

TEST_F(EffectPrimTest, EffectThatGoesOrphansItsPrimitivesWhichEndSilently) {
  CEffectPrim* p = Spawn(18);
  world_.Process();
  EXPECT_EQ(p->m_frame, 1);
  owner_.End();
  EXPECT_EQ(p->m_owner, nullptr);
  // Not drawn while orphaned.
  p->m_kind = 20;
  p->Render(camera_);
  EXPECT_TRUE(Queued().empty());
  world_.Process();
  EXPECT_FALSE(InWorld(p));
  EXPECT_TRUE(owner_.messages.empty());  // no message 25 to an effect that went
}

TEST_F(EffectPrimTest, OnlyMessage24WithAZeroFirstValueForgetsTheOwner) {
  CEffectPrim* p = Spawn(18);
  p->OnMessage(nullptr, CEffectPrim::kMsgOwnerGone, 1);
  EXPECT_EQ(p->m_owner, &owner_);
  p->OnMessage(nullptr, 25, 0);
  p->OnMessage(nullptr, 23, 0);
  EXPECT_EQ(p->m_owner, &owner_);
  p->OnMessage(nullptr, CEffectPrim::kMsgOwnerGone, 0);
  EXPECT_EQ(p->m_owner, nullptr);
}

TEST_F(EffectPrimTest, FramesWithoutALogicTickRunOnlyTheKindsThatAskForThem) {
  struct Case {
    int kind;
    int mode;
    bool advances;
    bool follows;  // at the owner afterwards (kind 16's routine places it there itself)
  };
  const Case cases[] = {
      {0, 98, true, false},   {0, 97, false, false}, {0, -1, false, false}, {16, 99, true, true},
      {16, 98, false, false}, {23, 0, false, true},  {161, 0, false, true}, {40, 0, false, false},
  };
  game_.ticks = 0;
  for (const Case& c : cases) {
    CEffectPrim* p = Spawn(c.kind);
    p->m_mode = static_cast<std::int8_t>(c.mode);
    p->m_pos = Vector3(0.0f, 0.0f, 0.0f);
    owner_.position = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(p->OnProcess()) << c.kind;
    EXPECT_EQ(p->m_frame, c.advances ? 1 : 0) << c.kind << " mode " << c.mode;
    EXPECT_EQ(p->m_pos.z == 3.0f, c.follows) << c.kind;
  }
}

TEST_F(EffectPrimTest, KindsWithoutARoutineShowTheErrorEveryTickAndLiveOn) {
  for (int kind : {83, 171, 173, 500, -3}) {
    CEffectPrim* p = Spawn(kind);
    p->m_duration = 2;
    errors_.texts.clear();
    EXPECT_TRUE(p->OnProcess());
    EXPECT_TRUE(p->OnProcess());
    EXPECT_FALSE(p->OnProcess());
    const std::vector<std::string> expected(3, "Illegal Effect PrimitiveId " + std::to_string(kind));
    EXPECT_EQ(errors_.texts, expected);
    p->Render(camera_);
    EXPECT_TRUE(Queued().empty());
  }
}

TEST_F(EffectPrimTest, KindTwentyFallsFiveUnitsATickAndKindSeventeenOnlyCounts) {
  CEffectPrim* falling = Spawn(20);
  CEffectPrim* idle = Spawn(17);
  for (int i = 0; i < 3; ++i) {
    falling->OnProcess();
    idle->OnProcess();
  }
  EXPECT_FLOAT_EQ(falling->m_pos.y, -5.0f + 15.0f);
  EXPECT_FLOAT_EQ(idle->m_pos.y, -5.0f);
  EXPECT_EQ(idle->m_frame, 3);
}

TEST_F(EffectPrimTest, EveryKindHasARowNamedAfterTheLowestKindUsingIt) {
  for (int k = 0; k <= CEffectPrim::kMaxKind; ++k) {
    const CEffectPrim::KindRow* row = CEffectPrim::GetKindRow(k);
    ASSERT_NE(row, nullptr) << k;
    ASSERT_NE(row->processName, nullptr);
    ASSERT_NE(row->renderName, nullptr);
  }
  EXPECT_EQ(CEffectPrim::GetKindRow(173), nullptr);
  EXPECT_EQ(CEffectPrim::GetKindRow(-1), nullptr);

  struct Case {
    int kind;
    const char* process;
    const char* render;
  };
  const Case cases[] = {
      {0, "ProcessKind0", "RenderKind0"},
      {1, "ProcessKind1", "RenderKind0"},
      {2, "ProcessKind0", "RenderKind2"},
      {10, "ProcessKind10", "RenderKind10"},
      {11, "ProcessKind10", "RenderKind10"},
      {17, "none", "nothing"},
      {18, "ProcessKind18", "nothing"},
      {20, "inline", "RenderKind20"},
      {83, "illegal", "nothing"},
      {99, "ProcessKind35", "RenderKind99"},
      {110, "ProcessKind60", "RenderKind36"},
      {124, "ProcessKind124", "RenderKind5"},
      {171, "illegal", "nothing"},
      {172, "ProcessKind72", "RenderKind172"},
  };
  for (const Case& c : cases) {
    const CEffectPrim::KindRow* row = CEffectPrim::GetKindRow(c.kind);
    EXPECT_STREQ(row->processName, c.process) << c.kind;
    EXPECT_STREQ(row->renderName, c.render) << c.kind;
  }
  // Names never point at a kind above their user: the routine of kind k is named after a kind <= k.
  for (int k = 0; k <= CEffectPrim::kMaxKind; ++k) {
    const CEffectPrim::KindRow* row = CEffectPrim::GetKindRow(k);
    if (std::strncmp(row->processName, "ProcessKind", 11) == 0) {
      EXPECT_LE(std::atoi(row->processName + 11), k) << k;
    }
  }
}

TEST_F(EffectPrimTest, SharedNamesShareOneFunctionAndOnlyTheListedKindsEndByResult) {
  std::map<std::string, CEffectPrim::ProcessFn> process;
  std::map<std::string, CEffectPrim::RenderFn> render;
  const std::set<int> resultKinds = {0, 1, 2, 5, 6, 7, 21, 22, 32, 138, 145, 167};
  for (int k = 0; k <= CEffectPrim::kMaxKind; ++k) {
    const CEffectPrim::KindRow* row = CEffectPrim::GetKindRow(k);
    if (process.count(row->processName)) {
      EXPECT_TRUE(process[row->processName] == row->process) << k;
    }
    process[row->processName] = row->process;
    if (render.count(row->renderName)) {
      EXPECT_TRUE(render[row->renderName] == row->render) << k;
    }
    render[row->renderName] = row->render;
    EXPECT_EQ(row->resultCounts, resultKinds.count(k) == 1) << k;
  }
  EXPECT_TRUE(render["nothing"] == nullptr);
  EXPECT_TRUE(process["inline"] != nullptr);
}

TEST_F(EffectPrimTest, EveryKindWithDefaultValuesTicksAndDrawsHarmlessly) {
  for (int k = 0; k <= CEffectPrim::kMaxKind; ++k) {
    CEffectPrim* p = Spawn(k);
    p->m_duration = 3;
    int ticks = 0;
    for (; ticks < 10 && InWorld(p); ++ticks) {
      p->Render(camera_);
      world_.Process();
    }
    EXPECT_LE(ticks, 4) << k;
    renderer_.ResetRenderLists();
  }
  EXPECT_TRUE(owner_.primitives.empty());
}

TEST_F(EffectPrimTest, OnlyTheSpriteKindsTakeTheDefaultNpcSpriteWhenTheyDrawIt) {
  const char* job = g_clientState.GetJobName(46, 1);
  const std::string base = std::string("NPC\\") + (job ? job : "");
  AddFile(base + ".spr", MakeSpr({{4, 4}}));
  AddFile(base + ".act", MakeLayers({Layer(0)}));
  AddFile("t\\own.act", MakeLayers({Layer(0)}));
  MountFiles();
  const auto sprName = [](const CEffectPrim* p) {
    return static_cast<const CRenderObject*>(p)->GetSprName();
  };
  const auto actName = [](const CEffectPrim* p) {
    return static_cast<const CRenderObject*>(p)->GetActName();
  };
  CRenderObject plain;
  ASSERT_NE(plain.GetSprName(), nullptr) << "a render object takes the default at once";
  ASSERT_NE(plain.GetActName(), nullptr);

  CEffectPrim* ring = Spawn(4);
  world_.Process();
  ring->Render(camera_);
  EXPECT_EQ(sprName(ring), nullptr) << "a kind that draws no sprite never loads one";
  EXPECT_EQ(actName(ring), nullptr);

  CEffectPrim* sprite = Spawn(5);
  EXPECT_EQ(sprName(sprite), nullptr) << "not before a kind asks for it";
  world_.Process();
  sprite->Render(camera_);
  ASSERT_NE(sprName(sprite), nullptr) << "a sprite kind without its own still draws the default";
  EXPECT_STREQ(sprName(sprite), plain.GetSprName());
  EXPECT_STREQ(actName(sprite), plain.GetActName());

  CEffectPrim* own = Spawn(5);
  own->LoadActRes("t\\own.act");
  world_.Process();
  own->Render(camera_);
  EXPECT_STRNE(actName(own), plain.GetActName()) << "its own action file stays";
  EXPECT_STREQ(sprName(own), plain.GetSprName()) << "the default fills in only what it did not load";
}

TEST_F(EffectPrimTest, InvisiblePrimitiveDrawsNothing) {
  CEffectPrim* p = Spawn(20);
  p->m_isVisible = 0;
  p->Render(camera_);
  EXPECT_TRUE(Queued().empty());
}

TEST(VectorToDegreesTest, FindsTheDirectionInTheCosineTable) {
  BuildTrigTables();
  struct Case {
    float x, y;
    int angle;
  };
  // The first whole degree at or past the direction (36.87 degrees for (0.8, 0.6)).
  const Case cases[] = {{1, 0, 0},          {-1, 0, 180}, {0.8f, 0.6f, 37},
                        {0.8f, -0.6f, 323}, {-3, 4, 127}, {0, 0, 180}};
  for (const Case& c : cases) {
    std::int16_t a = -1;
    VectorToDegrees(c.x, c.y, a);
    EXPECT_EQ(a, c.angle) << c.x << "," << c.y;
  }
}

}  // namespace
