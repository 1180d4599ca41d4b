// A render object's body and shadow filed into the scene renderer's lists: mirrored layers, the
// screen-space depth, the blend modes, the screen test, the pick rectangle, and frames that cannot be
// drawn (an action the file lacks, an empty action, an image past the list, a missing palette).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "actor/RenderObject.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "state/ClientState.h"
#include "support/actor/SpriteDrawFixture.h"
#include "world/3dGround15.h"
#include "world/ActorPickNode.h"
#include "world/World.h"

namespace {

class SpriteDrawingTest : public SpriteDrawFixture {};

// The x of the four corners of a quad (top-left, top-right, bottom-left, bottom-right).
std::vector<float> Xs(const RenderPrimitive* p) {
  const auto* q = static_cast<const RenderQuad*>(p);
  return {q->quad[0].x, q->quad[1].x, q->quad[2].x, q->quad[3].x};
}

TEST_F(SpriteDrawingTest, AMirroredLayerSwapsLeftAndRight) {
  CRenderObject object;
  GiveBody(object, "mirror", MakeLayers({Layer(0), Layer(0, -10, -30, 1)}), MakeSpr({{20, 30}}));
  object.Render(camera_);
  const auto quads = Queued(kListDepthSorted);
  ASSERT_EQ(quads.size(), 2u);
  const std::vector<float> plain = Xs(quads[0]), mirrored = Xs(quads[1]);
  // Same rectangle, edges exchanged: the texture runs right to left.
  EXPECT_NEAR(mirrored[0], plain[1] - 1.0f, 1e-3);
  EXPECT_NEAR(mirrored[1], plain[0] + 1.0f, 1e-3);
  EXPECT_LT(plain[0], plain[1]);
  EXPECT_GT(mirrored[0], mirrored[1]);
  const auto* a = static_cast<const RenderQuad*>(quads[0]);
  const auto* b = static_cast<const RenderQuad*>(quads[1]);
  EXPECT_EQ(a->quad[0].u, b->quad[0].u);
  EXPECT_EQ(a->texture, b->texture);
  EXPECT_EQ(a->primitiveType, 5u);
}

TEST_F(SpriteDrawingTest, ScreenSpaceQuadsShareADepthWhereverTheObjectStands) {
  CRenderObject near, far;
  const auto act = MakeLayers({Layer(0), Layer(0), Layer(0)});
  GiveBody(near, "screen", act, MakeSpr({{20, 30}}));
  far.LoadActRes("t\\screen.act");
  far.LoadSprRes("t\\screen.spr");
  near.m_isScreenSpace = far.m_isScreenSpace = 1;
  far.m_pos = Vector3(5.0f, 0.0f, 60.0f);
  near.Render(camera_);
  far.Render(camera_);
  const auto quads = Queued(kListDepthSorted);
  ASSERT_EQ(quads.size(), 6u);
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const auto* q = static_cast<const RenderQuad*>(quads[i]);
    const float expected = 0.1f + (static_cast<float>(i % 3) - 20.0f) * CRenderObject::kLayerDepthStep;
    for (const TLVertex& v : q->quad) EXPECT_FLOAT_EQ(v.rhw, expected) << "quad " << i;
  }
}

