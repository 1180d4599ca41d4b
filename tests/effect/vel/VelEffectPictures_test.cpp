// The picture, icon and letter effects: skill icons named by the data script (and cut to the icon
// name's room), the soul and asura letters held back layer by layer, the picture billboards by style
// with the size parameter of message 46, flip-books, rising and scattered pictures, super sparks, the
// floor pictures, the order against the other families' routines of the same ids, and each id run
// through the world to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <lua.hpp>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"
#include "state/ClientState.h"

namespace {

// "유저인터페이스\item\"
const std::string kVelPicItemFolder = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\";

class VelPictureTest : public VelFixture {
 protected:
  ~VelPictureTest() override { g_clientState.m_luaHost = nullptr; }

  // The size parameter, as message 46 hands it over.
  static void SendSize(CVelEffect* e, float size) {
    float values[4] = {size, 0.0f, 0.0f, 0.0f};
    e->SendMsg(nullptr, CVelEffect::kMsgParams, reinterpret_cast<std::intptr_t>(values), 0, 0, 0);
  }
  // The data script that names skill ids "SK_<id>" (and 2285 by `name2285` when given).
  void NameSkills(const std::string& name2285 = "") {
    lua_.Open();
    std::string script = "function GetSkillIdName(id) ";
    if (!name2285.empty()) script += "if id == 2285 then return '" + name2285 + "' end ";
    script += "return 'SK_' .. id end\n";
    ASSERT_EQ(luaL_dostring(lua_.State(), script.c_str()), 0);
    g_clientState.m_luaHost = &lua_;
  }

