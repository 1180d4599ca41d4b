// What a non-player actor queues when it is drawn, after its appear record: a portal only its pick box
// (with a shadow while effects are off), the invisible jobs nothing, an area NPC a box of its area, a
// monster its shadow and body (no shadow while it is translucent, only the shadow while its body is
// hidden).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actor/ActorMsg.h"
#include "actor/ArrowEffect.h"
#include "actor/MsgEffect.h"
#include "actor/Npc.h"
#include "math/Matrix3x4.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/actor/NpcFixture.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "world/ActorPickNode.h"
#include "writers/SpriteWriters.h"

namespace {

// A sprite of one 20 x 30 red image and an action file whose every action shows it standing on its
// anchor; `actions` copies.
fixtures::Bytes NpcDrawSpr() {
  fixtures::SprFileDesc spr;
  spr.palette[4] = 0xFF;
  fixtures::SprPaletteImageDesc image;
  image.width = 20;
  image.height = 30;
  image.indexes.assign(20 * 30, 1);
  spr.paletteImages.push_back(image);
  return fixtures::WriteSpr(spr);
}
fixtures::Bytes NpcDrawAct(int actions) {
  fixtures::ActFileDesc act;
  fixtures::ActFrameDesc frame;
  fixtures::ActLayerDesc layer;
  layer.imageIndex = 0;
  layer.x = -10;
  layer.y = -30;
  frame.layers = {layer};
  for (int a = 0; a < actions; ++a) act.actions.push_back({frame});
  return fixtures::WriteAct(act);
}

class NpcDrawingTest : public NpcFixture {
 protected:
  NpcDrawingTest() {
    renderer_.SetDevice(&device_);
    renderer_.SetScreenSize(640, 480);
    camera_.MakeTranslation(0.0f, 0.0f, 100.0f);
    g_actorPickRoot.Clear();
    AddFile("shadow.act", NpcDrawAct(1));
    AddFile("shadow.spr", NpcDrawSpr());
    AddFile("t\\body.act", NpcDrawAct(104));
    AddFile("t\\body.spr", NpcDrawSpr());
    // The game's folder names, in its code page: "몬스터\" (monsters) and "이팩트\" (effects).
    for (const std::string name :
         {"\xB8\xF3\xBD\xBA\xC5\xCD\\Didiri", "\xB8\xF3\xBD\xBA\xC5\xCD\\skel_archer_arrow",
          "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion"}) {
      AddFile(name + ".act", NpcDrawAct(8));
      AddFile(name + ".spr", NpcDrawSpr());
    }
  }
  ~NpcDrawingTest() override {
    world_.ClearObjects();
    g_actorPickRoot.Clear();
    renderer_.ResetRenderLists();
    ShutdownSpriteAtlas();
    g_texMgr.ReleaseAll();
  }

  // An NPC of a job made as the game mode makes it: the appear record (message 4) at cell (10, 10)
  // with an area, then the test's body files.
  CNpc* Appear(int job, std::uint32_t id, int areaX, int areaY) {
    CNpc* npc = Npc(job, id);
    ActorStandRecord r;
    r.actorId = static_cast<std::int32_t>(id);
    r.job = job;
    r.cellX = r.cellY = 10;
    r.areaX = areaX;
    r.areaY = areaY;
    npc->SendMsg(nullptr, kActorMsgStandNew, Ptr(&r), 0, 0, 0);
    npc->LoadActRes("t\\body.act");
    npc->LoadSprRes("t\\body.spr");
    npc->m_hasShadow = 1;
    npc->m_isPickable = 1;
    return npc;
  }

  struct Drawn {
    std::size_t opaque = 0, blended = 0;  // body and shadow quads by list
    std::vector<float> boxWidths;         // of the pick boxes filed
  };
  Drawn Draw(CNpc& npc) {
    renderer_.ResetRenderLists();
    g_actorPickRoot.Clear();
    npc.Render(camera_);
    Drawn d;
    d.opaque = renderer_.ListPrimitives(kListDepthSorted).size();
    d.blended =
        renderer_.ListPrimitives(kListSortedBlend).size() + renderer_.ListPrimitives(kListCustomBlend).size();
    for (const auto& box : g_actorPickRoot.boxes) d.boxWidths.push_back(box->right - box->left);
    return d;
  }

