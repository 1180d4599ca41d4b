#pragma once
// What the snapshot tests share: two client states (one to record from, one to restore into), the
// window side recording what the states ask, and builders of chunk bytes record by record.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "state/ClientState.h"
#include "state/ClientStateSnapshot.h"
#include "support/state/StateLinkDoubles.h"
#include "ui/ReplayRecords.h"

namespace snapshot_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Record(std::uint16_t id, const Bytes& data = {}) {
  return MakeReplayRecordFromBytes(id, data);
}
inline Bytes U32(std::int32_t v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}
inline Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}
// The records one after the other.
inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Every field of a table set to a value of its own (fixed fields by a byte pattern seeded by the id,
// texts to a text naming the id); lists are left to the caller.
inline void FillFields(const SnapshotTable& table, void* object) {
  for (std::size_t i = 0; i < table.count; ++i) {
    const SnapshotField& f = table.fields[i];
    switch (f.kind) {
      case SnapshotKind::kFixed: {
        auto* p = static_cast<std::uint8_t*>(f.field(object));
        for (std::size_t b = 0; b < f.width; ++b) p[b] = static_cast<std::uint8_t>(f.id * 7u + b * 13u + 1u);
        break;
      }
      case SnapshotKind::kByte4:
        *static_cast<std::uint8_t*>(f.field(object)) = static_cast<std::uint8_t>(f.id);
        break;
      case SnapshotKind::kName:
      case SnapshotKind::kText:
      case SnapshotKind::kBufferText:
        *static_cast<std::string*>(f.field(object)) = "text " + std::to_string(f.id);
        break;
      default:
        break;
    }
  }
}

struct SnapshotFixture {
  CClientState a, b;
  RecordingStateWindowLink windows;

  int Redraws() const {
    int n = 0;
    for (const std::string& e : windows.events) n += e == "data" ? 1 : 0;
    return n;
  }
};

}  // namespace snapshot_test
