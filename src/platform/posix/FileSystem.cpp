#include "platform/api/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <unordered_map>

#include "platform/api/CodePage.h"

namespace plat {
namespace {

// Names on the host are UTF-8; game code speaks code page 949.
constexpr unsigned kNameCodePage = 949;

std::mutex g_mutex;  // guards the working folder and the folder cache
std::string g_root;  // absolute, without a trailing "/" (except for "/" itself)

std::string CurrentFolder() {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf)) return ".";
  return buf;
}

std::string RootLocked() {
  if (g_root.empty()) g_root = CurrentFolder();
  return g_root;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool IsAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string LowerAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

bool GameToHostName(const std::string& game, std::string& host) {
  if (IsAscii(game)) {
    host = game;
    return true;
  }
  bool ok = false;
  host = MultiByteToUtf8(kNameCodePage, game, &ok);
  return ok;
}

bool HostToGameName(const std::string& host, std::string& game) {
  if (IsAscii(host)) {
    game = host;
    return true;
  }
  bool ok = false;
  game = Utf8ToMultiByte(kNameCodePage, host, &ok);
  return ok;
}

// Lower-cased name -> real name, per folder, refreshed when the folder's change time moves. A change
// time comes from a coarse clock (a tick of the kernel on most file systems): a name added within the
// tick the folder was listed in leaves the time as it was. So every change this port makes to a folder
// also drops its listing (ForgetListing), and a name the client wrote is found at once in any case.
struct FolderIndex {
  timespec mtime{};
  std::unordered_map<std::string, std::string> byLower;
};
std::unordered_map<std::string, FolderIndex> g_folders;

// Drops the listing of the folder holding a host path (the one FindCaseInsensitive keeps under that
// folder's host path), and the path's own listing when it is a folder.
void ForgetListing(const std::string& hostPath) {
  const std::size_t slash = hostPath.find_last_of('/');
  std::lock_guard<std::mutex> lock(g_mutex);
  g_folders.erase(hostPath);
  if (slash != std::string::npos) g_folders.erase(slash == 0 ? std::string("/") : hostPath.substr(0, slash));
}

bool FindCaseInsensitive(const std::string& folder, const std::string& name, std::string& real) {
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  std::lock_guard<std::mutex> lock(g_mutex);
  FolderIndex& idx = g_folders[folder];
  if (idx.mtime.tv_sec != st.st_mtim.tv_sec || idx.mtime.tv_nsec != st.st_mtim.tv_nsec ||
      idx.byLower.empty()) {
    idx.byLower.clear();
    idx.mtime = st.st_mtim;
    if (DIR* d = opendir(folder.c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        auto [it, added] = idx.byLower.emplace(LowerAscii(n), n);
        // Two names that differ only in case: the smaller one wins, whatever the listing order.
        if (!added && n < it->second) it->second = n;
      }
      closedir(d);
    }
  }
  auto it = idx.byLower.find(LowerAscii(name));
  if (it == idx.byLower.end()) return false;
  real = it->second;
  return true;
}

// Splits a game path into components, applying "." and "..". False when it is absolute, holds a
// drive colon or climbs above the working folder.
bool SplitGamePath(const std::string& gamePath, std::vector<std::string>& parts) {
  parts.clear();
  if (gamePath.find(':') != std::string::npos) return false;
  if (!gamePath.empty() && (gamePath[0] == '\\' || gamePath[0] == '/')) return false;
  std::string cur;
  auto flush = [&]() -> bool {
    if (cur.empty() || cur == ".") {
    } else if (cur == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else {
      parts.push_back(cur);
    }
    cur.clear();
    return true;
  };
  for (char c : gamePath) {
    if (c == '\\' || c == '/') {
      if (!flush()) return false;
    } else if (c == '\0') {
      return false;
    } else {
      cur += c;
    }
  }
  return flush();
}

class PosixFile : public IFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override {
    if (map_) munmap(const_cast<std::uint8_t*>(map_), mapLen_);
    close(fd_);
  }
  std::uint64_t Size() override {
    struct stat st {};
    if (fstat(fd_, &st) != 0) return 0;
    return static_cast<std::uint64_t>(st.st_size);
  }
  std::int64_t Read(void* dest, std::size_t count) override {
    std::size_t done = 0;
    auto* out = static_cast<char*>(dest);
    while (done < count) {
      ssize_t r = ::read(fd_, out + done, count - done);
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) return -1;
      if (r == 0) break;
      done += static_cast<std::size_t>(r);
    }
    return static_cast<std::int64_t>(done);
  }
  bool ReadAt(std::uint64_t offset, void* dest, std::size_t count) override {
    std::size_t done = 0;
    auto* out = static_cast<char*>(dest);
    while (done < count) {
      ssize_t r = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      done += static_cast<std::size_t>(r);
    }
    return true;
  }
  bool Write(const void* src, std::size_t count) override {
    std::size_t done = 0;
    auto* in = static_cast<const char*>(src);
    while (done < count) {
      ssize_t r = ::write(fd_, in + done, count - done);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      done += static_cast<std::size_t>(r);
    }
    return true;
  }
  std::int64_t Seek(std::int64_t distance, int origin) override {
    int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
    if (whence < 0) return -1;
    off_t r = lseek(fd_, static_cast<off_t>(distance), whence);
    return r < 0 ? -1 : static_cast<std::int64_t>(r);
  }
  const std::uint8_t* MapAll() override {
    if (map_) return map_;
    std::uint64_t size = Size();
    if (size == 0 || size > SIZE_MAX) return nullptr;
    void* p = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, fd_, 0);
    if (p == MAP_FAILED) return nullptr;
    map_ = static_cast<const std::uint8_t*>(p);
    mapLen_ = static_cast<std::size_t>(size);
    return map_;
  }

 private:
  int fd_;
  const std::uint8_t* map_ = nullptr;
  std::size_t mapLen_ = 0;
};

