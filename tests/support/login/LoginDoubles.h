#pragma once
// The double of the connection the login mode talks through: every request it sends, every
// disconnect. The windows are the real window manager's (LoginRecordingWindows.h for those not built).
#include <cstdint>
#include <string>
#include <vector>

#include "net/Connection.h"

// A connection that records the requests sent through it (as the caller built them) and counts the
// disconnects; it never opens a socket.
class RecordingConnection : public CConnection {
 public:
  bool Send(int length, void* packet) override;
  void Disconnect() override;

  // The requests of one id, in order.
  std::vector<std::vector<std::uint8_t>> Of(int id) const;
  std::vector<int> Ids() const;

  std::vector<std::vector<std::uint8_t>> sent;
  int disconnects = 0;
};