TEST_F(SpriteDrawingTest, TintAlphaAndDrawFlagChooseTheBlendAndTheList) {
  struct Case {
    const char* what;
    std::uint32_t colour;
    std::uint32_t flags;
    RenderListId list;
    std::uint32_t mode, destBlend;
  } cases[] = {
      {"opaque", 0xFFFFFFFFu, 0, kListDepthSorted, 257, plat::kBlendInvSrcAlpha},
      {"alpha 128 is translucent", 0x80FFFFFFu, 0, kListSortedBlend, 1, plat::kBlendInvSrcAlpha},
      {"flag 1 is additive", 0xFFFFFFFFu, kDrawAdditive, kListCustomBlend, 5, plat::kBlendOne},
      {"flag 1 wins over alpha", 0x80FFFFFFu, kDrawAdditive, kListCustomBlend, 5, plat::kBlendOne},
  };
  AddFile("t\\blend.act", MakeLayers({Layer(0)}));
  AddFile("t\\blend.spr", MakeSpr({{20, 30}}));
  MountFiles();
  for (const Case& c : cases) {
    renderer_.ResetRenderLists();
    CRenderObject object;
    object.LoadActRes("t\\blend.act");
    object.LoadSprRes("t\\blend.spr");
    object.m_color = c.colour;
    object.m_drawFlags = c.flags;
    object.Render(camera_);
    const auto all = Queued();
    ASSERT_EQ(all.size(), 1u) << c.what;
    ASSERT_EQ(Queued(c.list).size(), 1u) << c.what;
    EXPECT_EQ(all[0]->blendMode, c.mode) << c.what;
    EXPECT_EQ(all[0]->destBlend, c.destBlend) << c.what;
    EXPECT_EQ(all[0]->srcBlend, plat::kBlendSrcAlpha) << c.what;
    EXPECT_EQ(static_cast<const RenderQuad*>(all[0])->quad[0].diffuse >> 24, c.colour >> 24) << c.what;
  }
}

// A game mode that also finds the attribute cell of a world point (5 units a cell, no grid offset).
struct CellGameMode : RecordingGameMode {
  void WorldToCell(float x, float z, int& cellX, int& cellY) override {
    cellX = static_cast<int>(std::floor(x / 5.0f));
    cellY = static_cast<int>(std::floor(z / 5.0f));
  }
};

