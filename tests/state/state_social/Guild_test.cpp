// The guild record, the client state's guild member queries, and the guild emblem cache in a
// temporary working folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SocialFixture.h"

namespace fs = std::filesystem;

namespace {

GuildMemberInfo Member(const std::string& name, std::int32_t exp, std::int32_t accountId = 0,
                       std::int32_t charId = 0, std::int32_t position = 0) {
  GuildMemberInfo m;
  m.charName = name;
  m.contributedExp = exp;
  m.accountId = accountId;
  m.charId = charId;
  m.positionId = position;
  return m;
}

int CountEvents(const RecordingStateWindowLink& w, const std::string& event) {
  int n = 0;
  for (const std::string& e : w.events)
    if (e == event) ++n;
  return n;
}

}  // namespace

TEST(GuildInfo, MemberShares) {
  struct Case {
    std::vector<std::int32_t> exp;
    std::vector<float> shares;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0.0f, 0.0f, 0.0f}},
      {{1, 1, 2}, {25.0f, 25.0f, 50.0f}},
      {{2000000000, 2000000000}, {50.0f, 50.0f}},
  };
  for (const Case& c : cases) {
    CGuildInfo g;
    for (std::int32_t e : c.exp) g.AddMember(Member("m", e));
    g.UpdateMemberShares();
    std::vector<float> shares;
    for (const GuildMemberInfo& m : g.m_members) shares.push_back(m.expShare);
    EXPECT_EQ(shares, c.shares);
  }
}

TEST(GuildInfo, PositionsOfMembers) {
  CGuildInfo g;
  g.m_positionNames[1] = "Master";
  g.AddMember(Member("a", 0, 10, 100, 1));
  g.AddMember(Member("b", 0, 11, 101, 7));
  g.UpdateMemberShares();
  EXPECT_EQ(g.m_members.front().positionName, "Master");
  EXPECT_EQ(g.m_members.back().positionName, "");
  EXPECT_EQ(g.m_positionNames.count(7), 1u) << "a missing position is added with an empty name";

  g.SetMemberPosition(11, 101, 1);
  EXPECT_EQ(g.m_members.back().positionId, 1);
  EXPECT_EQ(g.m_members.back().positionName, "Master");
  g.SetMemberPosition(11, 999, 7);
  EXPECT_EQ(g.m_members.back().positionId, 1) << "both ids must match";

  GuildPositionInfo p;
  p.positionId = 1;
  p.name = "Old";
  g.m_positions.push_back(p);
  p.name = "New";
  p.values[2] = 5;
  g.UpdatePosition(p);
  EXPECT_EQ(g.m_positions.front().name, "New");
  EXPECT_EQ(g.m_positions.front().values[2], 5);
  p.positionId = 2;
  g.UpdatePosition(p);
  EXPECT_EQ(g.m_positions.size(), 1u);
}

TEST(GuildInfo, RemovalsLooksAndRefreshes) {
  RecordingStateWindowLink windows;
  CGuildInfo g;
  g.AddMember(Member("Alberta", 0, 1, 11));
  g.AddMember(Member("Al", 0, 2, 12));
  EXPECT_EQ(g.RemoveMemberByName("Alb"), 0) << "a prefix removes nothing";
  EXPECT_EQ(g.RemoveMemberByName("Alberta2"), 0);
  EXPECT_EQ(g.m_members.size(), 2u);
  EXPECT_EQ(CountEvents(windows, "guild"), 0);
  EXPECT_EQ(g.RemoveMemberByName("Al"), 1);
  ASSERT_EQ(g.m_members.size(), 1u);
  EXPECT_EQ(g.m_members.front().charName, "Alberta");
  EXPECT_EQ(CountEvents(windows, "guild"), 1);

  g.UpdateMemberLook(0, 1, 11, 5, 6, 7);
  EXPECT_EQ(g.m_members.front().look[0], 7);
  EXPECT_EQ(g.m_members.front().look[1], 5);
  EXPECT_EQ(g.m_members.front().look[2], 6);
  EXPECT_EQ(g.m_members.front().online, 1);
  g.UpdateMemberLook(0, 0, 999, 1, 1, 1);
  EXPECT_EQ(CountEvents(windows, "guild"), 3) << "refreshed also when no member matched";
  g.SetMemberOnline(1, 0);
  EXPECT_EQ(g.m_members.front().online, 0);
  g.AddExpelledMember(ExpelledMemberInfo{"Bad", "acc", "spam"});
  EXPECT_EQ(g.m_expelledMembers.size(), 1u);
}

