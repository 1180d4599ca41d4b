// Character and look queries: the drawn job of a mounted character, job names by sex, mounts, baby
// scales, shield types, attack motion values, appearance overrides, the synced sub-animation, map
// names, emblem files and item names.
#include <gtest/gtest.h>

#include "BuiltinFixture.h"
#include "core/MsgStringTable.h"
#include "platform/headless/FakeClock.h"
#include "res/ActRes.h"
#include "state/ItemTables.h"

namespace {

// An action file whose action 0 has `frames` frames and the given delay.
void MakeAction(CActRes& act, int frames, float delay) {
  act.SetActionCount(1);
  act.actions[0].resize(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) act.actions[0][static_cast<std::size_t>(i)].eventId = i;
  act.delays = {delay};
}

}  // namespace

TEST(Looks, RidingJobs) {
  BuiltinFixture f;
  CClientState& s = f.state;
  const struct {
    int job;
    std::uint32_t bits;
    int drawn;
  } cases[] = {{4054, 0x80000 | 0x800000 | 0x1000000, 4080},
               {4054, 0x800000 | 0x4000000, 4088},
               {4054, 0x4000000, 4094},
               {4060, 0x2000000, 4093},
               {7, 0, 7},
               {7, 0x20, 13},
               {7, 0xFFFFFFDF, 7},
               {4102, 0x20, 4110},
               {4047, 0x8000, 4048},
               {4098, 0x200000, 4111},
               {4100, 0x400000, 4112},
               {4096, 0x80000, 4109},
               {4096, 0x800000, 4096},
               {1, 0xFFFFFFFF, 1}};
  for (const auto& c : cases) {
    s.m_job = c.job;
    s.m_effectState = c.bits;
    EXPECT_EQ(s.GetRidingJobId(), c.drawn) << c.job << " " << std::hex << c.bits;
  }
}

TEST(Looks, JobNamesMountsScalesAndShieldTypes) {
  BuiltinFixture f(R"(
    function ReqPCJobNameWoman(id) if id == 7 then return "Dame Knight" end end
  )");
  ASSERT_TRUE(f.scriptOk);
  CClientState& s = f.state;
  EXPECT_STREQ(s.GetJobName(7, 1), "Knight") << "a male character keeps the display name";
  EXPECT_STREQ(s.GetJobName(7, 0), "Dame Knight");

  const std::pair<int, int> mounts[] = {{4060, 4202}, {4054, 4202}, {99, 99}, {0, 4124},
                                        {4108, 4182}, {4215, 4216}, {-1, -1}};
  for (const auto& [job, mount] : mounts) EXPECT_EQ(CClientState::GetAnimalMountJob(job), mount) << job;

  const std::pair<int, float> babies[] = {{4025, 0.75f}, {4045, 0.75f}, {4191, 0.75f}, {4030, 0.82f},
                                          {4210, 0.82f}, {4046, 1.0f},  {1, 1.0f}};
  for (const auto& [job, scale] : babies) EXPECT_FLOAT_EQ(CClientState::GetBabyBodyScale(job), scale) << job;

  const std::pair<int, int> shields[] = {{2101, 1}, {2118, 1}, {2180, 1}, {2104, 2}, {2135, 2},
                                         {2182, 2}, {2105, 3}, {2179, 3}, {2107, 4}, {2140, 4},
                                         {2109, 0}, {2100, 0}, {5, 0}};
  for (const auto& [view, type] : shields) EXPECT_EQ(CClientState::GetShieldSpriteType(view), type) << view;

  EXPECT_TRUE(CClientState::IsJobOfOtherSex(20, 1));
  EXPECT_TRUE(CClientState::IsJobOfOtherSex(4105, 1));
  EXPECT_FALSE(CClientState::IsJobOfOtherSex(19, 1));
  EXPECT_TRUE(CClientState::IsJobOfOtherSex(19, 0));
  EXPECT_TRUE(CClientState::IsJobOfOtherSex(4104, 0));
  EXPECT_FALSE(CClientState::IsJobOfOtherSex(20, 0));
}

