#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  Deserialize(text.str());
}

bool FileRegistry::CreateKey(RegRoot root, const std::string& path) {
  bool existed = KeyExists(root, path);
  if (!MemoryRegistry::CreateKey(root, path)) return false;
  return existed || Save();
}

bool FileRegistry::SetValue(RegRoot root, const std::string& path, const std::string& name,
                            const RegValue& value) {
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
