#pragma once
// The effect data's duration table: the lifetime in ticks of the effects that are launched at a point
// (a ground skill's launcher lives the duration and 10 more ticks). Effects without an entry have 0.
int EffectDurationOf(int effectId);
