#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/api/FileSystem.h"
#include "platform/api/Registry.h"

namespace plat {

std::string DefaultRegistryFilePath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : ".") + "/.config";
  }
  return base + "/velmoria/registry.txt";
}

FileRegistry::FileRegistry(std::string filePath) : file_(std::move(filePath)) {
  // Through the files port: anything but a regular file in its place (a FIFO) is refused at once.
  std::unique_ptr<IFile> in = OpenForReadHost(file_);
  if (!in) return;
  const std::uint64_t size = in->Size();
  if (size > (std::uint64_t{64} << 20)) return;  // no registry of ours is that large
  std::string text(static_cast<std::size_t>(size), '\0');
  if (size > 0 && in->Read(text.data(), text.size()) != static_cast<std::int64_t>(size)) return;
  Deserialize(text);
}

bool FileRegistry::CreateKey(RegRoot root, const std::string& path) {
  bool existed = KeyExists(root, path);
  if (!MemoryRegistry::CreateKey(root, path)) return false;
  return existed || Save();
}

bool FileRegistry::SetValue(RegRoot root, const std::string& path, const std::string& name,
                            const RegValue& value) {
  // A value written again as it stands changes nothing: the file is not written again. The end of a
  // run stores every window's rectangle, nearly all of them unchanged, one value at a time.
  RegValue stored;
  if (MemoryRegistry::QueryValue(root, path, name, stored) && stored.type == value.type &&
      stored.data == value.data)
    return true;
  return MemoryRegistry::SetValue(root, path, name, value) && Save();
}

bool FileRegistry::DeleteValue(RegRoot root, const std::string& path, const std::string& name) {
  return MemoryRegistry::DeleteValue(root, path, name) && Save();
}

bool FileRegistry::Save() {
  // Create the folders of the file (mode 0700: the values are the user's own).
  for (std::size_t pos = 1; (pos = file_.find('/', pos)) != std::string::npos; ++pos) {
    std::string dir = file_.substr(0, pos);
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) break;
  }
  std::string temp = file_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      std::fprintf(stderr, "[registry] cannot write %s\n", temp.c_str());
      return false;
    }
    out << Serialize();
    if (!out.flush()) return false;
  }
  if (std::rename(temp.c_str(), file_.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace plat
