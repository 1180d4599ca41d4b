#include "effect/classes/RingWall.h"

#include "effect/Particle.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"

namespace ringwall {

void SetUp(CParticle& p, int effectId, int segment, int ring, float span, float phase, int tilt,
           float radius) {
  p.tags[0] = effectId;
  p.tags[1] = 1;
  p.tags[2] = segment;
  p.tags[3] = ring;
  p.userData[kSpan].f = span;
  p.userData[kPhase].f = phase;
  p.userData[kTilt].i = tilt;
  p.userData[kRadius].f = radius;
  p.userData[kHeight].f = 0.0f;
}

void BuildSegment(CParticle& p, Vector3& prevInner, Vector3& prevOuter) {
  const int j = p.tags[2];
  const float phase = p.userData[kPhase].f;
  int theta;
  if (j == 20) {
    theta = static_cast<int>(phase);
  } else {
    const int step = static_cast<int>(p.userData[kSpan].f / 20.0f);
    theta = static_cast<int>(static_cast<float>(step * j) + phase) % 360;
  }
  const int tilt = p.userData[kTilt].i;
  const float radius = p.userData[kRadius].f;
  const Vector3 inner(p.size * CosDeg(theta), 0.0f, p.size * SinDeg(theta));
  const Vector3 outer(inner.x + CosDeg(theta) * CosDeg(tilt) * radius, inner.y - SinDeg(tilt) * radius,
                      inner.z + SinDeg(theta) * CosDeg(tilt) * radius);
  if (j >= 1 && j <= 20) {
    p.corners[1].x = outer.x;
    p.corners[1].y = outer.y;
    p.corners[1].z = outer.z;
    p.corners[3].x = inner.x;
    p.corners[3].y = inner.y;
    p.corners[3].z = inner.z;
    p.corners[0].x = prevOuter.x;
    p.corners[0].y = prevOuter.y;
    p.corners[0].z = prevOuter.z;
    p.corners[2].x = prevInner.x;
    p.corners[2].y = prevInner.y;
    p.corners[2].z = prevInner.z;
  }
  prevOuter = outer;
  prevInner = inner;
}

void Step(CParticle& p, const Vector3& effectPosition) {
  p.position = effectPosition;
  Matrix3x4 turn;
  turn.MakeRotationY(DegToRad(static_cast<int>(p.userData[kPhase].f - static_cast<float>(p.age))));
  Matrix3x4 scale;
  scale.MakeScale(1.0f, p.userData[kHeight].f / 100.0f * 1.1f, 1.0f);
  p.transform.Multiply(turn, scale);
  ++p.age;
}

void Draw(CParticle& p) {
  const int j = p.tags[2];
  if (j < 1 || j > 20) return;
  p.Render(false, 0.0f, 1.0f, static_cast<float>(j - 1) / 21.0f, static_cast<float>(j) / 21.0f, 0, true);
}

}  // namespace ringwall
