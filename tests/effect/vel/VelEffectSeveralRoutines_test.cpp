// Entries made of several routines on one update: the order of their calls and the calls repeated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/Texture.h"

namespace {

class VelSeveralRoutinesTest : public VelFixture {
 protected:
  // The kinds of the effect's primitives in the order they were spawned.
  static std::vector<int> Kinds(const CVelEffect* e) {
    std::vector<int> kinds;
    for (const CEffectPrim* p : e->m_primitives) kinds.push_back(p->m_kind);
    return kinds;
  }
  // The first texture of each primitive of the effect, in spawn order.
  static std::vector<std::string> Textures(const CVelEffect* e) {
    std::vector<std::string> names;
    for (const CEffectPrim* p : e->m_primitives)
      names.push_back(p->m_textures.empty() || !p->m_textures[0] ? "" : p->m_textures[0]->name);
    return names;
  }
};

TEST_F(VelSeveralRoutinesTest, TheLineComesBeforeTheTwoNotes) {
  for (int id : {854, 858}) {
    CVelEffect* e = Launch(id);
    e->SetDuration(50);
    Update();
    EXPECT_EQ(Kinds(e), (std::vector<int>{154, 155, 155})) << id;
  }
}

TEST_F(VelSeveralRoutinesTest, Entry711SendsItsWispsTwice) {
  CVelEffect* e = Launch(711);
  e->SetDuration(50);
  Update();
  EXPECT_EQ(Kinds(e), (std::vector<int>{79, 29, 29})) << "the waterfall, then the wisps twice";
  CVelEffect* once = Launch(710);
  once->SetDuration(50);
  Update();
  EXPECT_EQ(Kinds(once), (std::vector<int>{82, 82, 82, 29})) << "710: its pictures, then its wisps once";
}

TEST_F(VelSeveralRoutinesTest, TheTreeAndThePulseComeBeforeTheGlassWalls) {
  CVelEffect* e = Launch(883);
  e->SetDuration(100);
  Update();
  EXPECT_EQ(Kinds(e), (std::vector<int>{160, 63, 60})) << "tree, ring pulse, glass wall";
  CVelEffect* portal = Launch(754);
  portal->SetDuration(100);
  Update();
  EXPECT_EQ(Kinds(portal), (std::vector<int>{63, 60})) << "ring pulse, glass wall";
}

TEST_F(VelSeveralRoutinesTest, VolleysThrowTheirPicturesInTurn) {
  const std::string shield = "effect\\shield.bmp", sword = "effect\\sword.bmp";
  const std::string noteA = "effect\\melody_a.bmp", noteB = "effect\\melody_b.bmp";
  const struct {
    int id;
    std::vector<std::string> pictures;
  } cases[] = {
      {495, {shield, sword, shield, sword, shield, sword, shield, sword}},
      {907, {shield, sword, shield, sword, shield, sword, shield, sword}},
      {869, {noteA, noteB, noteA, noteB}},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->SetDuration(50);
    Update();
    EXPECT_EQ(Kinds(e), std::vector<int>(c.pictures.size(), 43)) << c.id;
    EXPECT_EQ(Textures(e), c.pictures) << c.id;
  }
}

TEST_F(VelSeveralRoutinesTest, VolleySoundsFollowAnOwnerThatMoved) {
  const std::string whoosh = "effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav";  // "effect\\복호격.wav"
  const struct {
    int id;
    int frame;
    std::string wave;
  } cases[] = {
      {495, 1, whoosh},
      {869, 1, whoosh},
      {820, 1, whoosh},
      {770, 1, whoosh},
      {627, 21, "effect\\\xB5\xF0\xBD\xBA\xBE\xCF.wav"},  // "effect\\디스암.wav"
      {907, 26, "effect\\LG_PINPOINTATTACK.wav"},
  };
  for (const auto& c : cases) {
    owner_->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    CVelEffect* e = Launch(c.id);
    e->SetDuration(100);
    Update(c.frame);
    owner_->m_pos = Vector3(50.0f, 0.0f, 60.0f);  // the owner walks on just before the sound
    waves_.placed.clear();
    Update();
    ASSERT_EQ(waves_.Count(c.wave), 1) << c.id;
    for (const auto& w : waves_.placed) {
      if (w.name != c.wave) continue;
      EXPECT_FLOAT_EQ(w.x, 50.0f) << c.id << ": heard where the owner is now";
      EXPECT_FLOAT_EQ(w.z, 60.0f) << c.id;
    }
  }
}

}  // namespace
