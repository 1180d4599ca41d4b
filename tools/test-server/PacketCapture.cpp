#include "test-server/PacketCapture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "net/PacketTable.h"
#include "net/PacketText.h"

namespace testserver {
namespace {

constexpr char kCaptureMagic[4] = {'V', 'C', 'A', 'P'};
constexpr std::uint8_t kCaptureVersion = 1;
constexpr std::size_t kCaptureRecordHead = 10;

void CapturePut32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t CaptureGet32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Zeroes the secret fields of a client packet's row in place (the part a short packet holds).
void BlankSecretFields(std::vector<std::uint8_t>& packet) {
  if (packet.size() < 2) return;
  const PacketRow* row = PacketTable().Find(packet[0] | packet[1] << 8);
  std::vector<PacketField> fields;
  if (!row || (row->way & kToServer) == 0 || !ParsePacketFields(row->fields, &fields)) return;
  for (const PacketField& f : fields) {
    if (f.kind != PacketField::kSecret) continue;
    // A packet that ends inside the field loses the part it holds.
    const std::size_t at = static_cast<std::size_t>(f.at);
    if (at >= packet.size()) continue;
    const std::size_t end =
        f.width < 0 ? packet.size() : std::min(packet.size(), at + static_cast<std::size_t>(f.width));
    std::fill(packet.begin() + static_cast<std::ptrdiff_t>(at),
              packet.begin() + static_cast<std::ptrdiff_t>(end), 0);
  }
}

}  // namespace

PacketCapture::~PacketCapture() {
  Close();
}

bool PacketCapture::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  path_ = path;
  wholeBytes_ = 5;
  // A file that does not take its head (a full disk, a device such as /dev/full) is no capture.
  const bool written = std::fwrite(kCaptureMagic, 1, 4, file_) == 4 &&
                       std::fputc(kCaptureVersion, file_) != EOF && std::fflush(file_) == 0;
  if (!written) Close();
  return written;
}

void PacketCapture::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::vector<std::uint8_t> PacketCapture::Blanked(const std::vector<std::uint8_t>& packet) {
  std::vector<std::uint8_t> kept = packet;
  if (kept.size() < 2) return kept;
  const int id = kept[0] | kept[1] << 8;
  // The login requests: id, version (4), account name (24, or 16 in 0x0B01), then the password in
  // whatever form; everything after the name is zeroed.
  std::size_t from = 0;
  switch (id) {
    case 0x0064:
    case 0x01DD:
    case 0x027C:
    case 0x02B0:
      from = 6 + 24;
      break;
    case 0x0B01:
      from = 6 + 16;
      break;
    default:
      BlankSecretFields(kept);
      return kept;
  }
  if (from < kept.size()) std::fill(kept.begin() + static_cast<std::ptrdiff_t>(from), kept.end(), 0);
  return kept;
}

bool PacketCapture::Record(int direction, int role, std::uint32_t ms,
                           const std::vector<std::uint8_t>& packet) {
  if (!file_) return true;
  const std::vector<std::uint8_t> kept = direction == 0 ? Blanked(packet) : packet;
  std::uint8_t head[kCaptureRecordHead];
  head[0] = static_cast<std::uint8_t>(direction);
  head[1] = static_cast<std::uint8_t>(role);
  CapturePut32(head + 2, ms);
  CapturePut32(head + 6, static_cast<std::uint32_t>(kept.size()));
  const bool written = std::fwrite(head, 1, sizeof head, file_) == sizeof head &&
                       (kept.empty() || std::fwrite(kept.data(), 1, kept.size(), file_) == kept.size()) &&
                       std::fflush(file_) == 0;
  if (written) {
    wholeBytes_ += sizeof head + kept.size();
    return true;
  }
  // The capture stops rather than going on with a gap, and its file ends with the whole records before
  // (what was written of this one is cut off).
  Close();
  std::error_code ec;
  if (std::filesystem::is_regular_file(path_, ec)) std::filesystem::resize_file(path_, wholeBytes_, ec);
  return false;
}

bool PacketCapture::Read(const std::string& path, std::vector<CapturedPacket>* packets, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *error = "cannot be opened";
    return false;
  }
  std::vector<std::uint8_t> data;
  std::uint8_t chunk[65536];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
    data.insert(data.end(), chunk, chunk + n);
  std::fclose(f);
  if (data.size() < 5 || std::memcmp(data.data(), kCaptureMagic, 4) != 0) {
    *error = "not a packet capture";
    return false;
  }
  if (data[4] != kCaptureVersion) {
    *error = "capture version " + std::to_string(data[4]) + " is not known";
    return false;
  }
  std::size_t at = 5;
  while (at < data.size()) {
    if (data.size() - at < kCaptureRecordHead) {
      *error = "the capture ends inside a record";
      return false;
    }
    CapturedPacket p;
    p.direction = data[at];
    p.role = data[at + 1];
    p.ms = CaptureGet32(&data[at + 2]);
    const std::uint32_t length = CaptureGet32(&data[at + 6]);
    at += kCaptureRecordHead;
    if (length > data.size() - at) {
      *error = "the capture ends inside a record";
      return false;
    }
    p.bytes.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    packets->push_back(std::move(p));
  }
  return true;
}

}  // namespace testserver