TEST(Looks, AttackMotionValues) {
  const struct {
    int job, sex, type;
    bool alt;
    float value;
  } cases[] = {{5, 1, 0, false, 5.85f}, {6, 0, 0, false, 5.75f},   {5, 1, 0, true, 6.0f},
               {0, 1, 0, true, 5.85f},  {0, 0, 0, true, 6.0f},     {4191, 1, 3, true, 5.85f},
               {12, 0, 16, true, 3.0f}, {4101, 1, 30, true, 3.0f}, {12, 0, 16, false, 6.0f},
               {12, 0, 1, true, 6.0f},  {7, 1, 2, false, 6.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(CClientState::GetAttackMotionValue(c.job, c.sex, c.type, c.alt), c.value) << c.job;
}

TEST(Looks, AppearanceOverrides) {
  BuiltinFixture f;
  CClientState& s = f.state;
  const struct {
    int slots[3];
    int job;
  } cases[] = {{{7, -1, -1}, 7}, {{7, 9, -1}, 9}, {{7, 9, 11}, 11}, {{-1, -1, -1}, -1}, {{-1, -1, 4}, 4}};
  for (const auto& c : cases) {
    for (int i = 0; i < 3; ++i) s.m_appearanceOverrides[i] = c.slots[i];
    EXPECT_EQ(s.GetAppearanceOverride(), c.job);
  }
}

TEST(Looks, SyncedSubFrame) {
  plat::ScopedFakeClock clock(1000);
  CActRes head, body;
  MakeAction(body, 4, 0.0f);
  MakeAction(head, 12, 0.0f);
  int frame = -1;
  clock.Set(1480);
  const CActFrame* sub = CClientState::GetSyncedSubFrame(&body, &head, 0, 1, 1000, frame);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(frame, 5) << "(480 / 24 / 4) mod 3 + 1 x 3";
  EXPECT_EQ(sub->eventId, 5);

  head.delays = {2.0f};
  clock.Set(1000 + 24 * 2 * 7);  // step 7
  CClientState::GetSyncedSubFrame(&body, &head, 0, 0, 1000, frame);
  EXPECT_EQ(frame, 1) << "7 mod 3";
  head.delays = {-3.0f};
  clock.Set(1000 + 24 * 4 * 2);
  CClientState::GetSyncedSubFrame(&body, &head, 0, 0, 1000, frame);
  EXPECT_EQ(frame, 2) << "a negative delay plays as 4";
  clock.Set(500);  // the clock wrapped past the start
  CClientState::GetSyncedSubFrame(&body, &head, 0, 0, 1000, frame);
  EXPECT_GE(frame, 0);
  EXPECT_LT(frame, 3);

  CActRes ten, same, none;
  MakeAction(ten, 10, 0.0f);
  MakeAction(same, 4, 0.0f);
  frame = -7;
  EXPECT_EQ(CClientState::GetSyncedSubFrame(&body, &ten, 0, 0, 0, frame), nullptr)
      << "10 is no multiple of 4";
  EXPECT_EQ(CClientState::GetSyncedSubFrame(&body, &same, 0, 0, 0, frame), nullptr) << "equal counts";
  EXPECT_EQ(CClientState::GetSyncedSubFrame(&head, &body, 0, 0, 0, frame), nullptr)
      << "the first above the second";
  EXPECT_EQ(CClientState::GetSyncedSubFrame(nullptr, &head, 0, 0, 0, frame), nullptr);
  EXPECT_EQ(CClientState::GetSyncedSubFrame(&body, nullptr, 0, 0, 0, frame), nullptr);
  EXPECT_EQ(frame, -7) << "untouched";
}

TEST(Looks, MapNamesEmblemsAndItems) {
  BuiltinFixture f;
  CClientState& s = f.state;
  EXPECT_STREQ(s.GetMapDisplayName("nowhere.rsw"), GetMessageText(187));
  EXPECT_STREQ(s.GetMapBgmName("nowhere.rsw"), "bgm\\01.mp3");

  EXPECT_EQ(s.MakeEmblemFileName(42, 0), "..\\data\\texture\\effect\\flagGraffiti42.ebm");
  EXPECT_EQ(s.MakeEmblemFileName(42, -3), "..\\data\\texture\\effect\\flagGraffiti42.ebm");
  s.m_serverName = "Iris";
  EXPECT_EQ(s.MakeEmblemFileName(42, 7), "Iris_42_7.ebm");
  s.m_serverName = "..\\..\\evil:x/y";
  EXPECT_EQ(s.MakeEmblemFileName(42, 7), "___.._evil_x_y_42_7.ebm")
      << "the server's name stays one file name, and no hidden one";

  EXPECT_EQ(CClientState::MakeItemIconPath("apple"), K("유저인터페이스\\item\\apple.bmp"));
  EXPECT_EQ(CClientState::MakeItemIconPathById("999999", true), K("유저인터페이스\\item\\.bmp"));
  EXPECT_EQ(CClientState::GetItemSpritePath("999999", true), K("아이템\\사과"));
  EXPECT_EQ(CClientState::GetDragSpritePath("pot"), K("아이템\\am_berserkpitcher"));
  ASSERT_TRUE(f.WriteData("sprite/아이템/pot.act"));
  EXPECT_EQ(CClientState::GetDragSpritePath("pot"), K("아이템\\pot"));

  InventoryItem item;
  item.identified = 0;
  item.card[0] = 4001;
  EXPECT_EQ(CClientState::GetItemNameColor(item), 0xFFAAAAAAu) << "grey whatever its grade";
  item.identified = 1;
  item.card[0] = 0;
  EXPECT_EQ(CClientState::GetItemNameColor(item), 0xFFFFFFFFu);
  item.bindType = 2;
  EXPECT_EQ(CClientState::GetItemNameColor(item), 0xFFFFFF00u);
}
