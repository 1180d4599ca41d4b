// Spike rings, funnel rings, square stacks and wall rings (kinds 103, 121, 129, 137 and 144): ring
// walls and stacks round a point: spikes growing out of the ground round a target point, funnel rings
// between the ground and a point above it, a spinning stack of square rings, a square of red walls with
// a scheme-coloured square outside it, and leaning ring walls with animated textures.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int StackWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

void StackFadeOut(std::int16_t& alpha, int step) {
  alpha = static_cast<std::int16_t>(std::max(alpha - step, 0));
}

Vector3 StackAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

}  // namespace

// ---- Kind 121: spike rings ----

bool CEffectPrim::ProcessKind121() {
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    s.startAngle = static_cast<std::int16_t>(StackWrap(s.startAngle + 3 + k));
    ++s.age;
    if (s.age >= m_duration - 40)
      StackFadeOut(s.alpha, 5);
    else if (s.age < 40 && s.alpha < 180)
      s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 5, 180));
    const float distance = m_anchorOffset.x;
    if (distance > 50.0f) {
      const float cap = 200.0f - (distance - 50.0f) * 5.0f;
      const int whole = cap > -1e6f && cap < 1e6f ? static_cast<int>(cap) : (cap > 0.0f ? 1000000 : -1000000);
      s.alpha = static_cast<std::int16_t>(std::max(std::min<int>(s.alpha, whole), 0));
    }
    for (int j = 0; j < 21; ++j) {
      if (s.pointFlags[j] != 0 || s.age > 90) continue;
      const float target = s.heightMax * SinDeg(9 * j);
      float h = target * SinDeg(s.age);
      if (h > target) {
        h = target;
        s.pointFlags[j] = 1;
      }
      s.heights[j] = h < 0.0f ? 0.0f : h;
    }
  }
  return true;
}

void CEffectPrim::RenderKind121(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int step = s.arc / 20;
    if (step <= 0) continue;
    const float r = s.radius, ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
    const bool grey = s.param == 99;
    Vector3 prevFoot, prevTop;
    for (int n = 0, j = 0; j <= s.arc; ++n, j += step) {
      const int theta = (s.arc == 360 && n == 20) ? s.startAngle : StackWrap(s.startAngle + j);
      const int i = std::min(n, 20);
      const float h = s.heights[i], c = CosDeg(theta), sn = SinDeg(theta);
      const Vector3 foot = StackAdd(m_offset, Vector3(r * c, 0.0f, r * sn));
      const Vector3 top = StackAdd(m_offset, Vector3(h * ct * c + r * c, -h * st, h * ct * sn + r * sn));
      if (n > 0) {
        const float uLeft = static_cast<float>(i - 1) / 21.0f, uRight = static_cast<float>(i) / 21.0f;
        AddQuad(&counter, s.alpha, prevFoot, foot, top, prevTop, view, grey ? 99 : 0, 0, true, grey ? 70 : 90,
                grey ? 70 : 90, grey ? 70 : 255, 0.0f, 1.0f, uLeft, uRight, 0);
      }
      prevFoot = foot;
      prevTop = top;
    }
  }
}

// ---- Kind 129: funnel rings ----

bool CEffectPrim::ProcessKind129() {
  for (PrimSlot& s : m_slots) {
    if (s.active <= 0) continue;
    ++s.age;
    s.startAngle = static_cast<std::int16_t>(StackWrap(s.startAngle));
    if (s.pointFlags[0] == 11) {
      if (s.age <= 40) ++s.alpha;
      if (s.age > 140) --s.alpha;
      if (s.alpha <= 0) s.alpha = 0;
    }
    s.heightMax = s.heights[0] + 0.1f * SinDeg(s.age % 360);
  }
  return true;
}

void CEffectPrim::RenderKind129(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const float r = s.heightMax;
    Vector3 prevOuter, prevInner;
    for (int j = 0; j <= 10; ++j) {
      const int theta = StackWrap(36 * j + s.startAngle);
      const Vector3 outer =
          StackAdd(s.corners[1], Vector3(4.0f * r * CosDeg(theta), 0.0f, 4.0f * r * SinDeg(theta)));
      const Vector3 inner = StackAdd(s.corners[3], Vector3(r * CosDeg(theta), 0.0f, r * SinDeg(theta)));
      if (j > 0)
        DrawPlainQuad(&counter, s.alpha, prevOuter, outer, inner, prevInner, view, 0, true, 230, 255, 230, 0);
      prevOuter = outer;
      prevInner = inner;
    }
  }
}

// ---- Kind 103: square stacks ----

bool CEffectPrim::ProcessKind103() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    s.startAngle = static_cast<std::int16_t>(StackWrap(s.startAngle + 3 + std::rand() % 3));
    const int fade = s.pointFlags[5];
    if (fade == 1) {
      if (s.age > 120) --s.alpha;
    } else if (fade != 10) {
      if (s.age > 60) --s.alpha;
    }
    if (s.age <= 40) ++s.alpha;
    if (s.alpha < 0) s.alpha = 0;
  }
  return true;
}

