// Entries made of several routines on one update: the order of their calls and the calls repeated.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelSeveralRoutinesTest : public VelFixture {
 protected:
  // The kinds of the effect's primitives in the order they were spawned.
  static std::vector<int> Kinds(const CVelEffect* e) {
    std::vector<int> kinds;
    for (const CEffectPrim* p : e->m_primitives) kinds.push_back(p->m_kind);
    return kinds;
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

}  // namespace
