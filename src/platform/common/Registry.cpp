#include "platform/api/Registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace plat {
namespace {

IRegistryPort* g_registryPort = nullptr;

std::string Trim(const std::string& path) {
  std::size_t b = path.find_first_not_of('\\');
  if (b == std::string::npos) return std::string();
  std::size_t e = path.find_last_not_of('\\');
  return path.substr(b, e - b + 1);
}

// ASCII lower case by table: names are folded for every look-up.
struct LowerTable {
  char to[256];
  constexpr LowerTable() : to() {
    for (int c = 0; c < 256; ++c) to[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
};
constexpr LowerTable kLower;

void FoldInPlace(std::string& s) {
  for (char& c : s) c = kLower.to[static_cast<unsigned char>(c)];
}

std::string Lower(std::string s) {
  FoldInPlace(s);
  return s;
}

const char* RootName(RegRoot root) {
  return root == RegRoot::kLocalMachine ? "HKLM" : "HKCU";
}

std::string Hex(const void* data, std::size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  const auto* p = static_cast<const std::uint8_t*>(data);
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(kDigits[p[i] >> 4]);
    out.push_back(kDigits[p[i] & 15]);
  }
  return out.empty() ? "-" : out;
}

bool Unhex(const std::string& text, std::vector<std::uint8_t>& out) {
  out.clear();
  if (text == "-") return true;
  if (text.size() % 2) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return true;
}

bool ValidPath(const std::string& path) {
  return path.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

IRegistryPort& RegistryPort() {
  return g_registryPort ? *g_registryPort : DefaultMemoryRegistry();
}
void SetRegistryPort(IRegistryPort* port) {
  g_registryPort = port;
}

MemoryRegistry& DefaultMemoryRegistry() {
  static MemoryRegistry registry;
  return registry;
}

std::string MemoryRegistry::Fold(RegRoot root, const std::string& path) {
  return std::string(RootName(root)) + "\\" + Lower(Trim(path));
}

MemoryRegistry::Key* MemoryRegistry::FindKey(RegRoot root, const std::string& path) {
  if (last_.known && root == last_.root && path == last_.path) return last_.key;
  auto key = keys_.find(Fold(root, path));
  last_.root = root;
  last_.path = path;
  // A missing key is remembered as missing too (a first start reads hundreds of values under a key that
  // was never written); making a key forgets it.
  last_.key = key == keys_.end() ? nullptr : &key->second;
  last_.known = true;
  return last_.key;
}

const std::string& MemoryRegistry::FoldedName(const std::string& name) {
  folded_.assign(name);
  FoldInPlace(folded_);
  return folded_;
}

bool MemoryRegistry::KeyExists(RegRoot root, const std::string& path) {
  if (Trim(path).empty()) return true;
  return keys_.count(Fold(root, path)) != 0;
}

bool MemoryRegistry::CreateKey(RegRoot root, const std::string& path) {
  std::string trimmed = Trim(path);
  if (!ValidPath(trimmed)) return false;
  if (last_.known && !last_.key) last_.known = false;  // a key remembered as missing may exist now
  std::size_t pos = 0;
  while (!trimmed.empty()) {
    std::size_t next = trimmed.find('\\', pos);
    std::string prefix = next == std::string::npos ? trimmed : trimmed.substr(0, next);
    Key& key = keys_[Fold(root, prefix)];
    if (key.path.empty()) key.path = prefix;
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  return true;
}

bool MemoryRegistry::QueryValue(RegRoot root, const std::string& path, const std::string& name,
                                RegValue& out) {
  Key* key = FindKey(root, path);
  if (!key) return false;
  auto value = key->values.find(FoldedName(name));
  if (value == key->values.end()) return false;
  out = value->second.second;
  return true;
}

bool MemoryRegistry::SetValue(RegRoot root, const std::string& path, const std::string& name,
                              const RegValue& value) {
  // A key that exists takes the value at once, without making its parents again.
  Key* key = FindKey(root, path);
  if (!key) {
    if (!CreateKey(root, path) || Trim(path).empty()) return false;
    key = FindKey(root, path);
    if (!key) return false;
  }
  // A value that exists is overwritten in place (its buffers kept: a window store writes hundreds at
  // exit, most of them unchanged).
  const std::string& folded = FoldedName(name);
  auto it = key->values.find(folded);
  if (it == key->values.end()) {
    key->values.emplace(folded, std::make_pair(name, value));
  } else {
    it->second.first = name;
    it->second.second.type = value.type;
    it->second.second.data.assign(value.data.begin(), value.data.end());
  }
  return true;
}

bool MemoryRegistry::DeleteValue(RegRoot root, const std::string& path, const std::string& name) {
  Key* key = FindKey(root, path);
  return key && key->values.erase(FoldedName(name)) != 0;
}

std::string MemoryRegistry::Serialize() const {
  std::string out = "# velmoria registry: key ROOT PATH, then value TYPE HEX(NAME) HEX(DATA)\n";
  for (const auto& [folded, key] : keys_) {
    out += "key " + folded.substr(0, 4) + " " + key.path + "\n";
    // The values in the order of their folded names, so that a store writes the same text every time.
    std::vector<const std::pair<const std::string, std::pair<std::string, RegValue>>*> sorted;
    sorted.reserve(key.values.size());
    for (const auto& value : key.values) sorted.push_back(&value);
    std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* value : sorted) {
      const auto& entry = value->second;
      out += "value " + std::to_string(entry.second.type) + " " +
             Hex(entry.first.data(), entry.first.size()) + " " +
             Hex(entry.second.data.data(), entry.second.data.size()) + "\n";
    }
  }
  return out;
}

void MemoryRegistry::Deserialize(const std::string& text) {
  last_.key = nullptr;
  last_.known = false;
  keys_.clear();
  std::istringstream in(text);
  std::string line;
  Key* current = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("key ", 0) == 0 && line.size() > 9 && line[8] == ' ') {
      std::string root = line.substr(4, 4);
      if (root != "HKLM" && root != "HKCU") {
        current = nullptr;
        continue;
      }
      RegRoot r = root == "HKLM" ? RegRoot::kLocalMachine : RegRoot::kCurrentUser;
      std::string path = line.substr(9);
      // A path the registry does not take (empty, or holding a line break) names no key: its values
      // are skipped rather than kept under a key that cannot be written back.
      // The store's own creation, not a derived one's: a file-backed store loading its file must not
      // write the file back half-read at each key.
      if (Trim(path).empty() || !MemoryRegistry::CreateKey(r, path)) {
        current = nullptr;
        continue;
      }
      current = &keys_[Fold(r, path)];
      continue;
    }
    if (line.rfind("value ", 0) == 0 && current) {
      std::istringstream fields(line.substr(6));
      std::string type, name, data;
      if (!(fields >> type >> name >> data)) continue;
      char* end = nullptr;
      unsigned long t = std::strtoul(type.c_str(), &end, 10);
      if (!end || *end != '\0' || t > 0xFFFFFFFFul) continue;
      std::vector<std::uint8_t> nameBytes;
      RegValue value;
      value.type = static_cast<std::uint32_t>(t);
      if (!Unhex(name, nameBytes) || nameBytes.empty() || !Unhex(data, value.data)) continue;
      std::string n(nameBytes.begin(), nameBytes.end());
      current->values[Lower(n)] = {n, value};
    }
  }
}

namespace {

// The value buffer of the typed helpers: a 32-bit value read or written is copied into this one (whose
// storage stays) rather than into a fresh vector each time.
RegValue& ScratchValue() {
  static thread_local RegValue value;
  return value;
}

}  // namespace

bool RegGetDword(RegRoot root, const std::string& path, const std::string& name, std::uint32_t& out) {
  RegValue& v = ScratchValue();
  if (!RegistryPort().QueryValue(root, path, name, v) || v.type != kRegDword || v.data.size() != 4)
    return false;
  out = static_cast<std::uint32_t>(v.data[0]) | static_cast<std::uint32_t>(v.data[1]) << 8 |
        static_cast<std::uint32_t>(v.data[2]) << 16 | static_cast<std::uint32_t>(v.data[3]) << 24;
  return true;
}

bool RegSetDword(RegRoot root, const std::string& path, const std::string& name, std::uint32_t value) {
  RegValue& v = ScratchValue();
  v.type = kRegDword;
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value >> 16),
                                 static_cast<std::uint8_t>(value >> 24)};
  v.data.assign(bytes, bytes + 4);
  return RegistryPort().SetValue(root, path, name, v);
}

