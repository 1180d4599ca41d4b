#include "core/ConfigFileAccess.h"

#include "res/File.h"
#include "res/FileStore.h"

bool ConfigReadFile(const std::string& name, bool normalise, bool diskOnly, std::vector<char>& out) {
  CFile file;
  if (!file.Open(name.c_str(), CFile::kModeRead, normalise, diskOnly)) return false;
  const char* data = reinterpret_cast<const char*>(file.Data());
  out.assign(data, data + file.GetSize());
  return true;
}

bool ConfigFileExists(const std::string& name, bool normalise, bool diskOnly) {
  return normalise ? FileExists(name.c_str(), diskOnly) : GetFileStore().Exists(name.c_str(), diskOnly);
}
