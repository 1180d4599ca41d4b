#pragma once
// The ring walls of CFriggSongEffect and CMappillarEffect: rings of 22 particles whose quads join the
// edge left by the previous segment, standing up from a circle around the effect. Segment 0 only opens
// the chain and segment 21 only closes the data; segments 1 to 20 are drawn. Each particle keeps its
// own ring values in `userData` at the indices below and its segment index in tags[2].
#include "math/Vector3.h"

class CParticle;

namespace ringwall {

constexpr int kSegments = 22;
// userData indices (floats unless noted).
constexpr int kSpan = 0;
constexpr int kPhase = 1;
constexpr int kTilt = 2;  // whole degrees (int)
constexpr int kRadius = 3;
constexpr int kHeight = 4;

// The particle's ring values and tags as a ring wall sets them up.
void SetUp(CParticle& p, int effectId, int segment, int ring, float span, float phase, int tilt,
           float radius);
// The segment's corners from the previous segment's edge (prevInner, prevOuter), which it then replaces.
void BuildSegment(CParticle& p, Vector3& prevInner, Vector3& prevOuter);
// One tick of a segment with its height value already stored: position, turn and height scale, age + 1.
void Step(CParticle& p, const Vector3& effectPosition);
// Draws the segment as a billboard when it is one of segments 1 to 20.
void Draw(CParticle& p);

}  // namespace ringwall