  CLuaBridge lua_;
};

TEST_F(VelPictureTest, SkillIconsFromTheirTextureOrTheDataScript) {
  static const char* const kMoons[] = {"effect\\hanmoon1.tga", "effect\\hanmoon2.tga", "effect\\hanmoon3.tga",
                                       "effect\\hanmoon4.tga", "effect\\hanmoon7.tga", "effect\\hanmoon5.tga",
                                       "effect\\hanmoon6.tga"};
  for (int id = 467; id <= 473; ++id) {
    CVelEffect* e = Launch(id);
    EXPECT_EQ(SpawnFrames(e, 68, 5), std::vector<int>{0}) << id;
    const CEffectPrim* p = OfKind(e, 68)[0];
    EXPECT_TRUE(HasTexture(p, kMoons[id - 467])) << id;
    EXPECT_FLOAT_EQ(p->m_slots[0].radius, 18.0f);
    EXPECT_EQ(p->m_slots[0].pointFlags[4], 1);
    EXPECT_FLOAT_EQ(p->m_slots[0].heights[0], 0.0f);
    EXPECT_EQ(LayersOn(p), 1);
  }

  NameSkills();
  CVelEffect* random = Launch(803);
  std::srand(41);
  const bool even = std::rand() % 2 == 0;
  const int skill = even ? 9 + std::rand() % 12 : 80 + std::rand() % 13;
  std::srand(41);
  EXPECT_EQ(SpawnFrames(random, 68, 300), (std::vector<int>{1, 31, 61, 91, 121, 151, 181, 211, 241, 271}));
  const std::vector<CEffectPrim*> icons = OfKind(random, 68);
  EXPECT_TRUE(HasTexture(icons[0], kVelPicItemFolder + "SK_" + std::to_string(skill) + ".bmp"));
  for (const CEffectPrim* p : icons) {
    bool known = false;
    for (int id :
         {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92})
      known = known || HasTexture(p, kVelPicItemFolder + "SK_" + std::to_string(id) + ".bmp");
    EXPECT_TRUE(known);
    EXPECT_FLOAT_EQ(p->m_slots[0].radius, 5.0f);
    EXPECT_FLOAT_EQ(p->m_slots[0].heights[0], 1.0f);
    EXPECT_EQ(p->m_slots[0].pointFlags[4], 4);
  }

  CVelEffect* fixed = Launch(808);
  EXPECT_EQ(SpawnFrames(fixed, 68, 200), (std::vector<int>{1, 31, 61, 91, 121}));
  for (const CEffectPrim* p : OfKind(fixed, 68))
    EXPECT_TRUE(HasTexture(p, kVelPicItemFolder + "SK_2285.bmp"));
}

TEST_F(VelPictureTest, SkillIconNamesAreCutToTheirRoom) {
  const std::string longName(100, 'A');
  NameSkills(longName);
  CVelEffect* e = Launch(808);
  Run(e, 2);
  const std::vector<CEffectPrim*> ps = OfKind(e, 68);
  ASSERT_EQ(ps.size(), 1u);
  const std::string path = (kVelPicItemFolder + longName + ".bmp").substr(0, 63);
  EXPECT_TRUE(HasTexture(ps[0], path)) << "the 63 bytes a 64-byte name holds";

  g_clientState.m_luaHost = nullptr;
  CVelEffect* unnamed = Launch(808);
  Run(unnamed, 2);
  EXPECT_TRUE(HasTexture(OfKind(unnamed, 68)[0], kVelPicItemFolder + "Zero Skill.bmp"));
}

TEST_F(VelPictureTest, LettersComeInTwoHalvesHeldBackLayerByLayer) {
  CVelEffect* soul = Launch(503);
  EXPECT_EQ(SpawnFrames(soul, 68, 30), (std::vector<int>{1, 21}));
  const std::vector<CEffectPrim*> halves = OfKind(soul, 68);
  static const char* const kFirst[] = {"effect\\soul_l.tga", "effect\\soul_u.tga", "effect\\soul_o.tga",
                                       "effect\\soul_s.tga"};
  static const char* const kSecond[] = {"effect\\soul_k.tga", "effect\\soul_n.tga", "effect\\soul_i.tga",
                                        "effect\\soul_l.tga"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(HasTexture(halves[0], kFirst[i], static_cast<std::size_t>(i)));
    EXPECT_TRUE(HasTexture(halves[1], kSecond[i], static_cast<std::size_t>(i)));
    EXPECT_EQ(halves[0]->m_slots[i].age, -60 + 20 * i);
    EXPECT_EQ(halves[1]->m_slots[i].age, -120 + 20 * i);
    EXPECT_FLOAT_EQ(halves[0]->m_slots[i].heights[0], -4.0f - 6.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(halves[1]->m_slots[i].heights[0], 22.0f - 6.0f * static_cast<float>(i));
    EXPECT_EQ(halves[1]->m_slots[i].pointFlags[0], i) << "one letter per layer";
    EXPECT_EQ(halves[1]->m_slots[i].pointFlags[4], 2);
  }

  const struct {
    int id;
    float radius;
    int mode;
    std::string first, last;
    float segment;
  } asura[] = {{328, 18.0f, 0, "effect\\asura3.tga", "effect\\asura6.tga", 6.0f},
               {510, 24.0f, 3, "effect\\asura13.tga", "effect\\asura16.tga", 8.0f}};
  for (const auto& c : asura) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    e->SetDuration(100);
    Run(e, 1);
    EXPECT_EQ(e->m_duration, 350) << c.id << ": raised for the letters";
    EXPECT_EQ(OfKind(e, 30).size(), 2u) << c.id;
    EXPECT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), 1) << c.id;
    EXPECT_EQ(SpawnFrames(e, 68, 30), (std::vector<int>{0, 20})) << c.id << ": frames 1 and 21";
    const std::vector<CEffectPrim*> ls = OfKind(e, 68);
    ASSERT_EQ(ls.size(), 2u);
    EXPECT_TRUE(HasTexture(ls[0], c.first)) << c.id;
    EXPECT_TRUE(HasTexture(ls[1], c.last, 2)) << c.id;
    EXPECT_EQ(LayersOn(ls[0]), 3);
    EXPECT_EQ(ls[0]->m_slots[2].age, 0);
    EXPECT_EQ(ls[1]->m_slots[2].age, -80);
    EXPECT_FLOAT_EQ(ls[0]->m_slots[0].heights[0], -c.segment);
    EXPECT_FLOAT_EQ(ls[1]->m_slots[2].heights[0], 5.0f * c.segment);
    EXPECT_FLOAT_EQ(ls[1]->m_slots[1].radius, c.radius) << c.id;
    EXPECT_EQ(ls[1]->m_slots[1].pointFlags[4], c.mode) << c.id;
    EXPECT_EQ(OfKind(e, 30).size(), 2u) << c.id << ": the circles at frame 0 only";
  }
}

