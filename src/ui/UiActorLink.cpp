#include "ui/UiActorLink.h"

namespace {
IUiActorLink* g_link = nullptr;
}

bool IUiActorLink::GetActorAnchor(std::uint32_t, int&, int&) {
  return false;
}
std::string IUiActorLink::EmblemName(std::int32_t, std::int32_t) {
  return std::string();
}
std::string IUiActorLink::ActorWord(std::uint32_t) {
  return std::string();
}

IUiActorLink& UiActorLink() {
  static IUiActorLink none;
  return g_link ? *g_link : none;
}

void SetUiActorLink(IUiActorLink* link) {
  g_link = link;
}
