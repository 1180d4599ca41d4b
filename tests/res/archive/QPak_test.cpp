// The archive reader against archives built by the writer: every version and entry form round
// trips, look-ups ignore letter case, and archives or entries that lie about their sizes are
// refused without reading or writing outside a buffer.
#include "res/QPak.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include "res/EntryCipher.h"
#include "res/File.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakFormat.h"
#include "res/QPakWriter.h"
#include "support/TempWorkFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// Half compressible text, half noise.
Bytes Sample(std::size_t size, unsigned seed) {
  Bytes b(size);
  std::mt19937 rng(seed);
  for (std::size_t i = 0; i < size; ++i)
    b[i] = (i / 64) % 2 ? static_cast<std::uint8_t>(rng()) : "velmoria"[i % 8];
  return b;
}

void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

struct Opened {
  std::unique_ptr<CMemBufferFile> file;
  CQPak pak;
  bool ok = false;
};

std::unique_ptr<Opened> Open(Bytes bytes) {
  auto o = std::make_unique<Opened>();
  o->file = std::make_unique<CMemBufferFile>(std::move(bytes));
  o->ok = o->pak.OpenArchive(o->file.get());
  return o;
}

bool Extract(CQPak& pak, const std::string& name, Bytes& out) {
  QPakEntry e;
  if (!pak.FindEntry(LowerNameKey(name), &e)) return false;
  out.assign(static_cast<std::size_t>(e.realSize) + 8, 0xCC);
  if (!pak.ReadEntry(e, out.data())) return false;
  out.resize(e.realSize);
  return true;
}