void CEffectPrim::RenderKind103(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const int code = s.pointFlags[4];
    if (code == 9 || (code > 8 && code != 10 && code != 11)) continue;
    float y = -s.heights[0], r = s.heightMax;
    for (int i = 0; i < s.pointFlags[0]; ++i) {
      if (i > 0) {
        y += s.heights[1];
        r -= (2.2f - 0.2f * static_cast<float>(i)) * s.radius;
      }
      int u = i * 45 + s.startAngle;
      if (u > 359) u %= 360;
      Vector3 c[4];
      for (int k = 0; k < 4; ++k)
        c[k] = Vector3(CosDeg(u + 90 * k) * r, k < 2 ? y - 1.0f : y, SinDeg(u + 90 * k) * r);
      auto quad = [&](int alpha, int blend, int red, int green, int blue) {
        DrawPlainQuad(&counter, alpha, c[0], c[1], c[2], c[3], view, blend, false, red, green, blue, 0);
      };
      switch (code) {
        case 0:
          quad(s.alpha, 0, 50, 50, 255);
          break;
        case 1:
          quad(s.alpha, 1, 164, 136, 55);
          break;
        case 2:
          quad(s.alpha, 1, 155, 255, 155);
          break;
        case 3:
          quad(s.alpha, 1, 130, 130, 255);
          break;
        case 4:
          quad(s.alpha, 1, 255, 50, 50);
          break;
        case 5:
          quad(s.alpha, 1, 5, 5, 5);
          break;
        case 6:
          quad(s.alpha, 1, 255, 255, 255);
          break;
        case 7:
          quad(s.alpha, 1, 255, 125, 255);
          break;
        case 8:
          quad(s.alpha / 10, 1, 225, 225, 255);
          break;
        case 10:
          quad(s.alpha, 0, 125, 125, 255);
          break;
        case 11:
          quad(s.alpha / 3, 1, 255, 255, 255);
          quad(s.alpha, 0, 255, 55, 55);
          break;
        default:
          break;
      }
    }
  }
}

// ---- Kind 137: square walls ----

bool CEffectPrim::ProcessKind137() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    s.startAngle = static_cast<std::int16_t>(StackWrap(s.startAngle + 1));
    ++s.age;
    if (s.age >= 125) {
      StackFadeOut(s.alpha, 15);
      s.heightMax = std::max(s.heightMax - 5.0f, 0.0f);
    }
    float h = s.heightMax;
    if (s.age < 100)
      h = 0.0f;
    else if (s.age <= 115)
      h = s.heightMax * SinDeg(6 * (s.age - 100));
    for (float& height : s.heights) height = h < 0.0f ? 0.0f : h;
  }
  return true;
}

void CEffectPrim::RenderKind137(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int step = s.arc / 4;
    if (step <= 0) continue;
    const Vector3 centre = StackAdd(s.corners[0], s.corners[3]);
    const float ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
    for (int pass = 0; pass < 2; ++pass) {
      const float r = pass == 0 ? s.radius : 1.5f * s.radius;
      Vector3 prevFoot, prevTop;
      for (int n = 0, j = 0; j <= s.arc; ++n, j += step) {
        int theta = StackWrap(s.startAngle + (pass == 0 ? 0 : 45) + j);
        if (s.arc == 360 && n == 4) theta = s.startAngle;
        const int i = std::min(n, 4);
        const float h = s.heights[i];
        const Vector3 foot = StackAdd(centre, Vector3(r * CosDeg(theta), 0.0f, r * SinDeg(theta)));
        const Vector3 top = StackAdd(foot, Vector3(h * ct * CosDeg(theta), -h * st, h * ct * SinDeg(theta)));
        if (n > 0) {
          if (pass == 0)
            DrawPlainQuad(&counter, s.alpha / 5, prevFoot, foot, prevTop, top, view, 1, false, 255, 10, 10,
                          0);
          else
            AddSchemeQuad(&counter, i - 1, s.alpha, prevFoot, foot, top, prevTop, view, 0);
        }
        prevFoot = foot;
        prevTop = top;
      }
    }
  }
}

// ---- Kind 144: leaning ring walls with animated textures ----

bool CEffectPrim::ProcessKind144() {
  FollowOwnerPosition();
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    --s.tilt;
    s.radius += 0.07f;
    if (s.tilt < 10) {
      s.tilt = 10;
      s.alpha = 0;
    }
    if (s.radius >= 4.0f) {
      s.alpha = static_cast<std::int16_t>(s.alpha - 3);
      if (s.alpha <= 0) {
        s.alpha = 0;
        if (s.age < m_duration - 30) {
          s.radius = 3.37f;
          s.tilt = 74;
        }
      }
    } else {
      s.alpha = static_cast<std::int16_t>(s.alpha + 10);
    }
    const int phase = k < 2 ? (s.age + 90 * k) % 360 : (2 * (s.age + 45 * k)) % 360;
    for (int j = 0; j < 21; ++j)
      s.heights[j] = s.heightMax + 0.3f * s.heightMax * SinDeg(9 * j) * SinDeg(phase);
  }
  return true;
}

void CEffectPrim::RenderKind144(const Matrix3x4& view) {
  RenderRingWalls(view, true);
}
