// Notes, streaks, lines and flat pictures: musical notes and streaks sent toward the target point,
// beams and electric sweeps, and single flat pictures (counters, spell pictures, a tree) at the owner.
// Each routine spawns one layered primitive at fixed frames; the kinds move and draw the layers.
#include <cstdio>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"

namespace {

// The direction in whole degrees from the effect to its target point.
int VelNoteTargetAngle(const CVelEffect* e) {
  std::int16_t a = 0;
  VectorToDegrees(e->m_offset.x - e->m_pos.x, e->m_offset.z - e->m_pos.z, a);
  return a;
}

// Into 0 up to below 360 with one correction each way.
float VelNoteWrap(float v) {
  if (v < 0.0f) v += 360.0f;
  if (v >= 360.0f) v -= 360.0f;
  return v;
}

float VelNoteDraw(int n) {
  return static_cast<float>(std::rand() % (n + 1));
}

// The headings of a note: [0] and [5] the target direction, two spread headings after each, 180 for
// [3], [4], [8] and [9] (spread: 0..359, or -45..45 for the single note).
void VelNoteHeadings(PrimSlot& s, int h, bool narrow) {
  const float hf = static_cast<float>(h);
  auto spread = [narrow] { return narrow ? VelNoteDraw(90) - 45.0f : VelNoteDraw(359); };
  s.heights[0] = hf;
  s.heights[1] = hf + spread();
  s.heights[2] = hf + spread();
  s.heights[3] = s.heights[4] = 180.0f;
  if (narrow) s.heights[12] = 0.0f;
  s.heights[5] = hf;
  s.heights[6] = hf + spread();
  s.heights[7] = hf + spread();
  s.heights[8] = s.heights[9] = 180.0f;
  for (int k = 0; k < 10; ++k) s.heights[k] = VelNoteWrap(s.heights[k]);
}

// Layers of the streak kinds: radius 100 and the sideways start by style (m 0 left, m 1 right).
void VelNoteStreakStart(PrimSlot& s, int style) {
  s.active = 1;
  s.age = 0;
  s.radius = 100.0f;
  const int m = style % 10;
  if (m == 0) s.heights[0] = -15.0f - VelNoteDraw(10);
  if (m == 1) s.heights[0] = 15.0f + VelNoteDraw(10);
  s.heights[1] = VelNoteDraw(199);
}

}  // namespace

void CVelEffect::RunNote(const char* texture, int style, bool single) {
  MoveToOwner();
  if (m_frame != 0 && m_frame != 10 && m_frame != 20) return;
  CEffectPrim* p = SpawnStandard(single ? 155 : 170, texture, true);
  if (!p) return;
  p->m_size = 0.0f;
  const int h = VelNoteTargetAngle(this);
  for (int i = 0; i < (single ? 1 : 4); ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    if (single) {
      s.heightMax = 0.8f + 0.01f * VelNoteDraw(20);
      s.radius = 3.0f + 0.1f * VelNoteDraw(20);
    } else {
      s.heightMax = 0.4f + 0.001f * VelNoteDraw(20);
      s.radius = style == 3 ? 1.0f + 0.1f * VelNoteDraw(40) : 3.0f + 0.1f * VelNoteDraw(20);
    }
    s.age = 0;
    s.tilt = static_cast<std::int16_t>(h);
    s.corners[2] = Vector3(0.0f, -5.0f, 0.0f);
    s.corners[0] = Vector3(0.0f, -5.0f, 0.0f);
    VelNoteHeadings(s, h, single);
    s.heights[12] = s.heights[13] = 0.0f;
    s.pointFlags[0] = static_cast<std::uint8_t>(style);
  }
}

void CVelEffect::ProcNoteStream(const char* texture, int style) {
  RunNote(texture, style, false);
}

void CVelEffect::ProcSingleNote(const char* texture, int style) {
  RunNote(texture, style, true);
}

