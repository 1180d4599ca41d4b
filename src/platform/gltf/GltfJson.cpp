#include "platform/gltf/GltfJson.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace plat::gltf {
namespace {

class JsonParser {
 public:
  JsonParser(const char* text, std::size_t size) : p_(text), end_(text + size) {}

  bool ParseDocument(JsonValue& out, std::string& error) {
    const bool ok = Value(out, 0) && (SkipSpace(), p_ == end_ || Fail("text after the JSON value"));
    if (!ok) error = "the glTF content cannot be read: " + error_;
    return ok;
  }

 private:
  bool Fail(const char* why) {
    if (error_.empty()) error_ = why;
    return false;
  }
  void SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  bool Literal(const char* word) {
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0)
      return Fail("an unknown word");
    p_ += n;
    return true;
  }

  bool Value(JsonValue& out, int depth) {
    if (depth >= kMaxJsonDepth) return Fail("the JSON nests too deeply");
    if (++values_ > kMaxJsonValues) return Fail("the JSON holds too many values");
    SkipSpace();
    if (p_ == end_) return Fail("the JSON ends early");
    switch (*p_) {
      case '{':
        return Object(out, depth);
      case '[':
        return Array(out, depth);
      case '"':
        out.kind = JsonValue::Kind::kString;
        return String(out.text);
      case 't':
        out.kind = JsonValue::Kind::kBool;
        out.boolean = true;
        return Literal("true");
      case 'f':
        out.kind = JsonValue::Kind::kBool;
        return Literal("false");
      case 'n':
        return Literal("null");
      default:
        return Number(out);
    }
  }

  bool Object(JsonValue& out, int depth) {
    out.kind = JsonValue::Kind::kObject;
    ++p_;
    SkipSpace();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    for (;;) {
      SkipSpace();
      if (p_ == end_ || *p_ != '"') return Fail("an object member has no name");
      std::string name;
      if (!String(name)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return Fail("an object member has no ':'");
      ++p_;
      JsonValue v;
      if (!Value(v, depth + 1)) return false;
      out.names.push_back(std::move(name));
      out.members.push_back(std::move(v));
      SkipSpace();
      if (p_ == end_) return Fail("the JSON ends early");
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return Fail("object members are not separated by ','");
      ++p_;
    }
  }

  bool Array(JsonValue& out, int depth) {
    out.kind = JsonValue::Kind::kArray;
    ++p_;
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    for (;;) {
      out.items.emplace_back();
      if (!Value(out.items.back(), depth + 1)) return false;
      SkipSpace();
      if (p_ == end_) return Fail("the JSON ends early");
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return Fail("array items are not separated by ','");
      ++p_;
    }
  }

  static void PutUtf8(std::string& s, unsigned c) {
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else if (c < 0x800) {
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      s += static_cast<char>(0xE0 | (c >> 12));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (c >> 18));
      s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  bool Hex4(unsigned& c) {
    if (end_ - p_ < 4) return Fail("a string escape ends early");
    c = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = *p_++;
      c <<= 4;
      if (h >= '0' && h <= '9')
        c |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f')
        c |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        c |= static_cast<unsigned>(h - 'A' + 10);
      else
        return Fail("a string escape is not hexadecimal");
    }
    return true;
  }

  bool String(std::string& out) {
    ++p_;  // the opening quote
    for (;;) {
      if (p_ == end_) return Fail("a string is not closed");
      const char ch = *p_++;
      if (ch == '"') return true;
      if (static_cast<unsigned char>(ch) < 0x20) return Fail("a string holds a control character");
      if (ch != '\\') {
        out += ch;
        continue;
      }
      if (p_ == end_) return Fail("a string escape ends early");
      const char e = *p_++;
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned c = 0;
          if (!Hex4(c)) return false;
          if (c >= 0xD800 && c < 0xDC00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            const char* keep = p_;
            p_ += 2;
            unsigned low = 0;
            if (!Hex4(low)) return false;
            if (low >= 0xDC00 && low < 0xE000)
              c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            else
              p_ = keep;
          }
          if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // an unpaired surrogate
          PutUtf8(out, c);
          break;
        }
        default:
          return Fail("a string holds an unknown escape");
      }
    }
  }

  bool Number(JsonValue& out) {
    const char* start = p_;
    if (p_ < end_ && *p_ == '-') ++p_;
    auto digits = [&] {
      const char* d = p_;
      while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
      return p_ > d;
    };
    if (!digits()) return Fail("a value is not JSON");
    if (p_ < end_ && *p_ == '.') {
      ++p_;
      if (!digits()) return Fail("a number has no digits after '.'");
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!digits()) return Fail("a number has no exponent digits");
    }
    // strtod needs a terminated text; a number is short.
    const std::string literal(start, p_);
    out.kind = JsonValue::Kind::kNumber;
    out.number = std::strtod(literal.c_str(), nullptr);
    return true;
  }

  const char* p_;
  const char* end_;
  std::size_t values_ = 0;
  std::string error_;
};

}  // namespace

const JsonValue* JsonValue::Find(const std::string& name) const {
  for (std::size_t i = 0; i < names.size() && i < members.size(); ++i)
    if (names[i] == name) return &members[i];
  return nullptr;
}

bool ParseJson(const char* text, std::size_t size, JsonValue& out, std::string& error) {
  out = JsonValue{};
  if (!text) {
    error = "the glTF content cannot be read: no text";
    return false;
  }
  JsonParser parser(text, size);
  return parser.ParseDocument(out, error);
}

}  // namespace plat::gltf
