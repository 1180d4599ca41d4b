#pragma once
// Dials the program's connection to a scripted peer on this machine and has the peer accept it, so a
// test can read there what the client sends.
#include <gtest/gtest.h>

#include <cstring>

#include "net/ServerAddress.h"
#include "net/VelConnection.h"
#include "support/ScriptedPeer.h"

namespace support {

inline ::testing::AssertionResult DialVelConnection(ScriptedPeer& peer) {
  if (!peer.Listening()) return ::testing::AssertionFailure() << "the peer does not listen";
  ServerAddress a;
  std::strncpy(a.ip, "127.0.0.1", sizeof a.ip - 1);
  a.port = peer.Port();
  if (!CVelConnection::GetInstance()->Connect(a)) return ::testing::AssertionFailure() << "no connection";
  if (!peer.Accept()) return ::testing::AssertionFailure() << "the peer accepted nothing";
  return ::testing::AssertionSuccess();
}

}  // namespace support
