// The hit sounds of the client state: a player character that is hit sounds like its armour (cloth,
// wood or metal, by job), any other target like the weapon that hit it. Both tables are built once at
// start-up; the names are wave files of the sound manager's folder.
#include <initializer_list>

#include "state/ClientState.h"
#include "state/StateRandom.h"

namespace {

constexpr int kShownAsTaekwon = 4046;  // shown as this job, the bare hand sounds like a mace

constexpr const char* kMace = "_hit_mace.wav";
constexpr const char* kClothes = "player_clothes.wav";

constexpr int kMetalJobs[] = {1,    7,    14,   15,   4002, 4008, 4015, 4016, 4024, 4030, 4037,
                              4038, 4047, 4048, 4051, 4054, 4060, 4066, 4070, 4073, 4077};
constexpr int kWoodenJobs[] = {3,    6,    11,   12,   17,   19,   20,   24,   25,   4004, 4007, 4012, 4013,
                               4018, 4020, 4021, 4026, 4029, 4034, 4035, 4040, 4042, 4043, 4046, 4050, 4056,
                               4059, 4062, 4065, 4068, 4069, 4072, 4075, 4076, 4079, 4211, 4212};

constexpr const char* kFistSounds[4] = {"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav",
                                        "_hit_fist4.wav"};
constexpr const char* kEnemySounds[4] = {"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav",
                                         "_enemy_hit_normal3.wav", "_enemy_hit_normal4.wav"};
constexpr const char* kFireSounds[2] = {"_enemy_hit_fire1.wav", "_enemy_hit_fire2.wav"};
constexpr const char* kWindSounds[2] = {"_enemy_hit_wind1.wav", "_enemy_hit_wind2.wav"};

// One of n names, by the state's random numbers.
template <std::size_t N>
const char* AnyOf(const char* const (&names)[N]) {
  return names[static_cast<unsigned>(StateRandom().Next()) % N];
}

// Monsters and other ids that have no armour of their own; ids above the tables count as monsters.
bool SoundsLikeEnemy(int job) {
  return job < 0 || (job >= 31 && job <= 999) || (job >= 1001 && job <= 3998) ||
         (job >= 20021 && job <= 31999) || job > 32000;
}

}  // namespace

void CClientState::LoadWeaponHitSounds() {
  m_weaponHitSounds.assign(kWeaponTypeCount, kMace);
  const auto set = [this](const char* sound, std::initializer_list<int> types) {
    for (int type : types) m_weaponHitSounds[static_cast<std::size_t>(type)] = sound;
  };
  set("_hit_sword.wav", {1, 2, 3});
  set("_hit_spear.wav", {4, 5});
  set("_hit_axe.wav", {6, 7});
  set(kMace, {8, 9, 15});
  set("_hit_rod.wav", {10, 23});
  set("_hit_arrow.wav", {11});
  set("_hit_\xB1\xC7\xC3\xD1.wav", {17, 19, 20, 21});  // _hit_권총.wav
  set("_hit_\xB6\xF3\xC0\xCC\xC7\xC3.wav", {18});      // _hit_라이플.wav
}

void CClientState::LoadJobHitSounds() {
  m_jobHitSounds.assign(kFoldedRowCount, kClothes);
  for (int job : kMetalJobs) m_jobHitSounds[static_cast<std::size_t>(FoldJobIndex(job))] = "player_metal.wav";
  for (int job : kWoodenJobs)
    m_jobHitSounds[static_cast<std::size_t>(FoldJobIndex(job))] = "player_wooden_male.wav";
}

const char* CClientState::GetWeaponHitSound(std::uint32_t weaponType) const {
  if (weaponType == 0xFFFFFFFFu) return AnyOf(kEnemySounds);
  if (weaponType >= m_weaponHitSounds.size()) return nullptr;
  if (weaponType == 0 && GetRidingJobId() != kShownAsTaekwon) return AnyOf(kFistSounds);
  return m_weaponHitSounds[weaponType];
}

const char* CClientState::GetJobHitSound(int job) const {
  if (SoundsLikeEnemy(job)) return AnyOf(kEnemySounds);
  const int row = FoldJobIndex(job);
  return (row >= 0 && row < static_cast<int>(m_jobHitSounds.size()))
             ? m_jobHitSounds[static_cast<std::size_t>(row)]
             : "";
}

const char* CClientState::GetEnemyHitSound(int elementKind) {
  if (elementKind == 3) return AnyOf(kFireSounds);
  if (elementKind == 4) return AnyOf(kWindSounds);
  return AnyOf(kEnemySounds);
}
