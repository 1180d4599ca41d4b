// The 3D player character: its five models named from the head's, actions to animation indices (sitting
// loops whatever the motion type), 16-degree turning, the three-frame rhythm (frames 1 and 2 show the
// pose of frame 0), the shadow gathered from every part but the hair and rebuilt in frame 0 only.
#include "actor/GrannyPc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/ActorMsg.h"
#include "actor/Pc.h"
#include "encoders/GlbWriter.h"
#include "encoders/SampleFigures.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "res/3dGrannyModelRes.h"
#include "res/GndRes.h"
#include "res/GrannyAnimCache.h"
#include "support/ScopedValue.h"
#include "support/actor/ActorFixture.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "ui/UIPcGage.h"
#include "ui/UiState.h"
#include "uidriver/ScopedWindowMgr.h"
#include "world/3dGround15.h"
#include "writers/GndWriter.h"

namespace {

const std::string kPcHead = CGrannyPc::kHeadModel;

// The head: the two-bone figure whose rigid mesh is the hair's pivot.
fixtures::GlbModel PcHead() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.meshes[1].name = "hair_pivot";
  return m;
}

// A body part: the hat part (bound by bone name) with the figure's texture.
fixtures::GlbModel PcPart() {
  fixtures::GlbModel m = fixtures::HatPart();
  m.images = fixtures::TwoBoneFigure().images;
  for (fixtures::GlbMesh& mesh : m.meshes) mesh.image = 0;
  return m;
}

class GrannyPcTest : public ActorFixture {
 protected:
  GrannyPcTest() {
    GetGrannyAnimCache().Release();
    GetGrannyAnimCache().SetKindModelName(3, kPcHead);
    renderer_.SetDevice(&device_);
    renderer_.SetScreenSize(640, 480);
    camera_.MakeTranslation(0.0f, 0.0f, 100.0f);
    const fixtures::Bytes figure = fixtures::WriteGlb(fixtures::TwoBoneFigure());
    AddDataFile("model\\3dmob\\" + kPcHead, fixtures::WriteGlb(PcHead()));
    for (int part = 1; part < 5; ++part)
      AddDataFile("model\\3dmob\\" + CGrannyPc::PartModelName(kPcHead, part),
                  part == 1 ? figure : fixtures::WriteGlb(PcPart()));
    for (const char* slot : {"move", "attack", "dead", "damage"})
      AddDataFile(std::string("model\\3dmob_bone\\3_") + slot + ".gr2", figure);
    MountFiles();
    // The sitting animation (index 6) is one the table holds only once it is filled.
    GetGrannyAnimCache().LoadFile("model\\3dmob_bone\\3_move.gr2", 3, 6);
  }
  ~GrannyPcTest() override {
    world_.ClearObjects();
    renderer_.ResetRenderLists();
    GetGrannyAnimCache().Release();
  }

  CGrannyPc* MakePc() {
    auto pc = std::make_unique<CGrannyPc>();
    pc->m_actorId = 150000;
    pc->SetLook(1, 1, 2, 0, 0, 0, 0, 0, 0, 0);
    return AddActor(std::move(pc));
  }
  void Draw(CGrannyPc& pc) {
    renderer_.ResetRenderLists();
    pc.Render(camera_);
  }

  plat::ScopedRecordingDevice device_;
  ScopedCpuTextureFactory textures_;
  CSceneRenderer renderer_;
  ScopedValue<CSceneRenderer*> installed_{g_renderer, &renderer_};
  Matrix3x4 camera_;
};

