// Character and look queries of the client state: the job a mounted character is drawn as, baby
// scales, animal mounts, shield sprite types, attack motion values, appearance overrides, a
// sub-animation played in step with another, the sprite file names (built by CUIResourceMgr), and the
// names of item icons, item sprites and guild emblem files.
#include <cstdlib>
#include <string>

#include "platform/api/Clock.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/StateWorldLink.h"
#include "state/UIResourceMgr.h"

namespace {

constexpr int kAct = 0, kSpr = 1;  // extension indices

// The jobs drawn for the own character while a mount bit of its option word is set. The rows are
// tried in order; the first that lists the job wins.
struct RidingRow {
  std::uint32_t bit;
  int job;
  int drawn;
};
constexpr RidingRow kRidingRows[] = {
    {0x20, 7, 13},           {0x20, 14, 21},          {0x20, 4008, 4014},      {0x20, 4030, 4036},
    {0x20, 4015, 4022},      {0x20, 4037, 4044},      {0x20, 4066, 4082},      {0x20, 4073, 4083},
    {0x20, 4102, 4110},      {0x80000, 4054, 4080},   {0x80000, 4060, 4081},   {0x80000, 4096, 4109},
    {0x800000, 4054, 4088},  {0x800000, 4060, 4089},  {0x1000000, 4054, 4090}, {0x1000000, 4060, 4091},
    {0x2000000, 4054, 4092}, {0x2000000, 4060, 4093}, {0x4000000, 4054, 4094}, {0x4000000, 4060, 4095},
    {0x8000, 4047, 4048},    {0x200000, 4056, 4084},  {0x200000, 4062, 4085},  {0x200000, 4098, 4111},
    {0x400000, 4058, 4086},  {0x400000, 4064, 4087},  {0x400000, 4100, 4112},
};

// Job and its animal-mount variant.
constexpr int kAnimalMounts[][2] = {
    {25, 4114},   {4049, 4117}, {24, 4115},   {1, 4116},    {4011, 4118}, {5, 4119},    {4071, 4120},
    {4078, 4120}, {4019, 4121}, {3, 4122},    {4047, 4123}, {4048, 4123}, {0, 4124},    {15, 4125},
    {4, 4126},    {4070, 4127}, {4077, 4127}, {23, 4128},   {4057, 4129}, {4063, 4129}, {2, 4130},
    {16, 4131},   {4067, 4132}, {4074, 4132}, {4055, 4133}, {4061, 4133}, {9, 4134},    {4017, 4135},
    {4010, 4136}, {18, 4137},   {10, 4138},   {4016, 4139}, {4059, 4140}, {4065, 4140}, {6, 4141},
    {17, 4142},   {4072, 4143}, {4079, 4143}, {4018, 4144}, {12, 4145},   {4013, 4146}, {20, 4147},
    {4068, 4148}, {4075, 4148}, {19, 4149},   {4012, 4150}, {4069, 4151}, {4076, 4151}, {4021, 4152},
    {4020, 4153}, {11, 4154},   {4046, 4155}, {8, 4156},    {4009, 4157}, {4023, 4158}, {4024, 4159},
    {4025, 4160}, {4026, 4161}, {4027, 4162}, {4028, 4163}, {4034, 4164}, {4035, 4165}, {4038, 4166},
    {4039, 4167}, {4040, 4168}, {4041, 4169}, {4042, 4170}, {4043, 4171}, {4045, 4172}, {4097, 4173},
    {4099, 4174}, {4101, 4175}, {4103, 4176}, {4104, 4177}, {4105, 4178}, {4106, 4179}, {4107, 4180},
    {4108, 4182}, {4001, 4183}, {4002, 4184}, {4003, 4185}, {4004, 4186}, {4005, 4187}, {4006, 4188},
    {4007, 4189}, {4029, 4181}, {4190, 4192}, {4191, 4193}, {4031, 4194}, {4032, 4195}, {4033, 4196},
    {4058, 4197}, {4064, 4197}, {4100, 4205}, {4056, 4198}, {4062, 4198}, {4098, 4206}, {7, 4199},
    {4008, 4200}, {4030, 4207}, {4066, 4201}, {4073, 4201}, {4102, 4208}, {4054, 4202}, {4060, 4202},
    {4096, 4209}, {14, 4203},   {4015, 4204}, {4037, 4210}, {4211, 4213}, {4212, 4214}, {4215, 4216},
};

// Shield view ids by sprite type (1 guard, 2 buckler, 3 shield, 4 mirror shield).
struct ShieldRange {
  int first, last, type;
};
constexpr ShieldRange kShieldViews[] = {
    {2101, 2102, 1}, {2112, 2112, 1}, {2116, 2120, 1}, {2146, 2146, 1}, {2153, 2153, 1}, {2180, 2180, 1},
    {2103, 2104, 2}, {2114, 2114, 2}, {2124, 2124, 2}, {2132, 2132, 2}, {2134, 2136, 2}, {2147, 2147, 2},
    {2178, 2178, 2}, {2181, 2182, 2}, {2105, 2106, 3}, {2113, 2113, 3}, {2145, 2145, 3}, {2148, 2148, 3},
    {2179, 2179, 3}, {2107, 2108, 4}, {2110, 2111, 4}, {2115, 2115, 4}, {2122, 2123, 4}, {2125, 2125, 4},
    {2128, 2128, 4}, {2130, 2130, 4}, {2133, 2133, 4}, {2137, 2137, 4}, {2140, 2140, 4},
};

// Jobs one sex may not play: the female-only jobs for a male character, the male-only ones for a
// female character.
constexpr int kFemaleOnlyJobs[] = {20, 4021, 4043, 4069, 4076, 4105};
constexpr int kMaleOnlyJobs[] = {19, 4020, 4042, 4068, 4075, 4104};

template <std::size_t N>
bool Holds(const int (&list)[N], int v) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

constexpr const char* kItemIconFolder =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\";  // "유저인터페이스\item\"

constexpr const char* kItemSpriteFolder = "\xBE\xC6\xC0\xCC\xC5\xDB\\";  // "아이템\"

constexpr const char* kAppleSprite = "\xBB\xE7\xB0\xFA";  // 사과
constexpr const char* kDefaultDragSprite =
    "\xBE\xC6\xC0\xCC\xC5\xDB\\am_berserkpitcher";  // 아이템\am_berserkpitcher

// The resource name of an item id text (identified or not); may be null.
const char* ItemResName(const char* itemIdText, bool identified) {
  const ItemTableEntry& e = FindItemTableEntry(std::atoi(itemIdText ? itemIdText : ""));
  return identified ? e.resName : e.unidResName;
}

CUIResourceMgr* Names() {
  return CUIResourceMgr::GetInstance();
}

}  // namespace

