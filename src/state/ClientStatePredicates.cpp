// Job and actor predicates of the client state: what kind of thing a job, skill or item id denotes,
// which jobs show which shields and weapons and which use their second attack motion, and the tests
// of the player's own ids, the current map's properties and the player's statuses. Each is a pure
// function of its arguments and of the state.
#include "core/ClientInfo.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/IdList.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"

namespace {

bool In(int v, int first, int last) {
  return v >= first && v <= last;
}

bool IsMonsterJob(int job) {
  return In(job, 1001, 3998) || In(job, 20021, 31999);
}

// Jobs that never show a shield view id.
constexpr const char* kNoShieldViewJobs = "13 21 22 26-30 4014 4022 4036 4044 4050-4052 4080-4095 4109-4112";

// The shield types (1 guard, 2 buckler, 3 shield, 4 mirror shield) each row of jobs may show.
constexpr const char* kShieldJobs[] = {
    "1 7 14 4002 4008 4015 4024 4030 4037 4054 4060 4066 4073 4096 4102",
    "4 5 6 8 10 12 17 18 4005 4006 4007 4009 4011 4013 4018 4019 4027 4028 4029 4031 4033 4035 4040 4041 "
    "4057 "
    "4058 4059 4063 4064 4065 4071 4072 4078 4079 4099 4100 4101 4107 4108",
    "0 2 3 9 11 16 19 20 23 4001 4003 4004 4010 4012 4017 4020 4021 4023 4025 4026 4032 4034 4039 4042 4043 "
    "4045 "
    "4055 4056 4061 4062 4067 4068 4069 4074 4075 4076 4097 4098 4103 4104 4105 4190 4191",
};
constexpr const char* kShieldTypes[] = {"1-4", "1 2", "1"};

// The weapon types each row of jobs may show; every other job shows type 1 only.
constexpr const char* kWeaponJobs[] = {
    "0 23 4001 4023 4045 4190 4191",
    "1 7 13 4002 4008 4014 4024 4030 4036 4054 4060 4080 4081 4088-4096 4109",
    "2 9 4003 4010 4025 4032 4049 4055 4061 4097",
    "3 11 4004 4012 4026 4034 4056 4062 4084 4085 4098 4111",
    "4 4005 4027",
    "5 10 4006 4011 4028 4033 4058 4064 4086 4087 4100 4112",
    "6 17 4007 4018 4029 4040 4072 4079 4108",
    "8 4009 4031 4057 4063 4099",
    "12 4013 4035 4059 4065 4101",
    "14 21 4015 4022 4037 4044 4066 4073 4082 4083 4102 4110",
    "15 4016 4038 4070 4077 4106",
    "16 4017 4039 4067 4074 4103",
    "18 4019 4041 4071 4078 4107",
    "19 4020 4042 4068 4075 4104",
    "24",
    "25",
    "4047 4048",
    "4050 4051 4052",
};
constexpr const char* kWeaponTypes[] = {
    "1 2 6 8 10 23",   "1-9",        "1 10 23",        "1 11", "8 10 23",    "1 2 6 7 8",
    "1 2 11",          "8 10 15 23", "1 2 6 16 25-30", "1-8",  "8 10 12 23", "1 2 10 15 23",
    "1 2 6 7 8 10 23", "1 11 13",    "17-21",          "22",   "15",         "*",
};
constexpr const char* kOtherJobWeaponTypes = "1";

// The weapon types with which each row of jobs uses its second attack motion, female and male.
constexpr const char* kAltMotionJobs[] = {
    "0 23 4001 4023 4045 4190 4191",
    "1 7 13 14 21 4002 4008 4014 4015 4022 4024 4030 4036 4037 4044 4054 4060 4066 4073 4080-4083 4088-4096 "
    "4102 "
    "4109 4110",
    "2 5 4003 4006 4025 4028",
    "3 4004 4026",
    "6 11 17 19 20 4007 4012 4018 4020 4021 4029 4034 4040 4042 4043 4056 4062 4068 4069 4072 4075 4076 4079 "
    "4084 "
    "4085 4098 4104 4105 4108 4111",
    "8 4009 4031 4057 4063 4099",
    "9 4010 4032 4049 4055 4061 4097",
    "10 18 4011 4019 4033 4041 4058 4064 4071 4078 4086 4087 4100 4107 4112",
    "12 4013 4035 4059 4065 4101",
    "15 4016 4038 4070 4077 4106",
    "16 4017 4039 4067 4074 4103",
    "24",
    "25",
};
constexpr const char* kAltMotionFemale[] = {
    "1", "4 5", "1", "* 11", "11", "15", "10 23", "2 6 7 8", "16 25-30", "0 12", "5 10 15 23", "18-21", "22"};
constexpr const char* kAltMotionMale[] = {
    "2 3 6 7 8 9 10 23", "4 5",      "1",    "* 11",       "11",    "15", "1",
    "2 6 7 8",           "16 25-30", "0 12", "5 10 15 23", "18-21", "22"};
static_assert(sizeof kShieldJobs / sizeof *kShieldJobs == sizeof kShieldTypes / sizeof *kShieldTypes);
static_assert(sizeof kWeaponJobs / sizeof *kWeaponJobs == sizeof kWeaponTypes / sizeof *kWeaponTypes);
static_assert(sizeof kAltMotionJobs / sizeof *kAltMotionJobs ==
              sizeof kAltMotionFemale / sizeof *kAltMotionFemale);
static_assert(sizeof kAltMotionJobs / sizeof *kAltMotionJobs ==
              sizeof kAltMotionMale / sizeof *kAltMotionMale);

template <std::size_t N>
const CIdRowIndex& RowIndex(const char* const (&lists)[N]) {
  static const CIdRowIndex index(lists, N);
  return index;
}

// Jobs that fight with two weapons: a pair of item ids is their pair's type.
bool IsTwoWeaponJob(int job) {
  return job == 12 || job == 4013 || job == 4035 || job == 4059 || job == 4065 || job == 4101;
}

constexpr int kLastWeaponType = 104;

}  // namespace