TEST_F(GrannyPcTest, PartsAreNamedFromTheHead) {
  struct Case {
    std::string head;
    int part;
    std::string name;
  };
  for (const Case& c : {
           Case{"A@hdx_3.gr2", 1, "A@hrx_99.gr2"}, Case{"A@hdx_3.gr2", 2, "A@bdx_3.gr2"},
           Case{"A@hdx_3.gr2", 3, "A@ptx_3.gr2"}, Case{"A@hdx_3.gr2", 4, "A@lex_3.gr2"},
           Case{"A@hdx_3.gr2", 5, ""}, Case{"plain_3.gr2", 2, ""},  // no "@hd"
           Case{"A@hdx.gr2", 1, ""},                                // no "_" for the hair's number
       }) {
    SCOPED_TRACE(c.head + " part " + std::to_string(c.part));
    EXPECT_EQ(CGrannyPc::PartModelName(c.head, c.part), c.name);
  }
  CGrannyPc* pc = MakePc();
  for (int part = 0; part < 5; ++part) EXPECT_NE(pc->PartRes(part), nullptr) << "part " << part;
  EXPECT_EQ(pc->HairPivot().meshIndex, 1);
  // The sample data's figure is found under the names the figure asks for.
  EXPECT_EQ(std::string(CGrannyPc::kHeadModel), fixtures::kSamplePcPartModels[0]);
  for (int part = 1; part < 5; ++part)
    EXPECT_EQ(CGrannyPc::PartModelName(kPcHead, part), fixtures::kSamplePcPartModels[part]) << part;
}

TEST_F(GrannyPcTest, ActionsPlayTheirAnimationIndex) {
  struct Case {
    int action, motionType, index;
    bool ends;
  };
  for (const Case c : {
           Case{16, 1, 6, false},  // sitting loops even when played once
           Case{88, 1, 2, true},
           Case{80, 0, 2, false},
           Case{8, 1, 1, true},
           Case{0, 0, 0, false},
       }) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " motion " << c.motionType);
    CGrannyPc* pc = MakePc();
    pc->SetAction(c.action, 0, c.motionType);
    EXPECT_EQ(pc->CurrentAnimation(), c.index);
    ASSERT_NE(pc->Control(c.index), nullptr);
    clock_.Advance(2500);  // past the second of the animation on the halved clock
    Draw(*pc);
    EXPECT_EQ(plat::ModelRuntime().GetControlDurationLeft(pc->Control(c.index)) <= 0.0f, c.ends);
  }
}

TEST_F(GrannyPcTest, YawTurnsInSixteenDegreeSteps) {
  game_.ticks = 1;  // each update one logic tick
  struct Case {
    float startAngle, angle;
    std::vector<float> yaws;
  };
  for (const Case& c : {
           Case{0.0f, 90.0f, {164, 148, 132, 116, 100, 100}},
           Case{-110.0f, 90.0f, {306, 322}},  // 200 degrees the other way: plus 16
       }) {
    SCOPED_TRACE(c.startAngle);
    CGrannyPc* pc = MakePc();
    pc->m_angle = c.startAngle;
    pc->OnProcess();
    EXPECT_FLOAT_EQ(pc->DisplayedYaw(), 180.0f - c.startAngle);
    pc->m_angle = c.angle;
    for (std::size_t i = 0; i < c.yaws.size(); ++i) {
      pc->OnProcess();
      EXPECT_FLOAT_EQ(pc->DisplayedYaw(), c.yaws[i]) << "tick " << i;
    }
    // A frame that ran no logic tick does not turn.
    pc->m_angle = c.startAngle;
    const float held = pc->DisplayedYaw();
    game_.ticks = 0;
    pc->OnProcess();
    EXPECT_FLOAT_EQ(pc->DisplayedYaw(), held);
    game_.ticks = 1;
  }
}

