// The pet, homunculus and mercenary packets through the game mode's connection: the pet's values and
// a pet egg's for the item window, the egg list, the taming result, the pet's talk from the talk table
// with a fixed random source, the homunculus's values with the hunger warnings, its state changes and
// parameters, and the mercenary's values and parameters.
#include <string>
#include <vector>

#include "game/packets/social/CompanionsTest.h"
#include "support/state/StateLinkDoubles.h"

namespace {

class CompanionPacketsTest : public CompanionsTest {
 protected:
  static Bytes PetValues(const std::string& name, int level, int hunger, int intimacy, int accessory,
                         int petClass, int renamed = 0) {
    Bytes p = Name24(0x01A2, 37, 2, name);
    Put(p, 26, 1, renamed);
    Put(p, 27, 2, level);
    Put(p, 29, 2, hunger);
    Put(p, 31, 2, intimacy);
    Put(p, 33, 2, accessory);
    Put(p, 35, 2, petClass);
    return p;
  }
  static Bytes Talk(std::uint32_t petId, std::uint32_t code) {
    Bytes p = Make(0x01AA, 10, false);
    Put(p, 2, 4, petId);
    Put(p, 6, 4, code);
    return p;
  }
  // A homunculus's values: the narrow packet (0x022E) or the wide one (0x09F7), stats 11 to 18.
  static Bytes HomunInfo(bool wide, int hunger, int hp = 300, int maxHp = 400) {
    Bytes p = Name24(wide ? 0x09F7 : 0x022E, wide ? 75 : 71, 2, "Lif");
    Put(p, 26, 1, 1);
    Put(p, 27, 2, 12);
    Put(p, 29, 2, hunger);
    Put(p, 31, 2, 250);
    Put(p, 33, 2, 6001);
    for (int i = 0; i < 8; ++i) Put(p, 35 + 2 * i, 2, 11 + i);
    const int s = wide ? 4 : 0;
    Put(p, 51, wide ? 4 : 2, hp);
    Put(p, wide ? 55 : 53, wide ? 4 : 2, maxHp);
    Put(p, 55 + s, 2, 30);
    Put(p, 57 + s, 2, 40);
    Put(p, 59 + s, 4, 5000);
    Put(p, 63 + s, 4, 9000);
    Put(p, 67 + s, 2, 3);
    Put(p, 69 + s, 2, 2);
    return p;
  }
  static Bytes HomunState(int kind, std::uint32_t id, std::int32_t value) {
    Bytes p = Make(0x0230, 12, false);
    Put(p, 3, 1, kind);
    Put(p, 4, 4, id);
    Put(p, 8, 4, value);
    return p;
  }
  static Bytes Parameter(int id, int parameter, std::int32_t value) {
    Bytes p = Make(id, 8, false);
    Put(p, 2, 2, parameter);
    Put(p, 4, 4, value);
    return p;
  }
  static Bytes MercInfo(std::uint32_t id) {
    Bytes p = Make(0x029B, 80, false);
    Put(p, 2, 4, id);
    for (int i = 0; i < 8; ++i) Put(p, 6 + 2 * i, 2, 21 + i);
    PutText(p, 22, std::string("Hired hand with a name longer than 24").substr(0, 24));
    Put(p, 46, 2, 55);
    Put(p, 48, 4, 70000);
    Put(p, 52, 4, 80000);
    Put(p, 56, 4, 600);
    Put(p, 60, 4, 700);
    Put(p, 64, 4, 1900000000);
    Put(p, 68, 2, 1);
    Put(p, 70, 4, 2);
    Put(p, 74, 4, 3);
    Put(p, 78, 2, 4);
    return p;
  }
  static void Hold(int index, int itemId) {
    InventoryItem item;
    item.index = index;
    item.SetItemId(itemId);
    item.count = 1;
    g_clientState.AddInventoryItem(item, true);
  }
};

TEST_F(CompanionPacketsTest, AnEggsValuesGoToTheItemWindowAndThePetsStay) {
  StartWithChat();
  CClientState& s = g_clientState;
  s.m_petLevel = 3, s.m_petFullness = 60, s.m_petIntimacy = 500, s.m_petAccessory = 0, s.m_petJob = 1002;
  FeedAndPass(PetValues("Egg Poring", 10005, 40, 300, 10013, 1031, 1));
  EXPECT_EQ(
      windowLog,
      (std::vector<std::string>{
          "12 made", "12 29 level 5 hunger 40 intimacy 300 accessory 10013 changed 1 name Egg Poring"}));
  EXPECT_EQ(s.m_petJob, 1031) << "the class is stored for either kind";
  EXPECT_EQ(s.m_petLevel, 3);
  EXPECT_EQ(s.m_petFullness, 60);
  EXPECT_EQ(s.m_petIntimacy, 500);
  EXPECT_EQ(std::string(s.m_petName), "");

  // The player's own pet: its values, the hunger before, and the open pet window's name field.
  Open(kPetInfoWnd);
  FeedAndPass(PetValues("A pet's name of more than twenty-four", 7, 35, 910, 10013, 1002, 1));
  EXPECT_EQ(std::string(s.m_petName), "A pet's name of more tha");
  EXPECT_EQ(s.m_petPrevFullness, 60);
  EXPECT_EQ(s.m_petFullness, 35);
  EXPECT_EQ(s.m_petIntimacy, 910);
  EXPECT_EQ(s.m_petAccessory, 10013);
  EXPECT_EQ(s.m_petLevel, 7);
  EXPECT_EQ(s.m_petNameChanged, 1);
  EXPECT_EQ(windowLog, (std::vector<std::string>{"88 29 A pet's name of more tha 0 0"}));
}

TEST_F(CompanionPacketsTest, TheEggListNamesTheEggsTheInventoryHolds) {
  StartWithChat();
  Hold(3, 9001);
  Hold(5, 9002);
  // Indexes 3, 4 (not held), 0 (never an item) and 5, then an odd trailing byte.
  Bytes p = Make(0x01A6, 4 + 8 + 1, true);
  Put(p, 4, 2, 3);
  Put(p, 6, 2, 4);
  Put(p, 8, 2, 0);
  Put(p, 10, 2, 5);
  p[12] = 7;
  FeedAndPass(p);
  EXPECT_EQ(windowLog, (std::vector<std::string>{"90 made", "90 75 0 0 0", "90 31 9001 3 0", "90 31 9002 5 0",
                                                 "90 60 0 0 0"}));
}

TEST_F(CompanionPacketsTest, TheTamingResultReachesAnOpenTamingWindowOnly) {
  StartWithChat();
  const struct {
    bool open;
    int result;
    std::vector<std::string> seen;
  } cases[] = {
      {true, 0, {"91 80 1 3 0"}},
      {true, 1, {"91 80 1 7 0"}},
      {true, 200, {"91 80 1 7 0"}},
      {false, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    UIWindowMgr::GetInstance()->DeleteWindow(kPetTamingDeceiveWnd);
    if (c.open) Open(kPetTamingDeceiveWnd);
    windowLog.clear();
    Bytes p = Make(0x01A0, 3, false);
    Put(p, 2, 1, c.result);
    FeedAndPass(p);
    EXPECT_EQ(windowLog, c.seen);
  }
}

TEST_F(CompanionPacketsTest, APetTalksFromTheTableOrShowsAnEmotion) {
  StartWithChat();
  FixedStateRandom random({1});
  const std::string table =
      "<monster_talk_table><didiri><bit_hungry><dead>first</dead><dead>second</dead></bit_hungry>"
      "<noting><hunting>hunt</hunting></noting></didiri></monster_talk_table>";
  g_clientState.m_petTalkXml.Parse(table.data(), table.data() + table.size());
  CGameActor* pet = StandMonster(600, 21, 20);
  ASSERT_NE(pet, nullptr);
  mode->m_actorNames[600] = "Poring";
  struct Case {
    std::uint32_t id, code;
    bool hidden;
    std::vector<std::string> balloons, lines;
    std::int64_t emotion;
  };
  const Case cases[] = {
      // Class 4, tens digit 1 (the hunger level's name), hundreds digit 3 (the situation's): the second
      // of two lines by the random source.
      {600, 4310, false, {"Poring : second"}, {"Poring : second FAFAFA 0"}, -1},
      {600, 4311, false, {"Poring : second"}, {"Poring : second FAFAFA 0"}, -1},
      {600, 1120, false, {"Poring : hunt"}, {"Poring : hunt FAFAFA 0"}, -1},
      {600, 4342, false, {}, {}, 434},
      {600, 4320, false, {}, {}, -1},  // no lines for that pair of digits
      {600, 4310, true, {"Poring : second"}, {}, -1},
      {601, 4310, false, {}, {}, -1},  // no such actor
      {601, 4342, false, {}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.code));
    ScopedValue<std::int32_t> hide(g_clientState.m_isNoTalkMsg, c.hidden ? 1 : 0);
    random.drawn = 0;
    mode->actorMessages.clear();
    Clear();
    FeedAndPass(Talk(c.id, c.code));
    std::vector<std::string> balloons;
    for (const LoggedActorMsg& m : mode->ActorMessages(7)) balloons.push_back(m.text);
    EXPECT_EQ(balloons, c.balloons);
    EXPECT_EQ(Chat(), c.lines);
    const auto emotions = mode->ActorMessages(21);
    ASSERT_EQ(emotions.size(), c.emotion < 0 ? 0u : 1u);
    if (c.emotion >= 0) {
      EXPECT_EQ(emotions[0].actor, pet);
      EXPECT_EQ(emotions[0].a1, c.emotion);
    }
  }
}

TEST_F(CompanionPacketsTest, TheHomunculusWarnsOnceForEachHungerReachedAnew) {
  StartWithChat();
  const struct {
    int hunger;
    bool warns;
  } steps[] = {{10, true}, {10, false}, {11, false}, {10, false},
               {5, true},  {10, true},  {1, true},   {0, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.hunger);
    Clear();
    FeedAndPass(HomunInfo(step.hunger % 2 == 0, step.hunger));
    EXPECT_EQ(Chat(), step.warns ? std::vector<std::string>{"M1018 FF 0"} : std::vector<std::string>{});
    EXPECT_EQ(g_clientState.m_homunValues.fullness, step.hunger);
  }
}

TEST_F(CompanionPacketsTest, BothHomunculusPacketsStoreEveryValue) {
  StartWithChat();
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide);
    g_clientState.m_homunValues = HomunValues();
    Open(kHomunSkillListWnd);
    FeedAndPass(HomunInfo(wide, 50, wide ? 70000 : 300, wide ? 90000 : 400));
    const HomunValues& h = g_clientState.m_homunValues;
    EXPECT_EQ(std::string(g_clientState.m_homunName), "Lif");
    EXPECT_EQ(h.flags, 1);
    EXPECT_EQ(h.level, 12);
    EXPECT_EQ(h.intimacy, 250);
    EXPECT_EQ(h.iconItemId, 6001);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(h.battleValues[i], 11 + i);
    EXPECT_EQ(h.hp, wide ? 70000 : 300);
    EXPECT_EQ(h.maxHp, wide ? 90000 : 400);
    EXPECT_EQ(h.sp, 30);
    EXPECT_EQ(h.maxSp, 40);
    EXPECT_EQ(h.exp, 5000);
    EXPECT_EQ(h.expNext, 9000);
    EXPECT_EQ(g_clientState.m_homunSkillPoints, 3);
    EXPECT_EQ(h.aiQueryValue, 2) << "the attack range the AI asks for";
    EXPECT_EQ(windowLog, (std::vector<std::string>{"114 23 0 0 0"}));
  }
}