TEST_F(VelPictureTest, PictureBillboardsByStyle) {
  const struct {
    int id;
    std::string texture;
    float radius, lift;
    int mode, arc;  // arc -1: random
    float segment;
    int style;
  } cases[] = {
      {348, "effect\\thunder_center.bmp", 5.0f, 10.0f, 2, 135, 0.0f, 0},
      {523, "effect\\Tarot01.tga", 8.0f, 30.0f, 0, 120, 1.0f, 1},
      {536, "effect\\Tarot14.tga", 8.0f, 30.0f, 0, 120, 1.0f, 1},
      {902, "pe_fur1_01.bmp", 8.0f, 30.0f, 0, 120, 1.0f, 1},
      {554, "effect\\freeze_a.bmp", 10.0f, 10.0f, 2, 135, 0.0f, 2},
      {610, "effect\\success.bmp", 8.0f, 30.0f, 3, 155, 2.0f, 3},
      {611, "effect\\failed.bmp", 8.0f, 30.0f, 3, 155, 2.0f, 3},
      {676, "effect\\blast_mine##clock.bmp", 6.0f, 30.0f, 0, 135, 0.0f, 1},
      {693, "effect\\glow01.bmp", 30.0f, 0.0f, 4, -1, 0.0f, 14},
      {702, "effect\\glow12b .bmp", 30.0f, 0.0f, 4, -1, 0.0f, 14},
      {701, "effect\\glow11.bmp", 30.0f, 0.0f, 15, -1, 0.0f, 15},
      {755,
       "effect\\\xB8\xB6\xB9\xFD\xC1\xF8"
       "1-3.bmp",
       8.0f, 30.0f, 15, -1, 0.0f, 19},
      {786, "effect\\target3.bmp", 24.0f, 10.0f, 4, 90, 0.0f, 21},
      {789, "effect\\\xBA\xF9\xB0\xE1_\xBB\xF3\xC5\xC2.bmp", 4.0f, 30.0f, 16, 135, 0.0f, 22},
      {940,
       "effect\\\xBE\xF3\xC0\xBD\xB0\xE1\xC1\xA4\xC3\xBC"
       "1.tga",
       4.0f, 30.0f, 16, 135, 0.0f, 22},
      {1601,
       "effect\\\xB8\xB6\xB9\xFD\xC1\xF8"
       "1-3.bmp",
       8.0f, 30.0f, 32, -1, 0.0f, 32},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    e->SetDuration(100);
    EXPECT_EQ(SpawnFrames(e, 82, 3), std::vector<int>{0}) << c.id;
    const CEffectPrim* p = OfKind(e, 82)[0];
    const PrimSlot& s = p->m_slots[0];
    EXPECT_TRUE(HasTexture(p, c.texture)) << c.id;
    EXPECT_FLOAT_EQ(s.radius, c.radius) << c.id;
    EXPECT_FLOAT_EQ(s.corners[2].y, owner_->m_pos.y - c.lift) << c.id;
    EXPECT_EQ(s.pointFlags[2], c.mode) << c.id;
    if (c.arc >= 0) {
      EXPECT_EQ(s.arc, c.arc) << c.id;
    } else {
      EXPECT_TRUE(s.arc >= 0 && s.arc < 360) << c.id;
    }
    EXPECT_FLOAT_EQ(s.heights[10], c.segment) << c.id;
    EXPECT_EQ(s.pointFlags[4], c.style) << c.id << ": style 4 stores 1";
    EXPECT_FLOAT_EQ(s.corners[0].x, owner_->m_pos.x);
    EXPECT_FLOAT_EQ(s.corners[0].z, owner_->m_pos.z);
    EXPECT_EQ(LayersOn(p), 1);
  }
}

