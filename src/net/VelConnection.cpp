#include "net/VelConnection.h"

bool RawAccountIdWait = false;

CVelConnection* CVelConnection::GetInstance() {
  static CVelConnection instance;
  return &instance;
}

bool CVelConnection::Send(int length, void* packet) {
  if (sendDisabled_) return true;
  return CConnection::Send(length, packet);
}
