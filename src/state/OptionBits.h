#pragma once
// Tests of single bits of an actor's option word, the 32-bit state the server sends for every actor
// (mounts, falcon, cart, costumes, hiding). Each answers 0 or 1; the "Changed" forms answer whether
// the bit differs between an old and a new word.
#include <cstdint>

int IsOptionHiddenBit1(std::uint32_t option);
int IsOptionHiddenBit2(std::uint32_t option);
int IsOptionFalcon(std::uint32_t option);
int IsOptionRiding(std::uint32_t option);
int IsOptionMarried(std::uint32_t option);
int IsOptionBit14(std::uint32_t option);
int IsOptionDragon(std::uint32_t option);
int IsOptionMadogear(std::uint32_t option);
int IsOptionDragon2(std::uint32_t option);
int IsOptionDragon3(std::uint32_t option);
int IsOptionDragon4(std::uint32_t option);
int IsOptionDragon5(std::uint32_t option);
int IsOptionHanbok(std::uint32_t option);
// 1 when the whole word is 0.
int IsOptionNone(std::uint32_t option);

int IsOptionHiddenBit1Changed(std::uint32_t before, std::uint32_t after);
int IsOptionHiddenBit2Changed(std::uint32_t before, std::uint32_t after);
int IsOptionFalconChanged(std::uint32_t before, std::uint32_t after);
int IsOptionRidingChanged(std::uint32_t before, std::uint32_t after);
int IsOptionDragonChanged(std::uint32_t before, std::uint32_t after);
int IsOptionMadogearChanged(std::uint32_t before, std::uint32_t after);
int IsOptionDragon2Changed(std::uint32_t before, std::uint32_t after);
int IsOptionDragon3Changed(std::uint32_t before, std::uint32_t after);
int IsOptionDragon4Changed(std::uint32_t before, std::uint32_t after);
int IsOptionDragon5Changed(std::uint32_t before, std::uint32_t after);

// Sets bit 6 (0x40) of an option word in place (a chat command toggles it on the player's own word).
void SetOptionBit6(std::uint32_t& option);