TEST_F(VelPictureTest, BillboardsSizedByTheSizeParameter) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    int id;
    float size;
    std::vector<float> radii;  // the billboards in calling order
  } cases[] = {
      {710, 20.0f, {18.0f, 18.0f, 15.3f}},
      {710, 0.0f, {9.0f, 9.5f, 8.075f}},
      {712, nan, {9.0f, 9.5f, 8.075f}},
      {712, inf, {9.0f, 9.5f, 8.075f}},
      {681, 10.0f, {12.0f, 30.0f, 7.0f, 7.0f}},
      {700, 0.0f, {120.0f, 300.0f, 70.0f, 70.0f}},
      {694, 12.0f, {12.0f}},
      {694, -3.0f, {30.0f}},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    SendSize(e, c.size);
    Run(e, 1);
    const std::vector<CEffectPrim*> ps = OfKind(e, 82);
    ASSERT_EQ(ps.size(), c.radii.size()) << c.id;
    for (std::size_t i = 0; i < ps.size(); ++i) {
      EXPECT_FLOAT_EQ(ps[i]->m_slots[0].radius, c.radii[i]) << c.id << " size " << c.size << " #" << i;
      EXPECT_FLOAT_EQ(ps[i]->m_slots[0].corners[2].y, owner_->m_pos.y) << c.id;
    }
  }
  CVelEffect* spheres = Launch(700);
  Run(spheres, 1);
  const std::vector<CEffectPrim*> sp = OfKind(spheres, 82);
  ASSERT_EQ(sp.size(), 4u);
  EXPECT_TRUE(HasTexture(sp[0],
                         "effect\\\xB1\xB8\xC3\xBC"
                         "12.bmp"));  // "effect\구체12.bmp"
  EXPECT_TRUE(HasTexture(sp[3],
                         "effect\\\xB1\xB8\xC3\xBC"
                         "15.bmp"));  // "effect\구체15.bmp"
  EXPECT_EQ(sp[1]->m_slots[0].pointFlags[2], 12);
  EXPECT_EQ(sp[3]->m_slots[0].pointFlags[4], 10);
}

TEST_F(VelPictureTest, PicturesLieUnderOrOverTheOtherRoutinesOfTheirIds) {
  // The billboards of 710 and 381 come before the wisps and sparks of those ids.
  CVelEffect* glow = Launch(710);
  Run(glow, 1);
  std::vector<int> kinds;
  for (const CEffectPrim* p : glow->m_primitives) kinds.push_back(p->m_kind);
  EXPECT_EQ(kinds, (std::vector<int>{82, 82, 82, 29}));
  CVelEffect* thunder = Launch(381);
  Run(thunder, 1);
  ASSERT_EQ(thunder->m_primitives.size(), 81u);
  EXPECT_EQ(thunder->m_primitives.front()->m_kind, 82);
  EXPECT_EQ(OfKind(thunder, 81).size(), 80u);
  // The floor pictures lie between the cloud rings and the spreading rings.
  const struct {
    int id;
    std::vector<int> kinds;
  } floors[] = {{822, {39, 63}}, {825, {66, 39, 63}}, {828, {39, 63}}};
  for (const auto& f : floors) {
    CVelEffect* e = Launch(f.id);
    Run(e, 1);
    kinds.clear();
    for (const CEffectPrim* p : e->m_primitives) kinds.push_back(p->m_kind);
    EXPECT_EQ(kinds, f.kinds) << f.id;
  }
  // The freeze flash comes before the first snow.
  CVelEffect* freeze = Launch(726);
  Run(freeze, 1);
  ASSERT_EQ(freeze->m_primitives.size(), 2u);
  EXPECT_EQ(freeze->m_primitives.front()->m_kind, 131);
  EXPECT_EQ(freeze->m_primitives.back()->m_kind, 59);
}

