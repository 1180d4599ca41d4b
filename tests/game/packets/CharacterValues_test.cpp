// The character parameter packets, fed through the game mode's connection (and, for playback, through
// the replay stream): what each value stores and redraws, the weight warnings with their chat window
// and line category, the manner and low-manner lines, the raise result, the level-up and job-level
// sequences, the pet's low-HP remark on a fixed random source, the stat block and the stat dump.
#include <string>
#include <vector>

#include "game/packets/GamePacketsTest.h"
#include "state/StateRandom.h"
#include "support/core/NumberedMessages.h"

namespace {

// The window manager's link that also notes each chat line's category and counts the redraws.
class ValuesLink : public GameRecordingWindowMgrLink {
 public:
  explicit ValuesLink(GameEventLog& log) : GameRecordingWindowMgrLink(log), log_(log) {}
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override {
    GameRecordingWindowMgrLink::AddChatLine(text, colour, kind);
    log_.events.back() += " category " + std::to_string(kind);
  }
  void RefreshDataWindows() override { ++redraws; }
  void ReapplyBasicInfoLayout() override { log_.events.push_back("layout"); }
  int redraws = 0;

 private:
  GameEventLog& log_;
};

// A random source that answers the numbers given, then the last one again.
class FixedRandom : public IStateRandom {
 public:
  explicit FixedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) { SetStateRandom(this); }
  ~FixedRandom() override { SetStateRandom(nullptr); }
  FixedRandom(const FixedRandom&) = delete;
  FixedRandom& operator=(const FixedRandom&) = delete;
  void Seed(unsigned) override {}
  int Next() override {
    const int n = numbers_[std::min(next_, numbers_.size() - 1)];
    ++next_;
    return n;
  }

 private:
  std::vector<int> numbers_;
  std::size_t next_ = 0;
};

// An actor of the world that answers to an id.
class PetActor : public CGameObject {
 public:
  explicit PetActor(std::uint32_t id) : id_(id) {}
  std::uint32_t GetServerId() const override { return id_; }

 private:
  std::uint32_t id_;
};

Bytes Parameter(int type, std::int32_t value) {
  Bytes p = GamePacketsTest::Packet(0x00B0, 8);
  support::PutU16(p, 2, static_cast<std::uint16_t>(type));
  GamePacketsTest::Put32(p, 4, static_cast<std::uint32_t>(value));
  return p;
}

Bytes RaiseResult(int type, int success, int value) {
  Bytes p = GamePacketsTest::Packet(0x00BC, 6);
  support::PutU16(p, 2, static_cast<std::uint16_t>(type));
  p[4] = static_cast<std::uint8_t>(success);
  p[5] = static_cast<std::uint8_t>(value);
  return p;
}

class CharacterValuesTest : public GamePacketsTest {
 protected:
  CharacterValuesTest() {
    // Message texts "M<n>", but text 664 takes the manner value.
    ScopedValue<int> korean(ServiceType, 0);
    LoadNumberedMessages({{664, "manner down by %d"}});
    for (int id : {kNotifyLevelUpWnd, kNotifyJobLevelUpWnd, kStatusWnd}) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
      RegisterWindowClass(id, c);
    }
  }
  ~CharacterValuesTest() override {
    Stop();
    for (int id : {kNotifyLevelUpWnd, kNotifyJobLevelUpWnd, kStatusWnd}) UnregisterWindowClass(id);
  }
  // The mode with its player on the map, the log empty.
  void StartWithPlayer() {
    StartLoop();
    Player();
    log.events.clear();
    link.redraws = 0;
  }
  // The lines of the events that are chat lines or the chat window shown.
  std::vector<std::string> ChatEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : log.events)
      if (e.rfind("chat ", 0) == 0 || e == "wndmgr 3") out.push_back(e);
    return out;
  }

  ValuesLink link{log};
};

