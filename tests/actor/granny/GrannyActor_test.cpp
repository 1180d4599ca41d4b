// The 3D actor and its corpse: actions become animation indices, the figure turns in 6-degree steps, a
// one-shot attack goes back to standing while the state stays, an actor without an id draws nothing,
// the guild flag shows a transparent emblem and asks for it once, job 1181 keeps its glow effect at
// one vertex, only the first 30 meshes are drawn, and the corpse fades and goes on its ticks, with or
// without a model. Models are written in code with the glTF writer; the clock is the fake one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/3dGrannyGameActor.h"
#include "actor/GrannyCorpse3d.h"
#include "encoders/GlbWriter.h"
#include "encoders/SampleFigures.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "res/3dGrannyModelRes.h"
#include "res/GrannyAnimCache.h"
#include "support/ScopedValue.h"
#include "support/actor/ActorFixture.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedCpuTextureFactory.h"

namespace {

// The figure's kind: its name ends in "_3", and kind 3's animations are looked for under
// "model\3dmob_bone\3_<slot>.gr2".
constexpr const char* kFigure = "fig_3.gr2";

// A 3D actor that keeps the pick boxes it registers.
class PickingGrannyActor : public C3dGrannyGameActor {
 public:
  using C3dGrannyGameActor::C3dGrannyGameActor;
  void AddPickBox(const PickRect& rect, int sx, int sy) override {
    boxes.push_back(rect);
    SetScreenPos(sx, sy);
  }
  std::vector<PickRect> boxes;
};

// `meshes` rigid meshes of one triangle each hanging from one root; mesh `big` has `bigVertices`
// vertices (a fan of triangles over them).
fixtures::GlbModel ManyMeshes(int meshes, int big, int bigVertices) {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  const fixtures::GlbMesh triangle = m.meshes[1];
  m.meshes.clear();
  m.nodes.resize(2);  // the root and the arm, the skin's joints
  m.animations.clear();
  for (int i = 0; i < meshes; ++i) {
    fixtures::GlbMesh mesh = triangle;
    mesh.name = "part" + std::to_string(i);
    if (i == big) {
      mesh.positions.clear();
      mesh.normals.clear();
      mesh.indices.clear();
      for (int v = 0; v < bigVertices; ++v) {
        mesh.positions.insert(mesh.positions.end(), {static_cast<float>(v), static_cast<float>(v % 2), 0.0f});
        mesh.normals.insert(mesh.normals.end(), {0.0f, 0.0f, 1.0f});
        const auto u = static_cast<std::uint32_t>(v);
        if (v >= 2) mesh.indices.insert(mesh.indices.end(), {0u, u - 1, u});
      }
    }
    m.meshes.push_back(mesh);
    fixtures::GlbNode node;
    node.name = "holder" + std::to_string(i);
    node.parent = 0;
    node.mesh = i;
    m.nodes.push_back(node);
  }
  return m;
}

// Keeps the 3D corpses it is asked for.
struct CorpseGameMode : RecordingActorGameMode {
  struct Corpse3d {
    Vector3 position;
    float yaw;
    std::string model;
  };
  void SpawnGrannyCorpse(const Vector3& p, float yaw, const std::string& model) override {
    corpses3d.push_back({p, yaw, model});
  }
  std::vector<Corpse3d> corpses3d;
};

class GrannyActor : public ActorFixture {
 protected:
  GrannyActor() {
    GetGrannyAnimCache().Release();
    GetGrannyAnimCache().SetKindModelName(3, kFigure);
    renderer_.SetDevice(&device_);
    renderer_.SetScreenSize(640, 480);
    // The figure's origin 100 units in front of the eye, at the screen's centre.
    camera_.MakeTranslation(0.0f, 0.0f, 100.0f);
    const fixtures::Bytes figure = fixtures::WriteGlb(fixtures::TwoBoneFigure());
    AddDataFile("model\\3dmob\\fig_3.gr2", figure);
    AddDataFile("model\\3dmob\\fig90_3.gr2", figure);
    for (const char* slot : {"move", "attack", "dead", "damage"})
      AddDataFile(std::string("model\\3dmob_bone\\3_") + slot + ".gr2", figure);
    AddDataFile("model\\3dmob\\flag90_1.gr2", fixtures::WriteGlb(fixtures::SampleGuildFlag()));
    AddDataFile("model\\3dmob\\glow_3.gr2", fixtures::WriteGlb(ManyMeshes(29, 28, 66)));
    AddDataFile("model\\3dmob\\dim_3.gr2", fixtures::WriteGlb(ManyMeshes(29, 27, 66)));
    AddDataFile("model\\3dmob\\crowd_3.gr2", fixtures::WriteGlb(ManyMeshes(31, -1, 0)));
    MountFiles();
  }
  ~GrannyActor() override {
    world_.ClearObjects();
    renderer_.ResetRenderLists();
    GetGrannyAnimCache().Release();
  }