TEST(GuildInfo, RelatedGuilds) {
  RecordingStateWindowLink windows;
  CGuildInfo g;
  EXPECT_FALSE(g.IsAlliedGuild(0)) << "an empty list";
  g.m_relatedGuilds = {{5, 0, "Friends"}, {6, 0, "Others"}, {7, 1, "Foes"}};
  EXPECT_EQ(g.CountRelatedGuilds(0), 2);
  EXPECT_EQ(g.CountRelatedGuilds(1), 1);
  EXPECT_TRUE(g.IsAlliedGuild(5));
  EXPECT_FALSE(g.IsAlliedGuild(7)) << "relation 1 is hostile";
  g.RemoveRelatedGuild(7, 0);
  EXPECT_EQ(g.m_relatedGuilds.size(), 3u);
  EXPECT_TRUE(windows.events.empty()) << "no refresh when nothing matched";
  g.RemoveRelatedGuild(7, 1);
  EXPECT_EQ(g.m_relatedGuilds.size(), 2u);
  EXPECT_EQ(CountEvents(windows, "guild"), 1);
}

TEST(GuildInfo, ResetEmptiesAllButTheSecondMemberCount) {
  CGuildInfo g;
  g.m_guildId = 9;
  g.m_memberCount = 4;
  g.m_memberCount2 = 4;
  g.m_emblemId = 3;
  g.m_isMaster = 1;
  g.m_state = 2;
  g.m_guildName = "G";
  g.AddMember(Member("a", 1));
  g.m_relatedGuilds.push_back({1, 0, "x"});
  g.m_positionNames[1] = "p";
  g.m_memberPositionEdits[1] = 2;
  g.Reset();
  EXPECT_EQ(g.m_guildId, 0);
  EXPECT_EQ(g.m_memberCount, 0);
  EXPECT_EQ(g.m_memberCount2, 4);
  EXPECT_EQ(g.m_emblemId, 0);
  EXPECT_EQ(g.m_isMaster, 0);
  EXPECT_EQ(g.m_state, -1);
  EXPECT_TRUE(g.m_guildName.empty());
  EXPECT_TRUE(g.m_members.empty());
  EXPECT_TRUE(g.m_relatedGuilds.empty());
  EXPECT_TRUE(g.m_positionNames.empty());
  EXPECT_TRUE(g.m_memberPositionEdits.empty());
}

TEST(GuildQueries, MemberNamesAndLookalikes) {
  SocialFixture f;
  const CClientState& s = *f.state;
  g_guildInfo.m_masterName = "Leader";
  EXPECT_TRUE(s.IsGuildMemberName("Leader")) << "the master counts with an empty member list";
  EXPECT_FALSE(s.IsGuildMemberName("Lead"));
  g_guildInfo.AddMember(Member("Ilsa", 0));
  EXPECT_TRUE(s.IsGuildMemberName("Ilsa"));
  EXPECT_FALSE(s.IsGuildMemberName("ilsa"));
  EXPECT_EQ(s.IsLookalikeGuildMember("llsa"), 1) << "I and l look alike";
  EXPECT_EQ(s.IsLookalikeGuildMember("Ilsa"), 0) << "the member's own name";
  EXPECT_EQ(s.IsLookalikeGuildMember("Brunhilde"), 0);
  EXPECT_EQ(s.IsLookalikeGuildMember(nullptr), 0);
}

