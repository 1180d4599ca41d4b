#pragma once
// A fresh temporary folder made the working folder of the files port for the lifetime of a scope;
// the previous working folder is restored and the folder removed afterwards. Files are written with
// host paths relative to it (forward slashes, UTF-8 names).
#include <cstdint>
#include <string>
#include <vector>

class TempWorkFolder {
 public:
  TempWorkFolder();
  ~TempWorkFolder();
  TempWorkFolder(const TempWorkFolder&) = delete;
  TempWorkFolder& operator=(const TempWorkFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Host path of a relative name ("a/b.txt").
  std::string Host(const std::string& relative) const { return path_ + "/" + relative; }
  // Writes a file (making its folders) at a relative host path.
  bool Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
  bool Write(const std::string& relative, const std::string& text) const;

 private:
  std::string path_;
  std::string previous_;
};
