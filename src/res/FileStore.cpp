#include "res/FileStore.h"

#include <cstdlib>
#include <cstring>

#include "platform/api/FileSystem.h"
#include "res/LowerNameKey.h"
#include "res/MemFile.h"
#include "res/QPak.h"

CFileStore::CFileStore() = default;
CFileStore::~CFileStore() {
  Clear();
}

CFileStore& GetFileStore() {
  static CFileStore store;
  return store;
}

bool CFileStore::AddArchive(const char* archiveName) {
  return AddArchiveFile(std::make_unique<CMemMapFile>(archiveName ? archiveName : ""));
}

bool CFileStore::AddArchiveFile(std::unique_ptr<CMemFile> file) {
  Archive a;
  a.file = std::move(file);
  a.pak = std::make_unique<CQPak>();
  archives_.insert(archives_.begin(), std::move(a));
  Archive& front = archives_.front();
  return front.pak->OpenArchive(front.file.get());
}

void CFileStore::Clear() {
  // Readers first: they point into their files.
  for (Archive& a : archives_) a.pak.reset();
  archives_.clear();
  diskFirst_ = false;
}

std::uint8_t* CFileStore::Open(const char* path, std::uint32_t& size, bool diskOnly) {
  if (diskOnly) return ReadFromDisk(path, size);
  if (diskFirst_) {
    if (std::uint8_t* image = ReadFromDisk(path, size)) return image;
    return ReadFromArchives(path, size);
  }
  if (std::uint8_t* image = ReadFromArchives(path, size)) return image;
  return ReadFromDisk(path, size);
}

std::uint8_t* CFileStore::ReadFromDisk(const char* path, std::uint32_t& size) {
  if (!path) return nullptr;
  auto file = plat::OpenForRead(path);
  if (!file) return nullptr;
  const std::uint64_t fileSize = file->Size();
  if (fileSize > 0xFFFFFFFFu) return nullptr;  // sizes are 32-bit
  size = static_cast<std::uint32_t>(fileSize);
  if (size == 0) return nullptr;  // an empty loose file reads as missing
  auto* image = static_cast<std::uint8_t*>(std::calloc(size, 1));
  if (!image) return nullptr;
  if (file->Read(image, size) != static_cast<std::int64_t>(size)) {
    std::free(image);
    return nullptr;
  }
  return image;
}

std::uint8_t* CFileStore::ReadFromArchives(const char* path, std::uint32_t& size) {
  if (!path || archives_.empty()) return nullptr;
  LowerNameKey key;
  if (!key.Set(path)) return nullptr;  // too long to be an entry name
  QPakEntry entry;
  for (Archive& a : archives_) {
    if (!a.pak->FindEntry(key, &entry)) continue;
    auto* image = static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(entry.realSize) + 8, 1));
    if (!image) continue;
    if (a.pak->ReadEntry(entry, image)) {
      size = entry.realSize;
      return image;
    }
    std::free(image);
  }
  return nullptr;
}

bool CFileStore::Exists(const char* path, bool diskOnly) {
  if (!path) return false;
  if (!diskOnly) {
    LowerNameKey key;
    if (key.Set(path)) {
      for (Archive& a : archives_) {
        if (a.pak->FindEntry(key)) return true;
      }
    }
  }
  return plat::Exists(path);
}

void CFileStore::FreeImage(std::uint8_t* image) {
  std::free(image);
}

std::string MakeDataPath(const char* name) {
  if (!name) return std::string();
  std::string text = std::string("data\\") + name;
  if (text.find(':') != std::string::npos) return std::string();
  std::size_t at;
  while ((at = text.find("//")) != std::string::npos) text.erase(at, 1);
  // The name must stay inside the working folder: ".." may only climb out of folders it entered.
  int depth = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\\/", start);
    if (end == std::string::npos) end = text.size();
    std::string_view part(text.data() + start, end - start);
    if (part == "..") {
      if (--depth < 0) return std::string();
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return text;
}

bool FileExists(const char* name, bool diskOnly) {
  std::string path = MakeDataPath(name);
  if (path.empty()) return false;
  return GetFileStore().Exists(path.c_str(), diskOnly);
}
