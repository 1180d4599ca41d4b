#pragma once
// Whole-degree angle tables, built once at start-up so that whole-degree trigonometry costs a table
// read; read-only for everything but BuildTrigTables. The six tables of 361 entries (degrees 0 to 360) lie
// back to back in this order: radians, negated radians, sine, negated sine, cosine, negated cosine. Direct
// readers index SinTable and CosTable with an angle already known to lie in 0..360.

constexpr int kAngleTableSize = 361;
// The value of pi the tables are built with: the float nearest 3.141592.
constexpr float kTablePi = 3.141592f;

extern const float (&RadTable)[kAngleTableSize];
extern const float (&NegRadTable)[kAngleTableSize];
extern const float (&SinTable)[kAngleTableSize];
extern const float (&NegSinTable)[kAngleTableSize];
extern const float (&CosTable)[kAngleTableSize];
extern const float (&NegCosTable)[kAngleTableSize];

// Fills the six tables; call once before any other thread reads them.
void BuildTrigTables();

// Sine, cosine and radians of a whole-degree angle. Angles beyond +-360 are reduced keeping their
// sign (725 -> 5, -725 -> -5); +-360 themselves are looked up as they are. Negative angles give the
// true value for that angle: sin(-n) = -sin(n), cos(-n) = cos(n), rad(-n) = -rad(n), all from the
// tables.
float SinDeg(int degrees);
float CosDeg(int degrees);
float DegToRad(int degrees);
// Any angle in degrees to radians, computed with the same pi.
inline float DegreesToRadians(float degrees) {
  return degrees / 180.0f * kTablePi;
}