// ---- Job values ----

int CClientState::GetRidingJobId() const {
  for (const RidingRow& row : kRidingRows)
    if ((m_effectState & row.bit) != 0 && m_job == row.job) return row.drawn;
  return m_job;
}

float CClientState::GetAttackMotionValue(int job, int sex, int weaponType, bool altMotion) {
  if (!altMotion) {
    if (job == 5) return 5.85f;
    if (job == 6) return 5.75f;
  } else {
    if (sex == 1 && (job == 0 || job == 23 || job == 4045 || job == 4190 || job == 4191)) return 5.85f;
    const bool twoWeapons =
        job == 12 || job == 4013 || job == 4035 || job == 4059 || job == 4065 || job == 4101;
    if (twoWeapons && (weaponType == 16 || (weaponType >= 25 && weaponType <= 30))) return 3.0f;
  }
  return 6.0f;
}

float CClientState::GetBabyBodyScale(int job) {
  if (!IsBabyJob(job)) return 1.0f;
  return ((job >= 4023 && job <= 4029) || job == 4045 || job == 4191) ? 0.75f : 0.82f;
}

int CClientState::GetAnimalMountJob(int job) {
  for (const auto& pair : kAnimalMounts)
    if (pair[0] == job) return pair[1];
  return job;
}

int CClientState::GetShieldSpriteType(int viewId) {
  for (const ShieldRange& r : kShieldViews)
    if (viewId >= r.first && viewId <= r.last) return r.type;
  return 0;
}

bool CClientState::IsJobOfOtherSex(int job, int sexFlag) {
  return sexFlag != 0 ? Holds(kFemaleOnlyJobs, job) : Holds(kMaleOnlyJobs, job);
}

int CClientState::GetAppearanceOverride() const {
  if (m_appearanceOverrides[2] != -1) return m_appearanceOverrides[2];
  if (m_appearanceOverrides[1] != -1) return m_appearanceOverrides[1];
  return m_appearanceOverrides[0];
}

IStateActor* CClientState::FindActor(int actorId) {
  return StateWorldLink().GetActor(actorId);
}

const CActFrame* CClientState::GetSyncedSubFrame(const CActRes* first, const CActRes* second, int action,
                                                 int base, std::uint32_t startTime, int& frameOut) {
  if (!first || !second) return nullptr;
  const int c = first->GetFrameCount(action);
  const int d = second->GetFrameCount(action);
  if (c <= 0 || d <= 0 || c >= d || d % c != 0) return nullptr;
  const int e = d / c;
  // A delay below one (a file that gives none, or a broken one) plays as 4.
  int delay = static_cast<int>(second->GetDelay(action));
  if (delay < 1) delay = 4;
  const std::uint32_t elapsed = plat::TimeGetTime() - startTime;
  const long long step = static_cast<long long>(elapsed / 24u / static_cast<std::uint32_t>(delay));
  frameOut = static_cast<int>(step % e + static_cast<long long>(base) * e);
  return &second->GetFrame(action, frameOut);
}

// ---- Sprite names ----