// ---- Emblem cache ----

namespace {

struct EmblemFixture : SocialFixture {
  EmblemFixture() { fs::create_directories(Folder()); }
  fs::path Folder() const { return fs::path(folder.Path()) / "_tmpEmblem"; }
  void Put(const std::string& name, const std::string& bytes = "old") const {
    std::ofstream(Folder() / name, std::ios::binary) << bytes;
  }
  bool Has(const std::string& name) const { return fs::exists(fs::symlink_status(Folder() / name)); }
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Save(int guildId, int version, const std::string& bytes) {
    state->SaveGuildEmblem(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           static_cast<int>(bytes.size()), guildId, version);
  }
};

}  // namespace

TEST(GuildEmblems, NewVersionReplacesOnlyThisServersGuildEmblem) {
  EmblemFixture f;
  f.state->m_serverName = "Iris";
  for (const char* name :
       {"Iris_100_2.ebm", "IRIS_100_1.EBM", "Iris_100_-1.ebm", "Chaos_100_2.ebm", "Iris_10_2.ebm",
        "Iris_1000_2.ebm", "Iris_100_2.ebm.bak", "Iris_100_x.ebm", "Iris_100_-.ebm", "Iris_100_.ebm"})
    f.Put(name);
  f.Save(100, 3, "EMBLEM");
  EXPECT_FALSE(f.Has("Iris_100_2.ebm"));
  EXPECT_FALSE(f.Has("IRIS_100_1.EBM")) << "names compare without regard to case";
  EXPECT_FALSE(f.Has("Iris_100_-1.ebm")) << "a negative version is a version too";
  EXPECT_EQ(f.Read(f.Folder() / "Iris_100_3.ebm"), "EMBLEM");
  for (const char* kept : {"Chaos_100_2.ebm", "Iris_10_2.ebm", "Iris_1000_2.ebm", "Iris_100_2.ebm.bak",
                           "Iris_100_x.ebm", "Iris_100_-.ebm", "Iris_100_.ebm"})
    EXPECT_TRUE(f.Has(kept)) << kept;
  EXPECT_EQ(f.Folder() / f.state->MakeEmblemFileName(100, 3), f.Folder() / "Iris_100_3.ebm")
      << "the actors find it under the same name";
  EXPECT_FALSE(f.Has("Iris_100_3.ebm.tmp"));
}

TEST(GuildEmblems, ServerNameOfAnotherServerThatLooksLikeAPrefix) {
  EmblemFixture f;
  // Server "a" must not take the emblems of server "a_100" (whose guild 100 files start "a_100_100_").
  f.state->m_serverName = "a";
  f.Put("a_100_100_2.ebm");
  f.Put("a_100_2.ebm");
  f.Save(100, 3, "x");
  EXPECT_TRUE(f.Has("a_100_100_2.ebm"));
  EXPECT_FALSE(f.Has("a_100_2.ebm"));
}

