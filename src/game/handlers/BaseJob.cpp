#include "game/handlers/BaseJob.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

// The ids beyond n, 4001 + n and 4023 + n (n 0 to 12 and 14 to 20) that share a base job.
constexpr std::pair<int, int> kFurtherIds[] = {
    {4054, 7},  {4060, 7},  {4096, 7},  {4057, 8},  {4063, 8},  {4099, 8},  {4055, 9},  {4061, 9},
    {4097, 9},  {4058, 10}, {4064, 10}, {4100, 10}, {4056, 11}, {4062, 11}, {4098, 11}, {4059, 12},
    {4065, 12}, {4101, 12}, {4066, 14}, {4073, 14}, {4102, 14}, {4070, 15}, {4077, 15}, {4106, 15},
    {4067, 16}, {4074, 16}, {4103, 16}, {4072, 17}, {4079, 17}, {4108, 17}, {4071, 18}, {4078, 18},
    {4107, 18}, {4068, 19}, {4075, 19}, {4104, 19}, {4069, 20}, {4076, 20}, {4105, 20}, {4045, 23},
    {4190, 23}, {4191, 23}, {4211, 25}, {4212, 25},
};

// Wide enough that a job id from the server minus an offset never overflows.
bool HasFamily(std::int64_t n) {
  return n >= 0 && n <= 20 && n != 13;
}

}  // namespace

int GetBaseJob(int job) {
  const std::int64_t id = job;
  if (HasFamily(id)) return job;
  if (HasFamily(id - 4001)) return job - 4001;
  if (HasFamily(id - 4023)) return job - 4023;
  const auto* found = std::find_if(std::begin(kFurtherIds), std::end(kFurtherIds),
                                   [job](const std::pair<int, int>& entry) { return entry.first == job; });
  return found == std::end(kFurtherIds) ? job : found->second;
}
