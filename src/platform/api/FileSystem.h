#pragma once
// The files port. Game code names files the Windows way: relative to the working folder, folders
// separated by "\\" (or "/"), names in the service's code page (949 for Korean) and letters in any
// case. The port turns such a game path into a host path: separators become "/", the name bytes are
// converted from code page 949 to UTF-8, every component is matched against the folder's entries
// without regard to ASCII letter case, and the result must stay inside the working folder (a path
// that is absolute, holds a drive colon, or climbs above the working folder with ".." is refused).
//
// Tools that work on host paths given on their command line use the *Host variants.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// The folder every game path is relative to. By default the process's current folder at first use.
// Tests point it at a temporary folder. The path given must exist; it is made absolute.
std::string WorkingFolder();
bool SetWorkingFolder(const std::string& hostPath);

// Resolves a game path to a host path. `mustExist` false allows the last component to be missing
// (a file or folder about to be created); every folder before it must exist. False when refused.
bool ResolvePath(const std::string& gamePath, std::string& hostPath, bool mustExist = true);

// A file opened through the port. Reading, writing, seeking; sizes are 64-bit.
class IFile {
 public:
  virtual ~IFile() = default;
  virtual std::uint64_t Size() = 0;
  // Reads up to `count` bytes at the current position; answers the bytes read, or -1 on error.
  virtual std::int64_t Read(void* dest, std::size_t count) = 0;
  // Reads `count` bytes at `offset` without moving the position; true when all were read.
  virtual bool ReadAt(std::uint64_t offset, void* dest, std::size_t count) = 0;
  virtual bool Write(const void* src, std::size_t count) = 0;
  // origin 0 start, 1 current, 2 end; answers the new position or -1.
  virtual std::int64_t Seek(std::int64_t distance, int origin) = 0;
  // Maps the whole file read-only; null when mapping is not possible (an empty file, for one).
  // The mapping lives as long as the file object.
  virtual const std::uint8_t* MapAll() = 0;
};

// Every open below takes regular files only: a folder, a FIFO, a device or a socket in a file's place is
// refused at once (the open never waits for a writer or a device).

// Opens an existing file for reading. Null when missing or refused.
std::unique_ptr<IFile> OpenForRead(const std::string& gamePath);
std::unique_ptr<IFile> OpenForReadHost(const std::string& hostPath);
// Creates a file, or truncates an existing one, for reading and writing. Null on failure.
std::unique_ptr<IFile> CreateForWrite(const std::string& gamePath);
std::unique_ptr<IFile> CreateForWriteHost(const std::string& hostPath);
// Creates a file that does not exist yet, for reading and writing. Null when the name is taken by
// anything, a symbolic link included (it is not followed), or on failure.
std::unique_ptr<IFile> CreateNewForWrite(const std::string& gamePath);
// Opens a file for appending, creating it when missing (every write lands at its end). Null on failure.
std::unique_ptr<IFile> OpenForAppend(const std::string& gamePath);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& gamePath, std::vector<std::uint8_t>& bytes);
// Writes a whole file through "<gamePath>.tmp" and ReplaceFile, so that a reader (or the next start,
// after a crash mid-write) finds the old file or the new one, never a part. A link or file left at the
// temporary name goes first (a link itself, never what it points to). False when it cannot; the old
// file is then as it was.
bool WriteWholeFileReplacing(const std::string& gamePath, const void* bytes, std::size_t count);

// A literal look-up (no wildcards): true when a file or folder of that name exists.
bool Exists(const std::string& gamePath);
bool IsFolder(const std::string& gamePath);

// Creates one folder (its parent must exist). True when it was created.
bool CreateFolder(const std::string& gamePath);
// Moves or renames a file or folder; the destination's folder must exist. Fails when the
// destination exists.
bool MoveFile(const std::string& fromGamePath, const std::string& toGamePath);
// Moves a file onto another name in one step, replacing a file of that name (never a folder): a
// reader sees the old file or the new one, never a part. False when it cannot.
bool ReplaceFile(const std::string& fromGamePath, const std::string& toGamePath);
// Deletes one file or symbolic link (a link itself, never what it points to).
bool DeleteFile(const std::string& gamePath);
// Removes one empty folder.
bool RemoveFolder(const std::string& gamePath);
// Makes a file writable by its owner.
bool MakeWritable(const std::string& gamePath);

struct FolderEntry {
  std::string name;       // the name as game code sees it (code page 949 bytes)
  bool isFolder = false;  // a real folder; a symbolic link is never reported as a folder
  bool isLink = false;
};

// Lists the entries of the folder part of `gamePattern` whose names match its last component, a
// pattern with "*" and "?" compared without regard to ASCII case (as "*.mp3" or "*.*"). "." and "..",
// and host names that a game path cannot hold (a backslash in the name, a name the code page cannot
// spell), are not listed. False when the folder cannot be read.
bool FindFiles(const std::string& gamePattern, std::vector<FolderEntry>& entries);

// The wildcard match used by FindFiles, exposed for tests and callers that filter names.
bool WildcardMatch(const std::string& pattern, const std::string& name);

}  // namespace plat
