#include "state/ServerPopulation.h"

#include <cstdint>

#include "core/MsgStringTable.h"

int GetPopulationBandMessage(int userCount) {
  const int count = static_cast<std::uint16_t>(userCount);
  if (count <= 1000) return 825;
  if (count <= 3000) return 826;
  if (count <= 6000) return 827;
  if (count <= 10000) return 828;
  return 829;
}

const char* GetPopulationBandText(int userCount) {
  return GetMessageText(GetPopulationBandMessage(userCount));
}
