#include "net/Md5.h"

#include <climits>
#include <cstring>

namespace {

// floor(|sin(i + 1)| * 2^32) for i = 0 to 63.
constexpr uint32_t kSine[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

inline uint32_t Md5Rotl(uint32_t v, int n) {
  return (v << n) | (v >> (32 - n));
}

void Transform(uint32_t state[4], const uint8_t* block) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) {
    const uint8_t* p = block + 4 * i;
    x[i] = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    uint32_t f;
    int k;
    switch (round) {
      case 0:
        f = (b & c) | (~b & d);
        k = i;
        break;
      case 1:
        f = (b & d) | (c & ~d);
        k = (1 + 5 * i) % 16;
        break;
      case 2:
        f = b ^ c ^ d;
        k = (5 + 3 * i) % 16;
        break;
      default:
        f = c ^ (b | ~d);
        k = (7 * i) % 16;
        break;
    }
    const uint32_t next = b + Md5Rotl(a + f + x[k] + kSine[i], kShift[round][i % 4]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

void Wipe(void* p, size_t n) {
  volatile uint8_t* v = static_cast<volatile uint8_t*>(p);
  while (n--) *v++ = 0;
}

}  // namespace

void MD5Init(MD5Context& context) {
  context.bitCount[0] = 0;
  context.bitCount[1] = 0;
  context.state[0] = 0x67452301;
  context.state[1] = 0xEFCDAB89;
  context.state[2] = 0x98BADCFE;
  context.state[3] = 0x10325476;
}

void MD5Update(MD5Context& context, const void* data, int length) {
  if (length <= 0) return;
  const uint8_t* in = static_cast<const uint8_t*>(data);
  const size_t len = static_cast<size_t>(length);
  size_t used = (context.bitCount[0] >> 3) & 63;

  const uint64_t bits = uint64_t{len} << 3;
  const uint32_t low = static_cast<uint32_t>(bits);
  context.bitCount[0] += low;
  if (context.bitCount[0] < low) ++context.bitCount[1];
  context.bitCount[1] += static_cast<uint32_t>(bits >> 32);

  size_t pos = 0;
  if (used != 0) {
    const size_t room = 64 - used;
    if (len < room) {
      std::memcpy(context.buffer + used, in, len);
      return;
    }
    std::memcpy(context.buffer + used, in, room);
    Transform(context.state, context.buffer);
    pos = room;
  }
  for (; pos + 64 <= len; pos += 64) Transform(context.state, in + pos);
  std::memcpy(context.buffer, in + pos, len - pos);
}

void MD5Final(MD5Context& context, uint8_t digest[16]) {
  uint8_t length[8];
  for (int i = 0; i < 8; ++i) length[i] = static_cast<uint8_t>(context.bitCount[i / 4] >> (8 * (i % 4)));
  const size_t used = (context.bitCount[0] >> 3) & 63;
  const size_t padding = used < 56 ? 56 - used : 120 - used;
  static const uint8_t kPadding[64] = {0x80};
  MD5Update(context, kPadding, static_cast<int>(padding));
  MD5Update(context, length, 8);
  for (int i = 0; i < 16; ++i) digest[i] = static_cast<uint8_t>(context.state[i / 4] >> (8 * (i % 4)));
  Wipe(context.buffer, sizeof context.buffer);
}

std::array<uint8_t, 16> MD5Digest(const void* data, size_t length) {
  MD5Context context;
  MD5Init(context);
  const uint8_t* p = static_cast<const uint8_t*>(data);
  while (length > 0) {
    const size_t piece = length < static_cast<size_t>(INT_MAX) ? length : static_cast<size_t>(INT_MAX);
    MD5Update(context, p, static_cast<int>(piece));
    p += piece;
    length -= piece;
  }
  std::array<uint8_t, 16> digest{};
  MD5Final(context, digest.data());
  return digest;
}

std::array<uint8_t, 16> MD5SaltedPassword(const char* password, const uint8_t* salt, int saltLength,
                                          bool passwordFirst) {
  const int passwordLength = static_cast<int>(std::strlen(password));
  MD5Context context;
  MD5Init(context);
  if (passwordFirst) {
    MD5Update(context, password, passwordLength);
    MD5Update(context, salt, saltLength);
  } else {
    MD5Update(context, salt, saltLength);
    MD5Update(context, password, passwordLength);
  }
  std::array<uint8_t, 16> digest{};
  MD5Final(context, digest.data());
  return digest;
}