  // A 3D actor of the model with a server id, its job set as the appear messages set it.
  PickingGrannyActor* MakeActor(const char* model, int job, std::uint32_t id = 7000) {
    auto actor = std::make_unique<PickingGrannyActor>(model);
    actor->m_actorId = id;
    actor->SetJobAndSex(job, 0, 0);
    return AddActor(std::move(actor));
  }
  // Draws the actor once and answers the primitives it queued.
  std::vector<const RenderPrimitive*> Draw(CGameObject& object) {
    renderer_.ResetRenderLists();
    object.Render(camera_);
    return renderer_.ListPrimitives(kListOpaque);
  }
  float Left(const C3dGrannyGameActor& a, int index) {
    return plat::ModelRuntime().GetControlDurationLeft(a.Control(index));
  }

  plat::ScopedRecordingDevice device_;
  ScopedCpuTextureFactory textures_;
  CSceneRenderer renderer_;
  ScopedValue<CSceneRenderer*> installed_{g_renderer, &renderer_};
  Matrix3x4 camera_;
};

TEST_F(GrannyActor, ActionsPlayTheirAnimationIndex) {
  struct Case {
    int action, motionType;
    int index;       // the animation index (and m_state)
    bool animation;  // the kind has a file for it
    bool ends;       // played once
  };
  for (const Case c : {
           Case{0, 0, 0, true, false}, Case{8, 1, 1, true, true},
           Case{16, 0, 0, true, false},  // not in the table: standing
           Case{24, 0, 5, false, false}, Case{48, 1, 4, true, true}, Case{64, 1, 3, true, true},
           Case{80, 1, 2, true, true}, Case{88, 1, 2, true, true},   // like 80
           Case{88, 0, 2, true, false}, Case{-8, 1, 0, true, true},  // a negative action stands
       }) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " motion " << c.motionType);
    PickingGrannyActor* a = MakeActor(kFigure, 1000);
    a->SetAction(c.action, 0, c.motionType);
    EXPECT_EQ(a->CurrentAnimation(), c.index);
    EXPECT_EQ(a->m_state, c.index);
    ASSERT_EQ(a->Control(c.index) != nullptr, c.animation);
    for (int i = 0; i < C3dGrannyGameActor::kControls; ++i)
      if (i != c.index) {
        EXPECT_EQ(a->Control(i), nullptr) << "control " << i;
      }
    if (!c.animation) continue;
    // The figure's animation lasts a second; the clock runs at twice the time.
    clock_.Advance(600);
    Draw(*a);
    EXPECT_EQ(Left(*a, c.index) <= 0.0f, c.ends);
  }
}