  plat::ScopedRecordingDevice device_;
  ScopedCpuTextureFactory textures_;
  CSceneRenderer renderer_;
  ScopedValue<CSceneRenderer*> installed_{g_renderer, &renderer_};
  Matrix3x4 camera_;
};

TEST_F(NpcDrawingTest, EachJobQueuesWhatItShows) {
  struct Case {
    const char* what;
    int job, areaX, areaY;
    bool effects;          // the game mode shows effects
    std::uint32_t colour;  // the tint after the appear record
    bool hidden;           // the body is not shown
    std::size_t opaque, blended, boxes;
  } cases[] = {
      {"a portal: its box only", CNpc::kJobPortal, 4, 20, true, 0xFFFFFFFFu, false, 0, 0, 1},
      {"a portal with effects off: its shadow too", CNpc::kJobPortal, 4, 20, false, 0xFFFFFFFFu, false, 1, 0,
       1},
      {"a portal not shown: nothing", CNpc::kJobPortal, 4, 20, true, 0xFFFFFFFFu, true, 0, 0, 0},
      {"the effect emitter: nothing", CNpc::kJobEmitter, 2, 2, false, 0xFFFFFFFFu, false, 0, 0, 0},
      {"the invisible NPC: nothing", CNpc::kJobHidden, 2, 2, false, 0xFFFFFFFFu, false, 0, 0, 0},
      {"an area NPC: its box only", CNpc::kJobArea, 25, 25, false, 0xFFFFFFFFu, false, 0, 0, 1},
      {"a monster: shadow and body", 1002, 0, 0, true, 0xFFFFFFFFu, false, 2, 0, 1},
      {"a translucent monster: its body blended, no shadow", 1002, 0, 0, true, 0x80FFFFFFu, false, 0, 1, 1},
      {"a monster whose body is hidden: its shadow only", 1002, 0, 0, true, 0xFFFFFFFFu, true, 1, 0, 0},
  };
  std::uint32_t id = 170000;
  for (const Case& c : cases) {
    sprites_.effectsEnabled = c.effects;
    CNpc* npc = Appear(c.job, ++id, c.areaX, c.areaY);
    npc->m_color = c.colour;
    if (c.hidden) npc->m_isBodyShown = 0;
    const Drawn d = Draw(*npc);
    EXPECT_EQ(d.opaque, c.opaque) << c.what;
    EXPECT_EQ(d.blended, c.blended) << c.what;
    EXPECT_EQ(d.boxWidths.size(), c.boxes) << c.what;
  }
}

TEST_F(NpcDrawingTest, PortalAndAreaBoxesFollowTheirAreas) {
  // A portal's box is 100 units wide whatever its area; an area NPC's box is its area doubled, so an
  // area of 50 (100 once doubled) matches the portal's box and one of 100 is twice as wide.
  const Drawn portal = Draw(*Appear(CNpc::kJobPortal, 171001, 4, 20));
  const Drawn area = Draw(*Appear(CNpc::kJobArea, 171002, 50, 50));
  const Drawn wide = Draw(*Appear(CNpc::kJobArea, 171003, 100, 100));
  ASSERT_EQ(portal.boxWidths.size(), 1u);
  ASSERT_EQ(area.boxWidths.size(), 1u);
  ASSERT_EQ(wide.boxWidths.size(), 1u);
  EXPECT_GT(portal.boxWidths[0], 40.0f) << "above the smallest box";
  EXPECT_NEAR(area.boxWidths[0], portal.boxWidths[0], 2.0f);
  EXPECT_NEAR(wide.boxWidths[0], 2.0f * portal.boxWidths[0], 3.0f);
}

TEST_F(NpcDrawingTest, SpritesAreFoundUnderTheGamesFolderNames) {
  g_clientState.BuildJobDisplayNames();  // class 1002 is "Didiri"
  CNpc* monster = Npc(1002, 172001);
  EXPECT_NE(monster->GetSprRes(), nullptr) << "the monster's body";
  CArrowEffect arrow;
  const Vector3 from(0.0f, 0.0f, 0.0f);
  const float delay = 0.0f;
  arrow.SendMsg(nullptr, CArrowEffect::kMsgAtActor, Ptr(&from), 172001, Ptr(&delay), 1016);
  EXPECT_NE(arrow.GetSprRes(), nullptr) << "an archer's arrow";
  EXPECT_NE(arrow.GetActRes(), nullptr);
  const auto emotion = MakeEmotionEffect(&from, 0, 172001);
  EXPECT_NE(emotion->GetSprRes(), nullptr) << "the emotion sprite";
}

}  // namespace
