// The graffiti unit: its messages, the letters rendered into its canvas from the glyph sheet, the text
// read within its bounds, and the turn it takes from the player.
#include "actor/GraffiSkill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actor/GraffitiLayout.h"
#include "actor/combat/CombatFixture.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/ImageWriters.h"

namespace {

class GraffiSkillTest : public CombatFixture {
 protected:
  GraffiSkillTest() {
    TextureQualityDivisor = 1;
    // The glyph sheet: 8 x 8 cells of 32 pixels; glyph g is filled with grey level g + 1, so that a
    // copied cell tells which glyph it came from.
    const int size = 256;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const int g = (y / 32) * 8 + x / 32;
        const std::uint32_t level = static_cast<std::uint32_t>(g + 1) * 3;
        px[static_cast<std::size_t>(y) * size + x] = 0xFF000000u | level << 16 | level << 8 | level;
      }
    AddDataFile("texture\\effect\\alpabet.bmp", fixtures::WriteBmp24(size, size, px));
    MountFiles();
  }
  ~GraffiSkillTest() override {
    world_.ClearObjects();
    g_texMgr.ReleaseAll();
  }

  CGraffiSkill* Graffiti(const char* text, int x, int y, std::int64_t bound = 0) {
    auto made = std::make_unique<CGraffiSkill>();
    CGraffiSkill* unit = made.get();
    world_.AddSkillObject(std::move(made));
    unit->SendMsg(nullptr, CGraffiSkill::kMsgObjectId, 4242, 0, 0, 0);
    unit->SendMsg(nullptr, CGraffiSkill::kMsgText, Ptr(text), x, y, bound);
    return unit;
  }
  // The bytes of one texel.
  static std::vector<std::uint8_t> Texel(const CTexture& t, int x, int y) {
    const int bytes = TexelBytes(t.format);
    const std::size_t at =
        static_cast<std::size_t>(y) * t.texels.Pitch() + static_cast<std::size_t>(x * bytes);
    return {t.texels.bytes.begin() + static_cast<std::ptrdiff_t>(at),
            t.texels.bytes.begin() + static_cast<std::ptrdiff_t>(at) + bytes};
  }

  // Whether a canvas texel holds anything (the canvas starts clear).
  static bool Inked(const CTexture& t, int x, int y) {
    for (const std::uint8_t b : Texel(t, x, y))
      if (b != 0) return true;
    return false;
  }

  ScopedCpuTextureFactory textures_;
};

TEST_F(GraffiSkillTest, MessagesKeepTheIdTheValueTheTextAndTheCell) {
  player_->m_angle = 90.0f;
  world_.player = player_;
  CGraffiSkill* unit = Graffiti("HELLO", 7, 9);
  unit->SendMsg(nullptr, CGraffiSkill::kMsgValue, 31, 0, 0, 0);
  EXPECT_EQ(unit->m_objectId, 4242u);
  EXPECT_EQ(unit->GetServerId(), 4242u);
  EXPECT_EQ(unit->m_value, 31);
  EXPECT_STREQ(unit->Text(), "HELLO");
  EXPECT_EQ(unit->m_cellX, 7);
  EXPECT_EQ(unit->m_cellY, 9);
  // Laid out on line 180 up to pen x 160, turned to the player's facing at that moment.
  EXPECT_EQ(unit->m_lineY, 180);
  EXPECT_EQ(unit->m_penX, 160);
  EXPECT_FLOAT_EQ(unit->m_angle2d, 90.0f);
  player_->m_angle = 0.0f;
  EXPECT_TRUE(unit->OnProcess());
  EXPECT_FLOAT_EQ(unit->m_angle2d, 90.0f);
  EXPECT_EQ(world_.GetSkillObject(4242), unit);
  world_.player = nullptr;
}

TEST_F(GraffiSkillTest, LettersAreCopiedFromTheirGlyphCells) {
  CGraffiSkill* unit = Graffiti("AB z", 0, 0);
  const CTexture* canvas = unit->Canvas();
  ASSERT_NE(canvas, nullptr);
  ASSERT_FALSE(canvas->texels.bytes.empty());
  ASSERT_GE(canvas->width, GraffitiLayout::kCanvasSize);
  const CTexture* sheet = unit->m_alphabet;
  ASSERT_NE(sheet, nullptr);
  ASSERT_FALSE(sheet->texels.bytes.empty());
  const int line = static_cast<int>(GraffitiLayout::FirstLine(4));
  struct Case {
    int x, y;
    int glyph;  // -1: left clear
  } cases[] = {
      {5, line + 5, 0},        // A
      {37, line + 30, 1},      // B
      {64 + 5, line + 5, -1},  // the space
      {96 + 5, line + 5, 51},  // z after a space as wide as the letter before it
      {140, line + 5, -1},     // after the text
      {5, line - 2, -1},       // above the line
      {5, line + 33, -1},      // below the glyph rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    if (c.glyph < 0) {
      EXPECT_FALSE(Inked(*canvas, c.x, c.y));
      continue;
    }
    EXPECT_EQ(Texel(*canvas, c.x, c.y), Texel(*sheet, (c.glyph % 8) * 32 + 3, (c.glyph / 8) * 32 + 3));
  }
}

TEST_F(GraffiSkillTest, TheTextIsReadWithinItsBounds) {
  struct Case {
    const char* name;
    std::string text;
    std::int64_t bound;
    std::size_t kept;
  } cases[] = {
      {"short", "AB", 0, 2},
      {"bounded by the packet", "ABCDEFGH", 3, 3},
      {"bounded by the array", std::string(200, 'W'), 0, CGraffiSkill::kMaxTextBytes - 1},
      {"a bound past the array", std::string(200, 'W'), 5000, CGraffiSkill::kMaxTextBytes - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGraffiSkill* unit = Graffiti(c.text.c_str(), 1, 1, c.bound);
    EXPECT_EQ(std::string(unit->Text()), c.text.substr(0, c.kept));
    // Whatever the length, the pen and the line stay on the canvas.
    EXPECT_GE(unit->m_lineY, 0);
    EXPECT_LT(unit->m_lineY, GraffitiLayout::kCanvasSize);
    EXPECT_LE(unit->m_penX, GraffitiLayout::kCanvasSize);
    world_.RemoveSkillObject(4242);
  }
  // A second text replaces the first.
  CGraffiSkill* unit = Graffiti("ABCDEFG", 1, 1);
  unit->SendMsg(nullptr, CGraffiSkill::kMsgText, Ptr("XY"), 2, 3, 0);
  EXPECT_STREQ(unit->Text(), "XY");
  unit->SendMsg(nullptr, CGraffiSkill::kMsgText, 0, 2, 3, 0);
  EXPECT_STREQ(unit->Text(), "");
}

}  // namespace
