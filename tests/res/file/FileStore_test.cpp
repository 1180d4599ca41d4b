// CFile over the file store: the data-root rule, reads from loose files and archives in their
// order, and the memory image's bounds.
#include "res/FileStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/File.h"
#include "res/MemFile.h"
#include "res/QPakFormat.h"
#include "res/QPakWriter.h"
#include "support/TempWorkFolder.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
  return std::vector<std::uint8_t>(s.begin(), s.end());
}

std::string ReadAll(const char* name, bool normalise = true, bool diskOnly = false) {
  CFile f;
  if (!f.Open(name, CFile::kModeRead, normalise, diskOnly)) return "<missing>";
  return std::string(reinterpret_cast<const char*>(f.Data()), f.GetSize());
}

std::unique_ptr<CMemFile> Archive(std::initializer_list<std::pair<std::string, std::string>> entries) {
  CQPakWriter w;
  for (const auto& [name, text] : entries) w.Add(name, Bytes(text));
  return std::make_unique<CMemBufferFile>(w.Build());
}

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { GetFileStore().Clear(); }
  void TearDown() override { GetFileStore().Clear(); }
  TempWorkFolder dir;
};

TEST(MakeDataPath, PutsNamesUnderTheDataRootAndRefusesEscapes) {
  struct Case {
    const char* name;
    const char* expected;  // "" = refused
  } cases[] = {
      {"model\\a.rsm", "data\\model\\a.rsm"},
      {"a//b", "data\\a/b"},
      {"a///b", "data\\a/b"},
      {"Texture\\A.BMP", "data\\Texture\\A.BMP"},
      {"..\\_tmpEmblem\\1.ebm", "data\\..\\_tmpEmblem\\1.ebm"},  // climbs out of data\ only
      {"x\\..\\..\\y.txt", "data\\x\\..\\..\\y.txt"},
      {"D:\\work\\x.txt", ""},
      {"texture\\ab:c", ""},
      {"..\\..\\etc\\passwd", ""},
      {"a/../../../b", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeDataPath(c.name), c.expected) << c.name;
}

TEST_F(FileStoreTest, ReadsLooseFilesWithoutRegardToCaseOrSeparator) {
  dir.Write("data/texture/Wall.bmp", "wall");
  EXPECT_EQ(ReadAll("TEXTURE\\wall.BMP"), "wall");
  EXPECT_EQ(ReadAll("texture/wall.bmp"), "wall");
  EXPECT_EQ(ReadAll("..\\..\\data\\texture\\wall.bmp"), "<missing>");
  // Not normalised: the name is taken relative to the working folder as it stands.
  EXPECT_EQ(ReadAll("data\\texture\\wall.bmp", false, true), "wall");
}

TEST_F(FileStoreTest, StoreOrder) {
  dir.Write("data/both.txt", "disk");
  dir.Write("data/empty.txt", "");
  CFileStore& store = GetFileStore();
  ASSERT_TRUE(store.AddArchiveFile(Archive({{"data\\both.txt", "first"},
                                            {"data\\only1.txt", "one"},
                                            {"data\\empty.txt", "packed"},
                                            {"data\\zero.txt", ""}})));
  ASSERT_TRUE(store.AddArchiveFile(Archive({{"DATA\\Both.TXT", "second"}})));

  struct Case {
    bool diskFirst;
    const char* name;
    const char* expected;
  } cases[] = {
      {false, "both.txt", "second"},  // the archive added later wins over the earlier and the disk
      {false, "only1.txt", "one"},      {true, "both.txt", "disk"},  // readfolder: the loose file first
      {true, "only1.txt", "one"},                                    // ... then the archives
      {true, "empty.txt", "packed"},                                 // an empty loose file counts as missing
      {false, "zero.txt", ""},                                       // an empty entry is a real, empty file
      {false, "none.txt", "<missing>"},
  };
  for (const Case& c : cases) {
    store.SetDiskFirst(c.diskFirst);
    EXPECT_EQ(ReadAll(c.name), c.expected) << c.name << " diskFirst=" << c.diskFirst;
  }
  // Disk only never asks the archives.
  EXPECT_EQ(ReadAll("only1.txt", true, true), "<missing>");
  EXPECT_EQ(ReadAll("empty.txt", true, true), "<missing>");
}

TEST_F(FileStoreTest, ArchiveImagesEndInEightZeroBytes) {
  GetFileStore().AddArchiveFile(Archive({{"data\\zero.txt", ""}, {"data\\abc.txt", "abc"}}));
  for (const char* name : {"zero.txt", "abc.txt"}) {
    CFile f;
    ASSERT_TRUE(f.Open(name));
    for (std::uint32_t i = 0; i < 8; ++i) EXPECT_EQ(f.Data()[f.GetSize() + i], 0) << name;
  }
}

TEST_F(FileStoreTest, ExistsIsALiteralLookUp) {
  dir.Write("data/Sound.wav", "x");
  GetFileStore().AddArchiveFile(Archive({{"data\\packed.txt", "p"}}));
  EXPECT_TRUE(FileExists("sound.wav"));
  EXPECT_TRUE(FileExists("PACKED.txt"));
  EXPECT_FALSE(FileExists("packed.txt", true));
  EXPECT_FALSE(FileExists("*.wav"));
  EXPECT_FALSE(FileExists("so?nd.wav"));
  EXPECT_TRUE(FileExists(""));  // the data folder itself
  EXPECT_FALSE(FileExists("C:\\Windows\\win.ini"));
}

TEST_F(FileStoreTest, FailedArchiveStaysAndFindsNothing) {
  std::vector<std::uint8_t> junk(100, 0x41);
  EXPECT_FALSE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(junk)));
  EXPECT_FALSE(GetFileStore().AddArchive("missing.qrf"));
  EXPECT_EQ(GetFileStore().ArchiveCount(), 2u);
  dir.Write("data/a.txt", "disk");
  EXPECT_EQ(ReadAll("a.txt"), "disk");
}