void CVelEffect::ProcRisingNote(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(156, texture, true);
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 6.0f;
  s.heights[8] = 0.0f;
  s.alpha = 120;
  s.corners[0].x = m_pos.x;
  s.corners[0].z = m_pos.z;
  s.corners[2].y = m_pos.y - 6.0f;
  s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
  s.arc = 45;
  s.pointFlags[0] = 0;
  s.pointFlags[1] = static_cast<std::uint8_t>(style);
}

void CVelEffect::ProcStreakVolley(int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(56, style >= 10 ? "effect\\line3y.tga" : "effect\\line3.tga", true);
  if (!p) return;
  const int h = VelNoteTargetAngle(this);
  for (PrimSlot& s : p->m_slots) {
    VelNoteStreakStart(s, style);
    if (style < 10) {
      s.heightMax = 0.3f + 0.1f * VelNoteDraw(3);
      s.heights[2] = 20.0f + VelNoteDraw(30);
      s.pointFlags[0] = static_cast<std::uint8_t>(30 + std::rand() % 3);
      s.heights[3] = 1.5f + 0.1f * VelNoteDraw(20);
    }
    s.tilt = static_cast<std::int16_t>(h);
    s.alpha = 0;
  }
}

void CVelEffect::ProcThrowStreaks(int style, const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(56, texture, true);
  if (!p) return;
  p->m_blend = 513;
  const int h = VelNoteTargetAngle(this);
  for (PrimSlot& s : p->m_slots) {
    VelNoteStreakStart(s, style);
    s.heightMax = 0.5f + 0.1f * VelNoteDraw(5);
    s.heights[2] = 40.0f + VelNoteDraw(30);
    s.pointFlags[0] = static_cast<std::uint8_t>(10 + std::rand() % 3);
    s.heights[3] = 1.0f + 0.1f * VelNoteDraw(10);
    s.tilt = static_cast<std::int16_t>(h);
    s.alpha = 0;
  }
}

void CVelEffect::ProcLineBeam(int style, const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(154, texture, true);
  if (!p) return;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = 100.0f;
  s.heights[0] = 50.0f;
  s.heightMax = 5.0f;
  s.heights[2] = 80.0f;
  s.tilt = static_cast<std::int16_t>(VelNoteTargetAngle(this));
  s.alpha = 0;
  s.pointFlags[0] = static_cast<std::uint8_t>(style);
}

void CVelEffect::ProcElectricSweep(int, int value) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(135, "effect\\elec1.tga", true);
  if (!p) return;
  p->m_size = 0.0f;
  // The owner's facing stays within 0..360; clamp anyway so the whole part cannot overflow.
  const float facing = m_owner ? m_owner->m_angle : 0.0f;
  int tilt = (facing >= -100000.0f && facing <= 100000.0f ? static_cast<int>(facing) : 0) - 90;
  if (tilt < 0) tilt += 360;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s = PrimSlot{};
    s.active = 1;
    s.age = 0;
    s.heightMax = 0.1f;
    s.alpha = static_cast<std::int16_t>(i == 0 ? 250 : 140 - 30 * i);
    s.tilt = static_cast<std::int16_t>(tilt);
    s.radius = 20.0f;
    s.corners[1].x = 0.01f * VelNoteDraw(10);
    s.corners[0] = Vector3(m_pos.x, m_pos.y - 10.0f, m_pos.z);
    s.corners[1].y = 20.0f;
    s.param = static_cast<std::int16_t>(value);
    s.arc = 0;
  }
}

void CVelEffect::ProcFlatPicture(const char* texture, int style, int) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(147, texture, true);
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.radius = style == 1 || style == 2 ? 21.0f : 13.0f;
  s.pointFlags[4] = style == 1 ? 6 : (style == 2 ? 7 : 5);
  for (float& h : s.heights) h = 0.0f;
  s.alpha = 0;
  s.pointFlags[0] = 0;
}

