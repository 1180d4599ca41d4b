// The files port on the host: game paths with backslashes, code page 949 names and any letter case
// resolve inside the working folder, and nothing reaches outside it.
#include "platform/api/FileSystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/api/CodePage.h"
#include "res/File.h"
#include "res/TextUtils.h"
#include "support/TempWorkFolder.h"

namespace {

const char kUserInterface949[] =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA";  // 유저인터페이스
const char kUserInterfaceUtf8[] =
    "\xEC\x9C\xA0\xEC\xA0\x80\xEC\x9D\xB8\xED\x84\xB0\xED\x8E\x98\xEC\x9D\xB4\xEC\x8A\xA4";

std::string HostText(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HostExists(const std::string& p) {
  struct stat st {};
  return lstat(p.c_str(), &st) == 0;
}

TEST(FilesPort, ResolvesCaseSeparatorsAndKoreanNames) {
  TempWorkFolder dir;
  dir.Write(std::string("Data/") + kUserInterfaceUtf8 + "/Btn_A.bmp", "b");
  struct Case {
    std::string game;
    bool found;
  } cases[] = {
      {std::string("data\\") + kUserInterface949 + "\\btn_a.BMP", true},
      {std::string("DATA/") + kUserInterface949 + "/BTN_A.bmp", true},
      {std::string("data\\\\") + kUserInterface949 + "\\.\\btn_a.bmp", true},
      {std::string("data\\x\\..\\") + kUserInterface949 + "\\btn_a.bmp", true},
      {"data\\btn_a.bmp", false},
      {"..\\data\\x", false},
      {"data\\..\\..\\etc\\passwd", false},
      {"/etc/passwd", false},
      {"\\etc\\passwd", false},
      {"C:\\Windows\\win.ini", false},
      {std::string("data\\") + "\xC0", false},  // not valid code page 949
  };
  for (const Case& c : cases) {
    std::string host;
    EXPECT_EQ(plat::ResolvePath(c.game, host), c.found) << c.game;
    if (c.found) {
      EXPECT_EQ(host, dir.Host(std::string("Data/") + kUserInterfaceUtf8 + "/Btn_A.bmp"));
    }
  }
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(plat::ReadWholeFile(std::string("data\\") + kUserInterface949 + "\\BTN_A.BMP", bytes));
  EXPECT_EQ(bytes, std::vector<std::uint8_t>{'b'});
}

TEST(FilesPort, CreatesInsideOnlyAndMovesWithoutReplacing) {
  TempWorkFolder dir;
  EXPECT_TRUE(plat::CreateFolder("savedata"));
  EXPECT_FALSE(plat::CreateFolder("SaveData"));  // exists already, whatever the case
  EXPECT_FALSE(plat::CreateFolder("..\\escape"));
  EXPECT_FALSE(plat::CreateFolder("a\\b"));  // parent missing
  EXPECT_TRUE(MakeDirectoryPath("a\\b\\c\\"));
  EXPECT_TRUE(HostExists(dir.Host("a/b/c")));
  EXPECT_TRUE(MakeDirectoryPath("a\\b\\c"));
  EXPECT_FALSE(MakeDirectoryPath(""));
  EXPECT_FALSE(MakeDirectoryPath("..\\up"));

  // Start-up moves every "*.mp3" of the working folder into "BGM\\".
  dir.Write("one.mp3", "1");
  dir.Write("TWO.MP3", "2");
  dir.Write("three.mp3x", "3");
  dir.Write("BGM/two.mp3", "old");
  ASSERT_TRUE(MakeDirectoryPath("BGM"));
  std::vector<plat::FolderEntry> found;
  ASSERT_TRUE(plat::FindFiles("*.mp3", found));
  ASSERT_EQ(found.size(), 2u);
  int moved = 0;
  for (const auto& e : found) moved += plat::MoveFile(e.name, "BGM\\" + e.name);
  EXPECT_EQ(moved, 1);  // "BGM\\TWO.MP3" resolves to the existing BGM/two.mp3, which is not replaced
  EXPECT_TRUE(HostExists(dir.Host("BGM/one.mp3")));
  EXPECT_FALSE(plat::MoveFile("BGM\\one.mp3", "BGM\\two.mp3"));  // never replaces
  EXPECT_FALSE(plat::MoveFile("BGM\\one.mp3", "..\\stolen.mp3"));
}

TEST(FilesPort, FindFilesPatterns) {
  TempWorkFolder dir;
  for (const char* n : {"a.txt", "B.TXT", "noext", "c.txt.bak"}) dir.Write(std::string("f/") + n, "x");
  ASSERT_TRUE(MakeDirectoryPath("f\\sub"));
  auto names = [](const std::string& pattern) {
    std::vector<plat::FolderEntry> e;
    plat::FindFiles(pattern, e);
    std::vector<std::string> n;
    for (auto& x : e) n.push_back(x.name + (x.isFolder ? "/" : ""));
    return n;
  };
  EXPECT_EQ(names("f\\*.txt"), (std::vector<std::string>{"B.TXT", "a.txt"}));
  EXPECT_EQ(names("F\\*.*"), (std::vector<std::string>{"B.TXT", "a.txt", "c.txt.bak", "noext", "sub/"}));
  EXPECT_EQ(names("f\\?.TXT"), (std::vector<std::string>{"B.TXT", "a.txt"}));
  EXPECT_EQ(names("f\\noext"), (std::vector<std::string>{"noext"}));
  EXPECT_TRUE(names("missing\\*.*").empty());
  std::list<std::string> listed;
  ListFolderFiles(listed, "f\\", "*.bak");
  ListFolderFiles(listed, "f\\", "*.bak");  // appends, does not clear
  EXPECT_EQ(listed.size(), 2u);
  EXPECT_TRUE(plat::WildcardMatch("*.mp3", "X.MP3"));
  EXPECT_FALSE(plat::WildcardMatch("*.mp3", "x.mp3x"));
  EXPECT_TRUE(plat::WildcardMatch("a*b*c", "aXXbYYc"));
}

// A whole-file write replaces the old file in one step: a leftover temporary file or a link at the
// temporary name does not stop it (and the link's target stays), and a write that cannot happen leaves
// the old file as it was.
TEST(FilesPort, WholeFileWriteReplacesInOneStep) {
  TempWorkFolder dir;
  dir.Write("SaveData/keys.lua", "old");
  dir.Write("SaveData/keys.lua.tmp", "half a write of an earlier run");
  dir.Write("outside.txt", "precious");
  EXPECT_TRUE(plat::WriteWholeFileReplacing("savedata\\KEYS.lua", "new", 3));
  EXPECT_EQ(HostText(dir.Host("SaveData/keys.lua")), "new");
  EXPECT_FALSE(HostExists(dir.Host("SaveData/keys.lua.tmp")));

  ASSERT_EQ(symlink(dir.Host("outside.txt").c_str(), dir.Host("SaveData/keys.lua.tmp").c_str()), 0);
  EXPECT_TRUE(plat::WriteWholeFileReplacing("SaveData\\keys.lua", "", 0));
  EXPECT_EQ(HostText(dir.Host("SaveData/keys.lua")), "");
  EXPECT_EQ(HostText(dir.Host("outside.txt")), "precious");

  EXPECT_FALSE(plat::WriteWholeFileReplacing("NoFolder\\keys.lua", "x", 1));
  EXPECT_FALSE(plat::WriteWholeFileReplacing("..\\keys.lua", "x", 1));
  ASSERT_TRUE(std::filesystem::create_directory(dir.Host("SaveData/folder.lua")));
  EXPECT_FALSE(plat::WriteWholeFileReplacing("SaveData\\folder.lua", "x", 1)) << "never over a folder";
  EXPECT_FALSE(HostExists(dir.Host("SaveData/folder.lua.tmp")));
}

// A folder's change time comes from a coarse clock: a change made within the tick the folder was listed
// in leaves the time as it was (done here by setting the time back after the change). A change the
// port made is seen all the same when a name is looked up in another letter case.
TEST(FilesPort, ChangesThePortMadeAreSeenWithinTheTickOfTheListing) {
  struct Case {
    const char* what;
    std::function<bool()> change;
    std::vector<std::pair<const char*, bool>> found;
  };
  const Case cases[] = {
      {"create",
       [] { return plat::CreateForWrite("Emblem\\Second_2.ebm") != nullptr; },
       {{"emblem\\second_2.ebm", true}, {"emblem\\first_1.ebm", true}}},
      {"append",
       [] { return plat::OpenForAppend("Emblem\\Log_3.txt") != nullptr; },
       {{"emblem\\log_3.TXT", true}}},
      {"new",
       [] { return plat::CreateNewForWrite("Emblem\\New_4.ebm") != nullptr; },
       {{"EMBLEM\\new_4.ebm", true}}},
      {"move",
       [] { return plat::MoveFile("Emblem\\First_1.ebm", "Emblem\\FIRST_9.ebm"); },
       {{"emblem\\first_9.ebm", true}, {"emblem\\first_1.ebm", false}}},
      {"replace",
       [] { return plat::ReplaceFile("Emblem\\First_1.ebm", "Emblem\\Other_5.ebm"); },
       {{"emblem\\other_5.ebm", true}, {"emblem\\first_1.ebm", false}}},
      {"delete", [] { return plat::DeleteFile("Emblem\\First_1.ebm"); }, {{"emblem\\first_1.ebm", false}}},
      {"folder", [] { return plat::CreateFolder("Emblem\\Sub"); }, {{"emblem\\sub", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempWorkFolder dir;
    dir.Write("Emblem/First_1.ebm", "a");
    ASSERT_TRUE(plat::Exists("emblem\\first_1.ebm"));  // the folder is listed
    struct stat before {};
    ASSERT_EQ(stat(dir.Host("Emblem").c_str(), &before), 0);
    ASSERT_TRUE(c.change());
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.Host("Emblem").c_str(), times, 0), 0);
    for (const auto& [game, found] : c.found) EXPECT_EQ(plat::Exists(game), found) << game;
  }
}

TEST(FilesPort, DeleteTreeRemovesLinksNotTheirTargets) {
  TempWorkFolder dir;
  dir.Write("keep/precious.txt", "p");
  dir.Write("doomed/a.txt", "a");
  dir.Write("doomed/sub/deeper/b.txt", "b");
  dir.Write("doomed/readonly.txt", "r");
  chmod(dir.Host("doomed/readonly.txt").c_str(), 0444);
  chmod(dir.Host("keep/precious.txt").c_str(), 0444);
  ASSERT_EQ(symlink(dir.Host("keep").c_str(), dir.Host("doomed/link-to-folder").c_str()), 0);
  ASSERT_EQ(symlink(dir.Host("keep/precious.txt").c_str(), dir.Host("doomed/sub/link-to-file").c_str()), 0);
  struct stat before {};
  ASSERT_EQ(stat(dir.Host("keep/precious.txt").c_str(), &before), 0);
  DeleteDirectoryTree("Doomed");
  EXPECT_FALSE(HostExists(dir.Host("doomed")));
  EXPECT_TRUE(HostExists(dir.Host("keep/precious.txt")));
  struct stat st {};
  ASSERT_EQ(stat(dir.Host("keep/precious.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode, before.st_mode);  // not made writable through the link

  DeleteDirectoryTree(".");  // the working folder itself is never deleted
  DeleteDirectoryTree("");
  EXPECT_TRUE(HostExists(dir.Host("keep/precious.txt")));
}

// A host name holding a backslash is never listed: put back into a game path it would name another file,
// outside its folder. Deleting the folder's files through such a listing leaves the others alone.
TEST(FilesPort, NamesWithABackslashAreNotListed) {
  TempWorkFolder dir;
  dir.Write("keep/precious.txt", "p");
  dir.Write("keep/other.txt", "o");
  dir.Write("doomed/plain.txt", "a");
  const char* const hostile[] = {"..\\keep\\precious.txt", "a\\..\\..\\keep\\other.txt", "\\", "x\\"};
  for (const char* name : hostile) ASSERT_TRUE(dir.Write(std::string("doomed/") + name, "h")) << name;
  std::vector<plat::FolderEntry> entries;
  ASSERT_TRUE(plat::FindFiles("doomed\\*.*", entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "plain.txt");
  DeleteDirectoryTree("doomed");
  EXPECT_FALSE(HostExists(dir.Host("doomed/plain.txt")));
  EXPECT_TRUE(HostExists(dir.Host("keep/precious.txt")));
  EXPECT_TRUE(HostExists(dir.Host("keep/other.txt")));
  for (const char* name : hostile) EXPECT_TRUE(HostExists(dir.Host(std::string("doomed/") + name))) << name;
}

// Only regular files are opened: a FIFO (which a plain open would wait on for ever), a folder, a socket
// or a device in a file's place is refused at once, for reading and for writing, and so is every read
// the file store makes from the disk.
TEST(FilesPort, AnythingButARegularFileIsRefusedAtOnce) {
  TempWorkFolder dir;
  ASSERT_EQ(mkfifo(dir.Host("fifo.txt").c_str(), 0600), 0);
  ASSERT_TRUE(plat::CreateFolder("folder.txt"));
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir.Host("socket.txt");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_TRUE(dir.Write("regular.txt", std::string("text")));
  for (const char* name : {"fifo.txt", "folder.txt", "socket.txt"}) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(plat::ReadWholeFile(name, bytes));
    EXPECT_EQ(plat::OpenForRead(name), nullptr);
    EXPECT_EQ(plat::OpenForReadHost(dir.Host(name)), nullptr);
    EXPECT_EQ(plat::CreateForWrite(name), nullptr);
    EXPECT_EQ(plat::OpenForAppend(name), nullptr);
    EXPECT_EQ(plat::CreateNewForWrite(name), nullptr);
    CFile file;
    EXPECT_FALSE(file.Open(name, CFile::kModeRead, false, true));
  }
  EXPECT_EQ(plat::OpenForReadHost("/dev/null"), nullptr);
  EXPECT_EQ(plat::OpenForReadHost("/dev/zero"), nullptr);
  close(s);
  // A regular file reads as ever; a new file is made only where no name is taken.
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(plat::ReadWholeFile("regular.txt", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "text");
  EXPECT_EQ(plat::CreateNewForWrite("regular.txt"), nullptr);
  ASSERT_EQ(symlink(dir.Host("regular.txt").c_str(), dir.Host("link.txt").c_str()), 0);
  EXPECT_EQ(plat::CreateNewForWrite("link.txt"), nullptr) << "a link is not followed";
  auto made = plat::CreateNewForWrite("new.txt");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->Write("n", 1));
}

// A text of ASCII bytes only widens without the converter; it must give what the converter gives for
// those bytes inside a text that takes the converter's path (one byte above 0x7F at its end).
TEST(CodePages, AsciiWidensAsTheConverterDoes) {
  std::string ascii;
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  for (unsigned cp : {0u, 874u, 932u, 936u, 949u, 950u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u,
                      1257u, 1258u, 65001u}) {
    bool ok = false;
    const std::u16string fast = plat::MultiByteToWide(cp, ascii, &ok);
    EXPECT_TRUE(ok) << cp;
    const std::u16string converted = plat::MultiByteToWide(cp, ascii + "\xFF");
    ASSERT_GE(converted.size(), ascii.size()) << cp;
    EXPECT_EQ(fast, converted.substr(0, ascii.size())) << cp;
  }
}

TEST(CodePages, ConvertLikeTheWindowsCalls) {
  struct Case {
    unsigned cp;
    std::string bytes;
    std::u16string wide;
  } cases[] = {
      {949, "\xC7\xD1", u"\uD55C"},
      {949, "a\x81\x41z", u"a\uAC02z"},  // a trail byte in the ASCII range
      {932, "\x93\xFA\x96\x7B", u"\u65E5\u672C"},
      {936, "\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},
      {950, "\xA4\xA4\xA4\xE5", u"\u4E2D\u6587"},
      {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", u"\u041F\u0440\u0438\u0432\u0435\u0442"},
      {874, "\xE4\xB7\xC2", u"\u0E44\u0E17\u0E22"},
      {1252, "caf\xE9", u"caf\u00E9"},
      {65001, "\xED\x95\x9C", u"\uD55C"},
  };
  for (const Case& c : cases) {
    bool ok = false;
    EXPECT_EQ(plat::MultiByteToWide(c.cp, c.bytes, &ok), c.wide) << c.cp;
    EXPECT_TRUE(ok);
    EXPECT_EQ(plat::WideToMultiByte(c.cp, c.wide, &ok), c.bytes) << c.cp;
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(plat::MultiByteToWide(949, "a\xFF", &ok), u"a\uFFFD");
  EXPECT_FALSE(ok);
  EXPECT_EQ(plat::WideToMultiByte(1252, u"a\uD55Cb", &ok), "a?b");
  EXPECT_FALSE(ok);
  EXPECT_EQ(plat::MultiByteToUtf8(949, kUserInterface949), kUserInterfaceUtf8);
  EXPECT_EQ(plat::Utf8ToMultiByte(949, kUserInterfaceUtf8), kUserInterface949);
  EXPECT_EQ(plat::Utf8ToMultiByte(1252, "x\xED\x95\x9Cy", &ok), "x?y");
  EXPECT_TRUE(plat::MultiByteToWide(12345, "abc", &ok).empty());
  EXPECT_FALSE(ok);
  EXPECT_FALSE(plat::IsSupportedCodePage(12345));
  EXPECT_TRUE(plat::IsDbcsLeadByte(949, 0xB0));
  EXPECT_FALSE(plat::IsDbcsLeadByte(949, 'A'));
  EXPECT_TRUE(plat::IsDbcsLeadByte(932, 0x93));
  EXPECT_FALSE(plat::IsDbcsLeadByte(932, 0xA5));  // half-width katakana
  EXPECT_FALSE(plat::IsDbcsLeadByte(1252, 0xE9));
  // UTF-8 in, UTF-8 out: what is not UTF-8 (here the old five-byte form) is replaced, not copied.
  const std::string utf8 = plat::MultiByteToUtf8(65001, "a\xF8\x8B\xA4\x86\xB1z", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(utf8.find('\xF8'), std::string::npos);
  EXPECT_EQ(utf8.substr(0, 4), "a\xEF\xBF\xBD");
  EXPECT_EQ(utf8.back(), 'z');
  EXPECT_EQ(plat::MultiByteToUtf8(65001, "\xED\x95\x9C", &ok), "\xED\x95\x9C");
  EXPECT_TRUE(ok);
}

}  // namespace