TEST_F(VelPictureTest, FloorPicturesByStyle) {
  const struct {
    int id;
    std::string texture;
    float radius;
    int angle, alpha;
    float drawSize;
    int style;
  } cases[] = {
      {242, "effect\\aaa copy.bmp", 7.0f, 0, 100, 5.0f, 1},
      {404, "effect\\spiderweb.tga", 12.0f, 0, 100, 5.0f, 2},
      {671, "effect\\hanmoon1.tga", 10.0f, 225, 250, 111.0f, 3},
      {672, "effect\\hanmoon2.tga", 10.0f, 225, 250, 111.0f, 3},
      {822, "effect\\twirl.bmp", 12.0f, 0, 200, 4.0f, 4},
      {828, "effect\\bbbb.bmp", 12.0f, 0, 200, 4.0f, 4},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    Run(e, 2);
    const std::vector<CEffectPrim*> ps = OfKind(e, 39);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const PrimSlot& s = ps[0]->m_slots[0];
    EXPECT_TRUE(HasTexture(ps[0], c.texture)) << c.id;
    EXPECT_FLOAT_EQ(s.radius, c.radius) << c.id;
    EXPECT_EQ(s.startAngle, c.angle) << c.id;
    EXPECT_EQ(s.alpha, c.alpha) << c.id;
    EXPECT_FLOAT_EQ(ps[0]->m_size, c.drawSize) << c.id;
    EXPECT_FLOAT_EQ(s.heights[4], static_cast<float>(c.style)) << c.id;
    EXPECT_FLOAT_EQ(s.heights[0], -2.0f);
    EXPECT_EQ(LayersOn(ps[0]), 1);
  }
}

TEST_F(VelPictureTest, RisingPicturesPickTheirPictureAndStyle) {
  const struct {
    int id;
    float radius;
    int mode2, mode3, layersOn;
    float segment9;
  } cases[] = {{278, 5.0f, 2, 0, 1, 0.0f}, {279, 3.0f, 3, 0, 1, 0.0f}, {281, 3.0f, 2, 0, 4, 0.0f},
               {282, 3.0f, 7, 0, 1, 0.0f}, {284, 3.0f, 4, 0, 1, 0.0f}, {286, 3.0f, 2, 0, 1, 0.0f},
               {288, 3.0f, 2, 0, 1, 0.0f}, {289, 8.0f, 4, 0, 1, 0.0f}, {293, 15.0f, 2, 0, 1, 10.0f},
               {370, 1.5f, 9, 6, 1, 0.0f}, {674, 8.0f, 4, 0, 1, 0.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    Run(e, 2);
    const std::vector<CEffectPrim*> ps = OfKind(e, 47);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const PrimSlot& s = ps[0]->m_slots[0];
    EXPECT_FLOAT_EQ(s.radius, c.radius) << c.id;
    EXPECT_EQ(s.pointFlags[2], c.mode2) << c.id;
    EXPECT_EQ(s.pointFlags[3], c.mode3) << c.id;
    EXPECT_EQ(LayersOn(ps[0]), c.layersOn) << c.id;
    EXPECT_FLOAT_EQ(s.heights[9], c.segment9) << c.id;
    EXPECT_EQ(s.alpha, 200);
    EXPECT_EQ(s.arc, 45);
    EXPECT_FLOAT_EQ(s.corners[0].x, owner_->m_pos.x);
    EXPECT_FLOAT_EQ(s.corners[2].y, owner_->m_pos.y - 6.0f);
  }
  // The picked pictures: a gem, a note and a spell page by the random number drawn before the spawn.
  const struct {
    int id, modulus;
    std::vector<std::string> pictures;
  } picked[] = {
      {284,
       3,
       {"effect\\\xB7\xB9\xB5\xE5\xC1\xAA\xBD\xBA\xC5\xE6.bmp",
        "effect\\\xBA\xED\xB7\xE7\xC1\xAA\xBD\xBA\xC5\xE6.bmp",
        "effect\\\xBF\xBB\xB7\xCE\xBF\xEC\xC1\xAA\xBD\xBA\xC5\xE6.bmp"}},
      {281, 2, {"effect\\melody_a.bmp", "effect\\melody_b.bmp"}},
      {288,
       8,
       {"effect\\spell_01.bmp", "effect\\spell_02.bmp", "effect\\spell_03.bmp", "effect\\spell_04.bmp",
        "effect\\spell_05.bmp", "effect\\spell_06.bmp", "effect\\spell_07.bmp", "effect\\spell_08.bmp"}},
  };
  for (const auto& c : picked) {
    for (unsigned seed : {3u, 4u, 9u}) {
      CVelEffect* e = Launch(c.id);
      std::srand(seed);
      const int pick = std::rand() % c.modulus;
      std::srand(seed);
      Run(e, 1);
      EXPECT_TRUE(HasTexture(OfKind(e, 47)[0], c.pictures[static_cast<std::size_t>(pick)])) << c.id;
    }
  }
  CVelEffect* own = Launch(289);
  Run(own, 1);
  EXPECT_TRUE(HasTexture(OfKind(own, 47)[0], "effect\\idun_apple.bmp"));
}

TEST_F(VelPictureTest, ScatteredPicturesBySpread) {
  CVelEffect* wide = Launch(277);
  Run(wide, 1);
  const CEffectPrim* w = OfKind(wide, 48)[0];
  EXPECT_EQ(LayersOn(w), 4);
  for (const PrimSlot& s : w->m_slots) {
    EXPECT_GE(s.corners[2].x, -20.0f);
    EXPECT_LE(s.corners[2].x, 19.0f);
    EXPECT_GE(s.corners[2].z, -20.0f);
    EXPECT_LE(s.corners[2].z, 19.0f);
    EXPECT_EQ(s.alpha, 15);
    EXPECT_FLOAT_EQ(s.heights[0], 0.0f) << "style 0 sets no first segment";
  }
  CVelEffect* strokes = Launch(292);
  Run(strokes, 1);
  const PrimSlot* st = OfKind(strokes, 48)[0]->m_slots;
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(st[i].heights[0], 2.0f);
    EXPECT_EQ(st[i].alpha, 50);
  }
  EXPECT_FLOAT_EQ(st[0].corners[0].x, -st[0].corners[2].x);
  EXPECT_FLOAT_EQ(st[1].corners[2].z, -3.0f);
  EXPECT_FLOAT_EQ(st[2].corners[2].x, -3.0f);
  EXPECT_FLOAT_EQ(st[3].corners[0].z, -st[3].corners[2].z);
  CVelEffect* cross = Launch(294);
  Run(cross, 1);
  const CEffectPrim* c = OfKind(cross, 48)[0];
  EXPECT_EQ(LayersOn(c), 2);
  EXPECT_FLOAT_EQ(c->m_slots[0].corners[2].x, 6.0f);
  EXPECT_FLOAT_EQ(c->m_slots[1].corners[0].z, 6.0f);
  EXPECT_EQ(c->m_slots[1].alpha, 100);
  EXPECT_FLOAT_EQ(c->m_slots[3].heights[0], 4.0f);
}

