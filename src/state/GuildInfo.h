#pragma once
// The player's guild as the server last described it: its values and texts, members, positions,
// related (allied and hostile) guilds and expelled members. One global record (g_guildInfo) that the
// guild packet handlers fill, the guild windows draw and edit, and the game mode asks whether another
// actor's guild is allied. It is rebuilt from nothing at log-in and at the first map entry after it;
// later map changes keep it (the player made on each map takes its guild from it). Main thread only.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

// One member of the guild's member list.
struct GuildMemberInfo {
  std::int32_t accountId = 0;
  std::int32_t charId = 0;
  std::string charName;  // at most 24 bytes in the packet
  std::int16_t look[3] = {};
  std::int16_t job = 0;
  std::int16_t level = 0;
  std::int32_t contributedExp = 0;
  std::int32_t online = 0;
  std::int32_t positionId = 0;
  std::string positionName;
  std::string memo;       // at most 50 bytes in the packet
  float expShare = 0.0f;  // percent of the guild's contributed experience
};

// One position of the position list.
struct GuildPositionInfo {
  std::int32_t positionId = 0;
  std::string name;
  std::int32_t values[3] = {};
};

// A related guild: relation 0 allied, 1 hostile.
struct RelatedGuildInfo {
  std::int32_t guildId = 0;
  std::int32_t relation = 0;
  std::string guildName;
};

// An expelled member as the expulsion packets give it.
struct ExpelledMemberInfo {
  std::string charName;
  std::string accountName;
  std::string reason;
};

// One entry of the guild summary: a name and four numbers, kept as the server gave them (the summary
// page shows a, b/c and d).
struct GuildSummaryRecord {
  std::string name;
  std::int32_t a = 0, b = 0, c = 0, d = 0;
};

class CGuildInfo {
 public:
  enum : int { kRelationAllied = 0, kRelationHostile = 1 };

  CGuildInfo() { Reset(); }

  // Everything empty and 0, the state value -1; the second member count keeps its value.
  void Reset();
  void AddMember(const GuildMemberInfo& member);
  // Appends the member, or replaces the record of the member with both its ids.
  void AddOrReplaceMember(const GuildMemberInfo& member);
  // Appends the related guild, or replaces the record of that guild in that relation.
  void AddRelatedGuild(const RelatedGuildInfo& guild);
  void ClearMembers();
  // Each member's share of the guild's contributed experience and the name of its position (a
  // position missing from the name map is added to it with an empty name).
  void UpdateMemberShares();
  // The first member with both ids takes the position and its name; nothing when none matches.
  void SetMemberPosition(std::int32_t accountId, std::int32_t charId, std::int32_t positionId);
  // Removes the first member whose name is exactly the text (guild windows refreshed); 1, or 0 when
  // none matched.
  int RemoveMemberByName(const std::string& name);
  // The first member with the character id takes c, a and b as its three look values and the online
  // state; the guild windows are refreshed whether or not one matched.
  void UpdateMemberLook(std::int32_t accountId, std::int32_t online, std::int32_t charId, std::int16_t a,
                        std::int16_t b, std::int16_t c);
  void SetMemberOnline(std::int32_t accountId, std::int32_t value);
  void AddExpelledMember(const ExpelledMemberInfo& record);
  // Removes the first entry with both values and refreshes; nothing when none matches.
  void RemoveRelatedGuild(std::int32_t guildId, std::int32_t relation);
  int CountRelatedGuilds(std::int32_t relation) const;
  // Whether the guild is listed as allied.
  bool IsAlliedGuild(std::int32_t guildId) const;
  // Overwrites the first position with the record's id; nothing when none has it.
  void UpdatePosition(const GuildPositionInfo& record);

  // ---- Texts ----
  std::string m_guildName;
  std::string m_masterName;
  std::string m_noticeSubject;
  std::string m_noticeBody;
  std::string m_manageText;  // the basic information's third text (24 bytes from offset 94)

  // ---- Numbers of the basic-information packets ----
  std::int32_t m_guildId = 0;
  std::int32_t m_level = 0;
  std::int32_t m_memberCount = 0;
  std::int32_t m_memberCount2 = 0;  // kept by packet 0x01B6 only; a reset leaves it
  std::int32_t m_memberLimit = 0;
  std::int32_t m_averageLevel = 0;
  std::int32_t m_exp = 0;
  std::int32_t m_expNeeded = 0;
  std::int32_t m_taxPoints = 0;
  std::int32_t m_tendency1 = 0, m_tendency2 = 0;
  std::int32_t m_emblemId = 0;
  std::int32_t m_extraValue = 0;             // written by packet 0x01B6
  std::int32_t m_state = -1;                 // the packet loop's and the guild window's value
  std::int32_t m_ownPositionValues[2] = {};  // the handler of the player's own position
  std::int32_t m_isMaster = 0;               // 1 when the master is the player's character
  // Set by the guild windows, tested by the list handlers: related guilds, members, positions, guild
  // skills, expelled members.
  std::int32_t m_windowFlags[5] = {};

  // ---- Lists ----
  std::list<GuildPositionInfo> m_positions;
  std::list<GuildMemberInfo> m_members;  // in arrival order
  std::list<RelatedGuildInfo> m_relatedGuilds;
  std::list<ExpelledMemberInfo> m_expelledMembers;
  std::vector<GuildSummaryRecord> m_totalInfo;                 // the summary page's entries
  std::map<std::int32_t, std::string> m_positionNames;         // position id -> name
  std::map<std::int32_t, std::int32_t> m_memberPositionEdits;  // character id -> position id
  std::map<std::int32_t, GuildPositionInfo> m_positionEdits;   // position id -> edited record
};

// The program's guild record.
extern CGuildInfo g_guildInfo;
