// A small reader of C++ symbol names (the Itanium scheme of GCC and Clang) for the crash report's stack.
// It runs inside the crash handler, so it allocates nothing, calls nothing but its own code and writes
// into the caller's buffer only. It reads the qualified name of a function or object: namespaces,
// classes, constructors and destructors, operators, lambdas and local entities, the names of the special
// objects (virtual tables, thunks, guard variables); template arguments and parameter lists are shown as
// "<...>" and "(...)" (an empty parameter list as "()"). Anything it does not read, it declines, and the
// caller keeps the name as it stands.
#include <cstddef>
#include <cstring>

#include "platform/api/Crash.h"

namespace plat {
namespace {

constexpr int kMaxDepth = 48;
constexpr int kMaxSubstitutions = 32;
constexpr std::size_t kMaxIdentifier = 4096;

struct OperatorName {
  char code[3];
  const char* text;
};
const OperatorName kOperators[] = {
    {"nw", "new"},      {"na", "new[]"}, {"dl", "delete"}, {"da", "delete[]"}, {"ps", "+"},   {"ng", "-"},
    {"ad", "&"},        {"de", "*"},     {"co", "~"},      {"pl", "+"},        {"mi", "-"},   {"ml", "*"},
    {"dv", "/"},        {"rm", "%"},     {"an", "&"},      {"or", "|"},        {"eo", "^"},   {"aS", "="},
    {"pL", "+="},       {"mI", "-="},    {"mL", "*="},     {"dV", "/="},       {"rM", "%="},  {"aN", "&="},
    {"oR", "|="},       {"eO", "^="},    {"ls", "<<"},     {"rs", ">>"},       {"lS", "<<="}, {"rS", ">>="},
    {"eq", "=="},       {"ne", "!="},    {"lt", "<"},      {"gt", ">"},        {"le", "<="},  {"ge", ">="},
    {"ss", "<=>"},      {"nt", "!"},     {"aa", "&&"},     {"oo", "||"},       {"pp", "++"},  {"mm", "--"},
    {"cm", ","},        {"pm", "->*"},   {"pt", "->"},     {"cl", "()"},       {"ix", "[]"},  {"qu", "?"},
    {"aw", "co_await"},
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

class Reader {
 public:
  Reader(const char* name, std::size_t length, char* out, std::size_t size)
      : p_(name), end_(name + length), out_(out), size_(size) {}

  bool Read() {
    if (!Eat('_') || !Eat('Z')) return false;
    if (!Special() && !Encoding(false)) return false;
    // Clone suffixes (".cold", ".isra.0", ".constprop.0", ".part.0") name copies the compiler made.
    if (p_ < end_ && *p_ == '.') {
      Put(" [clone ");
      Put(p_, static_cast<std::size_t>(end_ - p_));
      Put("]");
      p_ = end_;
    }
    return ok_ && p_ == end_;
  }

 private:
  char Peek(int k = 0) const { return p_ + k < end_ ? p_[k] : '\0'; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++p_;
    return true;
  }
  void Put(const char* s, std::size_t n) {
    if (!ok_ || n >= size_ - len_) {
      ok_ = false;
      return;
    }
    std::memcpy(out_ + len_, s, n);
    len_ += n;
    out_[len_] = '\0';
  }
  void Put(const char* s) { Put(s, std::strlen(s)); }
  bool Number(std::size_t& n) {
    if (!IsDigit(Peek())) return false;
    n = 0;
    while (IsDigit(Peek())) {
      n = n * 10 + static_cast<std::size_t>(*p_++ - '0');
      if (n > kMaxIdentifier) return false;
    }
    return true;
  }
  // A sequence id of a substitution or template parameter, up to its "_": 0 for none, else id + 1.
  bool SequenceId(std::size_t& n) {
    n = 0;
    if (Eat('_')) return true;
    std::size_t v = 0;
    while (IsDigit(Peek()) || IsUpper(Peek())) {
      const char c = *p_++;
      v = v * 36 + static_cast<std::size_t>(IsDigit(c) ? c - '0' : c - 'A' + 10);
      if (v > 100000) return false;
    }
    if (!Eat('_')) return false;
    n = v + 1;
    return true;
  }
  struct Depth {
    explicit Depth(Reader& r) : r(r) { ok = ++r.depth_ <= kMaxDepth; }
    ~Depth() { --r.depth_; }
    Reader& r;
    bool ok;
  };
  void AddSubstitution(std::size_t start) {
    if (subCount_ < kMaxSubstitutions) subs_[subCount_++] = Span{start, len_};
  }

  // <special-name>: virtual tables, type information, thunks, guard variables.
  bool Special() {
    struct Row {
      char code[3];
      const char* text;
    };
    static const Row kNames[] = {{"TV", "vtable for "},
                                 {"TT", "VTT for "},
                                 {"TI", "typeinfo for "},
                                 {"TS", "typeinfo name for "},
                                 {"GV", "guard variable for "},
                                 {"TH", "TLS init function for "},
                                 {"TW", "TLS wrapper function for "}};
    for (const Row& r : kNames) {
      if (Peek() == r.code[0] && Peek(1) == r.code[1]) {
        p_ += 2;
        Put(r.text);
        return Name();
      }
    }
    if (Peek() == 'T' && (Peek(1) == 'h' || Peek(1) == 'v')) {
      const bool isVirtual = Peek(1) == 'v';
      p_ += 2;
      if (!CallOffset() || (isVirtual && !CallOffset())) return false;
      Put(isVirtual ? "virtual thunk to " : "non-virtual thunk to ");
      return Encoding(false);
    }
    return false;
  }
  // "n"? <number> "_"
  bool CallOffset() {
    Eat('n');
    std::size_t n = 0;
    return Number(n) && Eat('_');
  }

  // <encoding>: a name and, for a function, its parameters. Inside a local name the parameters end at
  // the "E" that closes it.
  bool Encoding(bool local) {
    Depth d(*this);
    if (!d.ok || !Name()) return false;
    const char* start = p_;
    const bool noParameters = Peek() == 'v' && (local ? Peek(1) == 'E' : Peek(1) == '\0' || Peek(1) == '.');
    while (p_ < end_ && *p_ != '.' && !(local && *p_ == 'E')) {
      if (!SkipType()) return false;
    }
    if (p_ != start) Put(noParameters ? "()" : "(...)");
    return ok_;
  }

  bool Name() {
    Depth d(*this);
    if (!d.ok) return false;
    switch (Peek()) {
      case 'N':
        return Nested();
      case 'Z':
        return Local();
      default:
        break;
    }
    const std::size_t start = len_;
    if (Peek() == 'S' && Peek(1) == 't') {
      p_ += 2;
      Put("std::");
    } else if (Peek() == 'S') {
      return false;
    }
    if (!Unqualified()) return false;
    if (Peek() == 'I') {
      AddSubstitution(start);
      return TemplateArgs();
    }
    return true;
  }

  // <nested-name>: N [cv and ref qualifiers] components E
  bool Nested() {
    ++p_;
    while (Peek() == 'r' || Peek() == 'V' || Peek() == 'K') ++p_;
    if (Peek() == 'R' || Peek() == 'O') ++p_;
    const std::size_t start = len_;
    bool first = true;
    while (!Eat('E')) {
      if (!ok_ || p_ >= end_) return false;
      if (Peek() == 'I') {
        if (first || !TemplateArgs()) return false;
        AddSubstitution(start);
        continue;
      }
      if (Peek() == 'S') {
        if (!first || !Substitution()) return false;
        first = false;
        continue;
      }
      if (!first) Put("::");
      if (!Unqualified()) return false;
      first = false;
      if (Peek() != 'E') AddSubstitution(start);
    }
    return ok_;
  }

  // A substitution at the start of a nested name.
  bool Substitution() {
    ++p_;
    const char c = Peek();
    const char* known = nullptr;
    switch (c) {
      case 't':
        known = "std";
        break;
      case 'a':
        known = "std::allocator";
        break;
      case 'b':
        known = "std::basic_string";
        break;
      case 's':
        known = "std::string";
        break;
      case 'i':
        known = "std::istream";
        break;
      case 'o':
        known = "std::ostream";
        break;
      case 'd':
        known = "std::iostream";
        break;
      default:
        break;
    }
    if (known) {
      ++p_;
      Put(known);
      return true;
    }
    std::size_t id = 0;
    // Template arguments that were skipped hold substitutions of their own, which are not counted.
    if (skippedArgs_ || !SequenceId(id) || id >= static_cast<std::size_t>(subCount_)) return false;
    const Span s = subs_[id];
    if (s.end - s.start > size_ - len_) return false;
    char copy[256];
    const std::size_t n = s.end - s.start;
    if (n >= sizeof copy) return false;
    std::memcpy(copy, out_ + s.start, n);
    Put(copy, n);
    return true;
  }

  // <unqualified-name>, with any ABI tags after it.
  bool Unqualified() {
    Depth d(*this);
    if (!d.ok) return false;
    const char c = Peek();
    if (c == 'L') {
      ++p_;  // an entity of internal linkage
      if (!IsDigit(Peek())) return false;
    }
    if (IsDigit(Peek())) {
      if (!SourceName(true)) return false;
    } else if (c == 'C' && (IsDigit(Peek(1)) || Peek(1) == 'I')) {
      // C1 ... C5, or CI1 / CI2 and the base class of an inheriting constructor.
      const bool inheriting = Peek(1) == 'I';
      p_ += 2;
      if (inheriting) {
        if (!IsDigit(Peek())) return false;
        ++p_;
        if (!SkipType()) return false;
      }
      if (lastNameLength_ == 0) return false;
      PutLastName();
    } else if (c == 'D' &&
               (Peek(1) == '0' || Peek(1) == '1' || Peek(1) == '2' || Peek(1) == '4' || Peek(1) == '5')) {
      p_ += 2;
      if (lastNameLength_ == 0) return false;
      Put("~");
      PutLastName();
    } else if (c == 'U') {
      if (!Unnamed()) return false;
    } else if (IsLower(c)) {
      if (!Operator()) return false;
    } else {
      return false;
    }
    while (Peek() == 'B') {
      ++p_;
      Put("[abi:");
      if (!SourceName(false)) return false;
      Put("]");
    }
    return ok_;
  }

  void PutLastName() {
    char copy[256];
    const std::size_t n = lastNameLength_ < sizeof copy ? lastNameLength_ : sizeof copy - 1;
    std::memcpy(copy, lastName_, n);
    Put(copy, n);
  }

  bool SourceName(bool remember) {
    std::size_t n = 0;
    if (!Number(n) || n == 0 || n > static_cast<std::size_t>(end_ - p_)) return false;
    const char* name = p_;
    p_ += n;
    if (n >= 10 && std::strncmp(name, "_GLOBAL__N", 10) == 0) {
      Put("(anonymous namespace)");
    } else {
      Put(name, n);
      if (remember) {
        lastName_ = name;
        lastNameLength_ = n;
      }
    }
    return ok_;
  }

  // Lambdas ("Ul" parameter types "E" [number] "_") and unnamed types ("Ut" [number] "_").
  bool Unnamed() {
    const char kind = Peek(1);
    p_ += 2;
    if (kind == 'l') {
      const char* start = p_;
      while (Peek() != 'E') {
        if (p_ >= end_ || !SkipType()) return false;
      }
      const bool none = p_ - start == 1 && *start == 'v';
      ++p_;
      Put(none ? "{lambda()#" : "{lambda(...)#");
    } else if (kind == 't') {
      Put("{unnamed type#");
    } else {
      return false;
    }
    // The first of its kind has no number ("_"), the next ones 0, 1, ...: shown from #1.
    std::size_t n = 0;
    const bool numbered = IsDigit(Peek());
    if (numbered && !Number(n)) return false;
    if (!Eat('_')) return false;
    char digits[24];
    int k = 0;
    std::size_t v = numbered ? n + 2 : 1;
    do {
      digits[k++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v && k < 20);
    while (k > 0) Put(&digits[--k], 1);
    Put("}");
    return ok_;
  }

  bool Operator() {
    if (Peek() == 'c' && Peek(1) == 'v') {
      p_ += 2;
      Put("operator (conversion)");
      return SkipType();
    }
    if (Peek() == 'l' && Peek(1) == 'i') {
      p_ += 2;
      Put("operator\"\" ");
      return SourceName(false);
    }
    for (const OperatorName& o : kOperators) {
      if (Peek() == o.code[0] && Peek(1) == o.code[1]) {
        p_ += 2;
        Put("operator");
        const char first = o.text[0];
        if (IsLower(first)) Put(" ");
        Put(o.text);
        return ok_;
      }
    }
    return false;
  }

  // <local-name>: Z <encoding> E <entity name> [discriminator], or Z <encoding> E s (a string literal).
  bool Local() {
    ++p_;
    if (!Encoding(true) || !Eat('E')) return false;
    Put("::");
    if (Eat('s')) {
      Put("{string literal}");
    } else if (!Name()) {
      return false;
    }
    // Discriminator: "_" digit, or "__" number "_".
    if (Peek() == '_' && IsDigit(Peek(1))) {
      p_ += 2;
    } else if (Peek() == '_' && Peek(1) == '_') {
      p_ += 2;
      std::size_t n = 0;
      if (!Number(n) || !Eat('_')) return false;
    }
    return ok_;
  }

  bool TemplateArgs() {
    if (!SkipTemplateArgs()) return false;
    Put("<...>");
    return ok_;
  }

  // ---- Skipping without output (template arguments, parameter types) ----

  bool SkipTemplateArgs() {
    Depth d(*this);
    if (!d.ok || !Eat('I')) return false;
    skippedArgs_ = true;
    while (!Eat('E')) {
      if (p_ >= end_ || !SkipTemplateArg()) return false;
    }
    return true;
  }

  bool SkipTemplateArg() {
    Depth d(*this);
    if (!d.ok) return false;
    if (Eat('J')) {
      while (!Eat('E')) {
        if (p_ >= end_ || !SkipTemplateArg()) return false;
      }
      return true;
    }
    if (Peek() == 'L') {
      ++p_;
      if (Peek() == '_' && Peek(1) == 'Z') return false;
      if (!SkipType()) return false;
      while (Peek() != 'E') {
        if (p_ >= end_) return false;
        ++p_;
      }
      ++p_;
      return true;
    }
    if (Peek() == 'X') return false;
    return SkipType();
  }

  bool SkipSourceName() {
    std::size_t n = 0;
    if (!Number(n) || n == 0 || n > static_cast<std::size_t>(end_ - p_)) return false;
    p_ += n;
    return true;
  }

  bool SkipType() {
    Depth d(*this);
    if (!d.ok) return false;
    const char c = Peek();
    if (c != '\0' && std::strchr("vwbcahstijlmxynofdegz", c)) {
      ++p_;
      return true;
    }
    switch (c) {
      case 'u':
        ++p_;
        return SkipSourceName();
      case 'D': {
        const char k = Peek(1);
        p_ += 2;
        if (k == 'p') return SkipType();
        if (k == 'v') {
          std::size_t n = 0;
          return Number(n) && Eat('_') && SkipType();
        }
        if (k == 'F') {
          std::size_t n = 0;
          return Number(n) && Eat('_');
        }
        return k != '\0' && std::strchr("defhisuancn", k) != nullptr;
      }
      case 'P':
      case 'R':
      case 'O':
      case 'C':
      case 'G':
      case 'r':
      case 'V':
      case 'K':
        ++p_;
        return SkipType();
      case 'F':
        ++p_;
        Eat('Y');
        while (!Eat('E')) {
          if (p_ >= end_) return false;
          if ((Peek() == 'R' || Peek() == 'O') && Peek(1) == 'E') {
            ++p_;
            continue;
          }
          if (!SkipType()) return false;
        }
        return true;
      case 'A': {
        ++p_;
        std::size_t n = 0;
        if (IsDigit(Peek()) && !Number(n)) return false;
        return Eat('_') && SkipType();
      }
      case 'M':
        ++p_;
        return SkipType() && SkipType();
      case 'N':
        return SkipNested();
      case 'S':
        if (!SkipSubstitution()) return false;
        return Peek() == 'I' ? SkipTemplateArgs() : true;
      case 'T': {
        ++p_;
        std::size_t n = 0;
        if (!SequenceId(n)) return false;
        return Peek() == 'I' ? SkipTemplateArgs() : true;
      }
      default:
        break;
    }
    if (IsDigit(c)) {
      if (!SkipSourceName()) return false;
      while (Peek() == 'B') {
        ++p_;
        if (!SkipSourceName()) return false;
      }
      return Peek() == 'I' ? SkipTemplateArgs() : true;
    }
    return false;
  }

  bool SkipSubstitution() {
    ++p_;
    const char c = Peek();
    if (c == 't') {
      ++p_;
      return IsDigit(Peek()) ? SkipSourceName() : true;
    }
    if (c != '\0' && std::strchr("absiod", c)) {
      ++p_;
      return true;
    }
    std::size_t n = 0;
    return SequenceId(n);
  }

  bool SkipNested() {
    Depth d(*this);
    if (!d.ok) return false;
    ++p_;
    while (Peek() == 'r' || Peek() == 'V' || Peek() == 'K') ++p_;
    if (Peek() == 'R' || Peek() == 'O') ++p_;
    while (!Eat('E')) {
      if (p_ >= end_) return false;
      const char c = Peek();
      if (c == 'I') {
        if (!SkipTemplateArgs()) return false;
      } else if (c == 'S') {
        if (!SkipSubstitution()) return false;
      } else if (c == 'T') {
        ++p_;
        std::size_t n = 0;
        if (!SequenceId(n)) return false;
      } else if (c == 'L') {
        ++p_;
      } else if (c == 'B') {
        ++p_;
        if (!SkipSourceName()) return false;
      } else if (IsDigit(c)) {
        if (!SkipSourceName()) return false;
      } else if (c == 'U' && Peek(1) == 't') {
        p_ += 2;
        std::size_t n = 0;
        if (IsDigit(Peek()) && !Number(n)) return false;
        if (!Eat('_')) return false;
      } else if (c == 'U' && Peek(1) == 'l') {
        p_ += 2;
        while (!Eat('E')) {
          if (p_ >= end_ || !SkipType()) return false;
        }
        std::size_t n = 0;
        if (IsDigit(Peek()) && !Number(n)) return false;
        if (!Eat('_')) return false;
      } else if (IsLower(c) && IsLower(Peek(1))) {
        p_ += 2;  // an operator name as a component
      } else {
        return false;
      }
    }
    return true;
  }

  struct Span {
    std::size_t start, end;
  };

  const char* p_;
  const char* end_;
  char* out_;
  std::size_t size_;
  std::size_t len_ = 0;
  bool ok_ = true;
  int depth_ = 0;
  bool skippedArgs_ = false;
  const char* lastName_ = nullptr;
  std::size_t lastNameLength_ = 0;
  Span subs_[kMaxSubstitutions] = {};
  int subCount_ = 0;
};

}  // namespace

bool DemangleSymbol(const char* name, std::size_t length, char* out, std::size_t size) {
  if (!name || !out || size == 0) return false;
  out[0] = '\0';
  Reader reader(name, length, out, size);
  if (reader.Read()) return true;
  out[0] = '\0';
  return false;
}

}  // namespace plat
