#pragma once
// A holder of one open registry key (a root and a key path) over the registry port: create, open, typed
// read, size query and write. Every operation on a holder without a key answers false. The typed
// helpers answer a default for a value that is missing or of another type.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/api/Registry.h"

class RegistryKey {
 public:
  RegistryKey() = default;

  // Creates the key (and its parents) or opens it.
  bool Create(plat::RegRoot root, const std::string& subKey);
  // Opens an existing key.
  bool Open(plat::RegRoot root, const std::string& subKey);
  bool IsOpen() const { return open_; }

  // True when the value exists with the expected type and fits `size` bytes; its bytes are copied to
  // `dest`. A value longer than `size` is not read (nothing is copied).
  bool Read(const std::string& name, std::uint32_t expectedType, void* dest, std::size_t size) const;
  // The same whatever the value's type.
  bool ReadAnyType(const std::string& name, void* dest, std::size_t size) const;
  // The value's length in bytes; false when it does not exist.
  bool QuerySize(const std::string& name, std::size_t& size) const;
  bool Write(const std::string& name, std::uint32_t type, const void* data, std::size_t length);

  std::uint32_t ReadDword(const std::string& name, std::uint32_t defaultValue) const;
  std::string ReadString(const std::string& name, const std::string& defaultValue) const;
  bool WriteDword(const std::string& name, std::uint32_t value);
  bool WriteString(const std::string& name, const std::string& value);

 private:
  bool open_ = false;
  plat::RegRoot root_ = plat::RegRoot::kCurrentUser;
  std::string path_;
};