TEST(GuildEmblems, ReadOnlyOldFileGoesAndZeroBytesMakeAnEmptyFile) {
  EmblemFixture f;
  f.state->m_serverName = "Iris";
  f.Put("Iris_7_1.ebm");
  fs::permissions(f.Folder() / "Iris_7_1.ebm",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  f.Save(7, 2, "");
  EXPECT_FALSE(f.Has("Iris_7_1.ebm"));
  ASSERT_TRUE(f.Has("Iris_7_2.ebm"));
  EXPECT_EQ(fs::file_size(f.Folder() / "Iris_7_2.ebm"), 0u);
}

TEST(GuildEmblems, MakesTheFolderAndKeepsTheOwnEmblemIdWhenWritingFails) {
  EmblemFixture f;
  fs::remove_all(f.Folder());
  f.state->m_serverName = "Iris";
  g_guildInfo.m_guildId = 100;
  f.Save(100, 4, "abc");
  EXPECT_EQ(g_guildInfo.m_emblemId, 4);
  EXPECT_EQ(f.Read(f.Folder() / "Iris_100_4.ebm"), "abc") << "the folder is made";

  // A file in the folder's place: nothing can be written, the emblem id changes all the same.
  fs::remove_all(f.Folder());
  std::ofstream(f.Folder()) << "not a folder";
  f.Save(100, 5, "abc");
  EXPECT_EQ(g_guildInfo.m_emblemId, 5);
  EXPECT_TRUE(fs::is_regular_file(f.Folder()));
  f.Save(200, 6, "abc");
  EXPECT_EQ(g_guildInfo.m_emblemId, 5) << "another guild's emblem";
}

TEST(GuildEmblems, NegativeCountWritesNothing) {
  EmblemFixture f;
  f.state->m_serverName = "Iris";
  f.Put("Iris_100_2.ebm");
  f.state->SaveGuildEmblem(reinterpret_cast<const std::uint8_t*>("abc"), -1, 100, 3);
  EXPECT_TRUE(f.Has("Iris_100_2.ebm"));
  EXPECT_FALSE(f.Has("Iris_100_3.ebm"));
}

TEST(GuildEmblems, UnsafeServerNamesStayInTheFolder) {
  struct Case {
    std::string server;
    std::string file;  // the name the emblem gets
  };
  const std::vector<Case> cases = {
      {"..\\x", "___x_100_3.ebm"}, {"../x", "___x_100_3.ebm"}, {"a*", "a__100_3.ebm"},
      {"?", "__100_3.ebm"},        {"", "_100_3.ebm"},         {std::string("a\x01:b"), "a__b_100_3.ebm"},
  };
  for (const Case& c : cases) {
    EmblemFixture f;
    f.Put("ab_100_1.ebm");
    f.Put("a_100_1.ebm");
    f.Put("Iris_100_1.ebm");
    std::ofstream(fs::path(f.folder.Path()) / "x_100_1.ebm") << "outside";
    f.state->m_serverName = c.server;
    f.Save(100, 3, "e");
    EXPECT_TRUE(f.Has(c.file)) << c.server;
    for (const char* kept : {"ab_100_1.ebm", "a_100_1.ebm", "Iris_100_1.ebm"})
      EXPECT_TRUE(f.Has(kept)) << c.server;
    EXPECT_TRUE(fs::exists(fs::path(f.folder.Path()) / "x_100_1.ebm")) << c.server;
    EXPECT_EQ(f.state->MakeEmblemFileName(100, 3), c.file) << c.server;
  }
  EXPECT_EQ(CClientState::MakeSafeServerName(std::string(100, 'n')).size(), 64u);
}

TEST(GuildEmblems, LinksAreNotFollowed) {
  EmblemFixture f;
  f.state->m_serverName = "Iris";
  const fs::path target = fs::path(f.folder.Path()) / "keep.bin";
  std::ofstream(target) << "precious";
  fs::permissions(target, fs::perms::owner_read);
  fs::create_symlink(target, f.Folder() / "Iris_100_1.ebm");
  fs::create_symlink(target, f.Folder() / "Iris_100_2.ebm.tmp");
  f.Save(100, 2, "new");
  EXPECT_FALSE(f.Has("Iris_100_1.ebm")) << "the link itself goes";
  EXPECT_EQ(f.Read(target), "precious");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::owner_write, fs::perms::none)
      << "what the link points to is not made writable";
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.Folder() / "Iris_100_2.ebm")));
  EXPECT_EQ(f.Read(f.Folder() / "Iris_100_2.ebm"), "new");
  fs::permissions(target, fs::perms::owner_all);

  // A link in the folder's place is not written through.
  EmblemFixture g;
  fs::remove_all(g.Folder());
  const fs::path elsewhere = fs::path(g.folder.Path()) / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_symlink(elsewhere, g.Folder());
  g.state->m_serverName = "Iris";
  g.Save(1, 1, "x");
  EXPECT_TRUE(fs::is_empty(elsewhere));
}