// ---- Job tests ----

bool CClientState::IsPlayerJob(int job) {
  return In(job, 0, 30) || In(job, 4001, 5999);
}
bool CClientState::IsPlayerJobId(int job) {
  return IsPlayerJob(job);
}
bool CClientState::IsNpcJob(int job) {
  return In(job, 45, 999) || In(job, 10001, 19998);
}
bool CClientState::IsThirdJob(int job) {
  return In(job, 4054, 4112);
}
bool CClientState::IsBabyJob(int job) {
  return In(job, 4023, 4045) || In(job, 4096, 4112) || In(job, 4158, 4182) || job == 4191 ||
         In(job, 4193, 4196) || In(job, 4205, 4210);
}
bool CClientState::IsSuperNoviceJob(int job) {
  return job == 23 || job == 4045 || job == 4128 || job == 4172;
}
bool CClientState::IsSuperNovice2Job(int job) {
  return In(job, 4190, 4193);
}
bool CClientState::IsAnySuperNoviceJob(int job) {
  return IsSuperNoviceJob(job) || IsSuperNovice2Job(job);
}
bool CClientState::IsKagerouOboroJob(int job) {
  return In(job, 4211, 4214);
}
bool CClientState::IsHomunculusJob(int job) {
  return In(job, 6001, 6016) || In(job, 6048, 6052);
}
bool CClientState::IsHomunOrMercJob(int job) {
  return In(job, 6001, 6052);
}
bool CClientState::IsCentredDirectionJob(int job) {
  return In(job, 6018, 6052);
}
bool CClientState::IsEmblemGuardianJob(int job) {
  return In(job, 1285, 1287);
}
bool CClientState::IsMonsterActor(const IStateActor* actor) {
  return actor && IsMonsterJob(actor->DisplayJob());
}
bool CClientState::IsHiddenNameId(int job) {
  return In(job, 291, 303);
}

// ---- Skill and item tests ----

bool CClientState::IsHomunSkillId(int skillId) {
  return In(skillId, 8000, 8044);
}
bool CClientState::IsMercSkillId(int skillId) {
  return In(skillId, 8200, 8241) || In(skillId, 8400, 8457);
}
bool CClientState::IsPercentSpSkill(int skillId) {
  return skillId == 2039 || skillId == 2464;
}
bool CClientState::IsPetEggItem(int itemId) {
  return In(itemId, 9001, 9499);
}
bool CClientState::IsItemTypeGroupA(int t) {
  return t == 0 || t == 1 || t == 2 || t == 18;
}
bool CClientState::IsItemTypeGroupB(int t) {
  return t == 4 || t == 5 || t == 8 || t == 9 || In(t, 11, 15);
}
bool CClientState::IsItemTypeGroupC(int t) {
  return t == 3 || t == 6 || t == 7 || t == 10 || t == 16 || t == 17 || t == 19;
}
bool CClientState::IsActionType0Or4(int actionType) {
  return actionType == 0 || actionType == 4;
}

