#pragma once
// The float functions all 3D code goes through, so sine, cosine and square root of a float
// round the same way everywhere: each is computed once in double and rounded to float.

float FloatSin(float radians);
float FloatCos(float radians);
float FloatSqrt(float value);
float FloatAbs(float value);
// The larger of two: the first when it is greater, else the second.
float FloatMax(float a, float b);