TEST_F(GrannyPcTest, FramesOneAndTwoShowThePoseOfFrameZero) {
  CGrannyPc* pc = MakePc();
  pc->SetAction(8, 0, 0);  // the arm turns through the move animation
  std::vector<float> xs;
  std::vector<std::size_t> queued;
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_EQ(pc->DrawFrame(), frame % 3);
    Draw(*pc);
    // The body's vertex 2 hangs from the arm.
    ASSERT_TRUE(pc->PartMeshes(0).Drawn(0).drawn);
    xs.push_back(pc->PartMeshes(0).Primitive(0).vertices[2].x);
    queued.push_back(renderer_.ListPrimitives(kListOpaque).size());
    clock_.Advance(300);
  }
  EXPECT_FLOAT_EQ(xs[1], xs[0]);
  EXPECT_FLOAT_EQ(xs[2], xs[0]);
  EXPECT_GT(std::fabs(xs[3] - xs[0]), 0.5f);
  // Every part's meshes in every frame: the head's and the hair's two, a mesh of each other part.
  EXPECT_EQ(queued, std::vector<std::size_t>(4, 7u));
}

TEST_F(GrannyPcTest, ShadowComesFromAllButTheHairAndIsRebuiltInFrameZero) {
  CGrannyPc* pc = MakePc();
  pc->SetAction(0, 0, 0);
  Draw(*pc);
  std::size_t expected = 0;
  for (int part : {0, 2, 3, 4})
    for (int mesh = 0; mesh < pc->PartMeshes(part).Count(); ++mesh)
      if (pc->PartMeshes(part).Drawn(mesh).drawn)
        expected += static_cast<std::size_t>(pc->PartRes(part)->GetTriangleCount(mesh));
  ASSERT_GT(expected, 0u);
  for (int frame = 1; frame < 6; ++frame) {
    Draw(*pc);
    EXPECT_EQ(pc->ShadowRebuilds(), frame / 3 + 1) << "frame " << frame;
    EXPECT_EQ(pc->ShadowPointsGathered(), expected) << "frame " << frame;
  }
  EXPECT_NE(pc->ShadowTexture(), nullptr);
}

// The player character's look records: the packed ids read as the plain ones (the record's weapon and
// shield through SetLook), the moving packed one takes its status words first; the models load each time.
TEST_F(GrannyPcTest, LookRecordsLoadTheFigureWithTheirWeaponAndShield) {
  struct Case {
    int message;
    bool moving;
  };
  for (const Case c : {Case{kActorMsgStandKnown, false}, Case{kActorMsgStandNew, false},
                       Case{CPc::kMsgStandNewPacked, false}, Case{CPc::kMsgStandKnownPacked, false},
                       Case{kActorMsgMoveKnown, true}, Case{kActorMsgMoveNew, true},
                       Case{kActorMsgMoveNewPacked, true}, Case{kActorMsgMoveKnownPacked, true}}) {
    SCOPED_TRACE(c.message);
    CGrannyPc* pc = AddActor(std::make_unique<CGrannyPc>());
    ActorStandRecord stand;
    ActorMoveAppearRecord move;
    const auto fill = [](auto& r) {
      r.actorId = 150001;
      r.job = 1;
      r.sex = 1;
      r.kind = 3;  // the hair style
      r.weapon = 0x00070002;
      r.shield = 2104;
      r.option = 0x20;
      r.healthState = 4;
      r.bodyState = 0;
    };
    fill(stand);
    fill(move);
    move.destX = move.startX;
    move.destY = move.startY;
    const std::intptr_t record =
        c.moving ? reinterpret_cast<std::intptr_t>(&move) : reinterpret_cast<std::intptr_t>(&stand);
    pc->SendMsg(nullptr, c.message, record, 0, 0, 0);
    const bool isNew = c.message == kActorMsgStandNew || c.message == CPc::kMsgStandNewPacked;
    EXPECT_EQ(pc->m_actorId, c.moving || isNew ? 150001u : 0xFFFFFFFFu) << "a known one keeps its id";
    EXPECT_EQ(pc->GetWeapon(), 0x00070002) << "the weapon field as it stands";
    EXPECT_EQ(pc->m_shield, 2104) << "the record's shield, also for a packed record";
    EXPECT_EQ(pc->m_hairStyle, 3);
    EXPECT_NE(pc->PartRes(0), nullptr);
    EXPECT_EQ(pc->m_option, 0x20u);
    EXPECT_EQ(pc->m_healthState, 4u);
  }
}

