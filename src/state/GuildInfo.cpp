#include "state/GuildInfo.h"

#include "core/WindowMgrLink.h"

CGuildInfo g_guildInfo;

namespace {
void RefreshGuildWindows() {
  WindowMgrLink().RefreshGuildWindows();
}
}  // namespace

void CGuildInfo::Reset() {
  m_guildId = 0;
  m_ownPositionValues[0] = m_ownPositionValues[1] = 0;
  m_isMaster = 0;
  m_state = -1;
  for (std::int32_t& flag : m_windowFlags) flag = 0;

  m_guildName.clear();
  m_masterName.clear();
  m_noticeSubject.clear();
  m_noticeBody.clear();
  m_manageText.clear();
  m_level = m_memberCount = m_memberLimit = m_averageLevel = 0;
  m_exp = m_expNeeded = m_taxPoints = m_tendency1 = m_tendency2 = m_emblemId = m_extraValue = 0;

  m_positions.clear();
  m_members.clear();
  m_relatedGuilds.clear();
  m_expelledMembers.clear();
  m_totalInfo.clear();
  m_positionNames.clear();
  m_memberPositionEdits.clear();
  m_positionEdits.clear();
}

void CGuildInfo::AddMember(const GuildMemberInfo& member) {
  m_members.push_back(member);
}

void CGuildInfo::AddOrReplaceMember(const GuildMemberInfo& member) {
  // A character is a member once: a repeated addition brings its record up to date.
  for (GuildMemberInfo& m : m_members) {
    if (m.accountId != member.accountId || m.charId != member.charId) continue;
    m = member;
    return;
  }
  m_members.push_back(member);
}

void CGuildInfo::AddRelatedGuild(const RelatedGuildInfo& guild) {
  // A guild is related once in each relation: a repeated addition renews its name.
  for (RelatedGuildInfo& g : m_relatedGuilds) {
    if (g.guildId != guild.guildId || g.relation != guild.relation) continue;
    g = guild;
    return;
  }
  m_relatedGuilds.push_back(guild);
}

void CGuildInfo::ClearMembers() {
  m_members.clear();
}

void CGuildInfo::UpdateMemberShares() {
  double sum = 0.0;
  for (const GuildMemberInfo& m : m_members) sum += m.contributedExp;
  for (GuildMemberInfo& m : m_members) {
    m.expShare = sum == 0.0 ? 0.0f : static_cast<float>(m.contributedExp) * 100.0f / static_cast<float>(sum);
    m.positionName = m_positionNames[m.positionId];  // a missing id is added with an empty name
  }
}

void CGuildInfo::SetMemberPosition(std::int32_t accountId, std::int32_t charId, std::int32_t positionId) {
  for (GuildMemberInfo& m : m_members) {
    if (m.accountId != accountId || m.charId != charId) continue;
    m.positionId = positionId;
    m.positionName = m_positionNames[positionId];
    return;
  }
}

int CGuildInfo::RemoveMemberByName(const std::string& name) {
  for (auto it = m_members.begin(); it != m_members.end(); ++it) {
    if (it->charName != name) continue;
    m_members.erase(it);
    RefreshGuildWindows();
    return 1;
  }
  return 0;
}

void CGuildInfo::UpdateMemberLook(std::int32_t, std::int32_t online, std::int32_t charId, std::int16_t a,
                                  std::int16_t b, std::int16_t c) {
  for (GuildMemberInfo& m : m_members) {
    if (m.charId != charId) continue;
    m.look[0] = c;
    m.look[1] = a;
    m.look[2] = b;
    m.online = online;
    break;
  }
  RefreshGuildWindows();
}

void CGuildInfo::SetMemberOnline(std::int32_t accountId, std::int32_t value) {
  for (GuildMemberInfo& m : m_members) {
    if (m.accountId != accountId) continue;
    m.online = value;
    break;
  }
  RefreshGuildWindows();
}

void CGuildInfo::AddExpelledMember(const ExpelledMemberInfo& record) {
  m_expelledMembers.push_back(record);
  RefreshGuildWindows();
}

void CGuildInfo::RemoveRelatedGuild(std::int32_t guildId, std::int32_t relation) {
  for (auto it = m_relatedGuilds.begin(); it != m_relatedGuilds.end(); ++it) {
    if (it->guildId != guildId || it->relation != relation) continue;
    m_relatedGuilds.erase(it);
    RefreshGuildWindows();
    return;
  }
}

int CGuildInfo::CountRelatedGuilds(std::int32_t relation) const {
  int n = 0;
  for (const RelatedGuildInfo& g : m_relatedGuilds)
    if (g.relation == relation) ++n;
  return n;
}

bool CGuildInfo::IsAlliedGuild(std::int32_t guildId) const {
  for (const RelatedGuildInfo& g : m_relatedGuilds)
    if (g.guildId == guildId && g.relation == kRelationAllied) return true;
  return false;
}

void CGuildInfo::UpdatePosition(const GuildPositionInfo& record) {
  for (GuildPositionInfo& p : m_positions) {
    if (p.positionId != record.positionId) continue;
    p = record;
    return;
  }
}
