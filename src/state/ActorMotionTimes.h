#pragma once
// The motion times the server gave actors (ms, by actor id), which the combo skills hold their fixed
// motions for. One entry per actor that has one; an actor's entry goes when the map is left.
#include <cstdint>

// The stored motion time of an actor id; -1 when none is stored.
std::int32_t GetActorMotionTime(std::uint32_t actorId);
void SetActorMotionTime(std::uint32_t actorId, std::int32_t ms);
// Forgets every stored time (a new map).
void ClearActorMotionTimes();
