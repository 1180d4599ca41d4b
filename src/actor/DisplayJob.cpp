#include "actor/DisplayJob.h"

#include <iterator>

namespace {

struct JobPair {
  int from, to;
};

constexpr JobPair kRiding[] = {{7, 13},      {14, 21},     {4008, 4014}, {4030, 4036}, {4015, 4022},
                               {4066, 4082}, {4073, 4083}, {4102, 4110}, {4037, 4044}};
constexpr JobPair kDragon[] = {{4054, 4080}, {4060, 4081}, {4096, 4109}};
// Dragon colours 2 to 5 (bits 23 to 26): the two dragon jobs' display jobs.
constexpr JobPair kDragonColours[4][2] = {{{4054, 4088}, {4060, 4089}},
                                          {{4054, 4090}, {4060, 4091}},
                                          {{4054, 4092}, {4060, 4093}},
                                          {{4054, 4094}, {4060, 4095}}};
constexpr JobPair kWolf[] = {{4056, 4084}, {4062, 4085}, {4098, 4111}};
constexpr JobPair kMachine[] = {{4058, 4086}, {4064, 4087}, {4100, 4112}};
constexpr JobPair kFoldBack[] = {
    {13, 7},      {21, 14},     {4014, 4008}, {4022, 4015}, {4036, 4030}, {4044, 4037}, {4048, 4047},
    {4080, 4054}, {4088, 4054}, {4090, 4054}, {4092, 4054}, {4094, 4054}, {4081, 4060}, {4089, 4060},
    {4091, 4060}, {4093, 4060}, {4095, 4060}, {4082, 4066}, {4083, 4073}, {4084, 4056}, {4085, 4062},
    {4086, 4058}, {4087, 4064}, {4109, 4096}, {4110, 4102}, {4111, 4098}, {4112, 4100}};

template <std::size_t N>
bool Lookup(const JobPair (&table)[N], int job, int& out) {
  for (const JobPair& p : table) {
    if (p.from == job) {
      out = p.to;
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsPlayerJob(int job) {
  return (job >= 0 && job <= 30) || (job >= 4001 && job <= 5999);
}

bool IsMonsterJob(int job) {
  return (job >= 1001 && job <= 3998) || (job >= 20021 && job <= 31999);
}

int MountedDisplayJob(int job, std::uint32_t option) {
  int shown = job;
  if ((option & kOptionRiding) && Lookup(kRiding, job, shown)) return shown;
  if (job == 4047 && (option & kOptionNoCostume)) return 4048;
  if ((option & kOptionDragon) && Lookup(kDragon, job, shown)) return shown;
  for (int colour = 0; colour < 4; ++colour)
    if ((option & (kOptionDragonColour2 << colour)) && Lookup(kDragonColours[colour], job, shown))
      return shown;
  if ((option & kOptionWolf) && Lookup(kWolf, job, shown)) return shown;
  if ((option & kOptionMachine) && Lookup(kMachine, job, shown)) return shown;
  return job;
}

int DisplayJobOf(int job, std::uint32_t option) {
  const bool costumes = (option & kOptionNoCostume) == 0;
  if (option & kOptionWedding) return kJobWedding;
  if (costumes && (option & kOptionWinter)) return kJobWinter;
  if (costumes && (option & kOptionSummer)) return kJobSummer;
  if (costumes && (option & kOptionFestive)) return kJobFestive;
  return MountedDisplayJob(job, option);
}

int BaseJobOf(int displayJob) {
  int base = displayJob;
  Lookup(kFoldBack, displayJob, base);
  return base;
}

bool MountedHeadEffectOffset(int displayJob, float& offset) {
  if (displayJob == 4036 || displayJob == 4044 || (displayJob >= 4109 && displayJob <= 4112)) {
    offset = 4.0f;
    return true;
  }
  if (displayJob == 13 || displayJob == 21 || displayJob == 4014 || displayJob == 4022 ||
      (displayJob >= 4080 && displayJob <= 4095)) {
    offset = 6.0f;
    return true;
  }
  return false;
}
