#pragma once
// Reader of one resource archive (".qrf"): checks the header, reads the entry table (versions 0x100
// to 0x103 and 0x2xx), finds an entry by name without regard to ASCII letter case and extracts an
// entry's bytes (deciphering and inflating them) into a buffer the caller provides.
//
// Everything read from the file is checked before use: a table whose count or records do not fit
// makes the archive fail to open; an entry whose ranges or sizes cannot be genuine is kept out of
// the look-up, so the file store asks the next archive or the disk.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "res/LowerNameKey.h"

class CMemFile;

struct QPakEntry {
  std::uint32_t storedSize = 0;      // bytes the entry occupies in the archive
  std::uint32_t compressedSize = 0;  // length of the zlib stream
  std::uint32_t realSize = 0;        // length after decompression
  std::uint32_t offset = 0;          // of the stored bytes, counted after the header
  std::uint8_t flags = 0;
  LowerNameKey name;
};

class CQPak {
 public:
  CQPak();
  virtual ~CQPak();
  CQPak(const CQPak&) = delete;
  CQPak& operator=(const CQPak&) = delete;

  // Reads the header and the table of `file` (not owned; it must outlive the reader). True when
  // both were read; otherwise the reader stays empty and finds nothing.
  bool OpenArchive(CMemFile* file);

  // True when an entry with the key exists; copies its record to `dest` when one is given. With
  // several records of one name the first readable one in table order is found.
  bool FindEntry(const LowerNameKey& key, QPakEntry* dest = nullptr) const;

  // Extracts an entry into `dest` (at least realSize bytes). True only when exactly realSize bytes
  // were produced; thread-safe.
  bool ReadEntry(const QPakEntry& entry, std::uint8_t* dest);

  std::uint32_t GetVersion() const { return version_; }
  std::uint32_t GetEntryCount() const { return static_cast<std::uint32_t>(records_.size()); }
  // The name of an entry as stored (letter case kept) and its record, in table order.
  bool GetEntryAt(std::uint32_t index, QPakEntry& entry, std::string* storedName = nullptr) const;
  // False for an entry whose sizes or ranges were refused at table load.
  bool IsEntryReadable(std::uint32_t index) const;

 private:
  struct Record {
    std::uint32_t storedSize, compressedSize, realSize, offset;
    std::uint32_t hash;        // of the lowered name
    std::uint16_t nameLength;  // the record is followed in blob_ by the lowered name, then the name as stored
    std::uint8_t flags;
    bool readable;
  };

  void Reset();
  bool ReadTableV1(const std::uint8_t* table, std::uint32_t tableSize);
  bool ReadTableV2();
  bool AddRecord(const std::string& name, std::uint32_t stored, std::uint32_t compressed, std::uint32_t real,
                 std::uint32_t offset, std::uint8_t flags);
  bool EntryIsSound(std::uint32_t stored, std::uint32_t compressed, std::uint32_t real, std::uint32_t offset,
                    std::uint8_t flags) const;
  void BuildIndex();
  void FillEntry(std::uint32_t at, QPakEntry& entry) const;
  Record RecordAt(std::uint32_t at) const;
  const char* LoweredAt(std::uint32_t at) const { return blob_.data() + at + sizeof(Record); }
  const char* NameAt(std::uint32_t at, std::uint16_t length) const { return LoweredAt(at) + length + 1; }

  CMemFile* file_ = nullptr;
  std::uint32_t fileSize_ = 0;
  std::uint32_t version_ = 0;
  std::uint32_t entryCount_ = 0;
  std::uint64_t tableOffset_ = 0;  // absolute
  std::uint32_t tableSize_ = 0;
  // Each record followed by its name, so a look-up touches one place after the index.
  std::vector<char> blob_;
  std::vector<std::uint32_t> records_;  // blob offsets in table order
  std::vector<std::uint32_t> index_;    // open addressing, blob offsets; kNoSlot when empty
  std::uint32_t indexMask_ = 0;
  std::vector<std::uint8_t> scratch_;  // deciphered bytes, sized to the largest enciphered entry
  std::mutex lock_;
};
