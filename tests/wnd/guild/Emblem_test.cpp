// The information page: the basic values drawn from the guild packet, and the master's emblem upload,
// which lists only the plain bitmap files of the emblem folder and sends the compressed bytes of a
// 24 x 24 one.
#include <zlib.h>

#include <filesystem>

#include "GuildWindowTest.h"
#include "ui/UIBitmapButton.h"
#include "wnd/UIGuildInfoManageWnd.h"

namespace {

class GuildEmblemTest : public GuildWindowTest {
 protected:
  std::vector<std::uint8_t> Bitmap(int side) const {
    return fixtures::PlainBitmap("e.bmp", side, side, 0xFF3060C0).bytes;
  }
};

TEST_F(GuildEmblemTest, OnlyPlainBitmapsOfTheFolderAreListed) {
  Begin();
  ASSERT_TRUE(folder.Write("emblem/good.bmp", Bitmap(24)));
  ASSERT_TRUE(folder.Write("emblem/big.bmp", Bitmap(32)));
  ASSERT_TRUE(folder.Write("emblem/notes.txt", std::string("text")));
  std::filesystem::create_directories(folder.Host("emblem/folder.bmp"));
  ASSERT_TRUE(folder.Write("outside.bmp", Bitmap(24)));
  std::filesystem::create_symlink(folder.Host("outside.bmp"), folder.Host("emblem/link.bmp"));
  auto* page = Open<UIGuildInfoManageWnd>(kGuildInfoManageWnd);
  ASSERT_NE(page, nullptr);
  ASSERT_GT(page->EditButton()->X(), 0);  // the master's
  ClickOn(page->EditButton());
  std::vector<std::string> listed = page->EmblemFiles();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"big.bmp", "good.bmp"}));
  ASSERT_NE(Choice(), nullptr);
  EXPECT_EQ(Choice()->owner, kGuildInfoManageWnd);
  // Names that are not plain files of the folder are refused even when asked for directly.
  for (const char* name :
       {"link.bmp", "folder.bmp", "..\\outside.bmp", "../outside.bmp", "big.bmp", "none.bmp"})
    EXPECT_FALSE(page->LoadEmblemFile(name)) << name;
  EXPECT_TRUE(page->EmblemBytes().empty());
}

TEST_F(GuildEmblemTest, AChosenEmblemIsSentCompressedAndAskedForAgain) {
  Begin();
  const std::vector<std::uint8_t> raw = Bitmap(24);
  ASSERT_TRUE(folder.Write("emblem/good.bmp", raw));
  auto* page = Open<UIGuildInfoManageWnd>(kGuildInfoManageWnd);
  ASSERT_NE(page, nullptr);
  connection.sent.clear();
  ClickOn(page->EditButton());
  ASSERT_EQ(page->EmblemFiles().size(), 1u);
  page->SendMsg(nullptr, kWndMsgChoice, 0);
  const std::vector<Bytes> sent = Sent(0x0153);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_GT(sent[0].size(), 4u);
  EXPECT_EQ(sent[0][2] | sent[0][3] << 8, static_cast<int>(sent[0].size()));
  std::vector<std::uint8_t> unpacked(raw.size() + 16);
  uLongf length = static_cast<uLongf>(unpacked.size());
  ASSERT_EQ(uncompress(unpacked.data(), &length, sent[0].data() + 4, static_cast<uLong>(sent[0].size() - 4)),
            Z_OK);
  unpacked.resize(length);
  EXPECT_EQ(unpacked, raw);
  // A choice outside the list sends nothing.
  connection.sent.clear();
  page->SendMsg(nullptr, kWndMsgChoice, 5);
  EXPECT_TRUE(Sent(0x0153).empty());
}

TEST_F(GuildEmblemTest, AMemberHasNoEditButtonAndTheLevelCapShowsNoExperience) {
  Begin("Boss");
  auto* page = Open<UIGuildInfoManageWnd>(kGuildInfoManageWnd);
  ASSERT_NE(page, nullptr);
  EXPECT_LT(page->EditButton()->X(), 0);
  page->UpdateSurface();  // draws without a fault
  EXPECT_EQ(g_guildInfo.m_windowFlags[0], 1);
  EXPECT_EQ(g_guildInfo.m_windowFlags[1], 1);
}

}  // namespace
