// The information page: the basic values drawn from the guild packet, the master's emblem upload,
// which lists only the plain bitmap files of the emblem folder and sends the compressed bytes of a
// 24 x 24 one, and the menu that ends a relation with an allied or enemy guild.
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

// The row whose menu ends a relation names a guild: relations ending above it while the menu is open
// leave the menu on that guild, and its own ending makes the menu do nothing.
TEST_F(GuildEmblemTest, TheRelationMenuEndsTheRelationWithTheGuildItWasOpenedOn) {
  auto relations = [](const std::vector<std::pair<std::int32_t, std::string>>& allies) {
    Bytes p = Packet(0x014C, 4 + 32 * allies.size());
    support::PutU16(p, 2, static_cast<std::uint16_t>(p.size()));
    for (std::size_t i = 0; i < allies.size(); ++i) {
      Put32(p, 4 + 32 * i, 0);  // allied
      Put32(p, 4 + 32 * i + 4, static_cast<std::uint32_t>(allies[i].first));
      PutText(p, 4 + 32 * i + 8, allies[i].second);
    }
    return p;
  };
  auto ended = [](std::int32_t guild) {
    Bytes p = AtTableLength(0x0184);
    Put32(p, 2, static_cast<std::uint32_t>(guild));
    Put32(p, 6, 0);
    return p;
  };
  struct Case {
    const char* change;
    Bytes packet;
    std::int32_t ended;  // the guild the request names, 0 none
  } const cases[] = {
      {"a relation above ends", ended(101), 102},
      {"the list comes again in another order", relations({{102, "Bees"}, {103, "Cats"}}), 102},
      {"the relation itself ends", ended(102), 0},
      {"a relation below ends", ended(103), 102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Begin();
    auto* page = Open<UIGuildInfoManageWnd>(kGuildInfoManageWnd);
    ASSERT_NE(page, nullptr);
    FeedAndPass(relations({{101, "Ants"}, {102, "Bees"}, {103, "Cats"}}));
    RightClickAt(page, 210, 157 + 16 + 5);  // the second ally's row
    ASSERT_EQ(page->SelectedAlly(), 1);
    FeedAndPass(c.packet);
    connection.sent.clear();
    ChooseMenuEntry("M351");
    const std::vector<Bytes> sent = Sent(0x0183);
    if (c.ended == 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(page->SelectedAlly(), -1);
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(U32At(sent[0], 2), static_cast<std::uint32_t>(c.ended));
      EXPECT_EQ(U32At(sent[0], 6), 0u);
    }
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

}  // namespace
