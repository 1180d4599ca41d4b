#pragma once
// The archive file as random-access bytes. CMemMapFile maps the file read-only through the files
// port and falls back to plain reads when it cannot be mapped; CMemBufferFile serves bytes held in
// memory (archives built by the tests, the fuzz target, the benchmarks).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat {
class IFile;
}

class CMemFile {
 public:
  virtual ~CMemFile() = default;
  virtual std::uint32_t GetSize() = 0;
  // The address of `length` bytes at `offset`, valid until the next call; null when the range does
  // not lie inside the file.
  virtual const std::uint8_t* GetBytes(std::uint32_t offset, std::uint32_t length) = 0;
};

class CMemMapFile : public CMemFile {
 public:
  // Opens a game path (under the working folder); `hostPath` true takes the name as a host path.
  explicit CMemMapFile(const std::string& name, bool hostPath = false);
  ~CMemMapFile() override;

  bool Open(const std::string& name, bool hostPath = false);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  std::uint32_t GetSize() override { return size_; }
  const std::uint8_t* GetBytes(std::uint32_t offset, std::uint32_t length) override;

 private:
  std::unique_ptr<plat::IFile> file_;
  std::uint32_t size_ = 0;
  const std::uint8_t* view_ = nullptr;  // the whole file, when mapped
  std::vector<std::uint8_t> buffer_;    // plain reads when mapping is off
};

class CMemBufferFile : public CMemFile {
 public:
  explicit CMemBufferFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  CMemBufferFile(const std::uint8_t* data, std::size_t size) : bytes_(data, data + size) {}

  std::uint32_t GetSize() override;
  const std::uint8_t* GetBytes(std::uint32_t offset, std::uint32_t length) override;

 private:
  std::vector<std::uint8_t> bytes_;
};