TEST_F(CompanionPacketsTest, TheHomunculusStateChangesByKind) {
  StartWithChat();
  CGameActor* homun = StandMonster(700, 22, 20);
  ASSERT_NE(homun, nullptr);
  const int job = homun->GetDisplayJob();
  HomunValues& h = g_clientState.m_homunValues;

  FeedAndPass(HomunState(0, 799, 0));
  EXPECT_EQ(g_clientState.m_homunId, 799);
  EXPECT_EQ(h.present, 0) << "an actor the world does not know";
  FeedAndPass(HomunState(0, 700, 0));
  EXPECT_EQ(g_clientState.m_homunId, 700);
  EXPECT_EQ(h.present, 1);
  EXPECT_EQ(h.jobId, job);

  h.jobId = 0;
  FeedAndPass(HomunState(1, 700, 810));
  EXPECT_EQ(h.intimacy, 810);
  EXPECT_EQ(h.jobId, job);
  FeedAndPass(HomunState(2, 799, 44));
  EXPECT_EQ(h.fullness, 44);

  // Kind 3: an item, then none: the body is set again for the display job.
  FeedAndPass(HomunState(3, 700, 6002));
  EXPECT_EQ(h.iconItemId, 6002);
  homun->m_shadowScale = 7.0f;
  FeedAndPass(HomunState(3, 700, 0));
  EXPECT_EQ(h.iconItemId, 0);
  EXPECT_EQ(homun->m_shadowScale, g_clientState.GetJobSpriteScale(job)) << "the body was set again";
  // An actor the world does not know changes nothing.
  FeedAndPass(HomunState(3, 799, 6003));
  EXPECT_EQ(h.iconItemId, 0);
}

