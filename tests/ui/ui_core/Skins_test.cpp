// Skins: listing ".\skin\", selecting by the option's name, the folder the interface paths resolve to in
// the game mode, and unpacking archive skins (outside input) without writing outside their folder.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiCoreTest.h"
#include "core/MsgStringTable.h"
#include "platform/api/FileSystem.h"
#include "res/BitmapRes.h"
#include "res/QPakWriter.h"
#include "support/TempWorkFolder.h"
#include "support/core/RecordingMode.h"
#include "ui/SkinMgr.h"
#include "ui/UiCoreLink.h"
#include "ui/UiResources.h"
#include "writers/ImageWriters.h"

namespace {

bool HostExists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

std::vector<std::uint8_t> Bmp(std::uint32_t colour) {
  return fixtures::WriteBmp24(2, 2, std::vector<std::uint32_t>(4, colour));
}

class Skins : public UiCoreTest {
 protected:
  Skins() { mgr_.SetSkinName(CSkinMgr::kBasicSkinName); }
  // An archive skin with these entries.
  static std::vector<std::uint8_t> Archive(const std::vector<std::string>& names) {
    CQPakWriter writer;
    for (const std::string& n : names) writer.Add(n, Bmp(0xFF123456));
    return writer.Build();
  }
  TempWorkFolder dir_;
  CSkinMgr mgr_;
};

TEST_F(Skins, ListsFoldersAndArchivesAndSelectsTheOptionsSkin) {
  ASSERT_TRUE(dir_.Write("skin/Dark/colorchip.bmp", Bmp(0xFF000000)));
  ASSERT_TRUE(dir_.Write("skin/Neon.QRF", Archive({"colorchip.bmp"})));
  ASSERT_TRUE(dir_.Write("skin/readme.txt", std::string("not a skin")));
  ASSERT_EQ(mkdir(dir_.Host("outside").c_str(), 0755), 0);
  ASSERT_EQ(symlink(dir_.Host("outside").c_str(), dir_.Host("skin/Linked").c_str()), 0);

  mgr_.ListSkins();
  ASSERT_EQ(mgr_.GetSkinCount(), 2);
  EXPECT_EQ(mgr_.GetSkinName(0), "Dark");
  EXPECT_EQ(mgr_.GetSkinName(1), "Neon");
  EXPECT_FALSE(mgr_.IsArchiveSkin(0));
  EXPECT_TRUE(mgr_.IsArchiveSkin(1));
  EXPECT_EQ(mgr_.GetSelectedIndex(), -1);  // "<Basic Skin>"
  EXPECT_EQ(mgr_.GetCurrentSkinName(), GetMessageText(3090));
  EXPECT_EQ(mgr_.GetSkinFolder(), kUiFolder);

  mgr_.SetSkinName("neon");
  mgr_.ListSkins();
  EXPECT_EQ(mgr_.GetSelectedIndex(), 1);
  EXPECT_EQ(mgr_.GetCurrentSkinName(), "Neon");
  EXPECT_EQ(mgr_.GetSkinFolder(), "..\\..\\SkinTemp\\Neon\\");
  EXPECT_TRUE(mgr_.SelectSkin(0));
  EXPECT_EQ(mgr_.GetSkinFolder(), "..\\..\\skin\\Dark\\");
  EXPECT_FALSE(mgr_.SelectSkin(2));
  EXPECT_FALSE(mgr_.SelectSkin(-2));
  EXPECT_EQ(mgr_.GetSelectedIndex(), 0);
  EXPECT_TRUE(mgr_.SelectSkin(-1));

  // No skin folder at all: an empty list.
  TempWorkFolder empty;
  mgr_.ListSkins();
  EXPECT_EQ(mgr_.GetSkinCount(), 0);
  EXPECT_EQ(mgr_.GetSelectedIndex(), -1);
}

TEST_F(Skins, InterfacePathsResolveToTheSkinInTheGameMode) {
  const std::string chip = std::string(kUiFolder) + "colorchip.bmp";
  // The basic chip in the data folder, the skin's own in an archive skin.
  ASSERT_TRUE(dir_.Write("data/texture/" +
                             std::string("\xEC\x9C\xA0\xEC\xA0\x80\xEC\x9D\xB8\xED\x84\xB0\xED\x8E\x98"
                                         "\xEC\x9D\xB4\xEC\x8A\xA4") +
                             "/colorchip.bmp",
                         fixtures::WriteBmp24(32, 8, std::vector<std::uint32_t>(256, 0xFF101010))));
  CQPakWriter writer;
  writer.Add("colorchip.bmp", fixtures::WriteBmp24(32, 8, std::vector<std::uint32_t>(256, 0xFFA0B0C0)));
  ASSERT_TRUE(dir_.Write("skin/Dusk.qrf", writer.Build()));
  CSkinMgr& skins = GetSkinMgr();
  skins.SetSkinName("Dusk");
  skins.ListSkins();
  CUiCoreLink link;
  SetUiLink(&link);
  std::uint8_t r, g, b;
  {
    RecordingMode login(kModeLogin);
    EXPECT_EQ(std::string(ResolveUiResourcePath(chip.c_str())), chip);
    skins.GetColorChip(3, 3, r, g, b);
    EXPECT_EQ(r, 0x10);
  }
  {
    RecordingMode game(kModeGame);
    EXPECT_EQ(std::string(ResolveUiResourcePath(chip.c_str())), "..\\..\\SkinTemp\\Dusk\\colorchip.bmp");
    EXPECT_TRUE(HostExists(dir_.Host("SkinTemp/Dusk/colorchip.bmp")));
    skins.GetColorChip(3, 3, r, g, b);
    EXPECT_EQ(r, 0xA0);
    EXPECT_EQ(b, 0xC0);
  }
  SetUiLink(nullptr);
  skins.SetSkinName(CSkinMgr::kBasicSkinName);
  skins.ListSkins();
}

TEST_F(Skins, UnpackingStaysInsideTheTemporaryFolder) {
  struct Case {
    std::string name;
    bool safe;
  };
  const Case cases[] = {
      {"colorchip.bmp", true},
      {"basic_interface\\titlebar_left.bmp", true},
      {"a/b/c.bmp", true},
      {"..\\escaped.bmp", false},
      {"basic_interface\\..\\..\\escaped.bmp", false},
      {"\\absolute.bmp", false},
      {"/absolute.bmp", false},
      {"c:\\drive.bmp", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CSkinMgr::IsSafeEntryName(c.name), c.safe) << c.name;

  // A link planted where the unpacked files go, and one where the temporary folder is.
  ASSERT_EQ(mkdir(dir_.Host("victim").c_str(), 0755), 0);
  ASSERT_TRUE(dir_.Write("victim/keep.txt", std::string("keep")));
  ASSERT_EQ(mkdir(dir_.Host("SkinTemp").c_str(), 0755), 0);
  ASSERT_EQ(symlink(dir_.Host("victim").c_str(), dir_.Host("SkinTemp/Evil").c_str()), 0);
  std::vector<std::string> names;
  for (const Case& c : cases) names.push_back(c.name);
  EXPECT_EQ(CSkinMgr::UnpackArchive(Archive(names), "SkinTemp\\Evil"), 3);
  EXPECT_FALSE(HostExists(dir_.Host("escaped.bmp")));
  EXPECT_FALSE(HostExists(dir_.Host("SkinTemp/escaped.bmp")));
  EXPECT_FALSE(HostExists(dir_.Host("victim/colorchip.bmp")));
  EXPECT_TRUE(HostExists(dir_.Host("victim/keep.txt")));
  EXPECT_TRUE(HostExists(dir_.Host("SkinTemp/Evil/colorchip.bmp")));
  EXPECT_TRUE(HostExists(dir_.Host("SkinTemp/Evil/basic_interface/titlebar_left.bmp")));
  EXPECT_TRUE(HostExists(dir_.Host("SkinTemp/Evil/a/b/c.bmp")));

  // The temporary folder itself a link: replaced by a real folder, the link's target untouched.
  ASSERT_EQ(unlink(dir_.Host("SkinTemp/Evil/colorchip.bmp").c_str()), 0);
  std::filesystem::remove_all(dir_.Host("SkinTemp"));
  ASSERT_EQ(symlink(dir_.Host("victim").c_str(), dir_.Host("SkinTemp").c_str()), 0);
  EXPECT_EQ(CSkinMgr::UnpackArchive(Archive({"colorchip.bmp"}), "SkinTemp\\Neon"), 1);
  EXPECT_FALSE(HostExists(dir_.Host("victim/Neon")));
  EXPECT_TRUE(HostExists(dir_.Host("victim/keep.txt")));
  EXPECT_TRUE(HostExists(dir_.Host("SkinTemp/Neon/colorchip.bmp")));

  // Not an archive.
  EXPECT_EQ(CSkinMgr::UnpackArchive(std::vector<std::uint8_t>(40, 7), "SkinTemp\\Bad"), -1);
}

TEST_F(Skins, UnpackingAllocatesOnlyWhatTheArchiveHoldsAndStopsAtTheLimit) {
  // Eight entries of one stored byte each claiming almost 4 GiB: the reader marks them unreadable and
  // the unpacking skips them without allocating their claimed size.
  CQPakWriter lying;
  for (char c = 'a'; c < 'i'; ++c) lying.Add(std::string(1, c) + ".bmp", {7}).realSize = 0xFFFFFFF7u;
  EXPECT_EQ(CSkinMgr::UnpackArchive(lying.Build(), "SkinTemp\\Lying"), 0);
  EXPECT_FALSE(HostExists(dir_.Host("SkinTemp/Lying/a.bmp")));

  // Three entries of 100 bytes under a limit of 250: the third would pass it and is left out, the
  // fourth (empty) still fits.
  CQPakWriter big;
  for (const char* n : {"one.bmp", "two.bmp", "three.bmp"}) big.Add(n, std::vector<std::uint8_t>(100, 1));
  big.Add("empty.bmp", {});
  EXPECT_EQ(CSkinMgr::UnpackArchive(big.Build(), "SkinTemp\\Big", 250), 3);
  EXPECT_TRUE(HostExists(dir_.Host("SkinTemp/Big/two.bmp")));
  EXPECT_FALSE(HostExists(dir_.Host("SkinTemp/Big/three.bmp")));
  EXPECT_TRUE(HostExists(dir_.Host("SkinTemp/Big/empty.bmp")));
  EXPECT_EQ(CSkinMgr::UnpackArchive(big.Build(), "SkinTemp\\Big"), 4);
}

TEST_F(Skins, AnArchiveSkinIsUnpackedOncePerRun) {
  ASSERT_TRUE(dir_.Write("skin/Once.qrf", Archive({"colorchip.bmp"})));
  mgr_.SetSkinName("Once");
  mgr_.ListSkins();
  mgr_.UnpackSkin();
  ASSERT_TRUE(HostExists(dir_.Host("SkinTemp/Once/colorchip.bmp")));
  ASSERT_EQ(unlink(dir_.Host("SkinTemp/Once/colorchip.bmp").c_str()), 0);
  mgr_.UnpackSkin();
  EXPECT_FALSE(HostExists(dir_.Host("SkinTemp/Once/colorchip.bmp")));
}

}  // namespace
