#include "state/StateRandom.h"

#include <cstdlib>

namespace {
CRandSource g_crand;
IStateRandom* g_source = nullptr;
}  // namespace

void CRandSource::Seed(unsigned seed) {
  std::srand(seed);
}
int CRandSource::Next() {
  return std::rand();
}

IStateRandom& StateRandom() {
  return g_source ? *g_source : g_crand;
}
void SetStateRandom(IStateRandom* source) {
  g_source = source;
}
