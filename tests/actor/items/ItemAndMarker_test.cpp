// Ground items and the click marker: the drop arc and landing, the sparkle, the label, the pick box a
// click finds, and the marker's placing, colour, countdown and animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "actor/Item.h"
#include "actor/MousePointer.h"
#include "math/Matrix3x4.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "support/ScopedValue.h"
#include "support/actor/MessageFixture.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "world/ActorPickNode.h"
#include "writers/SpriteWriters.h"

namespace {

// The sprite every unknown item falls back to: "아이템\사과".
const std::string kAppleName = "\xBE\xC6\xC0\xCC\xC5\xDB\\\xBB\xE7\xB0\xFA";

class ItemTest : public MessageFixture {
 protected:
  ItemTest() {
    renderer_.SetDevice(&device_);
    renderer_.SetScreenSize(640, 480);
    camera_.MakeTranslation(0.0f, 0.0f, 100.0f);
  }
  ~ItemTest() override {
    renderer_.ResetRenderLists();
    g_actorPickRoot.Clear();
    ShutdownSpriteAtlas();
    g_texMgr.ReleaseAll();
  }
  // The apple's sprite: one 20 x 30 image, one action of one frame with its layer above the anchor.
  void MountApple() {
    fixtures::SprFileDesc spr;
    spr.palette[4] = 0xFF;
    fixtures::SprPaletteImageDesc image;
    image.width = 20;
    image.height = 30;
    image.indexes.assign(600, 1);
    spr.paletteImages.push_back(image);
    fixtures::ActFileDesc act;
    fixtures::ActFrameDesc frame;
    fixtures::ActLayerDesc layer;
    layer.x = -10;
    layer.y = -30;
    frame.layers.push_back(layer);
    act.actions.push_back({frame});
    AddFile(kAppleName + ".spr", fixtures::WriteSpr(spr));
    AddFile(kAppleName + ".act", fixtures::WriteAct(act));
    MountFiles();
  }
  // A ground item set up with message 4 at cell (10, 10), sixteenths (8, 8) (the world origin).
  CItem* Drop(const char* idText, int objectId, int falling) {
    ItemAppearRecord r;
    std::memcpy(r.itemIdText, idText, std::min(std::strlen(idText), sizeof r.itemIdText));
    r.objectId = objectId;
    r.cellX = r.cellY = 10;
    r.subX = r.subY = 8;
    r.falling = falling;
    r.amount = 3;
    r.identified = 1;
    CItem* item = Add(std::make_unique<CItem>());
    item->SendMsg(nullptr, CItem::kMsgSetUp, Ptr(&r), 0, 0, 0);
    return item;
  }

