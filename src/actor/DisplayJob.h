#pragma once
// Job classes and display jobs. The server sends an actor's base job and an option bit word; mounts and
// costumes are drawn as display jobs of their own, with their own sprites. These are the rules an
// actor (CGameActor::GetDisplayJob, GetDisplayJobFor, SetJob) applies, as free functions on a job and
// an option word.
#include <cstdint>

// The option bits that choose a display job.
enum : std::uint32_t {
  kOptionRiding = 1u << 5,
  kOptionWedding = 1u << 12,
  kOptionNoCostume = 1u << 15,  // suppresses the costumes of bits 16, 18 and 27; 4047 shows as 4048
  kOptionWinter = 1u << 16,
  kOptionSummer = 1u << 18,
  kOptionDragon = 1u << 19,
  kOptionWolf = 1u << 21,
  kOptionMachine = 1u << 22,
  kOptionDragonColour2 = 1u << 23,  // to colour 5 at bit 26
  kOptionFestive = 1u << 27,
};

// The job shown as the wedding, winter, summer and festive costumes.
inline constexpr int kJobWedding = 22;
inline constexpr int kJobWinter = 26;
inline constexpr int kJobSummer = 27;
inline constexpr int kJobFestive = 28;

// 0..30 or 4001..5999.
bool IsPlayerJob(int job);
// 1001..3998 or 20021..31999.
bool IsMonsterJob(int job);

// The job drawn for a base job and an option word: the costumes first, then the mounts.
int DisplayJobOf(int job, std::uint32_t option);
// The mount part of the rules only (riding, the 4047 variant, dragons and their colours, wolves,
// machines): what a record's job becomes before the record is applied.
int MountedDisplayJob(int job, std::uint32_t option);
// A display job folded back to its base job; any other id as it is.
int BaseJobOf(int displayJob);
// The extra height of effects on the head of a display job when the rule is fixed by the job:
// 4 or 6 for the mounted jobs; false for other jobs (the actor decides).
bool MountedHeadEffectOffset(int displayJob, float& offset);
