// Scripted sprite motions (kinds 40, 46, 51, 84, 85 and 124): a sprite animation, drawn by RenderKind5,
// moving along a path kept in slot 0: falling flakes that sway and start again above the owner, a held
// sprite, a sprite at the owner or a point, an orbit or figure of eight, a rising picture and a rising
// puff. The spawner fills slot 0 and sets mode 1; in any other mode the sprite is only placed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

int ScriptedDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

// One wandering angle with its goal: up by 3 toward a goal above, down by 2 otherwise; a new goal on
// the other side once it is passed.
void ScriptedWander(float& angle, float& goal) {
  if (goal > angle) {
    angle = std::min(angle + 3.0f, 359.0f);
    if (angle > goal) {
      const int whole = ScriptedDegrees(angle);
      goal = whole > 0 ? static_cast<float>(std::rand() % whole) : 0.0f;
    }
  } else {
    angle = std::max(angle - 2.0f, 0.0f);
    if (goal >= angle) {
      const int whole = ScriptedDegrees(angle);
      goal = whole > 0 ? static_cast<float>(359 - std::rand() % whole) : 359.0f;
    }
  }
}

}  // namespace

void CEffectPrim::FinishScriptedSprite(bool faceCamera, bool animate) {
  if (faceCamera && (m_flags & kFlagFaceCamera)) {
    const CView* view = GameModeLink().GetView();
    m_spin = m_angle - (view ? view->longitude : 0.0f);
  }
  if (animate) StepAlpha();
  ShiftTrail();
  if (animate) StepActFrame();
}

bool CEffectPrim::ProcessKind40() {
  PrimSlot& s = m_slots[0];
  if (m_mode == 1) {
    ScriptedWander(s.heights[0], s.heights[1]);
    ScriptedWander(s.heights[2], s.heights[3]);
    Vector3& p = s.corners[2];
    p.y += s.heightMax;
    const float sx = SinDeg(ScriptedDegrees(s.heights[0])), sz = SinDeg(ScriptedDegrees(s.heights[2]));
    if (s.pointFlags[0] == 0) {
      p.x += sx * 0.24f;
      p.z += sz * 0.3f;
    } else {
      p.x += sx * 0.12f;
      p.z += sz * 0.15f;
    }
    const Vector3 owner = OwnerPosition();
    if (p.y > owner.y) {
      p.x = owner.x + static_cast<float>(std::rand() % 300 - 150);
      p.y = owner.y - 200.0f;
      p.z = owner.z + static_cast<float>(std::rand() % 300 - 150);
    }
    m_offset = p;
  }
  m_pos = m_offset;
  FinishScriptedSprite(true, true);
  return true;
}

bool CEffectPrim::ProcessKind46() {
  if (m_mode == 1) m_offset = m_slots[0].corners[2];
  m_pos = m_offset;
  FinishScriptedSprite(true, true);
  return true;
}

bool CEffectPrim::ProcessKind51() {
  PrimSlot& s = m_slots[0];
  m_pos = OwnerPosition();
  if (m_mode == 1) {
    ++s.age;
    m_pos = s.pointFlags[4] == 1 ? OwnerPosition() : s.corners[2];
  }
  FinishScriptedSprite(true, true);
  return true;
}

