#include "state/OptionBits.h"

namespace {

constexpr int Bit(std::uint32_t word, int n) {
  return static_cast<int>((word >> n) & 1u);
}
constexpr int Changed(std::uint32_t before, std::uint32_t after, int n) {
  return Bit(before ^ after, n);
}

}  // namespace

int IsOptionHiddenBit1(std::uint32_t o) {
  return Bit(o, 1);
}
int IsOptionHiddenBit2(std::uint32_t o) {
  return Bit(o, 2);
}
int IsOptionHidden(std::uint32_t o) {
  return IsOptionHiddenBit1(o) || IsOptionHiddenBit2(o) || IsOptionHiddenBit6(o) ? 1 : 0;
}
int IsOptionFalcon(std::uint32_t o) {
  return Bit(o, 4);
}
int IsOptionRiding(std::uint32_t o) {
  return Bit(o, 5);
}
int IsOptionMarried(std::uint32_t o) {
  return Bit(o, 12);
}
int IsOptionBit14(std::uint32_t o) {
  return Bit(o, 14);
}
int IsOptionDragon(std::uint32_t o) {
  return Bit(o, 19);
}
int IsOptionMadogear(std::uint32_t o) {
  return Bit(o, 22);
}
int IsOptionDragon2(std::uint32_t o) {
  return Bit(o, 23);
}
int IsOptionDragon3(std::uint32_t o) {
  return Bit(o, 24);
}
int IsOptionDragon4(std::uint32_t o) {
  return Bit(o, 25);
}
int IsOptionDragon5(std::uint32_t o) {
  return Bit(o, 26);
}
int IsOptionHanbok(std::uint32_t o) {
  return Bit(o, 27);
}
int IsOptionNone(std::uint32_t o) {
  return o == 0 ? 1 : 0;
}

int IsOptionHiddenBit1Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 1);
}
int IsOptionHiddenBit2Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 2);
}
int IsOptionFalconChanged(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 4);
}
int IsOptionRidingChanged(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 5);
}
int IsOptionDragonChanged(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 19);
}
int IsOptionMadogearChanged(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 22);
}
int IsOptionDragon2Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 23);
}
int IsOptionDragon3Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 24);
}
int IsOptionDragon4Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 25);
}
int IsOptionDragon5Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 26);
}

void SetOptionBit6(std::uint32_t& option) {
  option |= 0x40u;
}

int IsOptionBit0(std::uint32_t o) {
  return Bit(o, 0);
}
int IsOptionHiddenBit6(std::uint32_t o) {
  return Bit(o, 6);
}
int IsOptionBit11(std::uint32_t o) {
  return Bit(o, 11);
}
int IsOptionBit13(std::uint32_t o) {
  return Bit(o, 13);
}
int IsOptionStar2(std::uint32_t o) {
  return Bit(o, 15);
}
int IsOptionSanta(std::uint32_t o) {
  return Bit(o, 16);
}
int IsOptionSummer(std::uint32_t o) {
  return Bit(o, 18);
}
int IsOptionBit20(std::uint32_t o) {
  return Bit(o, 20);
}
int IsOptionWolfRiding(std::uint32_t o) {
  return Bit(o, 21);
}
int OptionBit0Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 0);
}
int OptionBit6Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 6);
}
int OptionBit13Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 13);
}
int OptionBit15Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 15);
}
int OptionBit20Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 20);
}
int OptionBit21Changed(std::uint32_t b, std::uint32_t a) {
  return Changed(b, a, 21);
}
