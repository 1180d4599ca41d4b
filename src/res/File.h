#pragma once
// A file read by name as one memory image (from the archives or a loose file, through the file
// store) or written to the disk.
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class IFile;
}

class CFile {
 public:
  enum : int { kModeRead = 0, kModeWrite = 0x1001 };  // only bit 0 of a mode is tested

  CFile();
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Mode 0 reads: `normalise` puts the name under the data root (MakeDataPath); `diskOnly` skips
  // the archives. A mode with bit 0 set creates or truncates the file for writing (the name as it
  // stands); a failure shows the name in an error box. Any other mode: false.
  bool Open(const char* name, int mode = kModeRead, bool normalise = true, bool diskOnly = false);
  bool Read(void* dest, std::uint32_t count);
  // origin 0 start, 1 current position, 2 end. True when the new position lies inside the file.
  bool Seek(std::uint32_t distance, int origin);
  // The address of the current position in the image; the position then advances by `count`.
  // Null (and the position kept) when the range passes the end of the image or nothing is open.
  const std::uint8_t* GetPtr(std::uint32_t count);
  bool Write(const void* src, std::uint32_t count);
  void Close();

  bool IsOpen() const { return handle_ != nullptr || image_ != nullptr; }
  // The memory image (null unless open for reading); at least 8 zero bytes follow an archive
  // entry's data.
  const std::uint8_t* Data() const { return image_; }
  std::uint32_t GetSize() const { return size_; }
  std::uint32_t GetPosition() const { return position_; }
  const std::string& GetName() const { return name_; }

 private:
  std::unique_ptr<plat::IFile> handle_;
  std::uint8_t* image_ = nullptr;
  std::uint32_t position_ = 0;
  std::uint32_t size_ = 0;
  std::string name_;
};