// Opens without waiting (a FIFO without a writer or a device would block a plain open) and keeps the
// descriptor only for a regular file; then reads and writes block as usual.
std::unique_ptr<IFile> OpenHostFd(const std::string& hostPath, int flags) {
  int fd = ::open(hostPath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return nullptr;
  struct stat st {};
  const int status = fcntl(fd, F_GETFL);
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status == -1 ||
      fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

}  // namespace

std::string WorkingFolder() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return RootLocked();
}

bool SetWorkingFolder(const std::string& hostPath) {
  char buf[PATH_MAX];
  if (!realpath(hostPath.c_str(), buf)) return false;
  struct stat st {};
  if (stat(buf, &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  std::lock_guard<std::mutex> lock(g_mutex);
  g_root = buf;
  g_folders.clear();
  return true;
}

bool ResolvePath(const std::string& gamePath, std::string& hostPath, bool mustExist) {
  std::vector<std::string> parts;
  if (!SplitGamePath(gamePath, parts)) return false;
  std::string cur = WorkingFolder();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string name;
    if (!GameToHostName(parts[i], name)) return false;
    std::string candidate = Join(cur, name);
    struct stat st {};
    if (lstat(candidate.c_str(), &st) == 0) {
      cur = candidate;
      continue;
    }
    std::string real;
    if (FindCaseInsensitive(cur, name, real)) {
      cur = Join(cur, real);
      continue;
    }
    if (!mustExist && i + 1 == parts.size()) {
      cur = candidate;
      continue;
    }
    return false;
  }
  hostPath = cur;
  return true;
}

std::unique_ptr<IFile> OpenForRead(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host)) return nullptr;
  return OpenHostFd(host, O_RDONLY);
}

std::unique_ptr<IFile> OpenForReadHost(const std::string& hostPath) {
  return OpenHostFd(hostPath, O_RDONLY);
}

std::unique_ptr<IFile> CreateForWrite(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host, false)) return nullptr;
  auto file = OpenHostFd(host, O_RDWR | O_CREAT | O_TRUNC);
  ForgetListing(host);
  return file;
}

std::unique_ptr<IFile> CreateForWriteHost(const std::string& hostPath) {
  return OpenHostFd(hostPath, O_RDWR | O_CREAT | O_TRUNC);
}

std::unique_ptr<IFile> CreateNewForWrite(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host, false)) return nullptr;
  auto file = OpenHostFd(host, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW);
  ForgetListing(host);
  return file;
}

std::unique_ptr<IFile> OpenForAppend(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host, false)) return nullptr;
  auto file = OpenHostFd(host, O_WRONLY | O_CREAT | O_APPEND);
  ForgetListing(host);
  return file;
}

