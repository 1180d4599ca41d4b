#include "login/LoginNeighbours.h"

namespace {
ILoginNeighbours g_none;
ILoginNeighbours* g_neighbours = nullptr;
}  // namespace

ILoginNeighbours& LoginNeighbours() {
  return g_neighbours ? *g_neighbours : g_none;
}

void SetLoginNeighbours(ILoginNeighbours* neighbours) {
  g_neighbours = neighbours;
}