TEST_F(VelPictureTest, SuperSparksFourToALayer) {
  const struct { int id, style; } cases[] = {{418, 2}, {485, 1}, {486, 0}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    std::srand(17);
    const float height = -static_cast<float>(std::rand() % 10);
    const float value = static_cast<float>(std::rand() % 5);
    const float angle = static_cast<float>(std::rand() % 360);
    std::srand(17);
    Run(e, 2);
    const std::vector<CEffectPrim*> ps = OfKind(e, 99);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    ASSERT_EQ(ps[0]->m_textures.size(), 5u);
    EXPECT_TRUE(HasTexture(ps[0], "effect\\super5.bmp", 4));
    EXPECT_EQ(LayersOn(ps[0]), 2) << c.id;
    const PrimSlot& s = ps[0]->m_slots[1];
    EXPECT_EQ(s.pointFlags[4], c.style) << c.id;
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(s.heights[4 * k], 10.0f);
      EXPECT_FLOAT_EQ(s.heights[4 * k + 1], 40.0f * static_cast<float>(k + 1));
    }
    const PrimSlot& first = ps[0]->m_slots[0];
    EXPECT_FLOAT_EQ(first.corners[2].y, height) << c.id;
    EXPECT_FLOAT_EQ(first.heights[2], value) << c.id;
    EXPECT_FLOAT_EQ(first.heights[3], angle) << c.id;
    for (float h : {first.corners[0].y, first.corners[3].y, first.corners[1].y}) {
      EXPECT_LE(h, 0.0f);
      EXPECT_GT(h, -10.0f);
    }
  }
}

