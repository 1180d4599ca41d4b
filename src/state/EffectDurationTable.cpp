#include "state/EffectDurationTable.h"

#include <utility>

namespace {

constexpr std::pair<int, int> kDurations[] = {
    {30, 104},   {69, 9999}, {74, 250},  {83, 999},   {89, 9999},  {90, 9999}, {91, 9999},
    {92, 9999},  {95, 150},  {98, 250},  {102, 9999}, {113, 9999}, {119, 250}, {124, 9999},
    {141, 9999}, {142, 250}, {223, 300}, {225, 300},  {236, 999},  {237, 999}, {238, 999},
    {377, 200},  {497, 250}, {498, 250}, {499, 250},  {885, 200},
};

}  // namespace

int EffectDurationOf(int effectId) {
  for (const auto& [id, ticks] : kDurations)
    if (id == effectId) return ticks;
  return 0;
}
