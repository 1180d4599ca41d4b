#include "res/File.h"

#include <cstring>

#include "platform/api/FileSystem.h"
#include "res/ErrorSink.h"
#include "res/FileStore.h"

CFile::CFile() = default;

CFile::~CFile() {
  Close();
  name_.clear();
}

bool CFile::Open(const char* name, int mode, bool normalise, bool diskOnly) {
  Close();
  if (!name) return false;
  if (mode == kModeRead) {
    name_ = normalise ? MakeDataPath(name) : std::string(name);
    if (name_.empty()) return false;
    position_ = 0;
    std::uint32_t size = 0;
    image_ = GetFileStore().Open(name_.c_str(), size, diskOnly);
    if (!image_) return false;
    size_ = size;
    return true;
  }
  if (!(mode & 1)) return false;
  name_ = name;
  handle_ = plat::CreateForWrite(name_);
  if (!handle_) {
    ShowErrorBox(name_.c_str());
    return false;
  }
  const std::uint64_t size = handle_->Size();
  size_ = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(size);
  position_ = 0;
  return true;
}

bool CFile::Read(void* dest, std::uint32_t count) {
  if (handle_) return handle_->Read(dest, count) == static_cast<std::int64_t>(count);
  if (!image_) return false;
  if (static_cast<std::uint64_t>(position_) + count > size_) return false;
  if (count) std::memcpy(dest, image_ + position_, count);
  position_ += count;
  return true;
}

bool CFile::Seek(std::uint32_t distance, int origin) {
  if (handle_) {
    if (origin < 0 || origin > 2) return false;
    return handle_->Seek(static_cast<std::int64_t>(distance), origin) >= 0;
  }
  if (!image_) return false;
  std::uint64_t pos = position_;
  switch (origin) {
    case 0:
      pos = distance;
      break;
    case 1:
      pos = static_cast<std::uint64_t>(position_) + distance;
      break;
    case 2:
      pos = static_cast<std::uint64_t>(size_) + distance;
      break;
    default:
      break;
  }
  if (pos > size_) {
    position_ = size_;
    return false;
  }
  position_ = static_cast<std::uint32_t>(pos);
  return true;
}

const std::uint8_t* CFile::GetPtr(std::uint32_t count) {
  if (!image_ || static_cast<std::uint64_t>(position_) + count > size_) return nullptr;
  const std::uint8_t* p = image_ + position_;
  position_ += count;
  return p;
}

bool CFile::Write(const void* src, std::uint32_t count) {
  if (!handle_) return false;
  return handle_->Write(src, count);
}

void CFile::Close() {
  handle_.reset();
  if (image_) {
    CFileStore::FreeImage(image_);
    image_ = nullptr;
  }
  position_ = 0;
  size_ = 0;
}