bool ReadWholeFile(const std::string& gamePath, std::vector<std::uint8_t>& bytes) {
  auto f = OpenForRead(gamePath);
  if (!f) return false;
  std::uint64_t size = f->Size();
  if (size > SIZE_MAX / 2) return false;
  bytes.resize(static_cast<std::size_t>(size));
  return size == 0 || f->Read(bytes.data(), bytes.size()) == static_cast<std::int64_t>(size);
}

bool WriteWholeFileReplacing(const std::string& gamePath, const void* bytes, std::size_t count) {
  const std::string temp = gamePath + ".tmp";
  DeleteFile(temp);
  bool written = false;
  {
    std::unique_ptr<IFile> file = CreateNewForWrite(temp);
    written = file && (count == 0 || file->Write(bytes, count));
  }
  if (written && ReplaceFile(temp, gamePath)) return true;
  DeleteFile(temp);
  return false;
}

bool Exists(const std::string& gamePath) {
  std::string host;
  return ResolvePath(gamePath, host, true);
}

bool IsFolder(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host, true)) return false;
  struct stat st {};
  return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolder(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host, false)) return false;
  const bool made = mkdir(host.c_str(), 0755) == 0;
  ForgetListing(host);
  return made;
}

bool MoveFile(const std::string& fromGamePath, const std::string& toGamePath) {
  std::string from, to;
  if (!ResolvePath(fromGamePath, from, true) || !ResolvePath(toGamePath, to, false)) return false;
  bool moved = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
  if (!moved && (errno == EINVAL || errno == ENOSYS)) {
    // A file system without no-replace renames: test first.
    struct stat st {};
    moved = lstat(to.c_str(), &st) != 0 && rename(from.c_str(), to.c_str()) == 0;
  }
  ForgetListing(from);
  ForgetListing(to);
  return moved;
}

bool ReplaceFile(const std::string& fromGamePath, const std::string& toGamePath) {
  std::string from, to;
  if (!ResolvePath(fromGamePath, from, true) || !ResolvePath(toGamePath, to, false)) return false;
  struct stat st {};
  if (lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (lstat(to.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  const bool moved = rename(from.c_str(), to.c_str()) == 0;
  ForgetListing(from);
  ForgetListing(to);
  return moved;
}

bool DeleteFile(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host, true)) return false;
  struct stat st {};
  if (lstat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  const bool deleted = unlink(host.c_str()) == 0;
  ForgetListing(host);
  return deleted;
}

bool RemoveFolder(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host, true)) return false;
  if (host == WorkingFolder()) return false;
  struct stat st {};
  if (lstat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  const bool removed = rmdir(host.c_str()) == 0;
  ForgetListing(host);
  return removed;
}

bool MakeWritable(const std::string& gamePath) {
  std::string host;
  if (!ResolvePath(gamePath, host, true)) return false;
  struct stat st {};
  if (lstat(host.c_str(), &st) != 0) return false;
  if (S_ISLNK(st.st_mode)) return true;  // never change what a link points to
  return chmod(host.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  // "*.*" matches every name, with or without a dot, as on Windows.
  if (pattern == "*.*") return true;
  std::string p = LowerAscii(pattern), n = LowerAscii(name);
  std::size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

bool FindFiles(const std::string& gamePattern, std::vector<FolderEntry>& entries) {
  std::size_t cut = gamePattern.find_last_of("\\/");
  std::string folder = cut == std::string::npos ? std::string() : gamePattern.substr(0, cut);
  std::string pattern = cut == std::string::npos ? gamePattern : gamePattern.substr(cut + 1);
  std::string host;
  if (!ResolvePath(folder, host, true)) return false;
  DIR* d = opendir(host.c_str());
  if (!d) return false;
  std::vector<FolderEntry> found;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    // A host name holding a backslash is no name a game path can hold: game code would put it back into
    // a path where every backslash separates, and so name another file (doomed\..\keep\x).
    if (n.find('\\') != std::string::npos) continue;
    FolderEntry fe;
    if (!HostToGameName(n, fe.name)) continue;  // a name the game's code page cannot spell
    if (!WildcardMatch(pattern, fe.name)) continue;
    struct stat st {};
    if (lstat(Join(host, n).c_str(), &st) == 0) {
      fe.isLink = S_ISLNK(st.st_mode);
      fe.isFolder = S_ISDIR(st.st_mode);
    }
    found.push_back(std::move(fe));
  }
  closedir(d);
  std::sort(found.begin(), found.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  entries.insert(entries.end(), found.begin(), found.end());
  return true;
}

}  // namespace plat