TEST_F(CompanionPacketsTest, HomunculusParametersSetTheirValue) {
  StartWithChat();
  HomunValues& h = g_clientState.m_homunValues;
  const struct {
    int parameter;
    std::int32_t HomunValues::*value;
  } cases[] = {{5, &HomunValues::hp}, {7, &HomunValues::sp}, {1, &HomunValues::exp}, {6, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    h = HomunValues();
    FeedAndPass(Parameter(0x07DB, c.parameter, 12345));
    for (auto field : {&HomunValues::hp, &HomunValues::sp, &HomunValues::exp, &HomunValues::maxHp})
      EXPECT_EQ(h.*field, field == c.value ? 12345 : 0);
  }
}

TEST_F(CompanionPacketsTest, TheMercenaryTakesParametersOnlyOnceItsValuesArrived) {
  StartWithChat();
  MercValues& m = g_clientState.m_mercValues;
  m = MercValues();
  FeedAndPass(Parameter(0x02A2, 5, 999));
  EXPECT_EQ(m.hp, 0) << "no mercenary yet";
  EXPECT_EQ(m.present, 0);

  CGameActor* merc = StandMonster(800, 23, 20);
  ASSERT_NE(merc, nullptr);
  g_clientState.m_mercSkills.push_back(SkillEntry());
  FeedAndPass(MercInfo(800));
  EXPECT_TRUE(g_clientState.m_mercSkills.empty());
  EXPECT_EQ(g_clientState.m_mercId, 800);
  EXPECT_EQ(m.present, 1);
  EXPECT_EQ(m.jobId, merc->GetDisplayJob());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(m.battleValues[i], 21 + i);
  EXPECT_EQ(std::string(g_clientState.m_mercName), "Hired hand with a name l");
  EXPECT_EQ(m.level, 55);
  EXPECT_EQ(m.hp, 70000);
  EXPECT_EQ(m.maxHp, 80000);
  EXPECT_EQ(m.sp, 600);
  EXPECT_EQ(m.maxSp, 700);
  EXPECT_EQ(m.contractEnd, 1900000000u);
  EXPECT_EQ(m.infoValues[0], 1);
  EXPECT_EQ(m.infoValues[1], 2);
  EXPECT_EQ(m.infoValues[2], 3);
  EXPECT_EQ(m.aiQueryValue, 4);

  const struct {
    int parameter;
    std::int32_t* value;
  } cases[] = {
      {5, &m.hp},
      {6, &m.maxHp},
      {7, &m.sp},
      {8, &m.maxSp},
      {41, &m.battleValues[0]},
      {49, &m.battleValues[2]},
      {165, &m.battleValues[6]},
      {53, &m.battleValues[7]},
      {189, &m.infoValues[2]},
      {190, &m.infoValues[0]},
      {300, nullptr},
  };
  std::vector<std::int32_t*> fields = {&m.hp, &m.maxHp, &m.sp, &m.maxSp, &m.level, &m.aiQueryValue};
  for (std::int32_t& v : m.battleValues) fields.push_back(&v);
  for (std::int32_t& v : m.infoValues) fields.push_back(&v);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    std::vector<std::int32_t> expected;
    for (std::int32_t* f : fields) expected.push_back(f == c.value ? -77 : *f);
    FeedAndPass(Parameter(0x02A2, c.parameter, -77));
    std::vector<std::int32_t> now;
    for (std::int32_t* f : fields) now.push_back(*f);
    EXPECT_EQ(now, expected);
  }
}

}  // namespace
