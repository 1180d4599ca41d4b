// Panels and overlays: the framed square's eight quads and lighter shade, the tile grid's settling
// alpha and fade-out, the colour wash of slot 0 only and the scrolling strip panel's single strip.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class PanelKindsTest : public PrimFixture {
 protected:
  PanelKindsTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 100) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.radius = 10.0f;
    return s;
  }
};

TEST_F(PanelKindsTest, FramedSquareDrawsEightQuadsAndLightensFromMarkedSlots) {
  CEffectPrim* p = Spawn(71);
  Slot(p, 0);
  Slot(p, 1).pointFlags[0] = 1;
  Slot(p, 2);
  Slot(p, 3, 0);  // active but transparent: nothing
  p->m_textures = {nullptr, nullptr};
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 48u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x640A0A0Au);
  EXPECT_EQ(p->m_triangles[16].v[0].diffuse, 0x641E1E1Eu);
  EXPECT_EQ(p->m_triangles[32].v[0].diffuse, 0x641E1E1Eu);  // later slots keep the lighter shade
}

TEST_F(PanelKindsTest, TileGridSettlesOrFadesOut) {
  CEffectPrim* keep = Spawn(72);
  Slot(keep, 0, 0);
  CEffectPrim* fade = Spawn(72);
  Slot(fade, 0, 0).pointFlags[10] = 1;
  for (int i = 0; i < 200; ++i) {
    keep->OnProcess();
    fade->OnProcess();
  }
  EXPECT_EQ(keep->m_slots[0].alpha, 50);
  EXPECT_EQ(fade->m_slots[0].alpha, 0);
  keep->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 84u);  // 7 x 6 cells
}

TEST_F(PanelKindsTest, ColourWashDrawsSlotZeroOnlyInItsStoredColour) {
  CEffectPrim* p = Spawn(172);
  Slot(p, 1);
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
  Slot(p, 0);
  p->m_argb = 0x00332211u;  // red 0x11, green 0x22, blue 0x33
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x64112233u);
}

TEST_F(PanelKindsTest, StripPanelWithoutPeriodDrawsOneStripAtTheFixedOffset) {
  CEffectPrim* p = Spawn(79);
  PrimSlot& s = Slot(p, 0);
  s.heightMax = 0.5f;
  s.heights[0] = 0.0f;
  s.heights[1] = 20.0f;
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u);
  renderer_.ResetRenderLists();
  s.heightMax = 10.0f;
  for (int j = 0; j <= 5; ++j) s.heights[j] = 10.0f * static_cast<float>(j);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 10u);
}

}  // namespace
