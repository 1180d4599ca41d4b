// The entries that change how the owner is drawn: tints, the per-frame draw-state bits with their
// counters, spins, fixed motions, colour flashes, glows and outlines. The counters of the draw state are
// the owner's: m_pulseIndexA the shrink scale, m_pulseIndexB the grow scale, m_glowAlpha the outline
// alpha, m_effectTimer the draw-state frame and m_flashCounter the glow level.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

#include "actor/AbleToMakeEffect.h"
#include "actor/GameActor.h"
#include "effect/vel/VelEffect.h"

namespace {

// Draw-state bits used by value.
constexpr std::uint32_t kVelBit4 = 0x4;
constexpr std::uint32_t kVelBitSquash = 0x20;
constexpr std::uint32_t kVelBitHop = 0x80;
constexpr std::uint32_t kVelBitWhiteFlash = 0x100;
constexpr std::uint32_t kVelBitRipple = 0x200;
constexpr std::uint32_t kVelBitGrow = 0x400;
constexpr std::uint32_t kVelBitRings = 0x800;
constexpr std::uint32_t kVelBit8000 = 0x8000;
constexpr std::uint32_t kVelBitRise = 0x10000;
constexpr std::uint32_t kVelBitAppear = 0x20000;

bool VelIn(int f, int first, int last) {
  return f >= first && f <= last;
}

std::int16_t VelFrameCounter(int value) {
  return static_cast<std::int16_t>(value);
}

std::uint8_t VelByteCounter(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

// The actor state numbers and the fixed motions of the kicks.
constexpr int kVelKickState = 27;
constexpr int kVelDodgeState = 37;
constexpr int kVelStateAfterKick = 2;

// One colour flash of an owner: inside its window of frames (both ends included) the `each` bits and
// tint on every update, then on even frames the even bits and tint, on odd frames the odd tint.
struct VelFlash {
  int id;
  int first, last;
  std::uint32_t eachBits;
  int eachTint[3];  // -1: none
  std::uint32_t evenBits;
  int evenTint[3];
  int oddTint[3];
};

constexpr std::uint32_t kVelBright = CVelEffect::kDrawStateBright;
constexpr std::uint32_t kVelPulse = CVelEffect::kDrawStatePulse;

constexpr VelFlash kVelFlashes[] = {
    {493, 0, 80, 0, {-1, -1, -1}, kVelBright, {255, 0, 255}, {255, 255, 255}},
    {496, 10, 30, 0, {-1, -1, -1}, kVelBright, {250, 250, 250}, {255, 255, 255}},
    {500, 0, 30, kVelPulse, {-1, -1, -1}, kVelBright, {0, 0, 255}, {255, 255, 255}},
    {502, 0, 140, kVelPulse, {-1, -1, -1}, kVelBright, {250, 250, 100}, {255, 255, 255}},
    {505, 10, 35, 0, {-1, -1, -1}, kVelBright, {250, 250, 100}, {255, 255, 255}},
    {512, 20, 100, kVelPulse, {255, 255, 150}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {521, 10, 50, kVelPulse, {-1, -1, -1}, kVelBright, {255, 0, 0}, {255, 255, 255}},
    {538, 0, 30, kVelPulse, {-1, -1, -1}, kVelBright, {0, 255, 0}, {255, 255, 255}},
    {599, 5, 25, 0, {-1, -1, -1}, kVelBright, {250, 250, 100}, {255, 255, 255}},
    {602, 21, INT_MAX, 0, {-1, -1, -1}, 0, {250, 50, 50}, {255, 255, 255}},
    {720, 0, 10, kVelBright, {205, 205, 0}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {733, 0, 10, kVelBright, {155, 155, 255}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {750, 10, 40, 0, {155, 155, 255}, kVelBright, {-1, -1, -1}, {-1, -1, -1}},
    {768, 0, 30, kVelPulse, {-1, -1, -1}, kVelBright, {255, 0, 255}, {255, 255, 255}},
    {777, 0, 60, kVelPulse, {-1, -1, -1}, kVelBright, {155, 155, 255}, {255, 255, 255}},
    {779, 0, 60, kVelPulse, {-1, -1, -1}, kVelBright, {155, 155, 255}, {255, 255, 255}},
    {782, 10, 30, 0, {-1, -1, -1}, kVelBright, {250, 250, 0}, {255, 255, 255}},
    {786, 10, 90, 0, {-1, -1, -1}, kVelBright, {250, 250, 250}, {255, 255, 255}},
    {791, 6, 40, kVelPulse, {-1, -1, -1}, kVelBright, {0, 0, 255}, {255, 255, 255}},
    {799, 6, 40, 0, {-1, -1, -1}, kVelBright, {0, 0, 255}, {255, 255, 255}},
    {812, 6, 60, 0, {-1, -1, -1}, 0, {0, 0, 0}, {255, 255, 255}},
    {832, 4, 52, 0, {-1, -1, -1}, kVelPulse | kVelBright, {5, 5, 255}, {255, 255, 255}},
    {835, 20, 100, kVelPulse, {255, 255, 150}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {847, 4, 90, 0, {-1, -1, -1}, kVelBright, {255, 89, 182}, {255, 255, 255}},
    {848, 4, 90, 0, {-1, -1, -1}, kVelBright, {182, 89, 255}, {255, 255, 255}},
    {864, 4, 90, 0, {-1, -1, -1}, kVelBright, {182, 89, 255}, {255, 255, 255}},
    {886, 0, 30, kVelBright | kVelPulse, {0, 0, 255}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {928, 6, 40, kVelPulse, {-1, -1, -1}, kVelBright, {0, 0, 255}, {255, 255, 255}},
    {936, 0, 30, kVelBright | kVelPulse, {255, 0, 0}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {937, 0, 30, kVelBright | kVelPulse, {255, 255, 0}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {938, 0, 30, kVelBright | kVelPulse, {80, 40, 0}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {943, 4, 52, 0, {-1, -1, -1}, kVelPulse | kVelBright, {55, 255, 55}, {255, 255, 255}},
    {963, INT_MIN, INT_MAX, 0, {105, 105, 105}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {1037, INT_MIN, INT_MAX, 0, {251, 200, 4}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {1131, INT_MIN, INT_MAX, kVelBright, {255, 255, 255}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {1148, INT_MIN, INT_MAX, 0, {220, 150, 0}, 0, {-1, -1, -1}, {-1, -1, -1}},
    {1209, 0, 60, kVelPulse, {-1, -1, -1}, kVelBright, {155, 155, 255}, {50, 50, 50}},
};

// The turn of entries 775 and 501 on a frame.
float VelSpinStep(int f) {
  if (f <= 15) return 12.0f;
  if (f <= 30) return 18.0f;
  if (f <= 40) return 24.0f;
  return 48.0f;
}

// The turn of entry 890 on a frame (none from frame 46 on).
float VelWhirlStep(int f) {
  if (f < 0) return 0.0f;
  if (f <= 7) return 12.0f;
  if (f <= 15) return 18.0f;
  if (f <= 20) return 24.0f;
  if (f <= 25) return 48.0f;
  if (f <= 32) return 24.0f;
  if (f <= 37) return 18.0f;
  if (f <= 45) return 12.0f;
  return 0.0f;
}

}  // namespace

void CVelEffect::ProcessOwnerLookEntry(bool& handled) {
  handled = true;
  CAbleToMakeEffect* owner = m_owner;
  if (!owner) return;
  const int f = m_frame;
  switch (m_effectId) {
    case 375:
      SetOwnerBits(kDrawStatePulse);
      break;
    case 376:
      if (VelIn(f, 10, 20)) {
        SetOwnerBits(kDrawStatePulse);
        TintOwner(255, 120, 50);
      }
      break;
    case 377:
      if (VelIn(f, 5, 35)) SetOwnerBits(kDrawStateBright);
      break;
    case 378:
      if (VelIn(f, 55, 65)) {
        SetOwnerBits(kDrawStateBright);
        TintOwner(100, 100, 255);
      }
      break;
    case 379:
      if (VelIn(f, 0, 200)) TintOwner(205 - f, 205 - f, 255);
      break;
    case 380:
      if (VelIn(f, 30, 60)) {
        SetOwnerBits(kDrawStateBright);
        RandomTintOwner(255);
      }
      break;
    case 382:
      SetOwnerBits(kVelBit4);
      break;
    case 383:
      if (VelIn(f, 50, 80)) {
        SetOwnerBits(kDrawStatePulse);
        TintOwner(250 - 2 * f, 250 - 2 * f, 250);
      }
      break;
    case 385:
      if (VelIn(f, 40, 70)) {
        SetOwnerBits(kDrawStateBright);
        TintOwner(200, 150, 50);
      }
      break;
    case 387:
      if (VelIn(f, 30, 54)) SpinOwner(30.0f);
      if (VelIn(f, 30, 50) && f % 10 < 5) SetOwnerBits(kDrawStateBright);
      break;
    case 389:
      if (VelIn(f, 5, 25)) {
        SetOwnerBits(kDrawStateBright);
        TintOwner(220, 250, 220);
      }
      break;
    case 392:
      if (VelIn(f, 0, 29)) {
        SetOwnerBits(kDrawStatePulse);
        const int grey = f % 6 < 3 ? 100 : 250;
        TintOwner(grey, grey, grey);
      }
      ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
      break;
    case 396:
      SetOwnerBits(kDrawStateBright | kDrawStatePulse);
      TintOwner(255, 89, 182);
      break;
    case 399:
      if (VelIn(f, 20, 50)) {
        SetOwnerBits(kDrawStatePulse);
        TintOwner(255, 255, 200);
      }
      break;
    case 400:
      if (VelIn(f, 20, 50)) {
        SetOwnerBits(kDrawStatePulse);
        TintOwner(255, 255, 255);
      }
      break;
    case 402:
      if (VelIn(f, 5, 65)) {
        SetOwnerBits(kDrawStateBright);
        TintOwner(250, 250, 200);
      }
      break;
    case 403:
      if (VelIn(f, 0, 60)) RandomTintOwner(255);
      break;
    case 409:
      if (VelIn(f, 0, 10)) {
        SetOwnerBits(kDrawStateBright);
        TintOwner(255, 0, 255);
      }
      break;
    case 413:
      if (VelIn(f, 17, 50) && SetOwnerBitOnce(kVelBitSquash)) owner->m_effectTimer = VelFrameCounter(f - 17);
      break;
    case 414:
      if (f < 18 && SetOwnerBitOnce(kDrawStateTumble)) owner->m_effectTimer = VelFrameCounter(2 * f);
      break;
    case 415:
      if (f >= 30 && SetOwnerBitOnce(kVelBitHop)) owner->m_effectTimer = VelFrameCounter(f - 30);
      break;
    case 417:
      if (SetOwnerBitOnce(kVelBitWhiteFlash) && f < 15) owner->m_effectTimer = VelFrameCounter(f);
      break;
    case 419:
      SetOwnerBits(kVelBitRipple);
      break;
    case 420:
      if (SetOwnerBitOnce(kDrawStateShrink) && f <= 45) owner->m_pulseIndexA = VelByteCounter(f);
      break;
    case 421:
      if (SetOwnerBitOnce(kDrawStateShrink)) owner->m_pulseIndexA = 45;
      break;
    case 422:
      if (SetOwnerBitOnce(kVelBitGrow) && f <= 45) owner->m_pulseIndexB = VelByteCounter(f);
      break;
    case 423:
      if (SetOwnerBitOnce(kVelBitGrow)) owner->m_pulseIndexB = 45;
      break;
    case 424:
      if (SetOwnerBitOnce(kVelBitRings)) owner->m_glowAlpha = VelByteCounter(f < 200 ? f : 200);
      break;
    case 425:
      if (f >= 30) {
        owner->m_drawFlags |= kDrawStateSplit;
        owner->m_effectTimer = VelFrameCounter(f - 30);
      }
      break;
    case 426:
    case 458:
      if (SetOwnerBitOnce(kDrawStateJitter)) owner->m_effectTimer = VelFrameCounter(f);
      break;
    case 427:
      if (SetOwnerBitOnce(kVelBitRings) && f < 150) owner->m_effectTimer = VelFrameCounter(f + 50);
      break;
    case 435:
      if (f <= 47) SpinOwner(30.0f);
      break;
    case 459:
      if (f <= 50) SpinOwner(14.0f);
      break;
    case 442:
      // The footprints of the second mode: the bit and the frame count as the owner's step counter.
      if (SetOwnerBitOnce(kVelBit8000)) owner->m_stateDrawCounter = VelByteCounter(f);
      break;
    case 445:
      if (f > 35 && SetOwnerBitOnce(kVelBitRise)) owner->m_effectTimer = VelFrameCounter(f - 35);
      break;
    case 446:
      if (SetOwnerBitOnce(kVelBitAppear)) owner->m_flashCounter = VelByteCounter(f);
      if (f < 25 && SetOwnerBitOnce(kDrawStateTumble)) owner->m_effectTimer = VelFrameCounter(f + 11);
      break;
    case 449:
      if (SetOwnerBitOnce(kDrawStateBlueGlow) && f <= 50) owner->m_flashCounter = VelByteCounter(f);
      break;
    case 457:
      if (auto* actor = dynamic_cast<CGameActor*>(owner)) {
        if (f == 5) {
          actor->m_state = kVelKickState;
          actor->PlayFixedMotion(96, 5, 5, 96, 5, true, 25, false);
        }
        if (f == 35 && actor->m_state == kVelKickState) actor->m_state = kVelStateAfterKick;
      }
      break;
    case 463:
      if (auto* actor = dynamic_cast<CGameActor*>(owner); actor && f == 15) {
        actor->m_state = kVelDodgeState;
        actor->PlayFixedMotion(96, 2, 2, 96, 2, true, 25, false);
      }
      break;
    case 466:
      if (VelIn(f, 14, 49) && SetOwnerBitOnce(kDrawStateTumble))
        owner->m_effectTimer = VelFrameCounter(f - 14);
      break;
    case 474:
      SetOwnerBits(kDrawStateBlueOutline);
      break;
    case 488:
      if (SetOwnerBitOnce(kVelBitRings)) {
        if (f < 200)
          owner->m_glowAlpha = VelByteCounter(f);
        else if (f < 400)
          owner->m_glowAlpha = VelByteCounter(400 - f);
      }
      break;
    case 303:
      if (VelIn(f, 20, 120)) {
        SetOwnerBits(kDrawStatePulse);
        TintOwner(255, 255, 150);
      }
      break;
    case 361:
      if (VelIn(f, 0, 10)) {
        SetOwnerBits(kDrawStateBright);
        TintOwner(255, 0, 255);
      }
      break;
    case 366:
      if (VelIn(f, 20, 40)) {
        SetOwnerBits(kDrawStatePulse);
        TintOwner(255, 200, 200);
      }
      break;
    case 368:
      SetOwnerBits(kDrawStateBright);
      TintOwner(255, 100, 100);
      break;
    case 369:
      TintOwner(255, 255, 160);
      ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
      break;
    default:
      handled = false;
      break;
  }
}

bool CVelEffect::ProcessOwnerFlashEntry(bool& handled) {
  handled = true;
  CAbleToMakeEffect* owner = m_owner;
  const int id = m_effectId;
  // The steps before the window.
  switch (id) {
    case 1131:
      // Loops one update before the duration of the id would end it.
      if (m_frame >= DurationOf(1131) - 1) m_frame = 0;
      break;
    case 886:
    case 936:
    case 937:
    case 938:
      if (owner) {
        owner->m_drawFlags |= kDrawStateSplit;
        owner->m_effectTimer = VelFrameCounter(m_frame);
      }
      break;
    case 934:
      if (VelIn(m_frame, 10, 34) && m_frame % 4 < 2) SetOwnerBits(kDrawStateBright | kDrawStatePulse);
      return true;
    case 805:
      if (m_frame % 5 < 2) SetOwnerBits(kDrawStateBright);
      RandomTintOwner(256);
      return true;
    case 1207:
    case 1208:
      if (VelIn(m_frame, 50, 80)) {
        SetOwnerBits(kDrawStatePulse);
        const int v = 2 * (125 - m_frame);
        TintOwner(v, v, 250);
      }
      return true;
    default:
      break;
  }
  const VelFlash* flash = std::lower_bound(std::begin(kVelFlashes), std::end(kVelFlashes), id,
                                           [](const VelFlash& row, int value) { return row.id < value; });
  if (flash == std::end(kVelFlashes) || flash->id != id) {
    handled = false;
    return true;
  }
  const int f = m_frame;
  if (VelIn(f, flash->first, flash->last)) {
    if (id == 602 && owner) {
      owner->m_drawFlags |= kDrawStateJitter;
      owner->m_effectTimer = VelFrameCounter(f);
    }
    SetOwnerBits(flash->eachBits);
    if (flash->eachTint[0] >= 0) TintOwner(flash->eachTint[0], flash->eachTint[1], flash->eachTint[2]);
    if (f % 2 == 0) {
      SetOwnerBits(flash->evenBits);
      if (flash->evenTint[0] >= 0) TintOwner(flash->evenTint[0], flash->evenTint[1], flash->evenTint[2]);
    } else if (flash->oddTint[0] >= 0) {
      TintOwner(flash->oddTint[0], flash->oddTint[1], flash->oddTint[2]);
    }
  }
  // The routines beside the flash.
  if (id == 493) ProcessEffect493();
  if (id == 812) ProcessEffect119(6);
  if (id == 750) return ProcessEffect153();
  return true;
}

void CVelEffect::ProcessOwnerGlowEntry(bool& handled) {
  handled = true;
  CAbleToMakeEffect* owner = m_owner;
  if (!owner) return;
  const int f = m_frame;
  switch (m_effectId) {
    case 1003:
      if (SetOwnerBitOnce(kDrawStateBlueGlow)) owner->m_flashCounter = 20;
      break;
    case 625:
      if (f % 4 == 0 && SetOwnerBitOnce(kDrawStateBlueGlow)) owner->m_flashCounter = 20;
      break;
    case 626:
      if (f % 4 == 0 && SetOwnerBitOnce(kDrawStateRedGlow)) owner->m_flashCounter = 20;
      break;
    case 542:
      if (f <= 150 && SetOwnerBitOnce(kDrawStateBlueGlow)) owner->m_flashCounter = VelByteCounter(f / 3);
      break;
    case 543:
      if (f < 200 && SetOwnerBitOnce(kDrawStateBlueGlow)) {
        if (f <= 25)
          owner->m_flashCounter = VelByteCounter(f);
        else if (f > 150 && f <= 175)
          owner->m_flashCounter = VelByteCounter(175 - f);
      }
      break;
    case 544:
      if (SetOwnerBitOnce(kDrawStateRedGlow))
        owner->m_flashCounter =
            VelByteCounter(f <= 200 ? static_cast<int>(static_cast<float>(f) * 0.125f) : 25);
      break;
    case 548:
    case 549:
      if (f <= 16) {
        owner->m_drawFlags |= m_effectId == 548 ? kDrawStateRedGlow : kDrawStateBlueGlow;
        owner->m_flashCounter = VelByteCounter(3 * f);
      }
      break;
    case 540:
      if (f <= 15 && SetOwnerBitOnce(kDrawStateShrink)) owner->m_pulseIndexA = VelByteCounter(3 * (15 - f));
      break;
    case 667:
      if (SetOwnerBitOnce(kDrawStateBlueOutline)) owner->m_glowAlpha = VelByteCounter(f < 25 ? 8 * f : 200);
      break;
    case 655:
      if (SetOwnerBitOnce(kDrawStateGreenOutline)) owner->m_glowAlpha = VelByteCounter(f < 200 ? f : 200);
      break;
    case 656:
      if (f < 40 && SetOwnerBitOnce(kDrawStateGreenOutline)) owner->m_glowAlpha = VelByteCounter(200 - 5 * f);
      break;
    case 823:
      SetOwnerBitOnce(kDrawStateTilt);
      break;
    case 550:
      if (f > 30 && f <= 50) {
        owner->m_drawFlags |= kDrawStateJitter;
        owner->m_effectTimer = VelFrameCounter(f);
      }
      break;
    case 1224:
      if (!(owner->m_drawFlags & kDrawStateTumble) && f >= 14 && GetDuration() > f) {
        owner->m_drawFlags |= kDrawStateTumble;
        owner->m_effectTimer = VelFrameCounter(f - 14);
      }
      break;
    case 890:
      SpinOwner(VelWhirlStep(f));
      break;
    case 775:
      if (owner->m_state == 0 || owner->m_state == 2) SpinOwner(VelSpinStep(f));
      break;
    case 501:
      if (owner->m_state == 0) SpinOwner(VelSpinStep(f));
      break;
    case 837:
      owner->m_angle += 12.0f;
      if (owner->m_angle >= 360.0f) owner->m_angle -= 360.0f;
      break;
    default:
      handled = false;
      break;
  }
}
