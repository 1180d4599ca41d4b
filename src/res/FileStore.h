#pragma once
// The one file store: produces a whole file as one block of memory, taken from a loose file under
// the working folder or from one of the open resource archives. Archives are searched from the one
// added last; loose files come after the archives unless the disk-first flag ("readfolder") is set.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CMemFile;
class CQPak;

class CFileStore {
 public:
  CFileStore();
  ~CFileStore();
  CFileStore(const CFileStore&) = delete;
  CFileStore& operator=(const CFileStore&) = delete;

  // Opens an archive (a game path under the working folder) and puts it in front of the list.
  // True when its header and table were read; a failed archive stays in the list and finds nothing.
  bool AddArchive(const char* archiveName);
  // The same for an archive already held as bytes (tests, tools).
  bool AddArchiveFile(std::unique_ptr<CMemFile> file);
  // Drops every archive and clears the disk-first flag (tests).
  void Clear();
  std::size_t ArchiveCount() const { return archives_.size(); }

  void SetDiskFirst(bool diskFirst) { diskFirst_ = diskFirst; }
  bool IsDiskFirst() const { return diskFirst_; }

  // The memory image of the whole file, or null. Free it with FreeImage.
  std::uint8_t* Open(const char* path, std::uint32_t& size, bool diskOnly);
  // A loose file; an empty file reads as missing.
  std::uint8_t* ReadFromDisk(const char* path, std::uint32_t& size);
  // An archive entry; the image has real size + 8 bytes, the last 8 zero.
  std::uint8_t* ReadFromArchives(const char* path, std::uint32_t& size);
  // True when the file is in an archive (unless disk only) or on the disk. A literal name look-up.
  bool Exists(const char* path, bool diskOnly);

  static void FreeImage(std::uint8_t* image);

 private:
  struct Archive {
    std::unique_ptr<CMemFile> file;
    std::unique_ptr<CQPak> pak;
  };
  std::vector<Archive> archives_;  // front searched first
  bool diskFirst_ = false;
};

CFileStore& GetFileStore();

// The path under which a name is read: "data\\" and the name, with runs of "//" made one. A name
// holding ":" or climbing out of the working folder with ".." is refused: the result is empty.
std::string MakeDataPath(const char* name);
// CFileStore::Exists of MakeDataPath of the name.
bool FileExists(const char* name, bool diskOnly = false);
