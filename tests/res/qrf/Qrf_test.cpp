// The qrf tool end to end: pack a folder, list it, print every entry back, for every version and
// entry form.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

#include "support/TempWorkFolder.h"

namespace {

const std::string kTool = std::string(VELMORIA_BINARY_DIR) + "/tools/qrf";

struct ToolRun {
  int status = -1;
  std::string out;
};

ToolRun Exec(const std::string& args) {
  ToolRun r;
  std::string cmd = "'" + kTool + "' " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::string Quote(const std::string& s) {
  return "'" + s + "'";
}

TEST(QrfTool, PackListCatRoundTrip) {
  TempWorkFolder dir;
  struct File {
    std::string rel;       // host path, UTF-8
    std::string listName;  // as listed: backslashes
    std::string data;
  };
  std::vector<File> files;
  std::mt19937 rng(1);
  const std::size_t sizes[] = {0, 1, 7, 8, 4097, 1 << 20};
  const std::string folders[] = {"Texture/", "\xEC\x9C\xA0\xEC\xA0\x80/", ""};  // capitals, Korean
  int n = 0;
  for (std::size_t size : sizes) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = (i / 100) % 2 ? static_cast<char>(rng()) : 'a' + i % 7;
    const std::string& folder = folders[n % 3];
    const std::string ext = n % 2 ? ".Gat" : ".BMP";
    std::string rel = folder + "F" + std::to_string(n) + "\xEB\xAA\xAC" + ext;  // "몬" in the name
    std::string listName = rel;
    for (char& c : listName) c = c == '/' ? '\\' : c;
    files.push_back({rel, listName, data});
    ASSERT_TRUE(dir.Write("in/" + rel, data));
    ++n;
  }
  const char* versions[] = {"0x100", "0x101", "0x102", "0x103", "0x200", "0x2ff"};
  const char* ciphers[] = {"none", "mixed", "header"};
  for (const char* version : versions) {
    const bool v1 = std::string(version) < "0x200";
    for (const char* cipher : ciphers) {
      for (bool stored : {false, true}) {
        if (v1 && std::string(cipher) != "none") continue;  // version 1 picks the cipher itself
        const std::string what = std::string(version) + " " + cipher + (stored ? " stored" : "");
        const std::string archive = dir.Host("out.qrf");
        ToolRun pack = Exec("pack " + Quote(dir.Host("in")) + " " + Quote(archive) + " -v " + version +
                            " -c " + cipher + (stored ? " -s" : ""));
        ASSERT_EQ(pack.status, 0) << what;

        ToolRun list = Exec("list " + Quote(archive));
        ASSERT_EQ(list.status, 0) << what;
        std::istringstream lines(list.out);
        std::string line;
        std::size_t seen = 0;
        while (std::getline(lines, line)) {
          std::istringstream fields(line);
          std::string name, real, storedSize, flags;
          std::getline(fields, name, '\t');
          std::getline(fields, real, '\t');
          std::getline(fields, storedSize, '\t');
          std::getline(fields, flags, '\t');
          auto it =
              std::find_if(files.begin(), files.end(), [&](const File& f) { return f.listName == name; });
          ASSERT_NE(it, files.end()) << what << " " << name;
          EXPECT_EQ(std::stoul(real), it->data.size()) << what;
          const unsigned f = std::stoul(flags);
          EXPECT_EQ((f & 1) != 0, !stored) << what;
          if (v1) {
            const bool header = name.size() > 4 && name.substr(name.size() - 4) == ".Gat";
            EXPECT_EQ(f & 6, header ? 4u : 2u) << what << " " << name;
          } else {
            EXPECT_EQ(f & 6, std::string(cipher) == "mixed" ? 2u : std::string(cipher) == "header" ? 4u : 0u);
          }
          if (f & 6) {
            EXPECT_EQ(std::stoul(storedSize) % 8, 0u) << what;
          }
          ++seen;
        }
        EXPECT_EQ(seen, files.size()) << what;

        for (const File& file : files) {
          std::string upper = file.listName;
          for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
          ToolRun cat = Exec("cat " + Quote(archive) + " " + Quote(upper));
          EXPECT_EQ(cat.status, 0) << what << " " << file.listName;
          EXPECT_TRUE(cat.out == file.data) << what << " " << file.listName;
        }
        EXPECT_EQ(Exec("cat " + Quote(archive) + " " + Quote("no\\such.file")).status, 1) << what;
      }
    }
  }
  EXPECT_EQ(Exec("list " + Quote(dir.Host("missing.qrf"))).status, 1);
  EXPECT_EQ(Exec("cat " +
                 Quote(dir.Host("in/F1"
                                "\xEB\xAA\xAC"
                                ".Gat")) +
                 " x")
                .status,
            1);  // not an archive
  EXPECT_EQ(Exec("frobnicate").status, 2);
}

}  // namespace
