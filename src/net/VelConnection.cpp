#include "net/VelConnection.h"

CVelConnection* CVelConnection::GetInstance() {
  static CVelConnection instance;
  return &instance;
}

bool CVelConnection::Send(int length, void* packet) {
  if (sendDisabled_) return true;
  return CConnection::Send(length, packet);
}
