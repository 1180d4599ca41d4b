#include "res/EotFile.h"

#include <cstring>

#include "math/SpanReader.h"

namespace {

constexpr std::uint32_t kVersion1 = 0x00010000;
constexpr std::uint32_t kVersion21 = 0x00020001;
constexpr std::uint32_t kVersion22 = 0x00020002;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16LE bytes to UTF-8; an odd last byte is ignored, an unpaired surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(const std::uint8_t* p, std::size_t bytes) {
  std::string out;
  const std::size_t units = bytes / 2;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = static_cast<char32_t>(p[2 * i] | (p[2 * i + 1] << 8));
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units) {
      const char32_t d = static_cast<char32_t>(p[2 * i + 2] | (p[2 * i + 3] << 8));
      if (d >= 0xDC00 && d <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
        ++i;
      } else {
        c = 0xFFFD;
      }
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// One name record: a 16-bit padding word, a 16-bit byte count and that many bytes of UTF-16LE.
bool ReadName(SpanReader& r, std::string& out) {
  r.U16();
  const std::uint16_t size = r.U16();
  const std::uint8_t* p = r.Take(size);
  if (!p) return false;
  out = Utf16LeToUtf8(p, size);
  return true;
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The font data must at least start like a TrueType/OpenType file whose table directory fits.
bool LooksLikeSfnt(const std::vector<std::uint8_t>& font) {
  if (font.size() < 12) return false;
  const std::uint32_t tag = BigEndian32(font.data());
  if (tag != 0x00010000 && tag != 0x4F54544F /* OTTO */ && tag != 0x74727565 /* true */) return false;
  const std::uint64_t tables = (std::uint32_t{font[4]} << 8) | font[5];
  return tables > 0 && 12 + tables * 16 <= font.size();
}

}  // namespace

void CEotFile::Clear() {
  *this = CEotFile();
}

bool CEotFile::Fail(const char* reason) {
  Clear();
  error_ = reason;
  return false;
}

bool CEotFile::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  Clear();
  if (!data || size < kMinimumSize) return Fail("the file is shorter than an EOT header");
  SpanReader r(data, size);
  const std::uint64_t eotSize = r.U32();
  const std::uint64_t fontDataSize = r.U32();
  version_ = r.U32();
  flags_ = r.U32();
  r.Read(panose_, sizeof panose_);
  charset_ = r.U8();
  italic_ = r.U8();
  weight_ = r.U32();
  fsType_ = r.U16();
  const std::uint16_t magic = r.U16();
  for (std::uint32_t& v : unicodeRange_) v = r.U32();
  for (std::uint32_t& v : codePageRange_) v = r.U32();
  checkSumAdjustment_ = r.U32();
  r.Skip(16);  // four reserved words
  if (r.Failed()) return Fail("the file is shorter than an EOT header");
  if (magic != kMagic) return Fail("the EOT magic number is wrong");
  if (version_ != kVersion1 && version_ != kVersion21 && version_ != kVersion22)
    return Fail("the EOT version is not 0x00010000, 0x00020001 or 0x00020002");
  if (eotSize > size) return Fail("the EOT size is larger than the file");
  if (eotSize < kMinimumSize) return Fail("the EOT size is smaller than its header");
  // Everything the header describes lies inside the first EotSize bytes.
  SpanReader h(data, static_cast<std::size_t>(eotSize));
  h.Seek(r.Position());
  if (!ReadName(h, familyName_) || !ReadName(h, styleName_) || !ReadName(h, versionName_) ||
      !ReadName(h, fullName_)) {
    return Fail("an EOT name runs past the end of the file");
  }
  if (version_ != kVersion1 && !ReadName(h, rootString_))
    return Fail("the EOT root string runs past the end of the file");
  if (version_ == kVersion22) {
    h.U32();  // root string checksum
    h.U32();  // EUDC code page
    h.U16();  // padding
    const std::uint16_t signatureSize = h.U16();
    h.Skip(signatureSize);
    h.U32();  // EUDC flags
    const std::uint32_t eudcSize = h.U32();
    h.Skip(eudcSize);
    if (h.Failed()) return Fail("the EOT signature or EUDC data runs past the end of the file");
  }
  if (fontDataSize == 0) return Fail("the EOT file holds no font data");
  if (h.Position() + fontDataSize > eotSize) return Fail("the EOT font data runs past the end of the file");
  if (flags_ & kFlagCompressed)
    return Fail("the EOT font data is MicroType Express compressed, which is not supported");
  const std::uint8_t* font = h.Take(static_cast<std::size_t>(fontDataSize));
  if (!font) return Fail("the EOT font data runs past the end of the file");
  fontData_.assign(font, font + fontDataSize);
  if (flags_ & kFlagXorEncrypted) {
    for (std::uint8_t& b : fontData_) b ^= kXorKey;
  }
  if (!LooksLikeSfnt(fontData_)) return Fail("the EOT font data is not a TrueType or OpenType font");
  return true;
}
