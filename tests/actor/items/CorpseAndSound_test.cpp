// Corpses and the map's sound sources: the corpse's last frame and fade; when and from where a sound
// source plays, with the odd rectangles and listeners a world file may give.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/ActorObjectFactory.h"
#include "actor/Corpse.h"
#include "actor/SoundMaker.h"
#include "core/Trace.h"
#include "res/3dWorldRes.h"
#include "support/actor/MessageFixture.h"

namespace {

// A sound manager that notes where each wave is played from, relative to the listener.
struct PlacedSoundMgr : RecordingSoundMgr {
  struct Play {
    std::string name;
    float x, z;
    int farDistance, nearDistance;
    float factor;
  };
  bool PlayWave(const char* name, float x, float, float z, int farDistance, int nearDistance,
                float factor) override {
    plays.push_back({name ? name : "", x, z, farDistance, nearDistance, factor});
    return true;
  }
  std::vector<Play> plays;
};

class CorpseTest : public MessageFixture {};

TEST_F(CorpseTest, LiesOnItsLastFrameAndFades) {
  AddFile("t\\body.act", MakeAct(ActShape{16, {5}, 4.0f, {}, {}}));
  MountFiles();
  CCorpse* corpse = Add(std::make_unique<CCorpse>());
  corpse->LoadActRes("t\\body.act");
  corpse->m_baseAction = 8;
  EXPECT_EQ(corpse->m_isFlat, 1);
  EXPECT_EQ(corpse->m_isVisible, 1);
  const std::uint32_t start = corpse->m_motionStartTime;
  struct Case {
    std::uint32_t ms;
    bool lives;
    std::uint32_t alpha;
  } cases[] = {{0, true, 255}, {3000, true, 130}, {6096, true, 1}, {6120, false, 1}};
  for (const Case& c : cases) {
    clock_.Set(start + c.ms);
    EXPECT_EQ(corpse->OnProcess(), c.lives) << c.ms;
    EXPECT_EQ(corpse->m_color >> 24, c.alpha) << c.ms;
    EXPECT_EQ(corpse->m_curFrame, 4) << c.ms;
    EXPECT_EQ(corpse->m_curAction, 8 + corpse->GetScreenDir(corpse->m_angle));
  }
  EXPECT_EQ(corpse->m_color & 0xFFFFFFu, 0xFFFFFFu);
  const Vector3 before = corpse->m_pos;
  EXPECT_EQ(corpse->SendMsg(nullptr, 4, 0, 0, 0, 0), 0);
  EXPECT_FLOAT_EQ(corpse->m_pos.x, before.x);
}

class SoundSourceTest : public MessageFixture {
 protected:
  SoundSourceTest() {
    listener_ = Actor(0, 7000);
    g_clientState.m_accountId = 7000;
    msgGame_.player = listener_;
  }
  // A source at (x, z) started with message 14.
  CSoundMaker* Source(const std::string& wave, float x, float z, int width, int height, float range,
                      float cycle) {
    WorldSoundSource s;
    s.name = "source";
    s.waveName = wave;
    s.position = Vector3{x, 0.0f, z};
    s.volume = 0.8f;
    s.width = width;
    s.height = height;
    s.range = range;
    s.cycle = cycle;
    CActorObjectFactory factory;
    std::unique_ptr<CGameObject> made = factory.CreateSoundMaker();
    auto* maker = dynamic_cast<CSoundMaker*>(made.get());
    EXPECT_NE(maker, nullptr);
    made->SendMsg(nullptr, CSoundMaker::kMsgStart, Ptr(&s), 0, 0, 0);
    return Add(std::unique_ptr<CSoundMaker>(static_cast<CSoundMaker*>(made.release())));
  }
  // Runs the source a tick a time, 16 ms apart, and counts the plays.
  int Run(CSoundMaker& source, int ticks) {
    const std::size_t before = placed_.plays.size();
    for (int i = 0; i < ticks; ++i) {
      clock_.Advance(16);
      EXPECT_TRUE(source.OnProcess());
    }
    return static_cast<int>(placed_.plays.size() - before);
  }

