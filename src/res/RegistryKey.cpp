#include "res/RegistryKey.h"

#include <cstring>

bool RegistryKey::Create(plat::RegRoot root, const std::string& subKey) {
  if (!plat::RegistryPort().CreateKey(root, subKey)) return false;
  root_ = root;
  path_ = subKey;
  open_ = true;
  return true;
}

bool RegistryKey::Open(plat::RegRoot root, const std::string& subKey) {
  if (!plat::RegistryPort().KeyExists(root, subKey)) return false;
  root_ = root;
  path_ = subKey;
  open_ = true;
  return true;
}

bool RegistryKey::Read(const std::string& name, std::uint32_t expectedType, void* dest,
                       std::size_t size) const {
  if (!open_) return false;
  plat::RegValue v;
  if (!plat::RegistryPort().QueryValue(root_, path_, name, v)) return false;
  if (v.type != expectedType || v.data.size() > size) return false;
  if (!v.data.empty()) std::memcpy(dest, v.data.data(), v.data.size());
  return true;
}

bool RegistryKey::ReadAnyType(const std::string& name, void* dest, std::size_t size) const {
  if (!open_) return false;
  plat::RegValue v;
  if (!plat::RegistryPort().QueryValue(root_, path_, name, v) || v.data.size() > size) return false;
  if (!v.data.empty()) std::memcpy(dest, v.data.data(), v.data.size());
  return true;
}

bool RegistryKey::QuerySize(const std::string& name, std::size_t& size) const {
  if (!open_) return false;
  plat::RegValue v;
  if (!plat::RegistryPort().QueryValue(root_, path_, name, v)) return false;
  size = v.data.size();
  return true;
}

bool RegistryKey::Write(const std::string& name, std::uint32_t type, const void* data, std::size_t length) {
  if (!open_ || (!data && length > 0)) return false;
  plat::RegValue v;
  v.type = type;
  if (length > 0) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    v.data.assign(bytes, bytes + length);
  }
  return plat::RegistryPort().SetValue(root_, path_, name, v);
}

std::uint32_t RegistryKey::ReadDword(const std::string& name, std::uint32_t defaultValue) const {
  std::size_t size = 0;
  std::uint32_t value = 0;
  if (!QuerySize(name, size) || size != sizeof value) return defaultValue;
  return Read(name, plat::kRegDword, &value, sizeof value) ? value : defaultValue;
}

std::string RegistryKey::ReadString(const std::string& name, const std::string& defaultValue) const {
  std::size_t size = 0;
  if (!QuerySize(name, size)) return defaultValue;
  std::string text(size, '\0');
  if (!Read(name, plat::kRegSz, text.data(), text.size())) return defaultValue;
  // A stored text may carry its terminating zero.
  std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return text;
}

bool RegistryKey::WriteDword(const std::string& name, std::uint32_t value) {
  return Write(name, plat::kRegDword, &value, sizeof value);
}

bool RegistryKey::WriteString(const std::string& name, const std::string& value) {
  return Write(name, plat::kRegSz, value.c_str(), value.size() + 1);
}