// ---- Shields, weapons, attack motions ----

bool CClientState::CanJobUseShield(int job, int value) {
  if (value > 2000) return !IdListHas(kNoShieldViewJobs, job);
  const int row = RowIndex(kShieldJobs).RowOf(job);
  return row >= 0 && IdListHas(kShieldTypes[row], value);
}

bool CClientState::CanJobUseWeaponType(int job, int weaponType) {
  const int row = RowIndex(kWeaponJobs).RowOf(job);
  return IdListHas(row >= 0 ? kWeaponTypes[row] : kOtherJobWeaponTypes, weaponType);
}

bool CClientState::UsesAltAttackMotion(int job, int sex, int weapon) {
  if (sex != 0 && sex != 1) return false;
  int type = weapon;
  if (weapon > kLastWeaponType) {
    const int right = weapon & 0xFFFF;
    const int left = (weapon >> 16) & 0xFFFF;
    if (IsTwoWeaponJob(job) && GetWeaponTypeByItemId(left) > 0)
      type = GetDualWeaponType(right, left);
    else
      type = GetWeaponTypeByItemId(right);
  }
  const int row = RowIndex(kAltMotionJobs).RowOf(job);
  if (row < 0) return false;
  return IdListHas(sex == 0 ? kAltMotionFemale[row] : kAltMotionMale[row], type);
}

// ---- Identity tests ----

bool CClientState::IsOwnGuildId(int value) const {
  if (value == 0) return false;
  const IStateActor* player = StateWorldLink().GetPlayerActor();
  return player && player->GuildId() == value;
}
bool CClientState::IsMyHomunculus(int id) const {
  return id != -1 && id == m_homunId;
}
bool CClientState::IsMyMercenary(int id) const {
  return id != -1 && id == m_mercId;
}
bool CClientState::IsMyPet(int id) const {
  return id != -1 && id == m_petId;
}
bool CClientState::IsMyCompanion(int id) const {
  return id != -1 && (id == m_homunId || id == m_mercId || id == m_companionId);
}
bool CClientState::IsAdminFor(int right) const {
  return right == 7 && IsAdminAccount(static_cast<std::uint32_t>(m_accountId));
}
bool CClientState::IsKoreanService() {
  return ServiceType == 0;
}

// ---- The current map ----

int CClientState::GetCurMapProperty7() const {
  return StateWorldLink().GetMapProperty(m_mapType, 7);
}
int CClientState::GetCurMapProperty8() const {
  return StateWorldLink().GetMapProperty(m_mapType, 8);
}
int CClientState::GetCurMapProperty9() const {
  return StateWorldLink().GetMapProperty(m_mapType, 9);
}
int CClientState::GetCurMapProperty15() const {
  return StateWorldLink().GetMapProperty(m_mapType, 15);
}
int CClientState::GetCurMapProperty16() const {
  return StateWorldLink().GetMapProperty(m_mapType, 16);
}
int CClientState::GetCurMapProperty17() const {
  return StateWorldLink().GetMapProperty(m_mapType, 17);
}
int CClientState::GetCurMapProperty18() const {
  return StateWorldLink().GetMapProperty(m_mapType, 18);
}
int CClientState::GetCurMapProperty19() const {
  return StateWorldLink().GetMapProperty(m_mapType, 19);
}
bool CClientState::IsGuildWarWorld() {
  return StateWorldLink().MapFlag(IStateWorldLink::kPropertyGuildWar) != 0;
}
int CClientState::GetWorldMapFlag19() {
  return StateWorldLink().MapFlag(IStateWorldLink::kPropertyFlag19);
}

// ---- Statuses, texts, NPCs ----

bool CClientState::HasPlayerStatus(int statusId) {
  return GameModeLink().HasStatus(statusId);
}
bool CClientState::HasStatus107() {
  return HasPlayerStatus(107);
}
bool CClientState::HasStatus29() {
  return HasPlayerStatus(29);
}
bool CClientState::IsAsciiOnly(const char* text) {
  for (const char* p = text ? text : ""; *p; ++p)
    if (static_cast<unsigned char>(*p) & 0x80u) return false;
  return true;
}
bool CClientState::IsShownNpcState(char state) {
  return state != '-' && state != 'h' && state != 'o';
}
bool CClientState::GetSpecialNpcName(int, char*) {
  return false;
}
