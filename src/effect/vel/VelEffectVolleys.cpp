// Item and symbol volleys: the entries that throw pictures around their owner (item icons, shields and
// swords, notes, potions, blades). Here are the falling sounds of the sweeping blades, the moves to the
// owner and the blue outline of 907, run before the id's routines; the pictures themselves fly by the
// thrown-icon, spark-debris and wind-stroke routines, and the other volleys' sounds are timed steps of
// the dispatch.
#include <algorithm>
#include <iterator>

#include "actor/AbleToMakeEffect.h"
#include "core/SoundMgr.h"
#include "effect/vel/VelEffect.h"

namespace {

// A step of a volley entry: a falling sound (at the owner with a height of 5 - frame, at least -50) or
// only the move to the owner.
enum class VolleyStep { kFalling, kMove };

struct VolleyCue {
  int id;
  int frame;
  VolleyStep step;
  const char* wave;
};

constexpr const char* kVolleyKick =
    "effect\\T_\xB3\xAF\xB6\xF3\xC2\xF7\xB1\xE2.wav";  // "effect\T_날라차기.wav"

// The cues by id (sorted by id; the cues of one id in the order they run).
constexpr VolleyCue kVolleyCues[] = {
    {553, 5, VolleyStep::kFalling, kVolleyKick},   {553, 20, VolleyStep::kFalling, kVolleyKick},
    {553, 35, VolleyStep::kFalling, kVolleyKick},  {553, 50, VolleyStep::kFalling, kVolleyKick},
    {553, 65, VolleyStep::kFalling, kVolleyKick},  {769, 5, VolleyStep::kFalling, kVolleyKick},
    {769, 20, VolleyStep::kFalling, kVolleyKick},  {769, 35, VolleyStep::kFalling, kVolleyKick},
    {769, 50, VolleyStep::kFalling, kVolleyKick},  {769, 65, VolleyStep::kFalling, kVolleyKick},
    {894, 3, VolleyStep::kMove, nullptr},          {905, 3, VolleyStep::kMove, nullptr},
    {1206, 5, VolleyStep::kFalling, kVolleyKick},  {1206, 20, VolleyStep::kFalling, kVolleyKick},
    {1206, 35, VolleyStep::kFalling, kVolleyKick}, {1206, 50, VolleyStep::kFalling, kVolleyKick},
    {1206, 65, VolleyStep::kFalling, kVolleyKick},
};

}  // namespace

bool CVelEffect::ProcessVolleyEntry() {
  // 907 marks its owner with the blue outline on two updates of every four, leaving its alpha as it is.
  if (m_effectId == 907 && m_frame % 4 <= 1) SetOwnerBitOnce(kDrawStateBlueOutline);
  const auto [first, last] = std::equal_range(
      std::begin(kVolleyCues), std::end(kVolleyCues), VolleyCue{m_effectId, 0, VolleyStep::kMove, nullptr},
      [](const VolleyCue& a, const VolleyCue& b) { return a.id < b.id; });
  if (first == last) return false;
  for (const VolleyCue* c = first; c != last; ++c) {
    if (c->frame != m_frame) continue;
    switch (c->step) {
      case VolleyStep::kFalling:
        MoveToOwner();
        if (CSoundMgr* sound = GetSoundMgr())
          sound->PlayWave(c->wave, 0.0f, static_cast<float>(m_frame <= 50 ? 5 - m_frame : -50), 0.0f, 250, 40,
                          1.0f);
        break;
      case VolleyStep::kMove:
        MoveToOwner();
        break;
    }
  }
  return true;
}
