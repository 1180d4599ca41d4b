// The effects drawn by their .str animation: the animation routines (with one sound at a fixed frame and,
// for one of them, a camera shake), the cloaking routine, and the entries that play the animation with
// timed sounds.
#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"

bool CVelEffect::ProcessEffect52() {
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

bool CVelEffect::PlayStrWithSound(int soundFrame, const char* sound, int shakeFrame) {
  if (m_frame == soundFrame) PlayWaveAtEffect(sound);
  if (m_frame == shakeFrame) ShakeScreen();
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

bool CVelEffect::ProcessEffect41() {
  return PlayStrWithSound(0, "effect\\EF_Angelus.wav", -1);
}

bool CVelEffect::ProcessEffect66() {
  return PlayStrWithSound(0, "effect\\Acolyte_cure.wav", -1);
}

bool CVelEffect::ProcessEffect91() {
  return PlayStrWithSound(0, "effect\\priest_benedictio.wav", -1);
}

bool CVelEffect::ProcessEffect102() {
  return PlayStrWithSound(30, "effect\\wizard_fire_pillar_b.wav", 35);
}

bool CVelEffect::ProcessEffect106() {
  return PlayStrWithSound(20, "effect\\hunter_blastmine.wav", -1);
}

bool CVelEffect::ProcessEffect107() {
  return PlayStrWithSound(0, "effect\\hunter_claymoretrap.wav", -1);
}

bool CVelEffect::ProcessEffect131() {
  return PlayStrWithSound(0, "effect\\knight_autocounter.wav", -1);
}

bool CVelEffect::ProcessEffect153() {
  return PlayStrWithSound(0, "effect\\ac_concentration.wav", -1);
}

void CVelEffect::ProcessEffect120() {
  if (m_frame == 0) PlayWaveAtEffect("effect\\assasin_cloaking.wav");
  if (m_owner) m_owner->SetColor(50, -1, -1, -1);
}

bool CVelEffect::ProcessAnimationEntry(bool& handled) {
  handled = true;
  switch (m_effectId) {
    // The animation alone (the timed sound, if any, has played); the result does not end the effect.
    case 136:
    case 390:
    case 391:
    case 406:
    case 407:
    case 440:
    case 612:
    case 635:
    case 636:
    case 668:
    case 669:
    case 677:
    case 708:
    case 722:
    case 727:
    case 728:
    case 734:
    case 745:
    case 746:
    case 747:
    case 748:
    case 749:
      ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
      return true;
    // The animation routine, whose result ends the effect (ids below 300) or is passed on.
    case 204:
    case 205:
    case 206:
    case 207:
    case 208:
    case 209:
    case 210:
    case 211:
    case 234:
    case 245:
    case 255:
    case 256:
    case 257:
    case 258:
    case 269:
    case 270:
    case 271:
    case 272:
    case 273:
    case 305:
    case 306:
    case 311:
    case 371:
    case 372:
    case 565:
    case 566:
    case 567:
    case 568:
    case 593:
    case 594:
    case 595:
    case 596:
    case 597:
    case 598:
    case 608:
    case 609:
      return ProcessEffect52();
    case 244:
      // The magic rod: its sound comes after the animation step on frame 0.
      ProcessEffect52();
      if (m_frame == 0) PlayWaveAtOwner("effect\\sage_magic rod.wav");
      return true;
    case 248:
      return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
    case 251:
      return ProcessStrAnimation(0.0f, -20.0f, 0.0f);
    default:
      handled = false;
      return true;
  }
}