TEST_F(CharacterValuesTest, ValuesGoToTheirPlacesAndRedraw) {
  StartWithPlayer();
  CClientState& s = g_clientState;
  struct Case {
    int type;
    std::int32_t value;
    const std::int32_t* slot;
    std::int32_t stored;
    int redraws;
  };
  s.m_walkSpeed = 150;
  const Case cases[] = {
      {0, 150, &s.m_walkSpeed, 150, 0},  // the value it holds: no redraw
      {0, 120, &s.m_walkSpeed, 120, 1},
      {3, -7, &s.m_statusValue3, -7, 1},
      {13, 99, &s.m_str, 99, 1},
      {18, 42, &s.m_luk, 42, 1},
      {41, 300, &s.m_statusValues[1], 300, 1},  // attPower
      {53, 180, &s.m_statusValues[0], 180, 1},  // ASPD
      {52, 5, &s.m_statusValues[12], 5, 1},     // the unnamed value
      {24, 12345, &s.m_weight, 1234, 1},
      {24, -15, &s.m_weight, -1, 1},  // signed division
      {25, 24000, &s.m_maxWeight, 2400, 1},
      {12, 7, &s.m_skillPoints, 7, 0},  // the skill windows, not the general redraw
      {5, 180, &s.m_hp, 180, 0},        // HP and SP refresh the basic information only
      {8, 50, &s.m_maxSp, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    link.redraws = 0;
    FeedAndPass(Parameter(c.type, c.value));
    EXPECT_EQ(*c.slot, c.stored);
    EXPECT_EQ(link.redraws, c.redraws);
  }
  // Ignored types and types above 60 store nothing.
  for (int type : {1, 2, 10, 19, 30, 56, 61, 0xFFFF}) {
    link.redraws = 0;
    FeedAndPass(Parameter(type, 77));
    EXPECT_EQ(link.redraws, 0) << type;
  }
  EXPECT_EQ(s.m_str, 99);
  EXPECT_TRUE(ChatEvents().empty());
}

TEST_F(CharacterValuesTest, WeightWarningsCrossTheirThresholdsOnce) {
  StartWithPlayer();
  const std::string showChat = "wndmgr 3";
  const std::string w306 = "chat M306 FF category 7", w307 = "chat M307 FF category 7";
  const std::string w308 = "chat M308 FFFF00 category 7", w309 = "chat M309 FFFF00 category 7";
  struct Step {
    int type;
    std::int32_t value;  // tenths, as the packet carries them
    std::vector<std::string> lines;
  };
  const Step steps[] = {
      {24, 10000, {}},                                // no maximum yet: nothing
      {25, 24000, {}},                                // a first maximum: nothing
      {24, 11760, {}},                                // 49 %
      {24, 22800, {showChat, w306, showChat, w307}},  // 49 % to 95 %: both, chat shown first
      {24, 22900, {}},                                // 95 % to 95 %
      {24, 2400, {showChat, w308, showChat, w309}},   // 95 % to 10 %
      {24, 12000, {showChat, w306}},                  // 10 % to 50 %
      {25, 12000, {}},                                // a lower maximum: no warning
      {25, 48000, {showChat, w308, showChat, w309}},  // 100 % to 25 % by a raise
      {24, 43200, {showChat, w306, showChat, w307}},  // 25 % to 90 %
      {25, 96000, {showChat, w308, showChat, w309}},  // 90 % to 45 % by a raise
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.type) + " " + std::to_string(step.value));
    log.events.clear();
    FeedAndPass(Parameter(step.type, step.value));
    EXPECT_EQ(ChatEvents(), step.lines);
  }
}

TEST_F(CharacterValuesTest, HugeWeightsDoNotOverflowTheRatio) {
  StartWithPlayer();
  FeedAndPass(Parameter(25, 30));  // a maximum of 3
  log.events.clear();
  FeedAndPass(Parameter(24, 0x7FFFFFF0));  // 214,748,364 of 3: far above 90 %
  EXPECT_EQ(ChatEvents(), (std::vector<std::string>{"wndmgr 3", "chat M306 FF category 7", "wndmgr 3",
                                                    "chat M307 FF category 7"}));
}

