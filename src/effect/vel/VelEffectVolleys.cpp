// Item and symbol volleys: the entries that throw pictures around their owner (item icons, shields and
// swords, notes, potions, blades). Here are their sounds on fixed frames, the moves to the owner and the
// blue outline of 907; the routines that throw the pictures are not built yet, so no picture flies.
#include <algorithm>
#include <iterator>

#include "actor/AbleToMakeEffect.h"
#include "core/SoundMgr.h"
#include "effect/vel/VelEffect.h"

namespace {

// A sound of a volley entry: at the owner (the effect moves there first), falling (at the owner with a
// height of 5 - frame, at least -50) or only the move to the owner.
enum class VolleyStep { kOwner, kFalling, kMove };

struct VolleyCue {
  int id;
  int frame;
  VolleyStep step;
  const char* wave;
};

constexpr const char* kVolleyWhoosh = "effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav";    // "effect\복호격.wav"
constexpr const char* kVolleyPressure = "effect\\\xC7\xC1\xB7\xB9\xBC\xC5.wav";  // "effect\프레셔.wav"
constexpr const char* kVolleyKick =
    "effect\\T_\xB3\xAF\xB6\xF3\xC2\xF7\xB1\xE2.wav";  // "effect\T_날라차기.wav"

// The cues by id (sorted by id; the cues of one id in the order they run).
constexpr VolleyCue kVolleyCues[] = {
    {495, 1, VolleyStep::kOwner, kVolleyWhoosh},
    {495, 11, VolleyStep::kOwner, kVolleyWhoosh},
    {495, 21, VolleyStep::kOwner, kVolleyWhoosh},
    {495, 31, VolleyStep::kOwner, kVolleyWhoosh},
    {553, 5, VolleyStep::kFalling, kVolleyKick},
    {553, 20, VolleyStep::kFalling, kVolleyKick},
    {553, 35, VolleyStep::kFalling, kVolleyKick},
    {553, 50, VolleyStep::kFalling, kVolleyKick},
    {553, 65, VolleyStep::kFalling, kVolleyKick},
    {627, 21, VolleyStep::kOwner, "effect\\\xB5\xF0\xBD\xBA\xBE\xCF.wav"},  // "effect\디스암.wav"
    {769, 5, VolleyStep::kFalling, kVolleyKick},
    {769, 20, VolleyStep::kFalling, kVolleyKick},
    {769, 35, VolleyStep::kFalling, kVolleyKick},
    {769, 50, VolleyStep::kFalling, kVolleyKick},
    {769, 65, VolleyStep::kFalling, kVolleyKick},
    {770, 1, VolleyStep::kOwner, kVolleyWhoosh},
    {770, 11, VolleyStep::kOwner, kVolleyWhoosh},
    {770, 21, VolleyStep::kOwner, kVolleyWhoosh},
    {770, 31, VolleyStep::kOwner, kVolleyWhoosh},
    {820, 1, VolleyStep::kOwner, kVolleyWhoosh},
    {820, 11, VolleyStep::kOwner, kVolleyWhoosh},
    {820, 21, VolleyStep::kOwner, kVolleyWhoosh},
    {820, 31, VolleyStep::kOwner, kVolleyWhoosh},
    {869, 1, VolleyStep::kOwner, kVolleyWhoosh},
    {869, 11, VolleyStep::kOwner, kVolleyWhoosh},
    {869, 21, VolleyStep::kOwner, kVolleyWhoosh},
    {869, 31, VolleyStep::kOwner, kVolleyWhoosh},
    {894, 3, VolleyStep::kMove, nullptr},
    {905, 3, VolleyStep::kMove, nullptr},
    {906, 3, VolleyStep::kOwner, kVolleyPressure},
    {906, 25, VolleyStep::kOwner, "effect\\LG_SHIELDPRESS.wav"},
    {907, 26, VolleyStep::kOwner, "effect\\LG_PINPOINTATTACK.wav"},
    {930, 3, VolleyStep::kOwner, kVolleyPressure},
    {930, 22, VolleyStep::kOwner,
     "effect\\S\xB9\xD9\xB7\xB9\xC6\xBC\xB8\xA3\xBD\xBA\xC7\xC7\xBE\xEE.wav"},  // "effect\S바레티르스피어.wav"
    {1206, 5, VolleyStep::kFalling, kVolleyKick},
    {1206, 20, VolleyStep::kFalling, kVolleyKick},
    {1206, 35, VolleyStep::kFalling, kVolleyKick},
    {1206, 50, VolleyStep::kFalling, kVolleyKick},
    {1206, 65, VolleyStep::kFalling, kVolleyKick},
};

}  // namespace

bool CVelEffect::ProcessVolleyEntry() {
  const auto [first, last] = std::equal_range(
      std::begin(kVolleyCues), std::end(kVolleyCues), VolleyCue{m_effectId, 0, VolleyStep::kMove, nullptr},
      [](const VolleyCue& a, const VolleyCue& b) { return a.id < b.id; });
  if (first == last) return false;
  for (const VolleyCue* c = first; c != last; ++c) {
    if (c->frame != m_frame) continue;
    switch (c->step) {
      case VolleyStep::kOwner:
        PlayWaveAtOwner(c->wave);
        break;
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
  // 907 marks its owner with the blue outline on two updates of every four, leaving its alpha as it is.
  if (m_effectId == 907 && m_frame % 4 <= 1) SetOwnerBitOnce(kDrawStateBlueOutline);
  return true;
}
