#include "platform/api/CodePage.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <map>
#include <utility>

namespace plat {
namespace {

const char* IconvName(unsigned codePage) {
  switch (codePage) {
    case kCpAcp:
      return "CP1252";
    case 949:
      return "CP949";
    case 932:
      return "CP932";
    case 936:
      return "CP936";
    case 950:
      return "CP950";
    case 874:
      return "CP874";
    case 1250:
      return "CP1250";
    case 1251:
      return "CP1251";
    case 1252:
      return "CP1252";
    case 1253:
      return "CP1253";
    case 1254:
      return "CP1254";
    case 1255:
      return "CP1255";
    case 1256:
      return "CP1256";
    case 1257:
      return "CP1257";
    case 1258:
      return "CP1258";
    case kCpUtf8:
      return "UTF-8";
    default:
      return nullptr;
  }
}

// One converter per direction and thread: opening an iconv descriptor costs far more than a short
// conversion, and a descriptor keeps shift state, so it is not shared between threads.
class ConverterCache {
 public:
  ~ConverterCache() {
    for (auto& [key, cd] : open_) iconv_close(cd);
  }
  // The names are this file's own constants, so a pair is found by the names' addresses; two copies
  // of one name at two addresses only open one more descriptor.
  iconv_t Get(const char* to, const char* from) {
    const auto key = std::make_pair(to, from);
    auto it = open_.find(key);
    if (it != open_.end()) {
      iconv(it->second, nullptr, nullptr, nullptr, nullptr);  // reset shift state
      return it->second;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return cd;
    open_.emplace(key, cd);
    return cd;
  }

 private:
  std::map<std::pair<const char*, const char*>, iconv_t> open_;
};

ConverterCache& Cache() {
  thread_local ConverterCache cache;
  return cache;
}

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  return 1;
}

// Converts `in` between two iconv encodings. An input unit that cannot be converted is skipped
// (`skip` bytes, or one UTF-8 sequence when `skip` is 0) and `replacement` is written in its place.
bool Convert(const char* to, const char* from, const char* in, std::size_t inLen, std::size_t skip,
             const std::string& replacement, std::string& out) {
  out.clear();
  if (!to || !from) return false;
  iconv_t cd = Cache().Get(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  bool clean = true;
  char buf[1024];
  char* src = const_cast<char*>(in);
  std::size_t left = inLen;
  while (left > 0) {
    char* dst = buf;
    std::size_t room = sizeof buf;
    std::size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst - buf);
    if (r != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (a truncated sequence at the end): replace one unit and go on.
    clean = false;
    std::size_t n = skip ? skip : Utf8SequenceLength(static_cast<unsigned char>(*src));
    if (n > left) n = left;
    src += n;
    left -= n;
    out += replacement;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  char* dst = buf;
  std::size_t room = sizeof buf;
  iconv(cd, nullptr, nullptr, &dst, &room);
  out.append(buf, dst - buf);
  return clean;
}

const std::string kReplacementUtf16("\xFD\xFF", 2);  // U+FFFD, little-endian
const std::string kReplacementUtf8("\xEF\xBF\xBD");

std::u16string FromUtf16Le(const std::string& bytes) {
  std::u16string s(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return s;
}

std::string ToUtf16Le(std::u16string_view s) {
  std::string bytes(s.size() * 2, '\0');
  for (std::size_t i = 0; i < s.size(); ++i) {
    bytes[2 * i] = static_cast<char>(s[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(s[i] >> 8);
  }
  return bytes;
}

void SetOk(bool* ok, bool value) {
  if (ok) *ok = value;
}

}  // namespace

bool IsSupportedCodePage(unsigned codePage) {
  return IconvName(codePage) != nullptr;
}

std::u16string MultiByteToWide(unsigned codePage, std::string_view text, bool* ok) {
  // The first 128 codes of every code page named above are ASCII's: a text of those bytes only (most
  // texts the interface draws, converted again at every draw) widens without the converter.
  if (IconvName(codePage) &&
      std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    SetOk(ok, IsSupportedCodePage(codePage));
    return std::u16string(text.begin(), text.end());
  }
  std::string out;
  bool clean = Convert("UTF-16LE", IconvName(codePage), text.data(), text.size(), 1, kReplacementUtf16, out);
  SetOk(ok, clean && IsSupportedCodePage(codePage));
  return FromUtf16Le(out);
}

std::string WideToMultiByte(unsigned codePage, std::u16string_view text, bool* ok) {
  std::string in = ToUtf16Le(text);
  std::string out;
  bool clean = Convert(IconvName(codePage), "UTF-16LE", in.data(), in.size(), 2, "?", out);
  SetOk(ok, clean && IsSupportedCodePage(codePage));
  return out;
}

std::string MultiByteToUtf8(unsigned codePage, std::string_view text, bool* ok) {
  if (codePage == kCpUtf8) {
    // iconv copies UTF-8 to UTF-8 without checking every sequence (old five- and six-byte forms pass):
    // going through UTF-16 replaces whatever is not UTF-8.
    bool clean = false;
    const std::u16string wide = MultiByteToWide(codePage, text, &clean);
    std::string out;
    const std::string in = ToUtf16Le(wide);
    clean = Convert("UTF-8", "UTF-16LE", in.data(), in.size(), 2, kReplacementUtf8, out) && clean;
    SetOk(ok, clean);
    return out;
  }
  std::string out;
  bool clean = Convert("UTF-8", IconvName(codePage), text.data(), text.size(), 1, kReplacementUtf8, out);
  SetOk(ok, clean && IsSupportedCodePage(codePage));
  return out;
}

std::string Utf8ToMultiByte(unsigned codePage, std::string_view text, bool* ok) {
  std::string out;
  bool clean = Convert(IconvName(codePage), "UTF-8", text.data(), text.size(), 0, "?", out);
  SetOk(ok, clean && IsSupportedCodePage(codePage));
  return out;
}

bool IsDbcsLeadByte(unsigned codePage, std::uint8_t b) {
  switch (codePage) {
    case 949:
    case 936:
    case 950:
      return b >= 0x81 && b <= 0xFE;
    case 932:
      return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    default:
      return false;
  }
}

}  // namespace plat