  plat::ScopedRecordingDevice device_;
  ScopedCpuTextureFactory textures_;
  CSceneRenderer renderer_;
  ScopedValue<CSceneRenderer*> installed_{g_renderer, &renderer_};
  Matrix3x4 camera_;
};

TEST_F(ItemTest, AFreshDropRisesAndLands) {
  CItem* item = Drop("501", 77, 1);
  EXPECT_EQ(item->m_isFalling, 1u);
  EXPECT_FLOAT_EQ(item->m_pos.y, -15.0f);  // 15 above the ground (heights grow downward)
  EXPECT_FLOAT_EQ(item->m_fallStartY, -15.0f);
  EXPECT_FLOAT_EQ(item->m_pos.x, 2.5f);
  struct Step {
    std::uint32_t ms;  // since the set-up; 24 ms a tick
    float y;
    bool falling;
  } steps[] = {{0, -15.0f, true},
               {48, -15.0f + (2 * 0.083f - 0.6f) * 2, true},
               {86, -15.0f + (3.5833f * 0.083f - 0.6f) * 3.5833f, true},   // the top of the arc, t near 3.6
               {173, -15.0f + (7.2083f * 0.083f - 0.6f) * 7.2083f, true},  // back near its start
               {408, -15.0f + (17 * 0.083f - 0.6f) * 17, true},            // t = 17: just above the ground
               {432, 0.0f, false},                                         // t = 18: landed at t = 17.5
               {600, 0.0f, false}};
  const std::uint32_t start = clock_.NowMs();
  float highest = 0.0f;
  for (const Step& s : steps) {
    clock_.Set(start + s.ms);
    item->OnProcess();
    EXPECT_NEAR(item->m_pos.y, s.y, 1e-3f) << s.ms;
    EXPECT_EQ(item->m_isFalling != 0, s.falling) << s.ms;
    highest = std::min(highest, item->m_pos.y);
  }
  EXPECT_NEAR(highest, -16.084f, 1e-2f);  // 0.6² / (4 x 0.083) above the start
}

TEST_F(ItemTest, AnOldItemStandsAndSparkles) {
  CItem* item = Drop("501", 77, 0);
  EXPECT_EQ(item->m_isFalling, 0u);
  EXPECT_FLOAT_EQ(item->m_pos.y, 0.0f);
  EXPECT_EQ(item->m_itemId, 501);
  EXPECT_EQ(item->m_itemIdValue, 501);
  EXPECT_EQ(item->GetServerId(), 77u);
  EXPECT_EQ(item->m_flashColor, 0xFFFFFF00u);
  const std::uint32_t start = clock_.NowMs();
  struct Case {
    int tick;
    bool flashing;
  } cases[] = {{0, false},   {89, false}, {90, true},  {91, true},  {92, false},
               {181, false}, {182, true}, {183, true}, {184, false}};
  for (const Case& c : cases) {
    clock_.Set(start + static_cast<std::uint32_t>(c.tick) * 24);
    item->OnProcess();
    EXPECT_EQ(item->m_isFlashing != 0, c.flashing) << c.tick;
    EXPECT_FLOAT_EQ(item->m_pos.y, 0.0f) << c.tick;
  }
}

TEST_F(ItemTest, TheIdTextIsReadWithinItsField) {
  // 32 digits and no terminating zero: the text stops at the field's end.
  ItemAppearRecord r;
  std::memset(r.itemIdText, '9', sizeof r.itemIdText);
  r.objectId = 5;
  r.cellX = r.cellY = 10;
  CItem* item = Add(std::make_unique<CItem>());
  item->SendMsg(nullptr, CItem::kMsgSetUp, Ptr(&r), 0, 0, 0);
  EXPECT_EQ(item->GetServerId(), 5u);
  EXPECT_FALSE(item->m_itemLabel.empty());

  // Other messages and a missing record do nothing.
  const Vector3 before = item->m_pos;
  item->SendMsg(nullptr, CItem::kMsgSetUp, 0, 0, 0, 0);
  item->SendMsg(nullptr, 3, Ptr(&r), 0, 0, 0);
  EXPECT_FLOAT_EQ(item->m_pos.x, before.x);
  EXPECT_EQ(item->GetServerId(), 5u);
}

TEST_F(ItemTest, AClickFindsTheItemsBox) {
  MountApple();
  CItem* item = Drop("501", 4242, 0);
  ASSERT_NE(item->GetSprRes(), nullptr);
  item->m_pos = Vector3{};  // the origin: the screen's centre
  item->Render(camera_);
  const PickBox* box = g_actorPickRoot.Query(320.0f, 230.0f);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id, 4242u);
  EXPECT_EQ(box->job, CItem::kPickJob);
  EXPECT_EQ(box->kind, CItem::kPickKind);
  EXPECT_EQ(box->extra, 0u);
  EXPECT_GE(box->right - box->left, 34.0f * renderer_.GetProjectionFactor() - 1.0f);

  // Not pickable, or not visible: no box.
  g_actorPickRoot.Clear();
  item->m_isPickable = 0;
  item->Render(camera_);
  EXPECT_EQ(g_actorPickRoot.Query(320.0f, 230.0f), nullptr);
  item->m_isPickable = 1;
  item->m_isVisible = 0;
  item->Render(camera_);
  EXPECT_EQ(g_actorPickRoot.Query(320.0f, 230.0f), nullptr);
}

class MarkerTest : public MessageFixture {
 protected:
  // Every update of these tests is one logic tick unless a test says otherwise.
  MarkerTest() { msgGame_.ticks = 1; }
};