void CVelEffect::ProcTreePicture(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(160, texture, true);
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  const bool tall = style == 30 || style == 31;
  s.radius = tall ? 36.0f : 5.0f;
  s.corners[2].y = tall ? m_pos.y : m_pos.y - 10.0f;
  s.pointFlags[2] = style == 30 ? 19 : (style == 31 ? 21 : 2);
  s.heights[10] = 0.0f;
  s.arc = 135;
  s.heights[8] = 0.0f;
  s.alpha = 0;
  s.corners[0].x = m_pos.x;
  s.corners[0].z = m_pos.z;
  s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
  s.pointFlags[0] = 0;
  s.pointFlags[4] = static_cast<std::uint8_t>(style);
}

bool CVelEffect::ProcessNoteEntry() {
  const bool minimal = GameModeLink().SimplifiedEffects();
  constexpr const char* kMelodyA = "effect\\melody_a.bmp";
  constexpr const char* kMelodyB = "effect\\melody_b.bmp";
  constexpr const char* kLine3 = "effect\\line3.tga";
  const int id = m_effectId;
  if (id >= 758 && id <= 767) {
    // "effect\회전카운터N.tga", the turn counters 1 to 10.
    char name[64];
    std::snprintf(name, sizeof(name), "effect\\\xC8\xB8\xC0\xFC\xC4\xAB\xBF\xEE\xC5\xCD%d.tga", id - 757);
    ProcFlatPicture(name, 0, 0);
    return true;
  }
  switch (id) {
    case 969:
      for (int i = 0; i < 4; ++i) ProcNoteStream(i % 2 == 0 ? kMelodyA : kMelodyB, 1);
      return true;
    case 1594:
      ProcNoteStream(minimal ? "effect\\mineffect\\new_reverberation\\rev_note_01.tga"
                             : "effect\\new_reverberation\\rev_note_01.tga",
                     3);
      ProcNoteStream(minimal ? "effect\\mineffect\\new_reverberation\\rev_note_02.tga"
                             : "effect\\new_reverberation\\rev_note_02.tga",
                     3);
      return true;
    case 854:
    case 858: {
      const int style = id == 854 ? 0 : 1;
      ProcLineBeam(style, kLine3);
      ProcSingleNote(kMelodyA, style);
      ProcSingleNote(kMelodyB, style);
      return true;
    }
    case 863:
      ProcLineBeam(2, kLine3);
      return true;
    case 856:
      ProcRisingNote(kMelodyA, 0);
      return true;
    case 860:
      ProcRisingNote(kMelodyA, 1);
      return true;
    case 1569:
      ProcRisingNote(minimal ? "effect\\mineffect\\new_reverberation\\melody_a.bmp"
                             : "effect\\new_reverberation\\melody_a.bmp",
                     2);
      return false;  // the spreading rings of the id follow
    case 893:
      for (int i = 0; i < 8; ++i) ProcStreakVolley(i % 2);
      return true;
    case 836:
    case 904:
      for (int i = 0; i < 8; ++i) ProcThrowStreaks(10 + i % 2, "effect\\throw.bmp");
      return true;
    case 1568: {
      const char* t1 = minimal ? "effect\\mineffect\\new_crossimpact\\new_crossimpact_line\\line_pitch.tga"
                               : "effect\\new_crossimpact\\new_crossimpact_line\\line_pitch.tga";
      const char* t2 = minimal ? "effect\\mineffect\\new_crossimpact\\new_crossimpact_line\\line_red.tga"
                               : "effect\\new_crossimpact\\new_crossimpact_line\\line_red.tga";
      for (int i = 0; i < 8; ++i) ProcThrowStreaks(10 + i % 2, (i / 2) % 2 == 0 ? t1 : t2);
      return true;
    }
    case 794:
      ProcElectricSweep(0, 0);
      ProcElectricSweep(0, 1);
      return true;
    case 859:
      ProcFlatPicture("effect\\priest_spell.bmp", 1, 0);
      return true;
    case 862:
      ProcFlatPicture("effect\\priest_spell.bmp", 2, 0);
      return true;
    case 879:
      ProcFlatPicture("effect\\kiss2.bmp", 2, 0);
      return true;
    default:
      return false;
  }
}