bool RegGetBinary(RegRoot root, const std::string& path, const std::string& name, void* out,
                  std::size_t size) {
  RegValue v;
  if (!RegistryPort().QueryValue(root, path, name, v) || v.type != kRegBinary || v.data.size() != size)
    return false;
  if (size) std::memcpy(out, v.data.data(), size);
  return true;
}

bool RegSetBinary(RegRoot root, const std::string& path, const std::string& name, const void* data,
                  std::size_t size) {
  RegValue v;
  v.type = kRegBinary;
  const auto* p = static_cast<const std::uint8_t*>(data);
  v.data.assign(p, p + size);
  return RegistryPort().SetValue(root, path, name, v);
}

bool RegGetString(RegRoot root, const std::string& path, const std::string& name, std::string& out) {
  RegValue v;
  if (!RegistryPort().QueryValue(root, path, name, v) || v.type != kRegSz) return false;
  out.assign(v.data.begin(), v.data.end());
  std::size_t nul = out.find('\0');
  if (nul != std::string::npos) out.resize(nul);
  return true;
}

bool RegSetString(RegRoot root, const std::string& path, const std::string& name, const std::string& value) {
  RegValue v;
  v.type = kRegSz;
  v.data.assign(value.begin(), value.end());
  v.data.push_back(0);
  return RegistryPort().SetValue(root, path, name, v);
}

}  // namespace plat
