#pragma once
// Writes resource archives: the packing tool, the sample-data generator, the tests and the
// benchmarks build their archives with it. It writes every version the reader takes and every entry
// form (stored or zlib-compressed, plain or enciphered in mixed or header mode). Overrides let tests
// write records that lie (sizes, offsets, flags, counts) to check the reader's defences.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CQPakWriter {
 public:
  struct Entry {
    std::string name;  // as stored, folders separated by "\\"
    std::vector<std::uint8_t> data;
    bool compress = true;
    // 0, qpak::kFlagMixedCipher or qpak::kFlagHeaderCipher; version-1 archives choose the cipher
    // from the name's extension and ignore this.
    std::uint8_t cipher = 0;
    // Values written into the table instead of the true ones.
    std::optional<std::uint32_t> storedSize, compressedSize, realSize, offset;
    std::optional<std::uint8_t> flags;
  };

  explicit CQPakWriter(std::uint32_t version = 0x200) : version_(version) {}

  Entry& Add(const std::string& name, std::vector<std::uint8_t> data, bool compress = true,
             std::uint8_t cipher = 0);

  // Header values written instead of the true ones.
  std::optional<std::uint32_t> entryCountOverride;
  std::optional<std::uint32_t> tableOffsetOverride;        // counted after the header
  std::optional<std::uint32_t> tableUnpackedSizeOverride;  // version 2: U
  std::optional<std::vector<std::uint8_t>> rawTableV2;     // version 2: uncompressed table bytes

  std::vector<std::uint8_t> Build() const;
  // Writes to a host path.
  bool WriteHostFile(const std::string& hostPath) const;

  std::uint32_t Version() const { return version_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  Entry& EntryAt(std::size_t i) { return entries_.at(i); }

 private:
  std::uint32_t version_;
  std::vector<Entry> entries_;
};
