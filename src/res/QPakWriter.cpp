#include "res/QPakWriter.h"

#include <zlib.h>

#include <cstring>
#include <limits>

#include "platform/api/FileSystem.h"
#include "res/EntryCipher.h"
#include "res/LowerNameKey.h"
#include "res/QPakFormat.h"

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void SetU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// One deflate stream for a whole archive, made at the first entry it packs: a stream's tables are a few
// hundred kilobytes, and making and clearing them again for each of hundreds of small entries cost more
// than compressing the entries. Resetting a stream gives the same bytes a fresh one would.
class Deflater {
 public:
  Deflater() = default;
  ~Deflater() {
    if (state_ == kReady) deflateEnd(&z_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  std::vector<std::uint8_t> operator()(const std::vector<std::uint8_t>& data) {
    if (state_ == kUnmade) state_ = deflateInit(&z_, Z_DEFAULT_COMPRESSION) == Z_OK ? kReady : kFailed;
    if (state_ != kReady || deflateReset(&z_) != Z_OK) return OneShot(data);
    const uLong bound = deflateBound(&z_, data.size());
    if (data.size() > std::numeric_limits<uInt>::max() || bound > std::numeric_limits<uInt>::max())
      return OneShot(data);
    std::vector<std::uint8_t> out(bound);
    z_.next_in = const_cast<Bytef*>(data.data());
    z_.avail_in = static_cast<uInt>(data.size());
    z_.next_out = out.data();
    z_.avail_out = static_cast<uInt>(out.size());
    if (deflate(&z_, Z_FINISH) != Z_STREAM_END) return OneShot(data);
    out.resize(out.size() - z_.avail_out);
    return out;
  }

 private:
  static std::vector<std::uint8_t> OneShot(const std::vector<std::uint8_t>& data) {
    uLongf len = compressBound(data.size());
    std::vector<std::uint8_t> out(len);
    compress2(out.data(), &len, data.data(), data.size(), Z_DEFAULT_COMPRESSION);
    out.resize(len);
    return out;
  }

  enum State { kUnmade, kReady, kFailed };
  z_stream z_{};
  State state_ = kUnmade;
};

struct Written {
  std::uint32_t stored, compressed, real, offset;
  std::uint8_t flags;
};

}  // namespace

CQPakWriter::Entry& CQPakWriter::Add(const std::string& name, std::vector<std::uint8_t> data, bool compress,
                                     std::uint8_t cipher) {
  Entry e;
  e.name = name;
  e.data = std::move(data);
  e.compress = compress;
  e.cipher = cipher;
  entries_.push_back(std::move(e));
  return entries_.back();
}

std::vector<std::uint8_t> CQPakWriter::Build() const {
  const bool v1 = (version_ & 0xFF00) == qpak::kVersion100;
  std::vector<std::uint8_t> out(qpak::kHeaderSize, 0);
  std::memcpy(out.data(), qpak::kMagic, sizeof qpak::kMagic);

  Deflater deflater;
  std::vector<Written> written;
  for (const Entry& e : entries_) {
    std::vector<std::uint8_t> payload = e.compress ? deflater(e.data) : e.data;
    Written w{};
    w.real = static_cast<std::uint32_t>(e.data.size());
    w.compressed = static_cast<std::uint32_t>(payload.size());
    w.flags = e.compress ? qpak::kFlagCompressed : 0;
    const std::uint8_t cipher = v1 ? qpak::V1CipherFlag(e.name) : e.cipher;
    if (cipher) {
      std::size_t stored = (payload.size() + 7) / 8 * 8;
      if (stored == 0) stored = 8;
      payload.resize(stored, 0);
      std::vector<std::uint8_t> enc(stored);
      std::uint8_t key[8];
      std::string lowered = e.name;
      LowerAsciiInPlace(lowered);
      entry_cipher::MakeEntryKey(lowered, key);
      const std::uint64_t subkey = entry_cipher::LastSubkey(key);
      if (cipher & qpak::kFlagMixedCipher) {
        entry_cipher::EncipherMixed(payload.data(), enc.data(), stored, w.compressed, subkey);
      } else {
        entry_cipher::EncipherHeader(payload.data(), enc.data(), stored, subkey);
      }
      payload.swap(enc);
      if (!v1) w.flags |= cipher;
    }
    w.stored = static_cast<std::uint32_t>(payload.size());
    w.offset = static_cast<std::uint32_t>(out.size() - qpak::kHeaderSize);
    out.insert(out.end(), payload.begin(), payload.end());
    if (e.storedSize) w.stored = *e.storedSize;
    if (e.compressedSize) w.compressed = *e.compressedSize;
    if (e.realSize) w.real = *e.realSize;
    if (e.offset) w.offset = *e.offset;
    if (e.flags) w.flags = *e.flags;
    written.push_back(w);
  }

  const std::uint32_t tableAt = static_cast<std::uint32_t>(out.size() - qpak::kHeaderSize);
  if (v1) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      const Written& w = written[i];
      std::vector<std::uint8_t> field;
      if (version_ == qpak::kVersion100) {
        for (char c : e.name) field.push_back(qpak::SwapHalves(static_cast<std::uint8_t>(c)));
        field.push_back(0);
      } else {
        std::vector<std::uint8_t> body(e.name.begin(), e.name.end());
        body.push_back(0);
        body.resize((body.size() + 7) / 8 * 8, 0);
        for (auto& b : body) b = qpak::SwapHalves(b);
        std::uint8_t key[8];
        entry_cipher::MakeV1NameKey(version_, static_cast<std::uint32_t>(i), key);
        const std::uint64_t subkey = entry_cipher::LastSubkey(key);
        for (std::size_t b = 0; b < body.size(); b += 8) entry_cipher::OneRound(body.data() + b, subkey);
        field = {0x2A, 0x15};
        field.insert(field.end(), body.begin(), body.end());
        field.insert(field.end(), {0, 0, 0, 0});
      }
      PutU32(out, static_cast<std::uint32_t>(field.size()));
      out.insert(out.end(), field.begin(), field.end());
      PutU32(out, w.compressed + w.real + qpak::kV1SizeBiasA);
      PutU32(out, w.stored + qpak::kV1SizeBiasB);
      PutU32(out, w.real);
      out.push_back(w.flags);
      PutU32(out, w.offset);
    }
  } else {
    std::vector<std::uint8_t> table;
    if (rawTableV2) {
      table = *rawTableV2;
    } else {
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Written& w = written[i];
        table.insert(table.end(), entries_[i].name.begin(), entries_[i].name.end());
        table.push_back(0);
        PutU32(table, w.compressed);
        PutU32(table, w.stored);
        PutU32(table, w.real);
        table.push_back(w.flags);
        PutU32(table, w.offset);
      }
    }
    std::vector<std::uint8_t> packed = deflater(table);
    PutU32(out, static_cast<std::uint32_t>(packed.size()));
    PutU32(out, tableUnpackedSizeOverride.value_or(static_cast<std::uint32_t>(table.size())));
    out.insert(out.end(), packed.begin(), packed.end());
  }

  const std::uint32_t count = entryCountOverride.value_or(static_cast<std::uint32_t>(entries_.size()));
  const std::uint32_t baseA = 0x10;
  SetU32(out, qpak::kOffTableOffset, tableOffsetOverride.value_or(tableAt));
  SetU32(out, qpak::kOffCountBaseA, baseA);
  SetU32(out, qpak::kOffCountBaseB, baseA + count + qpak::kCountBias);
  SetU32(out, qpak::kOffVersion, version_);
  return out;
}

bool CQPakWriter::WriteHostFile(const std::string& hostPath) const {
  std::vector<std::uint8_t> bytes = Build();
  auto f = plat::CreateForWriteHost(hostPath);
  return f && (bytes.empty() || f->Write(bytes.data(), bytes.size()));
}
