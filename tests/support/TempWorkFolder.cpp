#include "support/TempWorkFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/api/FileSystem.h"

TempWorkFolder::TempWorkFolder() {
  previous_ = plat::WorkingFolder();
  std::string pattern = (std::filesystem::temp_directory_path() / "velmoria-XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
  plat::SetWorkingFolder(path_);
}

TempWorkFolder::~TempWorkFolder() {
  plat::SetWorkingFolder(previous_);
  std::error_code ec;
  if (!path_.empty()) {
    // Make everything removable first (tests leave read-only files behind).
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_symlink())
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(path_, ec);
  }
}

bool TempWorkFolder::Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
  std::filesystem::path p = Host(relative);
  std::error_code ec;
  std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

bool TempWorkFolder::Write(const std::string& relative, const std::string& text) const {
  return Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
}