TEST(EntryCipher, DesTablesGiveTheStandardResult) {
  // The classic worked example of the DES standard's tables.
  const std::uint8_t key[8] = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
  std::uint8_t block[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  entry_cipher::DesEncryptBlock(block, key);
  const std::uint8_t expected[8] = {0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05};
  EXPECT_EQ(0, std::memcmp(block, expected, 8));
}

TEST(EntryCipher, ModesRoundTripAndChangeTheBytes) {
  std::uint8_t key[8];
  entry_cipher::MakeEntryKey("data\\texture\\a.bmp", key);
  const std::uint64_t sub = entry_cipher::LastSubkey(key);
  for (std::size_t len : {8u, 16u, 160u, 168u, 4096u, 100000u}) {
    Bytes plain = Sample(len, static_cast<unsigned>(len)), enc(len), dec(len);
    for (std::uint32_t csize : {0u, 5u, 123u, 45678u, 1234567u}) {
      entry_cipher::EncipherMixed(plain.data(), enc.data(), len, csize, sub);
      EXPECT_NE(enc, plain);
      entry_cipher::DecipherMixed(enc.data(), dec.data(), len, csize, sub);
      EXPECT_EQ(dec, plain) << len << " " << csize;
    }
    entry_cipher::EncipherHeader(plain.data(), enc.data(), len, sub);
    EXPECT_NE(enc, plain);
    entry_cipher::DecipherHeader(enc.data(), dec.data(), len, sub);
    EXPECT_EQ(dec, plain);
  }
}

TEST(EntryCipher, ShortBaseNamesRepeatThemselves) {
  std::uint8_t key[8];
  entry_cipher::MakeEntryKey("a\\abcd", key);
  EXPECT_EQ(0, std::memcmp(key + 1, "abcdab", 6));
  entry_cipher::MakeEntryKey("xy", key);
  EXPECT_EQ(0, std::memcmp(key + 1, "xyxy\0\0", 6));
  entry_cipher::MakeEntryKey("folder/longname.txt", key);
  EXPECT_EQ(0, std::memcmp(key + 1, "longna", 6));
}

TEST(LowerNameKeyTest, HashAndOrder) {
  LowerNameKey empty;
  EXPECT_EQ(empty.Hash(), 5381u);
  LowerNameKey a("Data\\Texture\\A.BMP"), b("data\\texture\\a.bmp");
  EXPECT_TRUE(a == b);
  EXPECT_STREQ(a.Text(), "data\\texture\\a.bmp");
  // Bytes above 0x7F count as signed and are not lowered.
  LowerNameKey k("\xC0");
  EXPECT_EQ(k.Hash(), 5381u * 33u + static_cast<std::uint32_t>(-64));
  EXPECT_FALSE(LowerNameKey("\xC0").Text()[0] == '\xE0');
  EXPECT_TRUE(LowerNameKey().Set(std::string(251, 'a')));
  LowerNameKey tooLong;
  EXPECT_FALSE(tooLong.Set(std::string(252, 'a')));
}

// Every version, every entry form, sizes around the cipher block and the page, capitals and
// code page 949 names.
TEST(QPakRoundTrip, EveryVersionAndForm) {
  const std::vector<std::size_t> sizes = {0, 1, 7, 8, 4097, 1 << 20};
  const std::string names[] = {"data\\Texture\\Wall.BMP", "data\\\xC0\xAF\xC0\xFA\xC0\xCE\\a.spr",
                               "data\\model\\x.gnd", "data\\q.Act"};
  struct Form {
    bool compress;
    std::uint8_t cipher;
  };
  const Form forms[] = {{true, 0},
                        {false, 0},
                        {true, qpak::kFlagMixedCipher},
                        {false, qpak::kFlagMixedCipher},
                        {true, qpak::kFlagHeaderCipher},
                        {false, qpak::kFlagHeaderCipher}};
  for (std::uint32_t version : {0x100u, 0x101u, 0x102u, 0x103u, 0x200u, 0x2FFu}) {
    const bool v1 = version < 0x200;
    CQPakWriter w(version);
    std::vector<std::pair<std::string, Bytes>> expect;
    int n = 0;
    for (std::size_t size : sizes) {
      for (const Form& f : forms) {
        if (v1 && f.cipher) continue;  // version 1 picks the cipher by extension
        for (const std::string& base : names) {
          if (size == (1u << 20) && base != names[0]) continue;  // one big entry per form is enough
          std::string name = base + std::to_string(n++);
          // Keep the extension last so version 1 picks its cipher from it.
          name = base.substr(0, base.rfind('.')) + std::to_string(n) + base.substr(base.rfind('.'));
          Bytes data = Sample(size, n);
          w.Add(name, data, f.compress, f.cipher);
          expect.emplace_back(name, data);
        }
      }
    }
    auto o = Open(w.Build());
    ASSERT_TRUE(o->ok) << std::hex << version;
    EXPECT_EQ(o->pak.GetVersion(), version >= 0x200 ? 0x200u : version);
    EXPECT_EQ(o->pak.GetEntryCount(), expect.size());
    for (std::size_t i = 0; i < expect.size(); ++i) {
      const auto& [name, data] = expect[i];
      std::string upper = name;
      for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
      Bytes got;
      ASSERT_TRUE(Extract(o->pak, upper, got)) << std::hex << version << " " << name;
      EXPECT_EQ(got, data) << std::hex << version << " " << name;
      std::string stored;
      QPakEntry e;
      ASSERT_TRUE(o->pak.GetEntryAt(static_cast<std::uint32_t>(i), e, &stored));
      EXPECT_EQ(stored, name);
      if (v1) {
        EXPECT_NE(e.flags & (qpak::kFlagMixedCipher | qpak::kFlagHeaderCipher), 0);
      }
    }
  }
}

TEST(QPakHeader, CountBasesVersionsAndMagic) {
  CQPakWriter w;
  for (int i = 0; i < 3; ++i) w.Add("e" + std::to_string(i), Text("x"));
  Bytes base = w.Build();

  Bytes counted = base;
  PutU32(counted, qpak::kOffCountBaseA, 10);
  PutU32(counted, qpak::kOffCountBaseB, 20);
  auto o = Open(counted);
  ASSERT_TRUE(o->ok);
  EXPECT_EQ(o->pak.GetEntryCount(), 3u);

  struct Case {
    std::uint32_t version;
    bool opens;
  } cases[] = {{0x200, true}, {0x201, true}, {0x104, false}, {0x300, false}, {0x000, false}, {0x1FF, false}};
  for (const Case& c : cases) {
    Bytes b = base;
    PutU32(b, qpak::kOffVersion, c.version);
    EXPECT_EQ(Open(b)->ok, c.opens) << std::hex << c.version;
  }
  Bytes badMagic = base;
  badMagic[3] ^= 1;
  auto bad = Open(badMagic);
  EXPECT_FALSE(bad->ok);
  EXPECT_FALSE(bad->pak.FindEntry(LowerNameKey("e0")));
  EXPECT_FALSE(Open(Bytes(base.begin(), base.begin() + 30))->ok);
}

TEST(QPakLookup, DuplicateNamesResolveToTheFirstInTableOrder) {
  for (std::uint32_t version : {0x100u, 0x200u}) {
    CQPakWriter w(version);
    w.Add("data\\dup.txt", Text("first"));
    w.Add("DATA\\Dup.txt", Text("second"));
    w.Add("data\\dup.txt", Text("third"));
    auto o = Open(w.Build());
    ASSERT_TRUE(o->ok);
    Bytes got;
    ASSERT_TRUE(Extract(o->pak, "data\\DUP.TXT", got));
    EXPECT_EQ(std::string(got.begin(), got.end()), "first");
  }
}

std::uint32_t TableAt(const Bytes& b) {
  return qpak::kHeaderSize + (b[30] | b[31] << 8 | b[32] << 16 | static_cast<std::uint32_t>(b[33]) << 24);
}

// Archives whose table cannot be genuine: OpenArchive answers false and the archive finds nothing.
TEST(QPakMalformed, TablesThatDoNotFitAreRefused) {
  struct Case {
    const char* what;
    std::uint32_t version;
    std::function<void(CQPakWriter&)> setup;
    std::function<void(Bytes&)> patch;
  };
  auto none = [](CQPakWriter&) {};
  auto keep = [](Bytes&) {};
  const std::vector<Case> cases = {
      {"count wraps below zero", 0x200, [](CQPakWriter& w) { w.entryCountOverride = 0xFFFFFFFFu; }, keep},
      {"count larger than the table can hold", 0x200, [](CQPakWriter& w) { w.entryCountOverride = 1000; },
       keep},
      {"count one too large", 0x200, [](CQPakWriter& w) { w.entryCountOverride = 3; }, keep},
      {"table offset past the file", 0x200, [](CQPakWriter& w) { w.tableOffsetOverride = 0x7FFFFFF0u; },
       keep},
      {"table offset wraps", 0x200, [](CQPakWriter& w) { w.tableOffsetOverride = 0xFFFFFFF0u; }, keep},
      {"packed table runs past the file", 0x200, none, [](Bytes& b) { PutU32(b, TableAt(b), 0xFFFFFF00u); }},
      {"packed table is not zlib", 0x200, none, [](Bytes& b) { b[TableAt(b) + 9] ^= 0xFF; }},
      {"unpacked size too small", 0x200, [](CQPakWriter& w) { w.tableUnpackedSizeOverride = 36; }, keep},
      {"unpacked size beyond any inflate", 0x200,
       [](CQPakWriter& w) { w.tableUnpackedSizeOverride = 0xFFFFFFF0u; }, keep},
      {"record cut by the table end", 0x200,
       [](CQPakWriter& w) {
         w.rawTableV2 =
             Bytes{'a', 'b', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 'c', 0, 1, 2, 3};
       },
       keep},
      {"name without terminator", 0x200, [](CQPakWriter& w) { w.rawTableV2 = Bytes(64, 'n'); }, keep},
      {"name of 252 bytes", 0x200, [](CQPakWriter& w) { w.Add(std::string(252, 'n'), Text("x")); }, keep},
      {"v1 count wraps", 0x100, [](CQPakWriter& w) { w.entryCountOverride = 0xFFFFFFF9u; }, keep},
      {"v1 count one too large", 0x100, [](CQPakWriter& w) { w.entryCountOverride = 3; }, keep},
      {"v1 empty name field", 0x100, none, [](Bytes& b) { PutU32(b, TableAt(b), 0); }},
      {"v1 name field past the table", 0x100, none, [](Bytes& b) { PutU32(b, TableAt(b), 0xFFFFFFF0u); }},
      {"v1 name field without terminator", 0x100, none,
       [](Bytes& b) {
         const std::uint32_t at = TableAt(b), n = b[at];
         for (std::uint32_t i = 0; i < n; ++i) b[at + 4 + i] = 0x11;
       }},
      {"v1 table offset past the file", 0x100, [](CQPakWriter& w) { w.tableOffsetOverride = 0x7FFFFFF0u; },
       keep},
      {"v101 name field not whole blocks", 0x101, none, [](Bytes& b) { b[TableAt(b)] -= 1; }},
      {"v101 name field too short", 0x101, none, [](Bytes& b) { PutU32(b, TableAt(b), 6); }},
      {"v102 name of 252 bytes", 0x102, [](CQPakWriter& w) { w.Add(std::string(252, 'n'), Text("x")); },
       keep},
  };
  for (const Case& c : cases) {
    CQPakWriter w(c.version);
    w.Add("data\\e0.txt", Text("zero"));
    w.Add("data\\e1.txt", Text("one"));
    c.setup(w);
    Bytes b = w.Build();
    c.patch(b);
    auto o = Open(b);
    EXPECT_FALSE(o->ok) << c.what;
    EXPECT_FALSE(o->pak.FindEntry(LowerNameKey("data\\e0.txt"))) << c.what;
    EXPECT_EQ(o->pak.GetEntryCount(), 0u) << c.what;
  }
  // The longest name that fits a key is taken.
  CQPakWriter w;
  w.Add(std::string(251, 'n'), Text("x"));
  auto o = Open(w.Build());
  ASSERT_TRUE(o->ok);
  Bytes got;
  EXPECT_TRUE(Extract(o->pak, std::string(251, 'N'), got));
}

// Entries that lie: the archive opens, the entry cannot be read, and the file store takes the file
// from the archive below or from the disk.
TEST(QPakMalformed, EntriesThatLieAreUnreadable) {
  struct Case {
    const char* what;
    std::function<void(CQPakWriter::Entry&)> setup;
    bool corruptBytes = false;
  };
  const std::vector<Case> cases = {
      {"offset past the file", [](CQPakWriter::Entry& e) { e.offset = 0x7FFFFFF0u; }},
      {"offset wraps with the header", [](CQPakWriter::Entry& e) { e.offset = 0xFFFFFFF0u; }},
      {"stored bytes run past the file", [](CQPakWriter::Entry& e) { e.storedSize = 0x10000000u; }},
      {"compressed size above stored size", [](CQPakWriter::Entry& e) { e.compressedSize = 0x100u; }},
      {"real size wraps with the 8 spare bytes", [](CQPakWriter::Entry& e) { e.realSize = 0xFFFFFFFCu; }},
      {"real size beyond any inflate", [](CQPakWriter::Entry& e) { e.realSize = 0x7FFFFFFFu; }},
      {"real size smaller than the stream", [](CQPakWriter::Entry& e) { e.realSize = 10; }},
      {"real size larger than the stream", [](CQPakWriter::Entry& e) { e.realSize = 2000; }},
      {"stored copy shorter than its real size",
       [](CQPakWriter::Entry& e) {
         e.compress = false;
         e.realSize = 5000;
       }},
      {"enciphered with stored size 0",
       [](CQPakWriter::Entry& e) {
         e.cipher = qpak::kFlagMixedCipher;
         e.storedSize = 0;
         e.compressedSize = 0;
         e.realSize = 0;
       }},
      {"enciphered with stored size not whole blocks",
       [](CQPakWriter::Entry& e) {
         e.cipher = qpak::kFlagHeaderCipher;
         e.storedSize = 12;
         e.compressedSize = 12;
       }},
      {"not a zlib stream", [](CQPakWriter::Entry&) {}, true},
  };
  const Bytes good = Sample(1000, 7);
  for (const Case& c : cases) {
    TempWorkFolder dir;
    CFileStore& store = GetFileStore();
    store.Clear();
    CQPakWriter below;
    below.Add("data\\victim.bin", Text("below"));
    ASSERT_TRUE(store.AddArchiveFile(std::make_unique<CMemBufferFile>(below.Build())));

    CQPakWriter w;
    w.Add("data\\victim.bin", good);
    w.Add("data\\other.bin", Text("other"));
    c.setup(w.EntryAt(0));
    Bytes b = w.Build();
    if (c.corruptBytes) {
      for (int i = 0; i < 8; ++i) b[qpak::kHeaderSize + 2 + i] ^= 0x5A;
    }
    {
      auto o = Open(b);
      ASSERT_TRUE(o->ok) << c.what;
      Bytes got;
      EXPECT_FALSE(Extract(o->pak, "data\\victim.bin", got)) << c.what;
      EXPECT_TRUE(Extract(o->pak, "data\\other.bin", got)) << c.what;
    }
    ASSERT_TRUE(store.AddArchiveFile(std::make_unique<CMemBufferFile>(b)));
    CFile f;
    ASSERT_TRUE(f.Open("victim.bin")) << c.what;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Data()), f.GetSize()), "below") << c.what;
    f.Close();
    store.Clear();
    store.AddArchiveFile(std::make_unique<CMemBufferFile>(b));
    dir.Write("data/victim.bin", "disk");
    ASSERT_TRUE(f.Open("victim.bin")) << c.what;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.Data()), f.GetSize()), "disk") << c.what;
    store.Clear();
  }
}