TEST_F(GrannyActor, AnimationsBelowTheTableGetNone) {
  PickingGrannyActor* a = MakeActor(kFigure, 1000);
  EXPECT_EQ(a->ModelRes()->PlayAnimation(-1, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(GetGrannyAnimCache().GetAnimation(-1, 0), nullptr);
  EXPECT_EQ(GetGrannyAnimCache().GetAnimation(3, -1), nullptr);
}

TEST_F(GrannyActor, YawTurnsInSixDegreeStepsAndStopsWithinTwelve) {
  game_.ticks = 1;  // each update one logic tick
  struct Case {
    float startAngle;  // the facing of the first tick (yaw 180 - angle)
    float angle;       // then
    std::vector<float> yaws;
  };
  for (const Case& c : {
           // Toward 90 from 180: 6 a tick, until 102 (within 12 of 90), and it stays there.
           Case{0.0f, 90.0f, {174, 168, 162, 156, 150, 144, 138, 132, 126, 120, 114, 108, 102, 102, 102}},
           // The target 200 degrees behind the yaw: the other way round, by plus 6.
           Case{-110.0f, 90.0f, {296, 302}},
           // Within 12 already: no turn.
           Case{80.0f, 90.0f, {100, 100}},
       }) {
    SCOPED_TRACE(c.startAngle);
    PickingGrannyActor* a = MakeActor(kFigure, 1000);
    a->m_angle = c.startAngle;
    a->OnProcess();
    EXPECT_FLOAT_EQ(a->DisplayedYaw(), 180.0f - c.startAngle);
    a->m_angle = c.angle;
    for (std::size_t i = 0; i < c.yaws.size(); ++i) {
      a->OnProcess();
      EXPECT_FLOAT_EQ(a->DisplayedYaw(), c.yaws[i]) << "tick " << i;
    }
  }
}

TEST_F(GrannyActor, AnEndedAttackStandsAgainWithTheStateKept) {
  PickingGrannyActor* a = MakeActor(kFigure, 1000);
  a->SetAction(80, 0, 1);
  ASSERT_EQ(a->m_state, kActorAttacking);
  plat::ModelControl* attack = a->Control(2);
  ASSERT_NE(attack, nullptr);
  Draw(*a);
  EXPECT_EQ(a->CurrentAnimation(), 2);  // still attacking
  EXPECT_EQ(a->Control(0), nullptr);
  clock_.Advance(600);  // 1.2 on the doubled clock: past the attack's second
  Draw(*a);
  EXPECT_EQ(a->CurrentAnimation(), 0);
  ASSERT_NE(a->Control(0), nullptr);
  EXPECT_GT(Left(*a, 0), 1e6f);            // endless
  EXPECT_EQ(a->m_state, kActorAttacking);  // the state machine's, not the drawing's
  EXPECT_EQ(a->Control(2), attack);        // its owner still holds it (freed by the next action)
  EXPECT_LE(Left(*a, 2), 0.0f);
  a->SetAction(0, 0, 0);
  EXPECT_EQ(a->Control(2), nullptr);
}

TEST_F(GrannyActor, DrawsMeshesWithAnIdOnly) {
  struct Case {
    std::uint32_t id;
    std::size_t primitives, boxes;
  };
  for (const Case c : {Case{7000, 2, 1}, Case{0xFFFFFFFFu, 0, 0}}) {
    SCOPED_TRACE(c.id);
    PickingGrannyActor* a = MakeActor(kFigure, 1000, c.id);
    a->SetAction(0, 0, 0);
    const std::vector<const RenderPrimitive*> queued = Draw(*a);
    EXPECT_EQ(queued.size(), c.primitives);
    EXPECT_EQ(a->boxes.size(), c.boxes);
    for (const RenderPrimitive* p : queued) {
      ASSERT_GT(p->vertexCount, 0);
      for (int v = 0; v < p->vertexCount; ++v) {
        const std::uint32_t grey = p->vertices[v].diffuse & 0xFF;
        EXPECT_GE(grey, 127u);
        EXPECT_EQ(p->vertices[v].diffuse >> 24, 255u);
        EXPECT_EQ((p->vertices[v].diffuse >> 8) & 0xFF, grey);
      }
    }
  }
}

TEST_F(GrannyActor, ModelsThatDoNotLoadDrawNothing) {
  PickingGrannyActor* a = MakeActor("missing_3.gr2", 1000);
  a->SetAction(80, 0, 1);
  EXPECT_EQ(a->Control(2), nullptr);
  EXPECT_TRUE(Draw(*a).empty());
  EXPECT_TRUE(a->boxes.empty());
  EXPECT_TRUE(a->OnProcess());
}

TEST_F(GrannyActor, OnlyTheFirstThirtyMeshesAreDrawn) {
  PickingGrannyActor* a = MakeActor("crowd_3.gr2", 1000);
  ASSERT_EQ(a->ModelRes()->GetMeshCount(), 31);
  EXPECT_EQ(a->Meshes().Count(), 30);
  EXPECT_EQ(Draw(*a).size(), 30u);
}

TEST_F(GrannyActor, RenderKindsAndTheLargeModelsGlow) {
  struct Case {
    const char* model;
    int job;
    int kind;
    std::size_t glows;  // effect 373 launched over three frames
  };
  for (const Case& c : {
           Case{"glow_3.gr2", 1181, 1, 1},  // once, while it runs
           Case{"dim_3.gr2", 1181, 1, 0},   // mesh 28 has no vertex 64
           Case{"glow_3.gr2", 1284, 1, 0},  // the other large model has no glow
           Case{"glow_3.gr2", 1000, 0, 0},
       }) {
    SCOPED_TRACE(testing::Message() << c.model << " job " << c.job);
    effects_.made.clear();
    PickingGrannyActor* a = MakeActor(c.model, c.job);
    EXPECT_EQ(a->m_renderKind, c.kind);
    if (c.kind == 1) {
      EXPECT_FLOAT_EQ(a->ModelRes()->GetBoxWidth(), 30.0f);
    }
    for (int frame = 0; frame < 3; ++frame) Draw(*a);
    std::size_t glows = 0;
    for (const auto& m : effects_.made) glows += m.id == 373;
    EXPECT_EQ(glows, c.glows);
    if (c.glows) {
      EXPECT_TRUE(a->HasEffect(373));
    }
  }
}

TEST_F(GrannyActor, GuildFlagWithoutEmblemShowsItTransparentAndAsksOnce) {
  auto flag = std::make_unique<PickingGrannyActor>("flag90_1.gr2");
  flag->m_actorId = 7001;
  flag->m_guildId = 42;
  flag->SetJobAndSex(722, 0, 0);
  PickingGrannyActor* a = AddActor(std::move(flag));
  EXPECT_EQ(a->m_renderKind, 2);
  ASSERT_EQ(game_.Of(IGameModeLink::kMsgFlagEmblemMissing).size(), 1u);
  EXPECT_EQ(game_.Of(IGameModeLink::kMsgFlagEmblemMissing)[0].v1, 42);
  std::vector<const RenderPrimitive*> queued;
  for (int frame = 0; frame < 2; ++frame) queued = Draw(*a);
  EXPECT_EQ(game_.Of(IGameModeLink::kMsgFlagEmblemMissing).size(), 1u);
  ASSERT_NE(a->EmblemTexture(), nullptr);
  // The cloth (mesh 1) carries the emblem, whose 24 x 24 pixels are all clear.
  const RenderPrimitive* cloth = nullptr;
  for (const RenderPrimitive* p : queued)
    if (p->texture == a->EmblemTexture()) cloth = p;
  ASSERT_NE(cloth, nullptr);
  EXPECT_EQ(cloth, &a->Meshes().Primitive(1));
  for (const RenderPrimitive* p : queued)
    for (int v = 0; v < p->vertexCount; ++v) EXPECT_GE(p->vertices[v].diffuse & 0xFF, 155u);
}

TEST_F(GrannyActor, TheYawTurnsByTicksAtAnyFrameRate) {
  // Toward 90 from 180 for 8 logic ticks at about 30, 60 and 144 frames a second (the frame's tick
  // count from 16 ms periods of the clock, the world's update once per tick, or once in a frame that
  // ran none): 48 degrees turned at every rate.
  std::uint32_t id = 1100;
  for (std::uint32_t frameMs : {16u, 32u, 7u}) {
    PickingGrannyActor* a = MakeActor(kFigure, ++id);
    game_.ticks = 1;
    a->m_angle = 0.0f;
    a->OnProcess();
    a->m_angle = 90.0f;
    std::uint32_t carried = 0;
    int ticksRun = 0;
    while (ticksRun < 8) {
      clock_.Advance(frameMs);
      carried += frameMs;
      const int ticks = static_cast<int>(carried / 16);
      carried %= 16;
      game_.ticks = ticks;
      for (int i = 0; i < (ticks > 0 ? ticks : 1); ++i) a->OnProcess();
      ticksRun += ticks;
    }
    EXPECT_FLOAT_EQ(a->DisplayedYaw(), 132.0f) << "at " << frameMs << " ms frames";
  }
}

TEST_F(GrannyActor, DeathLeavesACorpseWithTheModelAndYaw) {
  CorpseGameMode mode;
  mode.view = &view_;
  mode.world = &world_;
  SetGameModeLink(&mode);
  PickingGrannyActor* a = MakeActor(kFigure, 1000);
  a->m_pos = Vector3(10.0f, 0.0f, 20.0f);
  a->m_angle = 30.0f;
  a->OnProcess();
  a->LeaveCorpse();
  SetGameModeLink(&game_);
  ASSERT_EQ(mode.corpses3d.size(), 1u);
  EXPECT_EQ(mode.corpses3d[0].model, kFigure);
  EXPECT_FLOAT_EQ(mode.corpses3d[0].yaw, 150.0f);
  EXPECT_FLOAT_EQ(mode.corpses3d[0].position.z, 20.0f);
  EXPECT_TRUE(mode.corpses.empty());  // no sprite corpse
}

TEST_F(GrannyActor, CorpseFadesAndGoesOnItsTicks) {
  game_.ticks = 1;  // each update one logic tick
  struct Case {
    const char* model;
  };
  for (const Case c : {Case{kFigure}, Case{"missing_3.gr2"}}) {
    SCOPED_TRACE(c.model);
    CGrannyCorpse3d corpse(c.model);
    std::vector<int> alphas;
    int lastTick = -1;
    for (int tick = 0; tick < 700; ++tick) {
      const bool keep = corpse.OnProcess();
      alphas.push_back(corpse.Alpha());
      if (!keep) {
        lastTick = tick;
        break;
      }
      if (tick % 100 == 0) Draw(corpse);
    }
    ASSERT_EQ(lastTick, 601);
    EXPECT_EQ(alphas[355], 255);
    EXPECT_EQ(alphas[356], 244);
    EXPECT_EQ(alphas[599], 1);
    EXPECT_EQ(alphas[600], 0);
    EXPECT_EQ(alphas[601], 0);
  }
}

TEST_F(GrannyActor, ACorpseLastsItsTicksAtAnyFrameRate) {
  // At about 30, 60 and 144 frames a second (the frame's tick count from 16 ms periods of the clock,
  // the world's update once per tick, or once in a frame that ran none): the corpse has the same alpha
  // after 400 ticks and goes on the same tick.
  for (std::uint32_t frameMs : {16u, 32u, 7u}) {
    CGrannyCorpse3d corpse("missing_3.gr2");
    std::uint32_t carried = 0;
    int ticksRun = 0;
    int goneAt = -1;
    int alphaAt400 = -1;
    while (ticksRun < 700 && goneAt < 0) {
      clock_.Advance(frameMs);
      carried += frameMs;
      const int ticks = static_cast<int>(carried / 16);
      carried %= 16;
      game_.ticks = ticks;
      for (int i = 0; i < (ticks > 0 ? ticks : 1) && goneAt < 0; ++i)
        if (!corpse.OnProcess()) goneAt = ticksRun + (ticks > 0 ? i + 1 : 0);
      ticksRun += ticks;
      if (ticksRun == 400) alphaAt400 = corpse.Alpha();
    }
    EXPECT_EQ(goneAt, 602) << "at " << frameMs << " ms frames";
    EXPECT_EQ(alphaAt400, 201) << "at " << frameMs << " ms frames";
  }
}

TEST_F(GrannyActor, CorpsePlaysDeathOnceAndHoldsTheLastPose) {
  CGrannyCorpse3d corpse(kFigure);
  ASSERT_NE(corpse.Control(), nullptr);
  // Vertex 2 of the body hangs from the arm, which the animation turns a quarter in its second.
  ASSERT_EQ(Draw(corpse).size(), 2u);
  const float rest = corpse.Meshes().Primitive(0).vertices[2].x;
  std::vector<float> xs;
  for (int step = 0; step < 3; ++step) {
    clock_.Advance(2000);
    ASSERT_EQ(Draw(corpse).size(), 2u);
    xs.push_back(corpse.Meshes().Primitive(0).vertices[2].x);
  }
  EXPECT_GT(std::fabs(xs[0] - rest), 1.0f);
  EXPECT_FLOAT_EQ(xs[1], xs[0]);
  EXPECT_FLOAT_EQ(xs[2], xs[0]);
}

TEST_F(GrannyActor, ModelsNamedNinetyTurnAQuarterAboutX) {
  struct Case {
    const char* name;
    Vector3 up;  // where the model's y axis goes at yaw 180 (no turn about y)
  };
  for (const Case& c : {Case{"fig90_3.gr2", Vector3(0, 0, 1)}, Case{"fig_3.gr2", Vector3(0, -1, 0)}}) {
    SCOPED_TRACE(c.name);
    const Matrix3x4 m = GrannyModelMatrix(c.name, 180.0f, Vector3(5, 6, 7));
    const Vector3 p = m.TransformPoint(Vector3(0, 1, 0));
    EXPECT_NEAR(p.x, 5 + c.up.x, 1e-4f);
    EXPECT_NEAR(p.y, 6 + c.up.y, 1e-4f);
    EXPECT_NEAR(p.z, 7 + c.up.z, 1e-4f);
    CGrannyCorpse3d corpse(c.name);
    EXPECT_EQ(Draw(corpse).size(), 2u);
  }
}

}  // namespace