bool CEffectPrim::ProcessKind84() {
  PrimSlot& s = m_slots[0];
  if (m_mode == 1) {
    const int variant = static_cast<std::int8_t>(s.pointFlags[2]);
    int step = static_cast<std::int8_t>(s.pointFlags[0]);
    ++s.age;
    if (s.age <= 250 && m_alpha < s.heights[1]) m_alpha += 1.0f;
    if (s.age >= 2600) {
      if (variant == 0 || variant == 1) {
        // A step that is not positive never quickens (it would divide by zero).
        if (step > 0 && s.age % (360 / step) == 0 && step < 127)
          s.pointFlags[0] = static_cast<std::uint8_t>(++step);
        s.radius *= 1.002f;
      }
      if (s.age % 15 == 0) m_alpha = std::max(m_alpha - (variant == 2 ? 5.0f : 1.0f), 0.0f);
    }
    s.tilt = static_cast<std::int16_t>(s.tilt + 3 >= 360 ? s.tilt + 3 - 360 : s.tilt + 3);
    int angle = (s.startAngle + step) % 360;
    if (angle < 0) angle += 360;
    s.startAngle = static_cast<std::int16_t>(angle);
    int t = s.startAngle;
    if (variant == 2) {
      t *= 2;
      if (t >= 360) t -= 360;
    }
    Vector3& p = s.corners[2];
    p = s.corners[0];
    p.x += CosDeg(s.startAngle) * s.radius;
    p.z += SinDeg(t) * s.radius;
    p.y += SinDeg(s.tilt) * s.heightMax;
    m_offset = p;
    if (variant == 0) {
      const CView* view = GameModeLink().GetView();
      int a = (view ? ScriptedDegrees(view->longitude) : 0) + s.startAngle;
      a %= 360;
      if (a < 0) a += 360;
      m_curAction = a >= 180 ? 6 : 0;
    } else if (variant == 1 || variant == 2) {
      if (std::rand() % 999 == 0) m_curAction = 1;
      if (std::rand() % 1001 == 0) m_curAction = 0;
    }
  }
  m_pos = m_offset;
  FinishScriptedSprite(false, true);
  return true;
}

bool CEffectPrim::ProcessKind85() {
  PrimSlot& s = m_slots[0];
  if (m_mode == 1) {
    const int v = static_cast<std::int8_t>(s.pointFlags[0]);
    const int b = static_cast<std::int8_t>(s.pointFlags[1]);
    ++s.age;
    s.corners[0].y -= 0.1f;
    s.corners[2] = s.corners[0];
    m_offset = s.corners[2];
    if (s.age < 50) {
      if (b != 0) {
        if (m_alpha < static_cast<float>(40 - b)) m_alpha += 1.0f;
      } else if (v == 1) {
        if (m_alpha < 200.0f) m_alpha += 5.0f;
      } else if (v == 10) {
        if (m_alpha < 255.0f) m_alpha = std::min(m_alpha + 10.0f, 255.0f);
      } else if (v == 11) {
        m_alpha = 0.0f;
      } else if (v >= 2) {
        if (s.age <= 30 && m_alpha < 150.0f) m_alpha += 5.0f;
      } else if (m_alpha < 245.0f) {
        m_alpha += 5.0f;
      }
    }
    if (s.age > 30 && v >= 0) {
      if (v == 10 || v == 11) {
        if (s.age % 4 == 0) m_animFrame = std::min(m_animFrame + 1, 15);
      } else if (s.age % 3 == 0) {
        m_animFrame = std::min(m_animFrame + 1, 29);
      }
    }
    int threshold = 75, fade = b != 0 ? 3 : 6;
    switch (v) {
      case 0:
        threshold = 100, fade = 4;
        break;
      case 2:
        threshold = 30, fade = 3;
        break;
      case 3:
        threshold = 60, fade = 3;
        break;
      case 4:
        threshold = 70, fade = 3;
        break;
      case 10:
        threshold = 100, fade = 6;
        break;
      default:
        break;
    }
    if (s.age > threshold) m_alpha = std::max(m_alpha - static_cast<float>(fade), 0.0f);
  }
  m_pos = m_offset;
  FinishScriptedSprite(false, false);
  return true;
}

bool CEffectPrim::ProcessKind124() {
  PrimSlot& s = m_slots[0];
  if (m_mode == 1) {
    ScriptedWander(s.heights[0], s.heights[1]);
    ScriptedWander(s.heights[2], s.heights[3]);
    Vector3& p = s.corners[2];
    p.y -= s.heightMax;
    m_alpha -= 3.0f;
    if (m_alpha < 3.0f) m_alpha = 0.0f;
    p.x += SinDeg(ScriptedDegrees(s.heights[0])) * 0.15f;
    p.z += SinDeg(ScriptedDegrees(s.heights[2])) * 0.15f;
    m_offset = p;
  }
  m_pos = m_offset;
  FinishScriptedSprite(true, true);
  return true;
}