TEST_F(FileStoreTest, AddArchiveOpensAFileUnderTheWorkingFolder) {
  CQPakWriter w;
  w.Add("data\\x.txt", Bytes("from file"));
  ASSERT_TRUE(w.WriteHostFile(dir.Host("Data.qrf")));
  EXPECT_TRUE(GetFileStore().AddArchive("data.qrf"));
  EXPECT_EQ(ReadAll("x.txt"), "from file");
}

TEST_F(FileStoreTest, ReadSeekAndGetPtrStayInsideTheImage) {
  dir.Write("data/hundred.bin", std::string(100, 'x'));
  CFile f;
  ASSERT_TRUE(f.Open("hundred.bin"));
  char buf[16];
  ASSERT_TRUE(f.Seek(95, 0));
  EXPECT_FALSE(f.Read(buf, 10));
  EXPECT_EQ(f.GetPosition(), 95u);
  EXPECT_TRUE(f.Read(buf, 5));
  EXPECT_EQ(f.GetPosition(), 100u);

  EXPECT_FALSE(f.Seek(200, 0));
  EXPECT_EQ(f.GetPosition(), 100u);
  EXPECT_TRUE(f.Seek(0, 2));
  EXPECT_EQ(f.GetPosition(), 100u);
  EXPECT_FALSE(f.Seek(0xFFFFFFFFu, 1));  // no wrap back into the image
  EXPECT_EQ(f.GetPosition(), 100u);
  ASSERT_TRUE(f.Seek(10, 0));
  EXPECT_TRUE(f.Seek(5, 7));  // an unknown origin leaves the position
  EXPECT_EQ(f.GetPosition(), 10u);

  ASSERT_TRUE(f.Seek(90, 0));
  EXPECT_EQ(f.GetPtr(10), f.Data() + 90);
  EXPECT_EQ(f.GetPtr(1), nullptr);
  EXPECT_EQ(f.GetPosition(), 100u);
}

TEST_F(FileStoreTest, OpenModes) {
  dir.Write("data/a.txt", "a");
  CFile f;
  EXPECT_FALSE(f.Open("a.txt", 2));
  EXPECT_FALSE(f.IsOpen());

  ASSERT_TRUE(f.Open("SaveData\\..\\out.txt", CFile::kModeWrite));
  EXPECT_TRUE(f.Write("hello", 5));
  char c;
  EXPECT_FALSE(f.GetPtr(1));
  f.Close();
  EXPECT_FALSE(f.Read(&c, 1));
  EXPECT_FALSE(f.Write("x", 1));
  EXPECT_EQ(ReadAll("out.txt", false, true), "hello");

  // Writing truncates; the size is that of the file when opened.
  ASSERT_TRUE(f.Open("out.txt", 0x1001));
  EXPECT_EQ(f.GetSize(), 0u);
  f.Close();
  EXPECT_EQ(ReadAll("out.txt", false, true), "<missing>");  // now empty
}

TEST_F(FileStoreTest, WriteFailureShowsTheName) {
  plat::ScopedMessageBoxRecorder boxes;
  CFile f;
  EXPECT_FALSE(f.Open("nofolder\\x.txt", CFile::kModeWrite));
  EXPECT_FALSE(f.Open("..\\outside.txt", CFile::kModeWrite));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].title, "Error");
  EXPECT_EQ(boxes.shown[0].text, "nofolder\\x.txt");
}

}  // namespace