// State 7 (the attack from sitting) picks its action by display job and sex; the action's animation
// plays once (96 has no animation of its own: the stand's).
TEST_F(GrannyPcTest, SittingAttackActionFollowsTheDisplayJob) {
  struct Case {
    int job, sex, animation;
    bool fixedMotion;
  };
  for (const Case c : {
           Case{14, 1, 11, false}, Case{4076, 0, 11, false},  // the listed jobs: action 32
           Case{15, 1, 0, true}, Case{4077, 1, 0, true},      // 96 with a fixed motion for men
           Case{15, 0, 11, false},                            // 32 for women
           Case{7, 1, 0, false}, Case{24, 1, 0, false},       // every other job: 96
       }) {
    SCOPED_TRACE(testing::Message() << "job " << c.job << " sex " << c.sex);
    CGrannyPc* pc = MakePc();
    pc->SetJob(c.job);
    pc->SetSex(c.sex);
    pc->SetAction(8, 0, 0);
    pc->m_fixedMotion = {};
    pc->SetState(kActorAttackFromSit, 1);
    EXPECT_EQ(pc->m_state, kActorAttackFromSit);
    EXPECT_EQ(pc->CurrentAnimation(), c.animation);
    EXPECT_FLOAT_EQ(pc->m_attackFrame, 6.0f);
    EXPECT_EQ(pc->m_fixedMotion.ticksPerFrame == 4, c.fixedMotion);
  }
}

// The HP gauge follows the character, and goes with it when the character is destroyed.
TEST_F(GrannyPcTest, HpGaugeIsDestroyedWithTheCharacter) {
  ScopedWindowMgr windows;
  SetUiScreenSize(640, 480);
  auto owned = std::make_unique<CGrannyPc>();
  CGrannyPc& pc = *owned;
  pc.m_screenX = 200;
  pc.m_screenY = 300;
  pc.SendMsg(nullptr, CPc::kMsgShowGauge, 40, 100, 0, 0);
  UIPcGage* gauge = pc.HpGauge();
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->X(), 170);
  EXPECT_EQ(gauge->Y(), 312);
  const std::size_t shown = windows->Windows().size();
  owned.reset();
  windows->RenderWindows();  // the queued destruction runs
  EXPECT_EQ(windows->Windows().size(), shown - 1);
}

// With a ground under it, the shadow decal covers the cells around the character in every frame, also
// in the two frames that do not rebuild its texture.
TEST_F(GrannyPcTest, ShadowDecalIsLaidEveryFrame) {
  mapfiles::GndFile f;
  f.minor = 7;
  f.width = f.height = 4;
  f.textures = {"ground.bmp"};
  for (int i = 0; i < 16; ++i) {
    f.surfaces.emplace_back();
    mapfiles::GndTileRec t;
    t.top = i;
    f.tiles.push_back(t);
  }
  CGndRes gnd;
  const std::vector<std::uint8_t> bytes = mapfiles::WriteGnd(f);
  ASSERT_TRUE(gnd.LoadFromMemory(bytes.data(), bytes.size()));
  world_.ground = std::make_unique<C3dGround15>();
  world_.ground->Build(gnd, Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(0, 0, 0));
  CGrannyPc* pc = MakePc();
  for (int frame = 0; frame < 4; ++frame) {
    Draw(*pc);
    // The fixture's game mode puts every point in cell (0, 0): of the 5 x 5 cells from (-2, -2) the
    // 3 x 3 on the ground.
    EXPECT_EQ(renderer_.ListSize(kListSortedBlend), 9u) << "frame " << frame;
  }
  EXPECT_EQ(pc->ShadowRebuilds(), 2);
  world_.ClearObjects();
  world_.ground.reset();
  g_texMgr.ReleaseAll();  // the ground's textures
}

}  // namespace
