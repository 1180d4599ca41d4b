#pragma once
// Tests of single bits of an actor's option word, the 32-bit state the server sends for every actor
// (mounts, falcon, cart, costumes, hiding). Each answers 0 or 1; the "Changed" forms answer whether
// the bit differs between an old and a new word.
#include <cstdint>

int IsOptionHiddenBit1(std::uint32_t option);
int IsOptionHiddenBit2(std::uint32_t option);
// Any of the three hiding bits (1, 2 and 6).
int IsOptionHidden(std::uint32_t option);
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

// The bits the actors' option handling and display job read.
int IsOptionBit0(std::uint32_t option);        // the sight: its sound plays when the bit becomes set
int IsOptionHiddenBit6(std::uint32_t option);  // the third hiding bit
int IsOptionBit11(std::uint32_t option);
int IsOptionBit13(std::uint32_t option);
int IsOptionStar2(std::uint32_t option);   // 15: job 4047 shown as 4048, no costume display jobs
int IsOptionSanta(std::uint32_t option);   // 16
int IsOptionSummer(std::uint32_t option);  // 18
int IsOptionBit20(std::uint32_t option);
int IsOptionWolfRiding(std::uint32_t option);  // 21
int OptionBit0Changed(std::uint32_t before, std::uint32_t after);
int OptionBit6Changed(std::uint32_t before, std::uint32_t after);
int OptionBit13Changed(std::uint32_t before, std::uint32_t after);
int OptionBit15Changed(std::uint32_t before, std::uint32_t after);
int OptionBit20Changed(std::uint32_t before, std::uint32_t after);
int OptionBit21Changed(std::uint32_t before, std::uint32_t after);

// Sets bit 6 (0x40) of an option word in place (a chat command toggles it on the player's own word).
void SetOptionBit6(std::uint32_t& option);
