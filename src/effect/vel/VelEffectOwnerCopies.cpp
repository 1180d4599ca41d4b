// Owner copies: the effects that tint a player character and leave copies of it in the world, the
// after-images of a moving character (166, CBlurPC) and the hallucination doubles (792 and 824,
// CHalluPC; 925, CHalluPC2). The effect's position holds no place for these ids but a colour (red,
// green, blue), which the launcher sets with message 44; an x of -1 (flicker) or -2 (pale tint) marks
// the two fixed looks of 166. A copy joins the world's object list, which owns it from then on.
#include <cstdlib>
#include <memory>

#include "actor/AbleToMakeEffect.h"
#include "actor/BlurPC.h"
#include "actor/HalluPC.h"
#include "actor/HalluPC2.h"
#include "actor/Pc.h"
#include "effect/vel/VelEffect.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// A frame counter of 9998 starts again at 0: an effect of duration 9999 runs until it is removed.
constexpr int kOwnerCopyLoopFrame = 9998;

// A colour component of the effect's position as a whole number (truncated; a value out of any
// colour's reach is held at the range's end rather than overflowing the conversion).
int OwnerCopyWhole(float value) {
  if (!(value > -1e6f)) return value != value ? 0 : -1000000;
  if (value > 1e6f) return 1000000;
  return static_cast<int>(value);
}

// Whether a frame is one of a member's copy frames: every `every`th, or frame 0 alone for 0.
bool OwnerCopyFrame(int frame, int every) {
  return every == 0 ? frame == 0 : frame % every == 0;
}

// The mixed colour of one component: the owner's byte plus the effect's component, truncated, halved.
int OwnerCopyMix(std::uint32_t colour, int shift, float component) {
  const int byte = static_cast<int>((colour >> shift) & 0xFFu);
  return OwnerCopyWhole(static_cast<float>(byte) + component) >> 1;
}

}  // namespace

void CVelEffect::MixOwnerCopyColour(CRenderObject& target, const CRenderObject& source) const {
  target.SetColor(-1, OwnerCopyMix(source.m_color, 16, m_pos.x), OwnerCopyMix(source.m_color, 8, m_pos.y),
                  OwnerCopyMix(source.m_color, 0, m_pos.z));
}

void CVelEffect::RunOwnerCopies(OwnerCopyClass copyClass, int tintedEvery, int plainEvery,
                                int everyTickDuration) {
  if (!m_owner) return;
  const int red = OwnerCopyWhole(m_pos.x), green = OwnerCopyWhole(m_pos.y), blue = OwnerCopyWhole(m_pos.z);
  const bool tinted = m_owner->HasColourOverride();
  if (tinted) {
    MixOwnerCopyColour(*m_owner, *m_owner);
  } else if (copyClass != OwnerCopyClass::kFading) {
    m_owner->SetColor(-1, red, green, blue);
  }
  if (m_frame == kOwnerCopyLoopFrame) m_frame = 0;

  bool copy = false;
  if (tinted) {
    copy = OwnerCopyFrame(m_frame, tintedEvery);
  } else if (copyClass == OwnerCopyClass::kBlur && red == -1) {
    // The flicker: now and then white, else a pale red; no after-image.
    if (std::rand() % 14 == 0) {
      m_owner->SetColor(-1, 250, 250, 250);
    } else {
      m_owner->SetColor(-1, 250, 200, 200);
    }
    return;
  } else if (copyClass == OwnerCopyClass::kBlur && red == -2) {
    m_owner->SetColor(-1, 250, 250, 200);
    return;
  } else if (everyTickDuration != 0 && m_duration == everyTickDuration) {
    copy = true;
  } else {
    copy = OwnerCopyFrame(m_frame, plainEvery);
    if (copy && copyClass == OwnerCopyClass::kBlur) {
      // No after-image of a standing, hurt or attacking character.
      const int kind = m_owner->ActionKind();
      copy = kind != 0 && kind != 6 && kind != 10 && kind != 11 && kind != 13;
    }
  }
  if (!copy) return;

  const CPc* pc = dynamic_cast<const CPc*>(m_owner);
  CWorld* world = GameModeLink().GetWorld();
  if (!pc || !world) return;
  std::unique_ptr<CRenderObject> made;
  switch (copyClass) {
    case OwnerCopyClass::kBlur:
      made = std::make_unique<CBlurPC>(*pc);
      break;
    case OwnerCopyClass::kDouble:
      made = std::make_unique<CHalluPC>(*pc);
      break;
    case OwnerCopyClass::kFading:
      made = std::make_unique<CHalluPC2>(*pc);
      break;
  }
  if (tinted) {
    MixOwnerCopyColour(*made, *m_owner);
  } else if (copyClass != OwnerCopyClass::kFading) {
    made->SendMsg(nullptr, 0, red, green, blue, 0);
  }
  world->AddObject(std::move(made));
}

void CVelEffect::ProcessEffect166() {
  RunOwnerCopies(OwnerCopyClass::kBlur, 5, 5, 30);
}

void CVelEffect::ProcessEffect824() {
  // Frame 0 only, whatever the duration.
  RunOwnerCopies(OwnerCopyClass::kDouble, 0, 0, 0);
}

void CVelEffect::ProcessEffect925() {
  RunOwnerCopies(OwnerCopyClass::kFading, 5, 5, 30);
}

void CVelEffect::ProcessEffect792() {
  RunOwnerCopies(OwnerCopyClass::kDouble, 20, 20, 41);
}
