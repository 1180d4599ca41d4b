#pragma once
// Embedded OpenType (.eot) files: a little-endian header describing a font (sizes, version, flags,
// PANOSE, character set, weight, embedding rights, Unicode and code-page ranges, UTF-16 names), then
// the font's own TrueType/OpenType bytes. Versions 0x00010000, 0x00020001 and 0x00020002 are read.
// The font bytes may be stored plainly or XOR-obfuscated (every byte XOR 0x50); MicroType Express
// compressed data is refused. Every size and offset is checked against the file before it is used:
// a malformed file is refused with a reason and nothing outside it is read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CEotFile {
 public:
  // Header flags.
  enum : std::uint32_t {
    kFlagSubset = 0x1,
    kFlagCompressed = 0x4,  // MicroType Express
    kFlagXorEncrypted = 0x10000000,
  };
  static constexpr std::uint16_t kMagic = 0x504C;
  static constexpr std::uint8_t kXorKey = 0x50;
  // Header up to and including the first name's size field.
  static constexpr std::size_t kMinimumSize = 84;

  // Reads a whole file image. False with the reason in Error() when it is malformed or uses a form that
  // is not supported; the object then holds no font.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size);

  const std::string& Error() const { return error_; }
  std::uint32_t Version() const { return version_; }
  std::uint32_t Flags() const { return flags_; }
  const std::uint8_t* Panose() const { return panose_; }
  std::uint8_t Charset() const { return charset_; }
  bool Italic() const { return italic_ != 0; }
  std::uint32_t Weight() const { return weight_; }
  std::uint16_t FsType() const { return fsType_; }
  std::uint32_t UnicodeRange(int i) const { return unicodeRange_[i & 3]; }
  std::uint32_t CodePageRange(int i) const { return codePageRange_[i & 1]; }
  std::uint32_t CheckSumAdjustment() const { return checkSumAdjustment_; }
  // Names converted to UTF-8 (unpaired surrogates become U+FFFD).
  const std::string& FamilyName() const { return familyName_; }
  const std::string& StyleName() const { return styleName_; }
  const std::string& VersionName() const { return versionName_; }
  const std::string& FullName() const { return fullName_; }
  const std::string& RootString() const { return rootString_; }
  // The font's TrueType/OpenType bytes, de-obfuscated.
  const std::vector<std::uint8_t>& FontData() const { return fontData_; }
  std::vector<std::uint8_t> TakeFontData() { return std::move(fontData_); }

 private:
  bool Fail(const char* reason);
  void Clear();

  std::string error_;
  std::uint32_t version_ = 0;
  std::uint32_t flags_ = 0;
  std::uint8_t panose_[10] = {};
  std::uint8_t charset_ = 0;
  std::uint8_t italic_ = 0;
  std::uint32_t weight_ = 0;
  std::uint16_t fsType_ = 0;
  std::uint32_t unicodeRange_[4] = {};
  std::uint32_t codePageRange_[2] = {};
  std::uint32_t checkSumAdjustment_ = 0;
  std::string familyName_, styleName_, versionName_, fullName_, rootString_;
  std::vector<std::uint8_t> fontData_;
};