TEST_F(CharacterValuesTest, MannerAndLowMannerLines) {
  StartWithPlayer();
  struct Case {
    int type;
    std::int32_t value;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {4, -5, {"chat manner down by 5 FFFF category 0"}},
      {4, INT32_MIN, {"chat manner down by 2147483648 FFFF category 0"}},
      {4, 0, {"chat M665 FFFF category 0"}},
      {60, -60, {}},
      {60, -61, {"chat M858 FFFF category 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    log.events.clear();
    FeedAndPass(Parameter(c.type, c.value));
    EXPECT_EQ(ChatEvents(), c.lines);
  }
  EXPECT_EQ(g_clientState.m_manner, 0);
}

TEST_F(CharacterValuesTest, RaiseResultClearsThePendingFlagAndStoresOnlyOnSuccess) {
  StartWithPlayer();
  CClientState& s = g_clientState;
  s.m_agi = 5;
  mode->m_statusPointPending = 1;
  FeedAndPass(RaiseResult(14, 0, 9));
  EXPECT_EQ(mode->m_statusPointPending, 0);
  EXPECT_EQ(s.m_agi, 5);
  EXPECT_EQ(link.redraws, 0);
  EXPECT_TRUE(log.events.empty());

  mode->m_statusPointPending = 1;
  FeedAndPass(RaiseResult(14, 1, 9));
  EXPECT_EQ(mode->m_statusPointPending, 0);
  EXPECT_EQ(s.m_agi, 9);
  FeedAndPass(RaiseResult(54, 1, 3));
  EXPECT_EQ(s.m_statusValues[3], 3);  // plusASPD
  log.events.clear();
  FeedAndPass(RaiseResult(55, 1, 12));
  EXPECT_EQ(s.m_jobLevel, 12);
  EXPECT_TRUE(log.Has("make 49"));
}

TEST_F(CharacterValuesTest, LevelUpSoundEffectAndWindow) {
  struct Case {
    int job;
    bool playback;
    int effect;
    bool window;
  };
  const Case cases[] = {
      {1, false, 371, true},    {1, true, 371, false},    {23, false, 338, true},   {4051, false, 338, true},
      {4046, false, 582, true}, {4049, false, 582, true}, {4053, false, 371, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.job) + (c.playback ? " playback" : ""));
    StartWithPlayer();
    sound.waves.clear();
    g_clientState.m_job = c.job;
    LoopReplay replay(connection);
    if (c.playback) {
      replay.state = ReplayState::kPlaying;
      ReplayPlayback = true;
      replay.due.push_back(Parameter(11, 40));
      Pass();
    } else {
      FeedAndPass(Parameter(11, 40));
    }
    ReplayPlayback = false;
    EXPECT_EQ(g_clientState.m_baseLevel, 40);
    EXPECT_EQ(sound.waves, (std::vector<std::string>{"levelup.wav"}));
    EXPECT_TRUE(log.Has("effect " + std::to_string(c.effect)));
    EXPECT_EQ(log.Has("make 21"), c.window);
    EXPECT_EQ(log.Has("layout"), c.window);
    Stop();
  }
}

TEST_F(CharacterValuesTest, JobLevelEffectByTheNewLevel) {
  const std::pair<std::int32_t, int> cases[] = {{51, 337}, {50, 158}, {1, 158}};
  for (const auto& [level, effect] : cases) {
    SCOPED_TRACE(level);
    StartWithPlayer();
    FeedAndPass(Parameter(55, level));
    EXPECT_EQ(g_clientState.m_jobLevel, level);
    EXPECT_TRUE(log.Has("effect " + std::to_string(effect)));
    EXPECT_TRUE(log.Has("make 49"));
    Stop();
  }
}

TEST_F(CharacterValuesTest, LowHpRemarkOfAPetInTheWorldOnHalfTheDraws) {
  StartWithPlayer();
  CClientState& s = g_clientState;
  s.m_maxHp = 200;
  s.m_petId = 7001;
  s.m_petJob = 1002;
  mode->m_world->AddActor(std::make_unique<PetActor>(7001));
  struct Case {
    std::int32_t hp;
    int draw;
    bool remark;
  };
  const Case cases[] = {
      {49, 49, true},   // 24 %, a draw below 50
      {49, 50, false},  // a draw of 50
      {50, 0, false},   // 25 %: not low
      {-5, 149, true},  // a negative HP is low; 149 % 100 is 49
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    FixedRandom random({c.draw});
    mode->modeMessages.clear();
    s.m_hp = 1000;
    FeedAndPass(Parameter(5, c.hp));
    EXPECT_EQ(s.m_hp, c.hp);
    int remarks = 0;
    for (const std::string& m : mode->modeMessages) remarks += m.rfind("148 ", 0) == 0;
    EXPECT_EQ(remarks, c.remark ? 2 : 0);
  }
  // Without the pet in the world: no remark and no draw.
  mode->m_world->RemoveActor(7001);
  FixedRandom random({0});
  mode->modeMessages.clear();
  FeedAndPass(Parameter(5, 10));
  EXPECT_TRUE(mode->modeMessages.empty());
}

TEST_F(CharacterValuesTest, StatBlockCostsBonusesAndCartLoad) {
  StartWithPlayer();
  CClientState& s = g_clientState;
  Bytes block = Packet(0x00BD, 44);
  support::PutU16(block, 2, 0xFFFE);  // -2 status points
  for (int i = 0; i < 6; ++i) {
    block[4 + 2 * static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(10 + i);
    block[5 + 2 * static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(2 + i);
  }
  for (int i = 0; i < 14; ++i)
    support::PutU16(block, 16 + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(100 + i));
  FeedAndPass(block);
  EXPECT_EQ(s.m_statusPoints, -2);
  EXPECT_EQ(s.m_str, 10);
  EXPECT_EQ(s.m_lukCost, 7);
  EXPECT_EQ(s.m_statusValues[1], 100);   // attPower at 16
  EXPECT_EQ(s.m_statusValues[0], 112);   // ASPD at 40
  EXPECT_EQ(s.m_statusValues[3], 113);   // plusASPD at 42
  EXPECT_EQ(s.m_statusValues[12], 111);  // the unnamed value at 38
  EXPECT_EQ(link.redraws, 1 + 12 + 14);

  Bytes cost = Packet(0x00BE, 5);
  support::PutU16(cost, 2, 35);
  cost[4] = 9;
  FeedAndPass(cost);
  EXPECT_EQ(s.m_intCost, 9);  // type 35: the fourth stat

  Bytes bonus = Packet(0x0141, 14);
  Put32(bonus, 2, 16);
  Put32(bonus, 6, 80);
  Put32(bonus, 10, 12);
  FeedAndPass(bonus);
  EXPECT_EQ(s.m_int, 80);
  EXPECT_EQ(s.m_intBonus, 12);
  Put32(bonus, 2, 19);
  Put32(bonus, 6, 1);
  FeedAndPass(bonus);
  EXPECT_EQ(s.m_int, 80);

  Bytes cart = Packet(0x0121, 14);
  support::PutU16(cart, 2, 3);
  support::PutU16(cart, 4, 100);
  Put32(cart, 6, 12345);
  Put32(cart, 10, 80000);
  link.redraws = 0;
  FeedAndPass(cart);
  EXPECT_EQ(s.m_cartItemCount, 3);
  EXPECT_EQ(s.m_cartItemLimit, 100);
  EXPECT_EQ(s.m_cartWeight, 1234);
  EXPECT_EQ(s.m_cartWeightLimit, 8000);
  EXPECT_EQ(link.redraws, 0);
}

TEST_F(CharacterValuesTest, StatDumpPrintsFiveLinesAndStoresNothing) {
  StartWithPlayer();
  Bytes dump = Packet(0x0214, 42);
  for (int i = 0; i < 12; ++i) dump[2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  support::PutU16(dump, 14, 250);
  support::PutU16(dump, 38, 0xFFFF);  // ASPD -1
  FeedAndPass(dump);
  const std::vector<std::string> lines = ChatEvents();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "chat              STR=  1      AGI=  3      VIT=  5      INT=  7      DEX=  9      LUK=11 FFFF "
            "category 0");
  EXPECT_EQ(
      lines[2],
      "chat     attPower=250    refiningPow=  0    MAXmatPow=  0    MINmatPower=  0       ASPD= -1 FFFF "
      "category 0");
  EXPECT_NE(lines[1].find(" FF37 "), std::string::npos);
  EXPECT_NE(lines[3].find(" FF37 "), std::string::npos);
  EXPECT_EQ(g_clientState.m_str, 0);
  EXPECT_EQ(link.redraws, 0);
}

}  // namespace
