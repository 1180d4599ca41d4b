#include "core/TextTemplate.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Conversion {
  std::size_t begin;  // the "%"
  std::size_t end;    // just past the conversion letter
  char conv;          // the conversion letter
  char cls;           // 'd', 's', 'f' or '%'
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Splits the template into its conversions; false when any of them is not one we format.
bool ReadConversions(std::string_view t, std::vector<Conversion>& out) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '%') continue;
    Conversion c{i, 0, 0, 0};
    std::size_t p = i + 1;
    while (p < t.size() && t[p] != '\0' && std::strchr("-+ #0", t[p])) ++p;
    std::size_t digits = 0;
    while (p < t.size() && IsDigit(t[p])) ++p, ++digits;
    if (digits > 3) return false;
    if (p < t.size() && t[p] == '.') {
      ++p;
      digits = 0;
      while (p < t.size() && IsDigit(t[p])) ++p, ++digits;
      if (digits > 3) return false;
    }
    bool lengthSeen = false;
    while (p < t.size() && (t[p] == 'h' || t[p] == 'l')) ++p, lengthSeen = true;
    if (p >= t.size()) return false;
    const char conv = t[p];
    if (conv == '\0') return false;
    if (conv == '%' && p == i + 1) {
      c.cls = '%';
    } else if (std::strchr("diuxXoc", conv)) {
      c.cls = 'd';
    } else if (conv == 's' && !lengthSeen) {
      c.cls = 's';
    } else if (std::strchr("feEgG", conv) && !lengthSeen) {
      c.cls = 'f';
    } else {
      return false;  // "*", "$", n, p, a stray "%" and everything else
    }
    c.conv = conv;
    c.end = p + 1;
    out.push_back(c);
    i = p;
  }
  return true;
}

bool Accepts(const std::vector<Conversion>& convs, std::string_view declared) {
  std::size_t used = 0;
  for (const Conversion& c : convs) {
    if (c.cls == '%') continue;
    if (used >= declared.size() || declared[used] != c.cls) return false;
    ++used;
  }
  return true;
}

}  // namespace

bool IsAcceptedTemplate(std::string_view tmpl, std::string_view declared) {
  std::vector<Conversion> convs;
  return ReadConversions(tmpl, convs) && Accepts(convs, declared);
}

std::string FormatDataTemplate(std::string_view tmpl, std::string_view declared,
                               std::initializer_list<TemplateArg> args) {
  std::vector<Conversion> convs;
  if (declared.size() != args.size() || !ReadConversions(tmpl, convs) || !Accepts(convs, declared))
    return std::string(tmpl);
  const TemplateArg* arg = args.begin();
  for (char letter : declared) {
    if (arg->Kind() != letter) return std::string(tmpl);
    ++arg;
  }

  std::string out;
  std::size_t at = 0;
  arg = args.begin();
  char buf[512];
  for (const Conversion& c : convs) {
    out.append(tmpl.substr(at, c.begin - at));
    at = c.end;
    if (c.cls == '%') {
      out += '%';
      continue;
    }
    // Rebuild the single conversion with a length the value really has.
    std::string spec(tmpl.substr(c.begin, c.end - c.begin - 1));
    while (!spec.empty() && (spec.back() == 'h' || spec.back() == 'l')) spec.pop_back();
    int n = 0;
    if (c.cls == 'd') {
      if (c.conv == 'c') {
        spec += 'c';
        n = std::snprintf(buf, sizeof buf, spec.c_str(), static_cast<int>(arg->Int()));
      } else {
        spec += "ll";
        spec += c.conv;
        n = std::snprintf(buf, sizeof buf, spec.c_str(), arg->Int());
      }
    } else if (c.cls == 'f') {
      spec += c.conv;
      n = std::snprintf(buf, sizeof buf, spec.c_str(), arg->Float());
    } else {
      spec += 's';
      // A text may be longer than the scratch buffer: format it straight into the result.
      n = std::snprintf(nullptr, 0, spec.c_str(), arg->Text());
      if (n > 0) {
        std::string piece(static_cast<std::size_t>(n) + 1, '\0');
        std::snprintf(piece.data(), piece.size(), spec.c_str(), arg->Text());
        piece.resize(static_cast<std::size_t>(n));
        out += piece;
      }
      ++arg;
      continue;
    }
    if (n > 0)
      out.append(buf,
                 static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : sizeof buf - 1);
    ++arg;
  }
  out.append(tmpl.substr(at));
  return out;
}
