#include "state/StateReplayLink.h"

namespace {
IStateReplayLink* g_link = nullptr;
}

bool IStateReplayLink::IsPlayingBack() {
  return false;
}
std::uint8_t IStateReplayLink::StorageOption() {
  return 0;
}

IStateReplayLink& StateReplayLink() {
  static IStateReplayLink defaults;
  return g_link ? *g_link : defaults;
}

void SetStateReplayLink(IStateReplayLink* link) {
  g_link = link;
}