TEST_F(VelPictureTest, FlipBooksAndSmallPictures) {
  const struct {
    int id, textures;
    std::string first, last;
    int alpha;
  } books[] = {{689, 9, "effect\\dust01.bmp", "effect\\dust09.bmp", 100},
               {690, 13, "effect\\torch_red01.bmp", "effect\\torch_red13.bmp", 130},
               {691, 13, "effect\\torch_green01.bmp", "effect\\torch_green13.bmp", 130},
               {696, 13, "effect\\torch_violet01.bmp", "effect\\torch_violet13.bmp", 130}};
  for (const auto& b : books) {
    CVelEffect* e = Launch(b.id);
    Run(e, 2);
    const std::vector<CEffectPrim*> ps = OfKind(e, 128);
    ASSERT_EQ(ps.size(), 1u) << b.id;
    ASSERT_EQ(ps[0]->m_frameCount, b.textures) << b.id;
    ASSERT_EQ(ps[0]->m_textures.size(), static_cast<std::size_t>(b.textures)) << b.id;
    EXPECT_TRUE(HasTexture(ps[0], b.first)) << b.id;
    EXPECT_TRUE(HasTexture(ps[0], b.last, static_cast<std::size_t>(b.textures - 1))) << b.id;
    EXPECT_EQ(ps[0]->m_slots[0].alpha, b.alpha) << b.id;
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].radius, 20.0f) << b.id << ": without a size parameter";
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].corners[2].y, owner_->m_pos.y - 10.0f);
  }
  CVelEffect* sized = Launch(690);
  SendSize(sized, 33.0f);
  Run(sized, 1);
  EXPECT_FLOAT_EQ(OfKind(sized, 128)[0]->m_slots[0].radius, 33.0f);

  CVelEffect* spark = Launch(517);
  Run(spark, 2);
  const std::vector<CEffectPrim*> sp = OfKind(spark, 114);
  ASSERT_EQ(sp.size(), 1u);
  EXPECT_FLOAT_EQ(sp[0]->m_size, 5.0f);
  EXPECT_FLOAT_EQ(sp[0]->m_slots[0].radius, 1.6f);
  EXPECT_LT(sp[0]->m_slots[0].pointFlags[0], 31);

  CVelEffect* line = Launch(283);
  Run(line, 2);
  const std::vector<CEffectPrim*> ln = OfKind(line, 49);
  ASSERT_EQ(ln.size(), 1u);
  EXPECT_EQ(LayersOn(ln[0]), 2);
  for (int i = 0; i < 2; ++i) {
    const PrimSlot& s = ln[0]->m_slots[i];
    EXPECT_TRUE(s.age >= 0 && s.age <= 10);
    EXPECT_TRUE(s.radius >= 5.0f && s.radius <= 10.0f);
    EXPECT_FLOAT_EQ(s.corners[2].y, owner_->m_pos.y);
    EXPECT_EQ(s.pointFlags[2], 2);
  }

  CVelEffect* freeze = Launch(726);
  Run(freeze, 2);
  const std::vector<CEffectPrim*> fz = OfKind(freeze, 131);
  ASSERT_EQ(fz.size(), 1u);
  EXPECT_TRUE(HasTexture(fz[0], "effect\\freeze_a.bmp"));
  EXPECT_FLOAT_EQ(fz[0]->m_slots[0].radius, 24.0f);
}

TEST_F(VelPictureTest, EveryIdIsDrawnThroughTheWorldToItsEnd) {
  NameSkills();
  std::vector<int> ids = {242, 277, 278, 279, 281, 282, 283, 284, 286, 287, 288, 289, 290, 291, 292, 293,
                          294, 328, 348, 370, 381, 404, 418, 485, 486, 503, 510, 517, 554, 610, 611, 671,
                          672, 674, 676, 681, 689, 690, 691, 693, 694, 696, 700, 701, 702, 710, 712, 726,
                          755, 786, 788, 789, 790, 803, 808, 822, 825, 828, 902, 940, 1601};
  for (int id = 467; id <= 473; ++id) ids.push_back(id);
  for (int id = 523; id <= 536; ++id) ids.push_back(id);
  for (int id : ids) {
    CVelEffect* e = Launch(id);
    ASSERT_NE(e, nullptr) << id;
    const int duration = id == 328 || id == 510 ? 350 : 40;
    e->SetDuration(duration);
    EXPECT_EQ(DrawnUpdatesUntilGone(e, 400), duration) << id;
    EXPECT_FALSE(InWorld(e)) << id;
  }
}

}  // namespace
