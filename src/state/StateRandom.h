#pragma once
// The random numbers of the client state: the C library's generator, seeded once at initialisation.
// Tests and tools install their own source (a fixed sequence, a fixed seed).

class IStateRandom {
 public:
  virtual ~IStateRandom() = default;
  virtual void Seed(unsigned seed) = 0;
  // A number from 0 to RAND_MAX.
  virtual int Next() = 0;
};

// The C library's srand and rand.
class CRandSource : public IStateRandom {
 public:
  void Seed(unsigned seed) override;
  int Next() override;
};

// The source in use; SetStateRandom(nullptr) restores the C library's. The caller keeps ownership.
IStateRandom& StateRandom();
void SetStateRandom(IStateRandom* source);
