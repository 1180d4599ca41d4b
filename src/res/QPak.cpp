#include "res/QPak.h"

#include <zlib.h>

#include <cstring>

#include "res/EntryCipher.h"
#include "res/MemFile.h"
#include "res/QPakFormat.h"

namespace {

constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

CQPak::CQPak() = default;
CQPak::~CQPak() = default;

void CQPak::Reset() {
  file_ = nullptr;
  fileSize_ = 0;
  version_ = 0;
  entryCount_ = 0;
  tableOffset_ = 0;
  tableSize_ = 0;
  records_.clear();
  blob_.clear();
  index_.clear();
  indexMask_ = 0;
  scratch_.clear();
}

bool CQPak::OpenArchive(CMemFile* file) {
  Reset();
  if (!file) return false;
  file_ = file;
  fileSize_ = file->GetSize();
  const std::uint8_t* head = file->GetBytes(0, qpak::kHeaderSize);
  bool ok = false;
  if (head && std::memcmp(head, qpak::kMagic, sizeof qpak::kMagic) == 0) {
    version_ = ReadU32(head + qpak::kOffVersion);
    entryCount_ =
        ReadU32(head + qpak::kOffCountBaseB) - ReadU32(head + qpak::kOffCountBaseA) - qpak::kCountBias;
    tableOffset_ = static_cast<std::uint64_t>(ReadU32(head + qpak::kOffTableOffset)) + qpak::kHeaderSize;
    if ((version_ & 0xFF00) == qpak::kVersion200) {
      version_ = qpak::kVersion200;
      ok = ReadTableV2();
    } else if (version_ >= qpak::kVersion100 && version_ <= qpak::kVersion103) {
      ok = tableOffset_ <= fileSize_;
      if (ok) {
        tableSize_ = fileSize_ - static_cast<std::uint32_t>(tableOffset_);
        const std::uint8_t* table = file->GetBytes(static_cast<std::uint32_t>(tableOffset_), tableSize_);
        ok = table && ReadTableV1(table, tableSize_);
      }
    }
  }
  if (!ok) {
    Reset();
    return false;
  }
  BuildIndex();
  return true;
}

bool CQPak::EntryIsSound(std::uint32_t stored, std::uint32_t compressed, std::uint32_t real,
                         std::uint32_t offset, std::uint8_t flags) const {
  // The stored bytes lie inside the file.
  if (static_cast<std::uint64_t>(offset) + qpak::kHeaderSize + stored > fileSize_) return false;
  // The image handed out is real size + 8 bytes, counted in 32 bits.
  if (static_cast<std::uint64_t>(real) + 8 > 0xFFFFFFFFu) return false;
  if (compressed > stored) return false;
  std::uint64_t usable = compressed;
  if (flags & (qpak::kFlagMixedCipher | qpak::kFlagHeaderCipher)) {
    // Ciphers work on whole 8-byte blocks of the stored bytes.
    if (stored == 0 || stored % 8 != 0) return false;
    usable = stored;
  }
  if (flags & qpak::kFlagCompressed) {
    return real <= static_cast<std::uint64_t>(compressed) * qpak::kMaxInflateRatio + qpak::kInflateSlack;
  }
  return real <= usable;
}

bool CQPak::AddRecord(const std::string& name, std::uint32_t stored, std::uint32_t compressed,
                      std::uint32_t real, std::uint32_t offset, std::uint8_t flags) {
  if (name.size() > qpak::kMaxNameLength) return false;
  Record r{};
  r.storedSize = stored;
  r.compressedSize = compressed;
  r.realSize = real;
  r.offset = offset;
  r.flags = flags;
  std::string lowered = name;
  LowerAsciiInPlace(lowered);
  r.hash = LowerNameKey::HashOf(lowered);
  r.nameLength = static_cast<std::uint16_t>(name.size());
  r.readable = EntryIsSound(stored, compressed, real, offset, flags);
  // Records stay 4-byte aligned in the blob.
  const std::size_t at = blob_.size();
  const std::size_t size = (sizeof(Record) + 2 * (name.size() + 1) + 3) & ~static_cast<std::size_t>(3);
  if (at + size > 0xFFFFFFF0u) return false;
  blob_.resize(at + size, '\0');
  std::memcpy(blob_.data() + at, &r, sizeof r);
  std::memcpy(blob_.data() + at + sizeof r, lowered.data(), lowered.size());
  std::memcpy(blob_.data() + at + sizeof r + name.size() + 1, name.data(), name.size());
  records_.push_back(static_cast<std::uint32_t>(at));
  if (r.readable && (flags & (qpak::kFlagMixedCipher | qpak::kFlagHeaderCipher)) &&
      stored > scratch_.size()) {
    scratch_.resize(stored);
  }
  return true;
}

CQPak::Record CQPak::RecordAt(std::uint32_t at) const {
  Record r;
  std::memcpy(&r, blob_.data() + at, sizeof r);
  return r;
}

bool CQPak::ReadTableV2() {
  if (tableOffset_ + 8 > fileSize_) return false;
  const std::uint8_t* sizes = file_->GetBytes(static_cast<std::uint32_t>(tableOffset_), 8);
  if (!sizes) return false;
  const std::uint32_t packed = ReadU32(sizes);
  const std::uint32_t unpacked = ReadU32(sizes + 4);
  if (tableOffset_ + 8 + packed > fileSize_) return false;
  tableSize_ = packed + 8;
  // The count must fit the table, and the table must be something zlib could produce.
  if (static_cast<std::uint64_t>(entryCount_) * qpak::kMinRecordV2 > unpacked) return false;
  if (unpacked > static_cast<std::uint64_t>(packed) * qpak::kMaxInflateRatio + qpak::kInflateSlack)
    return false;
  const std::uint8_t* src = file_->GetBytes(static_cast<std::uint32_t>(tableOffset_ + 8), packed);
  if (!src) return false;
  std::vector<std::uint8_t> table(static_cast<std::size_t>(unpacked) + 8, 0);
  uLongf outLen = unpacked;
  if (uncompress(table.data(), &outLen, src, packed) != Z_OK) return false;
  const std::size_t end = outLen;

  records_.reserve(entryCount_);
  std::size_t pos = 0;
  for (std::uint32_t i = 0; i < entryCount_; ++i) {
    const void* zero = pos < end ? std::memchr(table.data() + pos, 0, end - pos) : nullptr;
    if (!zero) return false;
    std::size_t nameEnd = static_cast<const std::uint8_t*>(zero) - table.data();
    if (nameEnd - pos > qpak::kMaxNameLength) return false;
    if (end - (nameEnd + 1) < 17) return false;
    std::string name(reinterpret_cast<const char*>(table.data() + pos), nameEnd - pos);
    const std::uint8_t* f = table.data() + nameEnd + 1;
    if (!AddRecord(name, ReadU32(f + 4), ReadU32(f), ReadU32(f + 8), ReadU32(f + 13), f[12])) return false;
    pos = nameEnd + 1 + 17;
  }
  return true;
}

bool CQPak::ReadTableV1(const std::uint8_t* table, std::uint32_t tableSize) {
  if (static_cast<std::uint64_t>(entryCount_) * qpak::kMinRecordV1 > tableSize) return false;
  records_.reserve(entryCount_);
  std::vector<std::uint8_t> field;
  std::size_t pos = 0;
  const std::size_t end = tableSize;
  for (std::uint32_t i = 0; i < entryCount_; ++i) {
    if (end - pos < 4) return false;
    const std::uint32_t n = ReadU32(table + pos);
    pos += 4;
    if (n > end - pos || end - pos - n < 17) return false;
    field.assign(table + pos, table + pos + n);
    std::string name;
    if (version_ == qpak::kVersion100) {
      if (n == 0) return false;  // not even the terminator
      for (auto& b : field) b = qpak::SwapHalves(b);
      auto* zero = static_cast<std::uint8_t*>(std::memchr(field.data(), 0, field.size()));
      if (!zero) return false;
      name.assign(reinterpret_cast<const char*>(field.data()), zero - field.data());
    } else {
      // Two leading bytes, whole cipher blocks, four trailing bytes.
      if (n < 6 + 8 || (n - 6) % 8 != 0) return false;
      std::uint8_t key[8];
      entry_cipher::MakeV1NameKey(version_, i, key);
      const std::uint64_t subkey = entry_cipher::LastSubkey(key);
      std::uint8_t* body = field.data() + 2;
      const std::size_t bodyLen = n - 6;
      for (std::size_t b = 0; b < bodyLen; b += 8) entry_cipher::OneRound(body + b, subkey);
      for (std::size_t b = 0; b < bodyLen; ++b) body[b] = qpak::SwapHalves(body[b]);
      auto* zero = static_cast<std::uint8_t*>(std::memchr(body, 0, bodyLen));
      if (!zero) return false;
      name.assign(reinterpret_cast<const char*>(body), zero - body);
    }
    if (name.size() > qpak::kMaxNameLength) return false;
    const std::uint8_t* f = table + pos + n;
    const std::uint32_t real = ReadU32(f + 8);
    const std::uint32_t compressed = ReadU32(f) - real - qpak::kV1SizeBiasA;
    const std::uint32_t stored = ReadU32(f + 4) - qpak::kV1SizeBiasB;
    const std::uint8_t flags = static_cast<std::uint8_t>(f[12] | qpak::V1CipherFlag(name));
    if (!AddRecord(name, stored, compressed, real, ReadU32(f + 13), flags)) return false;
    pos += n + 17;
  }
  return true;
}

void CQPak::BuildIndex() {
  std::uint32_t cap = 16;
  while (cap < records_.size() * 2) cap <<= 1;
  index_.assign(cap, kNoSlot);
  indexMask_ = cap - 1;
  for (std::uint32_t at : records_) {
    const Record r = RecordAt(at);
    if (!r.readable) continue;
    std::uint32_t slot = r.hash & indexMask_;
    bool duplicate = false;
    while (index_[slot] != kNoSlot) {
      const Record o = RecordAt(index_[slot]);
      if (o.hash == r.hash && o.nameLength == r.nameLength &&
          std::memcmp(LoweredAt(index_[slot]), LoweredAt(at), r.nameLength) == 0) {
        duplicate = true;  // the earlier record in table order keeps the name
        break;
      }
      slot = (slot + 1) & indexMask_;
    }
    if (!duplicate) index_[slot] = at;
  }
}

void CQPak::FillEntry(std::uint32_t at, QPakEntry& entry) const {
  const Record r = RecordAt(at);
  entry.storedSize = r.storedSize;
  entry.compressedSize = r.compressedSize;
  entry.realSize = r.realSize;
  entry.offset = r.offset;
  entry.flags = r.flags;
  entry.name.SetLowered(std::string_view(LoweredAt(at), r.nameLength), r.hash);
}

bool CQPak::FindEntry(const LowerNameKey& key, QPakEntry* dest) const {
  if (index_.empty()) return false;
  const char* text = key.Text();
  const std::uint32_t len = static_cast<std::uint32_t>(key.Length());
  for (std::uint32_t slot = key.Hash() & indexMask_; index_[slot] != kNoSlot;
       slot = (slot + 1) & indexMask_) {
    const std::uint32_t at = index_[slot];
    const Record r = RecordAt(at);
    if (r.hash != key.Hash() || r.nameLength != len) continue;
    if (std::memcmp(LoweredAt(at), text, len) != 0) continue;
    if (dest) FillEntry(at, *dest);
    return true;
  }
  return false;
}

bool CQPak::GetEntryAt(std::uint32_t index, QPakEntry& entry, std::string* storedName) const {
  if (index >= records_.size()) return false;
  FillEntry(records_[index], entry);
  if (storedName) {
    const std::uint16_t length = RecordAt(records_[index]).nameLength;
    storedName->assign(NameAt(records_[index], length), length);
  }
  return true;
}

bool CQPak::IsEntryReadable(std::uint32_t index) const {
  return index < records_.size() && RecordAt(records_[index]).readable;
}

bool CQPak::ReadEntry(const QPakEntry& entry, std::uint8_t* dest) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!file_ || !dest) return false;
  // The record may come from anywhere: check it as the table's own records were checked.
  if (!EntryIsSound(entry.storedSize, entry.compressedSize, entry.realSize, entry.offset, entry.flags))
    return false;
  const std::uint8_t* bytes = file_->GetBytes(entry.offset + qpak::kHeaderSize, entry.storedSize);
  if (!bytes) return false;
  std::uint32_t length = entry.compressedSize;
  if (entry.flags & (qpak::kFlagMixedCipher | qpak::kFlagHeaderCipher)) {
    if (scratch_.size() < entry.storedSize) scratch_.resize(entry.storedSize);
    std::uint8_t key[8];
    entry_cipher::MakeEntryKey(entry.name.View(), key);
    const std::uint64_t subkey = entry_cipher::LastSubkey(key);
    if (entry.flags & qpak::kFlagMixedCipher) {
      entry_cipher::DecipherMixed(bytes, scratch_.data(), entry.storedSize, entry.compressedSize, subkey);
    } else {
      entry_cipher::DecipherHeader(bytes, scratch_.data(), entry.storedSize, subkey);
    }
    bytes = scratch_.data();
    length = entry.storedSize;
  }
  if (entry.flags & qpak::kFlagCompressed) {
    uLongf outLen = entry.realSize;
    std::uint8_t dummy = 0;
    std::uint8_t* out = entry.realSize ? dest : &dummy;
    int rc = uncompress(out, &outLen, bytes, length);
    return rc == Z_OK && outLen == entry.realSize;
  }
  if (entry.realSize) std::memcpy(dest, bytes, entry.realSize);
  return true;
}
