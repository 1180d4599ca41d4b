#include "app/ConfigFileAccess.h"

#include <fstream>
#include <iterator>

namespace {
std::string DiskPath(const std::string& name) {
  std::string p = name;
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}
}  // namespace

bool ConfigReadFile(const std::string& name, bool, std::vector<char>& out) {
  std::ifstream f(DiskPath(name), std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool ConfigFileExists(const std::string& name, bool) {
  std::ifstream f(DiskPath(name), std::ios::binary);
  return static_cast<bool>(f);
}
