#include "support/login/LoginDoubles.h"

bool RecordingConnection::Send(int length, void* packet) {
  if (packet && length > 0) {
    const auto* bytes = static_cast<const std::uint8_t*>(packet);
    sent.emplace_back(bytes, bytes + length);
  }
  return true;
}

void RecordingConnection::Disconnect() {
  ++disconnects;
  CConnection::Disconnect();
}

std::vector<std::vector<std::uint8_t>> RecordingConnection::Of(int id) const {
  std::vector<std::vector<std::uint8_t>> out;
  for (const auto& p : sent)
    if (p.size() >= 2 && (p[0] | (p[1] << 8)) == id) out.push_back(p);
  return out;
}

std::vector<int> RecordingConnection::Ids() const {
  std::vector<int> out;
  for (const auto& p : sent)
    if (p.size() >= 2) out.push_back(p[0] | (p[1] << 8));
  return out;
}
