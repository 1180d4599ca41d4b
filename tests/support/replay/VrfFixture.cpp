#include "support/replay/VrfFixture.h"

#include <algorithm>
#include <cstring>

namespace vrf {
namespace {

void W16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void W32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t R32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t R16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
void Rec(std::vector<std::uint8_t>& out, std::uint16_t id, const void* data, std::uint32_t n) {
  const std::size_t at = out.size();
  out.resize(at + 6 + n);
  W16(out, at, id);
  W32(out, at + 2, n);
  if (n) std::memcpy(&out[at + 6], data, n);
}
void Rec32(std::vector<std::uint8_t>& out, std::uint16_t id, std::uint32_t v) {
  std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                       static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  Rec(out, id, b, 4);
}

}  // namespace

void Scramble(std::uint32_t keyWord1, std::uint32_t keyWord2, std::uint8_t* bytes, std::size_t length) {
  const std::uint32_t base = keyWord1 >> 3, multiplier = keyWord2 >> 7;
  for (std::size_t i = 0; i + 4 <= length; i += 4) {
    const std::uint32_t key = (base + static_cast<std::uint32_t>(i / 4 + 1)) * multiplier;
    for (int b = 0; b < 4; ++b)
      bytes[i + static_cast<std::size_t>(b)] ^= static_cast<std::uint8_t>(key >> (8 * b));
  }
}

std::vector<std::uint8_t> Packet(std::uint16_t id, std::size_t n, bool lengthAt2) {
  std::vector<std::uint8_t> p(std::max<std::size_t>(n, 1), 0);
  p.resize(n);
  if (n >= 1) p[0] = static_cast<std::uint8_t>(id);
  if (n >= 2) p[1] = static_cast<std::uint8_t>(id >> 8);
  if (lengthAt2 && n >= 4) W16(p, 2, static_cast<std::uint32_t>(n));
  for (std::size_t i = lengthAt2 ? 4 : 2; i < n; ++i) p[i] = static_cast<std::uint8_t>(i * 7);
  return p;
}

std::vector<std::uint8_t> Event(std::uint16_t kind, std::size_t n) {
  std::vector<std::uint8_t> p(n, 0);
  W16(p, 0, 0x08AE);
  W16(p, 2, kind);
  W16(p, 4, static_cast<std::uint32_t>(n));
  return p;
}

std::vector<std::uint8_t> Fixture::Build() const {
  std::vector<std::uint8_t> out(362, 0);
  const char* text = "<< Velmoria Replay File Version 0.05 >>\r\n \xA1\xD8 Do not modify file! ";
  std::memcpy(out.data(), text, std::strlen(text));
  out[95] = '\r';
  out[96] = '\n';
  W32(out, 100, headerMagic);
  W32(out, 104, keyWord1);
  W32(out, 108, keyWord2);
  Entry dir[25];
  dir[24].id = 111;
  auto append = [&](std::uint16_t id, std::vector<std::uint8_t> data) {
    dir[id] = {id, static_cast<std::uint32_t>(data.size()), static_cast<std::uint32_t>(out.size())};
    Scramble(keyWord1, keyWord2, data.data(), data.size());
    out.insert(out.end(), data.begin(), data.end());
  };
  for (const auto& [id, data] : chunks) append(id, data);
  std::vector<std::uint8_t> info;
  Rec(info, infoFirstId, nullptr, 0);
  Rec32(info, 961, static_cast<std::uint32_t>(serviceType));
  Rec32(info, 962, static_cast<std::uint32_t>(serverType));
  Rec32(info, 963, static_cast<std::uint32_t>(sex));
  char nameField[64] = {}, mapField[20] = {};
  std::memcpy(nameField, name.data(), std::min<std::size_t>(name.size(), 64));
  std::memcpy(mapField, map.data(), std::min<std::size_t>(map.size(), 20));
  Rec(info, 964, nameField, 64);
  Rec(info, 965, mapField, 20);
  Rec32(info, 966, static_cast<std::uint32_t>(mapType));
  Rec32(info, 967, static_cast<std::uint32_t>(cellX));
  Rec32(info, 968, static_cast<std::uint32_t>(cellY));
  Rec32(info, 969, static_cast<std::uint32_t>(direction));
  std::uint32_t total = static_cast<std::uint32_t>(totalTime);
  if (total == 0 && !records.empty()) total = records.back().time;
  Rec32(info, 970, total);
  Rec32(info, 971, recordCount.value_or(static_cast<std::uint32_t>(records.size())));
  std::uint32_t end = static_cast<std::uint32_t>(out.size() + 254);
  for (const Record& r : records) end += static_cast<std::uint32_t>(10 + r.payload.size());
  Rec32(info, 972, end);
  Rec(info, 973, options, 30);
  for (std::size_t i = 0; i < infoMagicCopies; ++i) Rec32(info, 960, infoMagic);
  Rec(info, 951, nullptr, 0);
  append(2, info);
  dir[1] = {1, 0, static_cast<std::uint32_t>(out.size())};
  for (const Record& r : records) {
    const std::size_t at = out.size();
    out.resize(at + 10);
    W32(out, at, r.frames);
    W32(out, at + 4, r.time);
    W16(out, at + 8, static_cast<std::uint32_t>(r.payload.size()));
    std::vector<std::uint8_t> p = r.payload;
    Scramble(keyWord1, keyWord2, p.data(), p.size());
    out.insert(out.end(), p.begin(), p.end());
  }
  if (infoOffset) dir[2].offset = *infoOffset;
  if (!emptyDirectory) {
    for (int i = 0; i < 25; ++i) {
      const std::size_t at = 112 + 10 * static_cast<std::size_t>(i);
      W16(out, at, dir[i].id);
      W32(out, at + 2, dir[i].length);
      W32(out, at + 6, dir[i].offset);
    }
  }
  out.resize(out.size() - std::min(cutTail, out.size()));
  return out;
}

std::vector<std::uint8_t> ReadBack::Chunk(std::uint16_t id) const {
  for (const Entry& e : directory) {
    if (e.id != id || e.id == 0 || e.length == 0) continue;
    if (static_cast<std::uint64_t>(e.offset) + e.length > bytes.size()) return {};
    std::vector<std::uint8_t> data(bytes.begin() + e.offset, bytes.begin() + e.offset + e.length);
    Scramble(keyWord1, keyWord2, data.data(), data.size());
    return data;
  }
  return {};
}

std::uint32_t ReadBack::Info32(std::uint16_t id) const {
  for (const auto& [rid, data] : infoRecords)
    if (rid == id && data.size() >= 4) return R32(data.data());
  return 0xDEADBEEF;
}

ReadBack Read(const std::vector<std::uint8_t>& file) {
  ReadBack r;
  r.bytes = file;
  if (file.size() < 362) return r;
  r.magic = R32(&file[100]);
  r.keyWord1 = R32(&file[104]);
  r.keyWord2 = R32(&file[108]);
  for (int i = 0; i < 25; ++i) {
    const std::uint8_t* e = &file[112 + 10 * static_cast<std::size_t>(i)];
    r.directory[i] = {R16(e), R32(e + 2), R32(e + 6)};
  }
  const std::vector<std::uint8_t> info = r.Chunk(2);
  for (std::size_t at = 0; at + 6 <= info.size();) {
    const std::uint16_t id = R16(&info[at]);
    const std::uint32_t n = R32(&info[at + 2]);
    if (at + 6 + n > info.size()) break;
    r.infoRecords.emplace_back(id, std::vector<std::uint8_t>(info.begin() + static_cast<long>(at + 6),
                                                             info.begin() + static_cast<long>(at + 6 + n)));
    at += 6 + n;
  }
  std::size_t at = r.directory[1].id == 1 ? r.directory[1].offset : file.size();
  while (at + 10 <= file.size()) {
    Record rec;
    rec.frames = R32(&file[at]);
    rec.time = R32(&file[at + 4]);
    const std::size_t n = R16(&file[at + 8]);
    if (at + 10 + n > file.size()) break;
    rec.payload.assign(file.begin() + static_cast<long>(at + 10),
                       file.begin() + static_cast<long>(at + 10 + n));
    Scramble(r.keyWord1, r.keyWord2, rec.payload.data(), rec.payload.size());
    r.records.push_back(std::move(rec));
    at += 10 + n;
  }
  r.ok = true;
  return r;
}

}  // namespace vrf
