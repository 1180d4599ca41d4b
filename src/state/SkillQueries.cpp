#include "state/SkillQueries.h"

#include <optional>

#include "core/LuaBridge.h"
#include "state/ClientState.h"
#include "state/SkillEntry.h"

namespace {

constexpr const char* kNoIdName = "Zero Skill";
constexpr const char* kNoName = "Unknown-Skill";

// Ids from `first` to `last`, both included.
struct IdRange {
  std::int32_t first, last;
};

template <std::size_t N>
bool InRanges(const IdRange (&ranges)[N], std::int32_t id) {
  for (const IdRange& r : ranges)
    if (id >= r.first && id <= r.last) return true;
  return false;
}

const IdRange kFriendlyTarget[] = {
    {4, 4},       {28, 29},     {34, 35},     {53, 54},     {66, 68},     {71, 73},     {108, 108},
    {138, 139},   {231, 231},   {234, 237},   {255, 256},   {262, 262},   {280, 283},   {361, 361},
    {445, 458},   {460, 465},   {479, 479},   {494, 494},   {564, 564},   {572, 575},   {577, 577},
    {593, 593},   {621, 622},   {626, 626},   {636, 637},   {641, 643},   {645, 646},   {688, 691},
    {694, 694},   {729, 729},   {1015, 1015}, {2001, 2001}, {2012, 2012}, {2026, 2026}, {2041, 2043},
    {2050, 2053}, {2275, 2275}, {2287, 2287}, {2322, 2322}, {2341, 2341}, {2345, 2345}, {2347, 2348},
    {2383, 2383}, {2421, 2421}, {2425, 2425}, {2451, 2451}, {2482, 2482}, {2515, 2515}, {2537, 2537},
    {3025, 3027}, {3031, 3034}, {8021, 8021}, {8226, 8231}, {8238, 8240},
};

const IdRange kFriendlyTargetShift[] = {
    {28, 30},     {34, 35},     {53, 54},     {66, 68},     {71, 73},     {77, 78},     {138, 139},
    {231, 231},   {234, 237},   {255, 255},   {280, 283},   {286, 286},   {289, 289},   {374, 374},
    {402, 402},   {463, 472},   {479, 479},   {1015, 1015}, {2001, 2001}, {2020, 2020}, {2026, 2027},
    {2050, 2053}, {2341, 2341}, {2344, 2348}, {2451, 2451}, {2515, 2515}, {8221, 8221},
};

const IdRange kSpecialList[] = {
    {11, 21},   {27, 27},   {29, 30},   {32, 33},     {77, 77},     {86, 86},
    {340, 340}, {690, 690}, {731, 731}, {2008, 2008}, {2533, 2534}, {2536, 2536},
};

CLuaBridge* StateHost() {
  return g_clientState.m_luaHost;
}

}  // namespace

std::int32_t QuerySkillSpCost(CLuaBridge* host, const SkillEntry& entry, std::int32_t level) {
  int cost = 0;
  if (host) host->CallFunction("GetLevelUseSpAmount", "dd>d", static_cast<int>(entry.skillId), level, &cost);
  return cost;
}

std::string QuerySkillIdName(CLuaBridge* host, std::int32_t skillId) {
  std::optional<std::string> name;
  if (host && host->CallFunction("GetSkillIdName", "d>s", skillId, &name) && name) return *name;
  return kNoIdName;
}

std::string QuerySkillName(CLuaBridge* host, std::int32_t skillId) {
  std::optional<std::string> name;
  if (host && host->CallFunction("GetSkillName", "d>s", skillId, &name) && name) return *name;
  return kNoName;
}

bool QueryIsLevelUseSkill(CLuaBridge* host, std::int32_t skillId) {
  bool answer = false;
  return host && host->CallFunction("IsLevelUseSkill", "d>b", skillId, &answer) && answer;
}

bool QueryIsPetAccessory(CLuaBridge* host, std::int32_t itemId) {
  bool answer = false;
  return host && host->CallFunction("IsPetAccessory", "d>b", itemId, &answer) && answer;
}

std::int32_t QuerySkillSpCost(const SkillEntry& entry, std::int32_t level) {
  return QuerySkillSpCost(StateHost(), entry, level);
}
std::string QuerySkillIdName(std::int32_t skillId) {
  return QuerySkillIdName(StateHost(), skillId);
}
std::string QuerySkillName(std::int32_t skillId) {
  return QuerySkillName(StateHost(), skillId);
}
std::string GetSkillEntryIdName(const SkillEntry& entry) {
  return QuerySkillIdName(static_cast<std::int32_t>(entry.skillId));
}
std::string GetSkillEntryName(const SkillEntry& entry) {
  return QuerySkillName(static_cast<std::int32_t>(entry.skillId));
}
bool QueryIsLevelUseSkill(std::int32_t skillId) {
  return QueryIsLevelUseSkill(StateHost(), skillId);
}

bool IsFriendlyTargetSkill(std::int32_t skillId) {
  return InRanges(kFriendlyTarget, skillId);
}
bool IsFriendlyTargetSkillShift(std::int32_t skillId) {
  return InRanges(kFriendlyTargetShift, skillId);
}
bool IsSkillOutsideSpecialList(std::int32_t skillId) {
  return !InRanges(kSpecialList, skillId);
}

bool CClientState::IsPetAccessory(std::int32_t itemId) const {
  return QueryIsPetAccessory(m_luaHost, itemId);
}
