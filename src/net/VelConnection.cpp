#include "net/VelConnection.h"

CVelConnection* CVelConnection::GetInstance() {
  static CVelConnection instance;
  return &instance;
}

bool CVelConnection::Send(int length, void* packet) {
  if (m_sendDisabled) return true;
  return CConnection::Send(length, packet);
}
