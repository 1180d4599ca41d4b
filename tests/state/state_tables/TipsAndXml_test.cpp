#include <gtest/gtest.h>

#include <memory>

#include "TablesFixture.h"
#include "state/ClientState.h"
#include "state/TipOfTheDay.h"
#include "support/core/CoreLinkDoubles.h"

namespace {

using Tips = std::vector<Tip>;

Tips AllTips(CTipOfTheDay& tips) {
  Tips out;
  for (int i = 0; i < tips.GetCount(); ++i) out.push_back(tips.GetTip(i));
  return out;
}

}  // namespace

TEST(TipOfTheDay, LinesAndTips) {
  const struct {
    const char* what;
    std::string text;
    Tips expected;
  } rows[] = {
      {"two tips", "a\nb#c\n#", {{"a", "b"}, {"c", ""}}},
      {"no #", "a\nb\n", {}},
      {"CR stays in the line; lines after the last # are dropped", "x\r\ny#tail\n", {{"x\r", "y"}}},
      {"an empty tip", "#", {{""}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CTipOfTheDay tips;
    tips.LoadFromMemory(row.text.data(), row.text.size());
    EXPECT_EQ(AllTips(tips), row.expected);
  }
}

TEST(TipOfTheDay, FileByServiceLoadedOnceAndIndexOutsideGivesTheFirst) {
  TablesFixture f;
  fixtures::GameDataBuilder data;
  // Names are found whatever their case, so the native file of service 19 is the Korean one.
  data.Tip({"korea"}, 0).Tip({"other 1"}, 1).Tip({"other 2"}, 1).LooseFile("tipOfTheDay_Eng.txt", "english#");
  ASSERT_TRUE(f.Write(data));
  const struct {
    int service;
    bool native;
    Tips expected;
  } rows[] = {{0, false, {{"korea"}}},
              {1, false, {{"other 1"}, {"other 2"}}},
              {19, false, {{"english"}}},
              {19, true, {{"korea"}}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.service);
    f.service.Set(row.service);
    CTipOfTheDay tips;
    tips.SetNativeLanguage(row.native);
    EXPECT_EQ(AllTips(tips), row.expected);
    EXPECT_EQ(tips.GetTip(-1), row.expected.front());
    EXPECT_EQ(tips.GetTip(tips.GetCount()), row.expected.front());
  }

  // The other services' file comes through the language folder.
  FakeUiLink ui;
  ui.localized.insert("tipofday.txt");
  ASSERT_TRUE(f.Write(fixtures::GameDataBuilder().DataFile("lang\\tipofday.txt", "localised#")));
  f.service.Set(1);
  CTipOfTheDay localised;
  EXPECT_EQ(localised.GetTip(0), Tip{"localised"});
}

TEST(TipOfTheDay, MissingFileGivesNoTipsAndIsNotTriedAgain) {
  TablesFixture f;
  CTipOfTheDay none;
  EXPECT_EQ(none.Load(), 0);
  EXPECT_TRUE(none.IsLoaded());
  EXPECT_TRUE(none.GetTip(0).empty());
  EXPECT_TRUE(none.GetTip(-1).empty());
  ASSERT_TRUE(f.Write(fixtures::GameDataBuilder().DataFile("tipofday.txt", "late#")));
  EXPECT_EQ(none.GetCount(), 0) << "the file is not read again in this run";
  none.Reset();
  EXPECT_EQ(none.GetCount(), 1);
}

TEST(XmlTables, LoadReloadAndLookUps) {
  TablesFixture f;
  auto state = std::make_unique<CClientState>();
  fixtures::GameDataBuilder first;
  first.Xml("PetTalkTable.xml", "<monster_talk_table><Didiri><hungry/></Didiri></monster_talk_table>")
      .Xml("MonsterTalkTable.xml", "<enemy_monster_talk_table><poring/></enemy_monster_talk_table>")
      .Xml("MonsterSkillInfo.xml",
           "<Monster_Action_Table><poring><_28><action>3</action></_28></poring>"
           "</Monster_Action_Table>");
  ASSERT_TRUE(f.Mount(first));
  state->LoadXmlTables();
  const CXmlNode* pets = state->m_petTalkXml.FindChild("monster_talk_table");
  ASSERT_NE(pets, nullptr);
  EXPECT_NE(pets->FindChild("Didiri"), nullptr);
  EXPECT_EQ(pets->FindChild("didiri"), nullptr) << "element names are case-sensitive";
  CXmlNode* action = state->m_monsterSkillXml.FindChild("Monster_Action_Table")
                         ->FindChild("poring")
                         ->FindChild("_28")
                         ->FindChild("action");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetText(), "3");

  // A reload without the monster files keeps their earlier tables; the pet table is read again.
  GetFileStore().Clear();
  ASSERT_TRUE(f.Mount(fixtures::GameDataBuilder().Xml("PetTalkTable.xml",
                                                      "<monster_talk_table><Poring/></monster_talk_table>")));
  state->LoadXmlTables();
  EXPECT_NE(state->m_petTalkXml.FindChild("monster_talk_table")->FindChild("Poring"), nullptr);
  EXPECT_NE(state->m_monsterTalkXml.FindChild("enemy_monster_talk_table"), nullptr);
  EXPECT_NE(state->m_monsterSkillXml.FindChild("Monster_Action_Table"), nullptr);

  // Without any file the pet table is empty; the monster tables still stay.
  GetFileStore().Clear();
  state->LoadXmlTables();
  EXPECT_EQ(state->m_petTalkXml.GetFirstChild(), nullptr);
  EXPECT_NE(state->m_monsterTalkXml.GetFirstChild(), nullptr);
  EXPECT_TRUE(f.errors.texts.empty());

  const char* names[] = {"attack", "castskill", "useskill", "skillattacked", "hp50", "hp25", "dead"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(CClientState::GetMonsterActionName(i), names[i]);
  EXPECT_EQ(CClientState::GetMonsterActionName(7), nullptr);
  EXPECT_EQ(CClientState::GetMonsterActionName(-1), nullptr);
}