TEST_F(SpriteDrawingTest, LayerColoursTakeTheGroundLightOfTheObjectsCell) {
  CWorld world;
  world.ground = std::make_unique<C3dGround15>();
  world.ground->SetSize(2, 2);  // attribute cells 0..3 each way, all (1, 1, 1)
  world.ground->SetAttrColour(1, 0, 0.5f, 0.25f, 1.0f);
  CellGameMode mode;
  mode.view = &view_;
  mode.world = &world;
  SetGameModeLink(&mode);
  struct Restore {
    IGameModeLink* link;
    ~Restore() { SetGameModeLink(link); }
  } restore{&mode_};
  AddFile("t\\lit.act", MakeLayers({Layer(0)}));
  AddFile("t\\lit.spr", MakeSpr({{20, 30}}));
  MountFiles();
  struct Case {
    const char* what;
    float x;
    bool lightmaps;
    std::uint32_t colour;
  } cases[] = {
      {"a lit cell tints the layer", 7.0f, true, 0xFF7F3FFFu},
      {"an unlit cell keeps it", 2.0f, true, 0xFFFFFFFFu},
      {"without lightmaps nothing tints", 7.0f, false, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    const ScopedValue<bool> lightmaps(LightmapSwitch, c.lightmaps);
    renderer_.ResetRenderLists();
    CRenderObject object;
    object.LoadActRes("t\\lit.act");
    object.LoadSprRes("t\\lit.spr");
    object.m_pos = Vector3(c.x, 0.0f, 3.0f);
    object.Render(camera_);
    const auto all = Queued();
    ASSERT_EQ(all.size(), 1u) << c.what;
    EXPECT_EQ(static_cast<const RenderQuad*>(all[0])->quad[0].diffuse, c.colour) << c.what;
  }
}

TEST_F(SpriteDrawingTest, OffScreenObjectQueuesNothingAndRegistersNoBoxButKeepsItsScreenPosition) {
  PickingObject object;
  GiveBody(object, "off", MakeLayers({Layer(0)}), MakeSpr({{20, 30}}));
  object.m_hasShadow = 1;
  object.m_pos = Vector3(-500.0f, 0.0f, 0.0f);  // far left of the screen
  object.Render(camera_);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(object.boxes.empty());
  float x = 0, y = 0, rhw = 0;
  renderer_.ProjectPoint(object.m_pos, camera_, x, y, rhw);
  EXPECT_LT(x, 0.0f);
  EXPECT_EQ(object.m_screenX, static_cast<int>(x));
  EXPECT_EQ(object.m_screenY, static_cast<int>(y));
  EXPECT_FLOAT_EQ(object.m_pos.x, -500.0f);

  // Behind the eye: nothing either.
  object.m_pos = Vector3(0.0f, 0.0f, -200.0f);
  object.Render(camera_);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(object.boxes.empty());
}

TEST_F(SpriteDrawingTest, PickRectangleCoversEveryVisibleLayer) {
  PickingObject object;
  GiveBody(object, "pick", MakeLayers({Layer(0, -10, -30), Layer(1, 5, -50), Layer(0, -30, -10, 1)}),
           MakeSpr({{20, 30}, {10, 10}}));
  object.Render(camera_);
  ASSERT_EQ(object.boxes.size(), 1u);
  const PickRect& r = object.boxes[0];
  int left = 1 << 20, right = -(1 << 20), top = 1 << 20, bottom = -(1 << 20);
  for (const RenderPrimitive* p : Queued()) {
    const auto* q = static_cast<const RenderQuad*>(p);
    for (const TLVertex& v : q->quad) {
      left = std::min(left, static_cast<int>(v.x - 0.5f));
      right = std::max(right, static_cast<int>(v.x - 0.5f));
      top = std::min(top, static_cast<int>(v.y - 0.5f));
      bottom = std::max(bottom, static_cast<int>(v.y - 0.5f));
    }
  }
  EXPECT_NEAR(r.left, left, 1);
  EXPECT_NEAR(r.right, right, 1);
  EXPECT_NEAR(r.top, top, 1);
  EXPECT_NEAR(r.bottom, bottom, 1);
  EXPECT_GT(r.depth, 0.0f);
  EXPECT_EQ(object.m_screenX, 320);
  EXPECT_EQ(object.m_screenY, 240);
}

TEST_F(SpriteDrawingTest, PickBoxesGrowToTheMinimumAboutTheirCentre) {
  struct Case {
    PickRect rect;
    int minSize;
    float left, right, top, bottom;
  } cases[] = {
      {{100, 50, 110, 60, 0.5f}, 40, 85, 125, 35, 75},     // 10 pixels become 40
      {{110, 50, 100, 100, 0.5f}, 40, 85, 125, 50, 100},   // mirrored x, tall enough
      {{0, 0, 100, 100, 0.5f}, 40, 0, 100, 0, 100},        // large enough
      {{100, 100, 101, 100, 0.5f}, 40, 81, 120, 80, 120},  // (40 - 1) / 2 each side, whole pixels
  };
  for (const Case& c : cases) {
    const PickBox box = CRenderObject::MakePickBox(c.rect, 50.0f, c.minSize, 7, 1002, 3, 9);
    EXPECT_EQ(box.left, c.left);
    EXPECT_EQ(box.right, c.right);
    EXPECT_EQ(box.top, c.top);
    EXPECT_EQ(box.bottom, c.bottom);
    EXPECT_FLOAT_EQ(box.depth1, 50.5f);
    EXPECT_EQ(box.depth1, box.depth2);
    EXPECT_EQ(box.id, 7u);
    EXPECT_EQ(box.job, 1002u);
    EXPECT_EQ(box.kind, 3u);
    EXPECT_EQ(box.extra, 9u);
  }
}

TEST_F(SpriteDrawingTest, PickDepthBiasByClassAndPreferenceFlags) {
  struct Case {
    PickClass what;
    int agree, differ;
  } cases[] = {
      {PickClass::kPlayer, 100, 400},  {PickClass::kPlayerOtherGuild, 400, 100},
      {PickClass::kNpc, 200, 100},     {PickClass::kMonsterKindD, 50, 50},
      {PickClass::kMonster, 400, 200}, {PickClass::kCompanion, 200, 200},
      {PickClass::kOther, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CRenderObject::PickDepthBias(c.what, true), c.agree) << static_cast<int>(c.what);
    EXPECT_EQ(CRenderObject::PickDepthBias(c.what, false), c.differ) << static_cast<int>(c.what);
  }
}

TEST_F(SpriteDrawingTest, FramesThatCannotBeDrawnDrawNothing) {
  // Action 0: one frame of image 0; action 1: no frames; action 2: an image past the list; action 3:
  // an image kind that is no list.
  fixtures::ActFileDesc act;
  fixtures::ActFrameDesc good, pastList, badKind;
  good.layers = {Layer(0)};
  pastList.layers = {Layer(5)};
  badKind.layers = {Layer(0)};
  badKind.layers[0].imageKind = 7;
  act.actions = {{good}, {}, {pastList}, {badKind}};
  PickingObject object;
  GiveBody(object, "broken", fixtures::WriteAct(act), MakeSpr({{20, 30}}));
  struct Case {
    const char* what;
    int action, frame;
    std::uint32_t paletteNum;
    const char* palette;
    std::size_t quads;
  } cases[] = {
      {"the good frame", 0, 0, 0, "", 1},
      {"a frame past the action shows its first", 0, 9, 0, "", 1},
      {"an action outside the file", 40, 0, 0, "", 0},
      {"a negative action", -3, 0, 0, "", 0},
      {"an action without frames", 1, 0, 0, "", 0},
      {"an image past the list", 2, 0, 0, "", 0},
      {"an image kind that is no list", 3, 0, 0, "", 0},
      {"a missing palette", 0, 0, 2, "none.pal", 0},
  };
  for (const Case& c : cases) {
    renderer_.ResetRenderLists();
    object.boxes.clear();
    object.m_curAction = c.action;
    object.m_curFrame = c.frame;
    object.m_paletteNum = c.paletteNum;
    object.m_paletteName = c.palette;
    object.m_screenX = object.m_screenY = -1;
    object.Render(camera_);
    EXPECT_EQ(Queued().size(), c.quads) << c.what;
    EXPECT_EQ(object.boxes.size(), c.quads) << c.what;
    EXPECT_EQ(object.m_screenX, 320) << c.what;
    EXPECT_EQ(object.m_drawn, 1) << c.what;
    object.ProcessMotion();  // and no division by zero on the way
  }
}

TEST_F(SpriteDrawingTest, AttackFrameIsTheAtkEventElseTheLastButOne) {
  fixtures::ActFileDesc act;
  std::vector<fixtures::ActFrameDesc> four(4), one(1);
  four[2].eventId = 1;
  act.actions = {four, one, {}, std::vector<fixtures::ActFrameDesc>(5)};
  act.events = {"hit.wav", "atk"};
  CRenderObject object;
  GiveBody(object, "attack", fixtures::WriteAct(act), MakeSpr({{4, 4}}));
  EXPECT_EQ(object.AttackFrameOf(0), 2);   // "atk" on frame 2
  EXPECT_EQ(object.AttackFrameOf(3), 3);   // 5 frames, no "atk": the last but one
  EXPECT_EQ(object.AttackFrameOf(1), 0);   // one frame
  EXPECT_EQ(object.AttackFrameOf(2), 0);   // no frames
  EXPECT_EQ(object.AttackFrameOf(99), 0);  // not in the file
}

TEST_F(SpriteDrawingTest, ShadowLiesUnderTheBodyFromTheSharedShadowSprite) {
  AddFile("shadow.act", MakeLayers({Layer(0, -8, -4)}));
  AddFile("shadow.spr", MakeSpr({{16, 8}}));
  CRenderObject object;
  GiveBody(object, "shadowed", MakeLayers({Layer(0)}), MakeSpr({{20, 30}}));
  object.Render(camera_);
  EXPECT_EQ(Queued().size(), 1u);  // a plain render object has no shadow

  renderer_.ResetRenderLists();
  object.m_hasShadow = 1;
  object.Render(camera_);
  const auto quads = Queued(kListDepthSorted);
  ASSERT_EQ(quads.size(), 2u);
  const auto* shadow = static_cast<const RenderQuad*>(quads[0]);
  const auto* body = static_cast<const RenderQuad*>(quads[1]);
  // The shadow is drawn first, centred under the anchor, lying flat (its top farther than its bottom).
  EXPECT_NEAR((shadow->quad[0].x + shadow->quad[1].x) / 2, 320.5f + 0.5f * 2.6f, 2.0f);
  EXPECT_LT(shadow->quad[0].rhw, shadow->quad[2].rhw);
  EXPECT_GT(body->quad[2].y, shadow->quad[0].y);

  for (const auto& [shadowScale, scale] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}}) {
    renderer_.ResetRenderLists();
    object.m_shadowScale = shadowScale;
    object.RenderShadow(camera_, scale);
    EXPECT_TRUE(Queued().empty());
  }
  renderer_.ResetRenderLists();
  object.m_shadowScale = 1.0f;
  object.m_isVisible = 0;
  object.Render(camera_);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(SpriteDrawingTest, DrawFlagsAddTheirPasses) {
  struct Case {
    const char* what;
    std::uint32_t flags;
    std::int16_t timer;
    std::uint8_t flashCounter;
    std::size_t quads;
  } cases[] = {
      {"none", 0, 0, 0, 1},
      {"pulse glow", kDrawPulseGlow, 0, 0, 2},
      {"rings", kDrawRings, 100, 0, 11},
      {"blue double glow", kDrawGlowBlue, 0, 0, 3},
      {"after-images", kDrawAfterImages, 4, 0, 5},
      {"ripple", kDrawRipple, 0, 0, 5},
      {"white flash", kDrawWhiteFlash, 6, 0, 2},
      {"white flash over", kDrawWhiteFlash, 12, 0, 1},
      {"red flash", kDrawRedFlash, 0, 5, 3},
      {"red flash over", kDrawRedFlash, 0, 60, 1},
  };
  AddFile("t\\flags.act", MakeLayers({Layer(0)}));
  AddFile("t\\flags.spr", MakeSpr({{20, 30}}));
  MountFiles();
  for (const Case& c : cases) {
    renderer_.ResetRenderLists();
    CRenderObject object;
    object.LoadActRes("t\\flags.act");
    object.LoadSprRes("t\\flags.spr");
    object.m_drawFlags = c.flags;
    object.m_effectTimer = c.timer;
    object.m_flashCounter = c.flashCounter;
    object.Render(camera_);
    EXPECT_EQ(Queued().size(), c.quads) << c.what;
  }
}

}  // namespace