  PlacedSoundMgr placed_;
  CGameActor* listener_ = nullptr;
};

TEST_F(SoundSourceTest, StartsFromItsRecord) {
  std::vector<std::string> trace;
  SetTraceCatcher([&trace](const std::string& line) { trace.push_back(line); });
  CSoundMaker* s = Source("river.wav", 10.0f, 20.0f, 6, 8, 30.0f, 2.5f);
  SetTraceCatcher({});
  // The trace names the sound maker the map's source became.
  EXPECT_EQ(trace, std::vector<std::string>{"sound maker: river.wav at 10,20 every 2500 ms"});
  EXPECT_EQ(s->m_waveName, "river.wav");
  EXPECT_FLOAT_EQ(s->m_volume, 0.8f);
  EXPECT_FLOAT_EQ(s->m_halfDiagonal, 10.0f);
  EXPECT_EQ(s->m_period, 2500u);
  EXPECT_FLOAT_EQ(s->m_pos.z, 20.0f);
  CSoundMaker fresh;
  EXPECT_EQ(fresh.m_width, 3);
  EXPECT_FLOAT_EQ(fresh.m_halfDiagonal, std::sqrt(18.0f));
  EXPECT_FLOAT_EQ(fresh.m_volume, 100.0f);
}

TEST_F(SoundSourceTest, WhenItPlays) {
  struct Case {
    const char* what;
    std::string wave;
    float listenerX;  // the source stands at the origin
    float cycle;
    int ticks, plays;
  } cases[] = {{"period 0: every tick in range", "a.wav", 10.0f, 0.0f, 10, 10},
               {"one second: the first at once, then every 63 ticks", "a.wav", 10.0f, 1.0f, 130, 3},
               {"an empty name never plays", "", 10.0f, 0.0f, 10, 0},
               {"out of hearing", "a.wav", 120.0f, 0.0f, 10, 0},
               {"far away", "a.wav", 500.0f, 0.0f, 10, 0}};
  for (const Case& c : cases) {
    listener_->m_pos = Vector3{c.listenerX, 0.0f, 0.0f};
    CSoundMaker* s = Source(c.wave, 0.0f, 0.0f, 6, 6, 20.0f, c.cycle);
    EXPECT_EQ(Run(*s, c.ticks), c.plays) << c.what;
    s->m_waveName.clear();  // silence it for the next case
  }
  ASSERT_FALSE(placed_.plays.empty());
  EXPECT_EQ(placed_.plays[0].farDistance, 20);
  EXPECT_EQ(placed_.plays[0].nearDistance, 3);
  EXPECT_FLOAT_EQ(placed_.plays[0].factor, 0.8f);

  // Without a player nothing plays.
  msgGame_.player = nullptr;
  CSoundMaker* s = Source("a.wav", 0.0f, 0.0f, 6, 6, 20.0f, 0.0f);
  EXPECT_EQ(Run(*s, 5), 0);
}

TEST_F(SoundSourceTest, WhereItPlaysFrom) {
  struct Case {
    const char* what;
    int width, height;
    float dx, dz;  // the listener from the source
    float ox, oz;  // the point played from, from the source
  } cases[] = {{"straight ahead in z, height 6", 4, 6, 0.0f, 10.0f, 0.0f, 3.0f},
               {"straight behind in z", 4, 6, 0.0f, -10.0f, 0.0f, -3.0f},
               {"along x: the width side", 4, 6, 10.0f, 0.0f, 2.0f, 0.0f},
               {"along -x", 4, 6, -10.0f, 0.0f, -2.0f, 0.0f},
               {"steep: the height side", 4, 6, 2.0f, 10.0f, 0.6f, 3.0f},
               {"width 0 takes the height side", 0, 6, 5.0f, 5.0f, 3.0f, 3.0f},
               {"width 0 along x", 0, 6, 5.0f, 0.0f, 0.0f, 3.0f},
               {"on the source: the source itself", 4, 6, 0.0f, 0.0f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    listener_->m_pos = Vector3{100.0f + c.dx, 0.0f, 50.0f + c.dz};
    CSoundMaker* s = Source("a.wav", 100.0f, 50.0f, c.width, c.height, 20.0f, 0.0f);
    placed_.plays.clear();
    ASSERT_EQ(Run(*s, 1), 1) << c.what;
    // The offset is from the listener to the point.
    EXPECT_NEAR(placed_.plays[0].x, c.ox - c.dx, 1e-4f) << c.what;
    EXPECT_NEAR(placed_.plays[0].z, c.oz - c.dz, 1e-4f) << c.what;
    EXPECT_TRUE(std::isfinite(placed_.plays[0].x) && std::isfinite(placed_.plays[0].z)) << c.what;
    s->m_waveName.clear();
  }
}

TEST_F(SoundSourceTest, OddValuesOfTheFile) {
  listener_->m_pos = Vector3{1.0f, 0.0f, 1.0f};
  struct Case {
    int width, height;
    float range, cycle;
  } cases[] = {{0, 0, 20.0f, NAN},
               {INT32_MIN, INT32_MAX, INFINITY, -5.0f},
               {-1, INT32_MIN, NAN, 1e30f},
               {0, 0, -1e30f, INFINITY}};
  for (const Case& c : cases) {
    CSoundMaker* s = Source("a.wav", 0.0f, 0.0f, c.width, c.height, c.range, c.cycle);
    Run(*s, 3);  // no crash, no undefined arithmetic
    s->m_waveName.clear();
  }
}

}  // namespace