std::string CClientState::GetBodyActName(int job, int sex) {
  return Names() ? Names()->GetBodyName(kAct, job, sex) : std::string();
}
std::string CClientState::GetBodySprName(int job, int sex) {
  return Names() ? Names()->GetBodyName(kSpr, job, sex) : std::string();
}
std::string CClientState::GetHeadActName(int job, int sex, int& hairStyle) {
  return Names() ? Names()->GetHeadName(kAct, job, sex, hairStyle) : std::string();
}
std::string CClientState::GetHeadSprName(int job, int sex, int& hairStyle) {
  return Names() ? Names()->GetHeadName(kSpr, job, sex, hairStyle) : std::string();
}
std::string CClientState::GetAccessoryActName(int sex, int hairStyle, int viewId) {
  return Names() ? Names()->GetAccessoryName(kAct, sex, hairStyle, viewId) : std::string();
}
std::string CClientState::GetAccessorySprName(int sex, int hairStyle, int viewId) {
  return Names() ? Names()->GetAccessoryName(kSpr, sex, hairStyle, viewId) : std::string();
}
std::string CClientState::GetShieldActName(int job, int sex, int viewId) {
  return Names() ? Names()->GetShieldName(kAct, job, sex, viewId) : std::string();
}
std::string CClientState::GetShieldSprName(int job, int sex, int viewId) {
  return Names() ? Names()->GetShieldName(kSpr, job, sex, viewId) : std::string();
}
std::string CClientState::GetBodyPaletteName(int job, int sex, int palette) {
  return Names() ? Names()->GetBodyPaletteName(job, sex, palette) : std::string();
}
std::string CClientState::GetHairPaletteName(int hairStyle, int job, int sex, int palette) {
  return Names() ? Names()->GetHairPaletteName(hairStyle, job, sex, palette) : std::string();
}
std::string CClientState::GetImfName(int job, int sex) {
  return Names() ? Names()->GetImfName(job, sex) : std::string();
}
std::string CClientState::GetRobeActName(int job, int sex, int viewId, bool mounted) {
  return Names() ? Names()->GetRobeName(kAct, job, sex, viewId, mounted) : std::string();
}
std::string CClientState::GetRobeSprName(int job, int sex, int viewId, bool mounted) {
  return Names() ? Names()->GetRobeName(kSpr, job, sex, viewId, mounted) : std::string();
}
std::string CClientState::GetWeaponActName(int job, int sex, int weaponType, int viewId) {
  return Names() ? Names()->GetWeaponName(kAct, job, sex, weaponType, viewId) : std::string();
}
std::string CClientState::GetWeaponSprName(int job, int sex, int weaponType, int viewId) {
  return Names() ? Names()->GetWeaponName(kSpr, job, sex, weaponType, viewId) : std::string();
}
std::string CClientState::GetWeaponEffectActName(int job, int sex, int weaponType, int viewId,
                                                 int effectKind) {
  return Names() ? Names()->GetWeaponEffectName(kAct, job, sex, weaponType, viewId, effectKind)
                 : std::string();
}
std::string CClientState::GetWeaponEffectSprName(int job, int sex, int weaponType, int viewId,
                                                 int effectKind) {
  return Names() ? Names()->GetWeaponEffectName(kSpr, job, sex, weaponType, viewId, effectKind)
                 : std::string();
}

// ---- Items and emblems ----

std::string CClientState::MakeItemIconPath(const char* resName) {
  return std::string(kItemIconFolder) + (resName ? resName : "") + ".bmp";
}

std::string CClientState::MakeItemIconPathById(const char* itemIdText, bool identified) {
  return MakeItemIconPath(ItemResName(itemIdText, identified));
}

std::string CClientState::GetItemSpritePath(const char* itemIdText, bool identified) {
  const char* name = ItemResName(itemIdText, identified);
  return std::string(kItemSpriteFolder) + (name && *name ? name : kAppleSprite);
}

std::string CClientState::GetDragSpritePath(const char* name) {
  const std::string path = std::string(kItemSpriteFolder) + (name ? name : "");
  return GetResourceCache().ExistsByString(path + ".act") ? path : std::string(kDefaultDragSprite);
}

std::uint32_t CClientState::GetItemNameColor(const InventoryItem& item) {
  if (!item.identified) return 0xFFAAAAAAu;
  if (const std::uint32_t grade = item.GetGradeColor()) return grade;
  return item.bindType == 2 ? 0xFFFFFF00u : 0xFFFFFFFFu;
}

std::string CClientState::MakeEmblemFileName(int guildId, int version) const {
  if (version <= 0) return "..\\data\\texture\\effect\\flagGraffiti" + std::to_string(guildId) + ".ebm";
  // The server's name is the account server's text: nothing in it may change the folder the cache
  // file goes to.
  const std::string server = MakeSafeServerName(m_serverName);
  return server + "_" + std::to_string(guildId) + "_" + std::to_string(version) + ".ebm";
}
