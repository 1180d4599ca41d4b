#pragma once
// The registry port: typed values (DWORD, binary, text) under backslash key paths of a root, with
// Win32 semantics: key paths and value names compare without regard to ASCII case, and a key has to
// exist before values can be read from it. The headless backend keeps everything in memory; the real
// backend keeps it in a file in a user-writable folder ($XDG_CONFIG_HOME/velmoria/registry.txt).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

enum class RegRoot { kLocalMachine, kCurrentUser };
enum : std::uint32_t { kRegSz = 1, kRegBinary = 3, kRegDword = 4 };

struct RegValue {
  std::uint32_t type = kRegBinary;
  std::vector<std::uint8_t> data;
};

class IRegistryPort {
 public:
  virtual ~IRegistryPort() = default;
  virtual bool KeyExists(RegRoot root, const std::string& path) = 0;
  // Creates the key and its parents; true when it exists afterwards.
  virtual bool CreateKey(RegRoot root, const std::string& path) = 0;
  // false when the key or the value is missing.
  virtual bool QueryValue(RegRoot root, const std::string& path, const std::string& name, RegValue& out) = 0;
  // Creates the key when needed; false when the value could not be stored.
  virtual bool SetValue(RegRoot root, const std::string& path, const std::string& name,
                        const RegValue& value) = 0;
  virtual bool DeleteValue(RegRoot root, const std::string& path, const std::string& name) = 0;
};

IRegistryPort& RegistryPort();
void SetRegistryPort(IRegistryPort* port);  // nullptr restores the default in-memory registry

// Typed helpers. A read answers false (leaving out unchanged) when the value is missing, has another
// type, or (binary) another size than asked.
bool RegGetDword(RegRoot root, const std::string& path, const std::string& name, std::uint32_t& out);
bool RegSetDword(RegRoot root, const std::string& path, const std::string& name, std::uint32_t value);
bool RegGetBinary(RegRoot root, const std::string& path, const std::string& name, void* out,
                  std::size_t size);
bool RegSetBinary(RegRoot root, const std::string& path, const std::string& name, const void* data,
                  std::size_t size);
bool RegGetString(RegRoot root, const std::string& path, const std::string& name, std::string& out);
bool RegSetString(RegRoot root, const std::string& path, const std::string& name, const std::string& value);

// The in-memory registry.
class MemoryRegistry : public IRegistryPort {
 public:
  bool KeyExists(RegRoot root, const std::string& path) override;
  bool CreateKey(RegRoot root, const std::string& path) override;
  bool QueryValue(RegRoot root, const std::string& path, const std::string& name, RegValue& out) override;
  bool SetValue(RegRoot root, const std::string& path, const std::string& name,
                const RegValue& value) override;
  bool DeleteValue(RegRoot root, const std::string& path, const std::string& name) override;

  // The whole store as text lines, and back (the file backend's format). Lines that do not parse are
  // skipped.
  std::string Serialize() const;
  void Deserialize(const std::string& text);

 protected:
  struct Key {
    std::string path;  // as first written
    // folded name -> (name, value); hashed: a window's saved rectangles are hundreds of values under
    // one key, read and written one by one
    std::unordered_map<std::string, std::pair<std::string, RegValue>> values;
  };
  static std::string Fold(RegRoot root, const std::string& path);
  // The key of a path, or null. The last key found is kept with the path as the caller spelled it:
  // callers read or write many values under one key in a row (the window rectangles), and folding the
  // path again for each costs more than the look-up.
  Key* FindKey(RegRoot root, const std::string& path);
  // A value name folded for the look-up, in a buffer of the store (no allocation once it is large enough).
  const std::string& FoldedName(const std::string& name);
  std::map<std::string, Key> keys_;  // folded "root\path" -> key; a key is never removed but by Deserialize

 private:
  // Points into its own store's keys_: a store copied or moved, either way, starts without it.
  struct LastKey {
    LastKey() = default;
    LastKey(const LastKey&) {}
    LastKey(LastKey&& other) noexcept { other.Forget(); }
    LastKey& operator=(const LastKey&) {
      Forget();
      return *this;
    }
    LastKey& operator=(LastKey&& other) noexcept {
      Forget();
      other.Forget();
      return *this;
    }
    void Forget() {
      key = nullptr;
      known = false;
    }
    RegRoot root = RegRoot::kLocalMachine;
    std::string path;
    Key* key = nullptr;  // null with known: the key is missing
    bool known = false;
  };
  LastKey last_;
  std::string folded_;
};

MemoryRegistry& DefaultMemoryRegistry();

// The file-backed registry: loads the file when made, rewrites it (through a temporary file and a
// rename) after every change; a value set to what it already holds is no change.
class FileRegistry : public MemoryRegistry {
 public:
  explicit FileRegistry(std::string filePath);
  bool CreateKey(RegRoot root, const std::string& path) override;
  bool SetValue(RegRoot root, const std::string& path, const std::string& name,
                const RegValue& value) override;
  bool DeleteValue(RegRoot root, const std::string& path, const std::string& name) override;
  const std::string& FilePath() const { return file_; }

 private:
  bool Save();
  std::string file_;
};

// $XDG_CONFIG_HOME/velmoria/registry.txt, or ~/.config/velmoria/registry.txt.
std::string DefaultRegistryFilePath();

}  // namespace plat
