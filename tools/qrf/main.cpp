// qrf: packs a folder into a resource archive, lists an archive, prints one entry.
//   qrf pack DIR OUT.qrf [-v VERSION] [-c none|mixed|header] [-s]
//   qrf list ARCHIVE
//   qrf cat ARCHIVE NAME
// Names inside archives are code page 949 with "\\" between folders; on the command line and in
// the listing they are UTF-8 (a NAME that is not valid UTF-8 is taken as it stands).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/api/CodePage.h"
#include "res/LowerNameKey.h"
#include "res/MemFile.h"
#include "res/QPak.h"
#include "res/QPakFormat.h"
#include "res/QPakWriter.h"

namespace fs = std::filesystem;

namespace {

// On stderr with exit code 2 after a wrong command line, on stdout with exit code 0 when asked for.
int Usage(std::FILE* out = stderr) {
  std::fprintf(out,
               "usage: qrf pack DIR OUT.qrf [-v VERSION] [-c none|mixed|header] [-s]\n"
               "       qrf list ARCHIVE\n"
               "       qrf cat ARCHIVE NAME\n");
  return out == stderr ? 2 : 0;
}

std::string ToArchiveName(const std::string& utf8) {
  bool ok = false;
  std::string name = plat::Utf8ToMultiByte(949, utf8, &ok);
  return ok ? name : utf8;
}

std::string ToDisplayName(const std::string& stored) {
  bool ok = false;
  std::string name = plat::MultiByteToUtf8(949, stored, &ok);
  return ok ? name : stored;
}

int Pack(int argc, char** argv) {
  if (argc < 4) return Usage();
  const fs::path dir = argv[2];
  const std::string out = argv[3];
  std::uint32_t version = qpak::kVersion200;
  std::uint8_t cipher = 0;
  bool compress = true;
  for (int i = 4; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-v" && i + 1 < argc) {
      char* end = nullptr;
      const unsigned long v = std::strtoul(argv[++i], &end, 0);
      // Anything but a whole number (text after it, a value past 32 bits) is no version.
      version = end != argv[i] && !*end && v <= 0xFFFFFFFFul ? static_cast<std::uint32_t>(v) : 0;
    } else if (a == "-c" && i + 1 < argc) {
      std::string c = argv[++i];
      if (c == "mixed")
        cipher = qpak::kFlagMixedCipher;
      else if (c == "header")
        cipher = qpak::kFlagHeaderCipher;
      else if (c != "none")
        return Usage();
    } else if (a == "-s") {
      compress = false;
    } else {
      return Usage();
    }
  }
  const bool v1 = version >= qpak::kVersion100 && version <= qpak::kVersion103;
  if (!v1 && (version & ~0xFFu) != qpak::kVersion200) {
    std::fprintf(stderr, "qrf: version must be 0x100 to 0x103 or 0x2xx\n");
    return 2;
  }
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "qrf: %s is not a folder\n", dir.c_str());
    return 1;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) {
      files.push_back(it->path());
    } else if (!it->is_directory(kind)) {
      // A dangling link, a pipe or a device: nothing that can be packed as a file.
      std::fprintf(stderr, "qrf: cannot read %s: not a regular file\n", it->path().c_str());
      return 1;
    }
  }
  if (ec) {
    std::fprintf(stderr, "qrf: cannot list %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  std::sort(files.begin(), files.end());
  CQPakWriter writer(version);
  for (const fs::path& p : files) {
    std::string rel = fs::relative(p, dir).generic_string();
    std::replace(rel.begin(), rel.end(), '/', '\\');
    std::string name = ToArchiveName(rel);
    // An archive without one of the folder's files would pass for the whole folder: none is written.
    if (name.size() > qpak::kMaxNameLength) {
      std::fprintf(stderr, "qrf: name longer than an archive holds (%u bytes): %s\n", qpak::kMaxNameLength,
                   rel.c_str());
      return 1;
    }
    std::ifstream in(p, std::ios::binary);
    std::vector<std::uint8_t> data;
    if (in) data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      std::fprintf(stderr, "qrf: cannot read %s\n", p.c_str());
      return 1;
    }
    writer.Add(name, std::move(data), compress, cipher);
  }
  if (!writer.WriteHostFile(out)) {
    // What was written of it (a full disk, a size limit) is no archive: it goes, unless it is no
    // regular file (a device).
    if (fs::is_regular_file(out, ec)) fs::remove(out, ec);
    std::fprintf(stderr, "qrf: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

bool OpenArchive(const char* path, CMemMapFile& file, CQPak& pak) {
  if (!file.Open(path, true) && !file.IsOpen()) {
    std::fprintf(stderr, "qrf: cannot open %s\n", path);
    return false;
  }
  if (!pak.OpenArchive(&file)) {
    std::fprintf(stderr, "qrf: %s is not a readable archive\n", path);
    return false;
  }
  return true;
}

int List(int argc, char** argv) {
  if (argc != 3) return Usage();
  CMemMapFile file("", true);
  CQPak pak;
  if (!OpenArchive(argv[2], file, pak)) return 1;
  for (std::uint32_t i = 0; i < pak.GetEntryCount(); ++i) {
    QPakEntry e;
    std::string name;
    pak.GetEntryAt(i, e, &name);
    std::printf("%s\t%u\t%u\t%u%s\n", ToDisplayName(name).c_str(), e.realSize, e.storedSize, e.flags,
                pak.IsEntryReadable(i) ? "" : "\tunreadable");
  }
  return 0;
}

int Cat(int argc, char** argv) {
  if (argc != 4) return Usage();
  CMemMapFile file("", true);
  CQPak pak;
  if (!OpenArchive(argv[2], file, pak)) return 1;
  LowerNameKey key;
  QPakEntry e;
  if (!key.Set(ToArchiveName(argv[3])) || !pak.FindEntry(key, &e)) {
    std::fprintf(stderr, "qrf: %s: no such entry\n", argv[3]);
    return 1;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(e.realSize) + 8, 0);
  if (!pak.ReadEntry(e, bytes.data())) {
    std::fprintf(stderr, "qrf: %s: entry cannot be read\n", argv[3]);
    return 1;
  }
  if (e.realSize && std::fwrite(bytes.data(), 1, e.realSize, stdout) != e.realSize) return 1;
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string cmd = argv[1];
  if (cmd == "--help" || cmd == "-h") return Usage(stdout);
  if (cmd == "pack") return Pack(argc, argv);
  if (cmd == "list") return List(argc, argv);
  if (cmd == "cat") return Cat(argc, argv);
  return Usage();
}
