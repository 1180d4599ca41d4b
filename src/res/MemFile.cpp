#include "res/MemFile.h"

#include "platform/api/FileSystem.h"

namespace {

bool InRange(std::uint64_t size, std::uint32_t offset, std::uint32_t length) {
  return static_cast<std::uint64_t>(offset) + length <= size;
}

}  // namespace

CMemMapFile::CMemMapFile(const std::string& name, bool hostPath) {
  Open(name, hostPath);
}

CMemMapFile::~CMemMapFile() {
  Close();
}

bool CMemMapFile::Open(const std::string& name, bool hostPath) {
  Close();
  file_ = hostPath ? plat::OpenForReadHost(name) : plat::OpenForRead(name);
  if (!file_) return false;
  std::uint64_t size = file_->Size();
  // Sizes and offsets of the format are 32-bit: a larger file is read only up to 4 GiB.
  size_ = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(size);
  view_ = file_->MapAll();
  return view_ != nullptr;
}

void CMemMapFile::Close() {
  view_ = nullptr;
  file_.reset();  // unmaps and closes
  size_ = 0;
  buffer_.clear();
  buffer_.shrink_to_fit();
}

const std::uint8_t* CMemMapFile::GetBytes(std::uint32_t offset, std::uint32_t length) {
  if (!file_ || !InRange(size_, offset, length)) return nullptr;
  if (view_) return view_ + offset;
  if (buffer_.size() < length) buffer_.resize(length);
  if (length && !file_->ReadAt(offset, buffer_.data(), length)) return nullptr;
  return buffer_.data();
}

std::uint32_t CMemBufferFile::GetSize() {
  return bytes_.size() > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(bytes_.size());
}

const std::uint8_t* CMemBufferFile::GetBytes(std::uint32_t offset, std::uint32_t length) {
  if (!InRange(GetSize(), offset, length)) return nullptr;
  static const std::uint8_t kNothing = 0;
  return bytes_.empty() ? &kNothing : bytes_.data() + offset;
}