TEST(QPakRead, ReadEntryChecksRecordsItWasGiven) {
  CQPakWriter w;
  w.Add("a", Text("abc"));
  auto o = Open(w.Build());
  QPakEntry e;
  ASSERT_TRUE(o->pak.FindEntry(LowerNameKey("a"), &e));
  std::uint8_t out[16] = {};
  QPakEntry lie = e;
  lie.offset = 0xFFFFFFF0u;
  EXPECT_FALSE(o->pak.ReadEntry(lie, out));
  lie = e;
  lie.flags = qpak::kFlagMixedCipher | qpak::kFlagCompressed;  // stored size 11 is not whole blocks
  EXPECT_FALSE(o->pak.ReadEntry(lie, out));
  EXPECT_TRUE(o->pak.ReadEntry(e, out));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out)), "abc");
}

TEST(QPakRead, MemMapFileReadsAnArchiveFromTheDisk) {
  TempWorkFolder dir;
  CQPakWriter w;
  w.Add("data\\big.bin", Sample(300000, 3));
  ASSERT_TRUE(w.WriteHostFile(dir.Host("big.qrf")));
  CMemMapFile file("BIG.QRF");
  ASSERT_TRUE(file.IsOpen());
  CQPak pak;
  ASSERT_TRUE(pak.OpenArchive(&file));
  Bytes got;
  ASSERT_TRUE(Extract(pak, "data\\big.bin", got));
  EXPECT_EQ(got, Sample(300000, 3));
  EXPECT_EQ(file.GetBytes(file.GetSize() - 4, 5), nullptr);
  EXPECT_NE(file.GetBytes(file.GetSize() - 4, 4), nullptr);
}

}  // namespace