TEST_F(MarkerTest, TheCountdownCountsLogicTicksAtAnyFrameRate) {
  // A countdown of 60 at about 30, 60 and 144 frames a second: the frame's tick count comes from 16 ms
  // periods of the clock, and the world updates its objects once per tick, or once in a frame that ran
  // none, as the game mode does. The marker hides on the 60th tick at every rate.
  CMousePointer* marker = Add(std::make_unique<CMousePointer>());
  const float at[2] = {12.5f, -7.5f};
  for (std::uint32_t frameMs : {16u, 32u, 7u}) {
    marker->SendMsg(nullptr, CMousePointer::kMsgPlace, Ptr(at), 0, 0, 0);
    marker->SendMsg(nullptr, CMousePointer::kMsgCountdown, 60, 0, 0, 0);
    std::uint32_t carried = 0;
    int ticksRun = 0;
    int hiddenAt = -1;
    while (ticksRun < 100 && hiddenAt < 0) {
      clock_.Advance(frameMs);
      carried += frameMs;
      const int ticks = static_cast<int>(carried / 16);
      carried %= 16;
      msgGame_.ticks = ticks;
      for (int i = 0; i < (ticks > 0 ? ticks : 1); ++i) {
        EXPECT_TRUE(marker->OnProcess());
        if (!marker->m_isVisible && hiddenAt < 0) hiddenAt = ticksRun + (ticks > 0 ? i + 1 : 0);
      }
      ticksRun += ticks;
    }
    EXPECT_EQ(hiddenAt, 60) << "at " << frameMs << " ms frames";
  }
  msgGame_.ticks = 1;
}

TEST_F(MarkerTest, PlacedShownAndHidden) {
  CMousePointer* marker = Add(std::make_unique<CMousePointer>());
  EXPECT_EQ(marker->m_isVisible, 0);
  EXPECT_EQ(marker->m_baseAction, CMousePointer::kMarkerAction);
  const float at[2] = {12.5f, -7.5f};
  struct Case {
    const char* what;
    std::int64_t red, countdown;
    int visibleTicks;  // -1: stays
    std::uint32_t colour;
  } cases[] = {{"white for 60 ticks", 0, 60, 60, 0xFFFFFFFFu},
               {"red, hidden at once", 1, 0, 0, 0xFFFF0000u},
               {"white, no countdown", 0, -1, -1, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    marker->SendMsg(nullptr, CMousePointer::kMsgPlace, Ptr(at), c.red, 0, 0);
    EXPECT_EQ(marker->m_isVisible, 1) << c.what;
    EXPECT_FLOAT_EQ(marker->m_pos.x, 12.5f);
    EXPECT_FLOAT_EQ(marker->m_pos.z, -7.5f);
    EXPECT_EQ(marker->m_color, c.colour) << c.what;
    if (c.countdown >= 0) marker->SendMsg(nullptr, CMousePointer::kMsgCountdown, c.countdown, 0, 0, 0);
    int shown = 0;
    for (int tick = 0; tick < 100; ++tick) {
      if (!marker->m_isVisible) break;
      ++shown;
      clock_.Advance(16);
      EXPECT_TRUE(marker->OnProcess());
    }
    EXPECT_EQ(shown, c.visibleTicks < 0 ? 100 : c.visibleTicks) << c.what;
  }
}

TEST_F(MarkerTest, KeepsAnimatingWhileHidden) {
  AddFile("cursors.act", MakeAct(ActShape{5, {4}, 2.0f, {}, {}}));
  MountFiles();
  CMousePointer* marker = Add(std::make_unique<CMousePointer>());
  ASSERT_NE(marker->GetActRes(), nullptr);
  EXPECT_EQ(marker->m_isVisible, 0);
  marker->m_curAction = 0;
  struct Case {
    std::uint32_t ms;
    int frame;
  } cases[] = {{0, 0}, {48, 1}, {96, 2}, {144, 3}, {192, 0}, {240, 1}};
  const std::uint32_t start = marker->m_motionStartTime;
  for (const Case& c : cases) {
    clock_.Set(start + c.ms);
    marker->OnProcess();
    EXPECT_EQ(marker->m_curAction, CMousePointer::kMarkerAction);
    EXPECT_EQ(marker->m_curFrame, c.frame) << c.ms;
  }
  EXPECT_EQ(marker->m_isVisible, 0);
}

}  // namespace
