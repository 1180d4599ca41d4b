#pragma once
// A fresh working folder for one test: created under the temp folder, made the current folder and
// the files port's working folder, and removed (with the old folders restored) afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/api/FileSystem.h"

class ScratchDir {
 public:
  ScratchDir() {
    namespace fs = std::filesystem;
    old_ = fs::current_path();
    oldWorking_ = plat::WorkingFolder();
    std::string tmpl = (fs::temp_directory_path() / "velmoria-config-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? fs::path(made) : fs::temp_directory_path();
    fs::current_path(path_);
    plat::SetWorkingFolder(path_.string());
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    plat::SetWorkingFolder(oldWorking_);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Writes a file (backslashes in the name become folders).
  void Write(std::string name, const std::string& bytes) const {
    for (char& c : name)
      if (c == '\\') c = '/';
    std::filesystem::path p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Writes a file at a game path through the files port (names in code page 949 are stored as the port
  // finds them), making its folders.
  void WriteGame(const std::string& gamePath, const std::string& bytes) const {
    for (std::size_t at = gamePath.find('\\'); at != std::string::npos; at = gamePath.find('\\', at + 1)) {
      const std::string folder = gamePath.substr(0, at);
      if (!plat::IsFolder(folder)) plat::CreateFolder(folder);
    }
    if (std::unique_ptr<plat::IFile> file = plat::CreateForWrite(gamePath))
      file->Write(bytes.data(), bytes.size());
  }
  bool Exists(std::string name) const {
    for (char& c : name)
      if (c == '\\') c = '/';
    return std::filesystem::exists(path_ / name);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path old_;
  std::string oldWorking_;
  std::filesystem::path path_;
};