namespace {

// The mercenary look: the body, then the head and the headgear from their own files, the head moved so
// that its attach point meets the body's, the headgear translucent and in front.
TEST_F(SpriteDrawingTest, MercenaryBodyDrawsItsPartsFromTheirFiles) {
  fixtures::ActFileDesc body, head, headgear;
  fixtures::ActFrameDesc bodyFrame, headFrame, gearFrame;
  bodyFrame.layers = {Layer(0)};
  bodyFrame.attachPoints = {{0, -40, 0}};
  headFrame.layers = {Layer(0, -5, -10)};
  headFrame.attachPoints = {{0, -10, 0}};
  gearFrame.layers = {Layer(0, -5, -5)};
  gearFrame.attachPoints = {{0, -2, 0}};
  body.actions = std::vector<std::vector<fixtures::ActFrameDesc>>(8, {bodyFrame});
  head.actions = std::vector<std::vector<fixtures::ActFrameDesc>>(8, {headFrame});
  headgear.actions = std::vector<std::vector<fixtures::ActFrameDesc>>(8, {gearFrame});
  // Job 6037: the male head (6037 mod 23) + 1 = 12 and the headgear "남\남_반창고".
  const std::string headName = "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xD3\xB8\xAE\xC5\xEB\\\xB3\xB2\\12_\xB3\xB2";
  const std::string gearName =
      "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE\\\xB3\xB2\\\xB3\xB2_\xB9\xDD\xC3\xA2\xB0\xED";
  AddFile(headName + ".act", fixtures::WriteAct(head));
  AddFile(headName + ".spr", MakeSpr({{10, 10}}));
  AddFile(gearName + ".act", fixtures::WriteAct(headgear));
  AddFile(gearName + ".spr", MakeSpr({{10, 6}}));
  PickingObject object;
  GiveBody(object, "merc", fixtures::WriteAct(body), MakeSpr({{20, 30}}));
  object.RenderMercenaryBody(camera_, 6037);

  const auto opaque = Queued(kListDepthSorted);
  const auto translucent = Queued(kListSortedBlend);
  ASSERT_EQ(opaque.size(), 2u);       // body, head (no weapon files)
  ASSERT_EQ(translucent.size(), 1u);  // the headgear
  const auto* bodyQuad = static_cast<const RenderQuad*>(opaque[0]);
  const auto* headQuad = static_cast<const RenderQuad*>(opaque[1]);
  const auto* gearQuad = static_cast<const RenderQuad*>(translucent[0]);
  // The head is moved up by 30 sprite pixels (-40 - -10); the headgear by that and 8 more (-10 - -2).
  const float s = (bodyQuad->quad[2].y - bodyQuad->quad[0].y - 1.0f) / 30.0f;
  EXPECT_NEAR(headQuad->quad[0].y, 240.5f + (-10.0f - 30.0f) * s, 0.05f);
  EXPECT_NEAR(gearQuad->quad[0].y, 240.5f + (-5.0f - 30.0f - 8.0f) * s, 0.05f);
  EXPECT_GT(gearQuad->quad[0].rhw, headQuad->quad[0].rhw);
  EXPECT_EQ(object.boxes.size(), 3u);  // each part drawn registers its box

  // A job outside the mercenary looks draws nothing.
  renderer_.ResetRenderLists();
  object.RenderMercenaryBody(camera_, 6016);
  EXPECT_TRUE(Queued().empty());
}

// With the player's monster look on, the body drawn for event flag 1 is the monster of the day; the
// day comes from the test.
TEST_F(SpriteDrawingTest, MonsterLookDrawsTheMonsterOfTheDay) {
  // Day 14: 14 mod 3 = 2, job 1272 (under whatever name the job table gives it here).
  const char* name = g_clientState.GetJobName(1272, 1);
  const std::string monster = std::string("\xB8\xF3\xBD\xBA\xC5\xCD\\") + (name ? name : "");
  AddFile(monster + ".act", MakeLayers({Layer(0), Layer(0), Layer(0)}));
  AddFile(monster + ".spr", MakeSpr({{20, 30}}));
  CRenderObject object;
  GiveBody(object, "own", MakeLayers({Layer(0)}), MakeSpr({{20, 30}}));
  ScopedValue<bool> look(CRenderObject::monsterLook, true);
  ScopedValue<int (*)()> day(CRenderObject::dayOfMonth, [] { return 14; });
  object.RenderBody(camera_, 1);
  EXPECT_EQ(Queued().size(), 3u);
  renderer_.ResetRenderLists();
  object.RenderBody(camera_, 0);
  EXPECT_EQ(Queued().size(), 1u);
  CRenderObject::monsterLook = false;
  renderer_.ResetRenderLists();
  object.RenderBody(camera_, 1);
  EXPECT_EQ(Queued().size(), 1u);
}

}  // namespace
