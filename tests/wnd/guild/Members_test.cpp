// The member page: the member list packet into the rows (texts cut to their fields), the pop-up menu
// offering expel only to the master or a holder of the expel right, the reason prompts sending the leave
// and expel requests, and the master's position changes sent with OK.
#include "GuildWindowTest.h"
#include "render/DCBitmap.h"
#include "res/PaletteRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/UIResourceMgr.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "wnd/UIGuildBanReasonDescWnd.h"
#include "wnd/UIGuildLeaveReasonDescWnd.h"
#include "wnd/UIGuildMemberManageWnd.h"
#include "writers/SpriteWriters.h"

namespace {

class GuildMembersTest : public GuildWindowTest {
 protected:
  // Bob and Boss are offline, so no party invitation is offered.
  UIGuildMemberManageWnd& OpenMembers(const std::string& master, std::uint32_t rights) {
    Begin(master);
    FeedAndPass(PositionTitles({"Master", "Member", "Officer"}));
    FeedAndPass(Members({{kHeroAccount, kHeroChar, "Hero", master == "Hero" ? 0 : 1, 1},
                         {2000002, 150002, "Boss", master == "Boss" ? 0 : 1, 0},
                         {2000003, 150003, "Bob", 1, 0}}));
    FeedAndPass(OwnPosition(rights, master == "Hero"));
    auto* page = Open<UIGuildMemberManageWnd>(kGuildMemberManageWnd);
    EXPECT_NE(page, nullptr);
    page->UpdateSurface();
    connection.sent.clear();
    return *page;
  }
  static Bytes MemberOnline(std::int32_t account, std::int32_t charId, std::int32_t online) {
    Bytes p = AtTableLength(0x016D);
    Put32(p, 2, static_cast<std::uint32_t>(account));
    Put32(p, 6, static_cast<std::uint32_t>(charId));
    Put32(p, 10, static_cast<std::uint32_t>(online));
    return p;
  }
  // Right-clicks the row of a member and answers the menu's texts.
  std::vector<std::string> MenuOfRow(UIGuildMemberManageWnd& page, int row) {
    RightClickAt(&page, 60,
                 UIGuildMemberManageWnd::kFirstRowY + UIGuildMemberManageWnd::kRowHeight * row + 10);
    return MenuTexts();
  }
};

TEST_F(GuildMembersTest, RowsShowTheMembersWithTextsCutToTheirFields) {
  LoadLoopTexts();
  Begin("Boss");
  const std::string longName(23, 'W');
  FeedAndPass(Members({{2000002, 150002, longName, 0, 1}, {2000003, 150003, "Bob", 1, 0}}));
  auto* page = Open<UIGuildMemberManageWnd>(kGuildMemberManageWnd);
  ASSERT_NE(page, nullptr);
  page->UpdateSurface();
  ASSERT_EQ(page->Members().size(), 2u);
  UIStaticText* first = page->NameText(0);
  EXPECT_EQ(first->GetText(), longName);
  EXPECT_LT(first->ShownText().size(), longName.size());
  EXPECT_EQ(first->ShownText().substr(first->ShownText().size() - 3), "...");
  EXPECT_LE(UIWindow::GetTextWidth(first->ShownText().c_str()), first->Width());
  EXPECT_EQ(page->NameText(1)->ShownText(), "Bob");
  EXPECT_EQ(page->NameText(0)->X(), 44);
  // Only the master gets position buttons.
  EXPECT_EQ(page->PositionButton(0), nullptr);
  // A refresh reads the list again.
  FeedAndPass(Members({{2000003, 150003, "Bob", 1, 0}}));
  page->UpdateSurface();
  EXPECT_EQ(page->Members().size(), 1u);
  EXPECT_EQ(page->NameText(0)->ShownText(), "Bob");
  EXPECT_LT(page->NameText(1)->X(), 0);  // parked
}

TEST_F(GuildMembersTest, OnlineMembersSitOnALightGreenBand) {
  Begin("Boss");
  FeedAndPass(Members({{2000002, 150002, "Boss", 0, 1}, {2000003, 150003, "Bob", 1, 0}}));
  auto* page = Open<UIGuildMemberManageWnd>(kGuildMemberManageWnd);
  ASSERT_NE(page, nullptr);
  page->UpdateSurface();
  ASSERT_NE(page->Surface(), nullptr);
  struct Case {
    int row;
    std::uint32_t colour;
  } const cases[] = {
      {0, 0xFFE4FFE2u},          // online: red E4, green FF, blue E2
      {1, ColorChipArgb(2, 2)},  // offline: the cell's own colour
  };
  for (const Case& c : cases) {
    const int y = UIGuildMemberManageWnd::kFirstRowY + UIGuildMemberManageWnd::kRowHeight * c.row + 10;
    EXPECT_EQ(page->Surface()->Pixel(6, y), c.colour) << c.row;
  }
}

TEST_F(GuildMembersTest, ExpelIsOfferedOnlyWithTheRightAndNeverOnTheMaster) {
  struct Case {
    const char* master;
    std::uint32_t rights;
    int row;  // 0 Hero, 1 Boss, 2 Bob
    bool expel;
  } const cases[] = {
      {"Boss", 0x00, 2, false},                            // a plain member
      {"Boss", 0x01, 2, false},                            // the invite right is not the expel right
      {"Boss", 0x10, 2, true},  {"Boss", 0x10, 1, false},  // the master cannot be expelled
      {"Hero", 0x00, 1, true},                             // the master expels anyone
  };
  for (const Case& c : cases) {
    UIGuildMemberManageWnd& page = OpenMembers(c.master, c.rights);
    const std::vector<std::string> entries = MenuOfRow(page, c.row);
    ASSERT_FALSE(entries.empty()) << c.master << c.rights;
    EXPECT_EQ(entries[0], "M129");
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "M509"), c.expel ? 1 : 0)
        << c.rights << " " << c.row;
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "M508"), 0);
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

TEST_F(GuildMembersTest, TheExpelPromptSendsTheTargetAndTheReasonCutToItsField) {
  UIGuildMemberManageWnd& page = OpenMembers("Boss", 0x10);
  MenuOfRow(page, 2);
  ChooseMenuEntry("M509");
  auto* prompt =
      dynamic_cast<UIGuildBanReasonDescWnd*>(UIWindowMgr::GetInstance()->GetWindow(kGuildBanReasonDescWnd));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Label()->GetText(), "M524");
  Type(std::string(50, 'r').c_str());
  EXPECT_EQ(prompt->Edit()->GetText().size(), 39u);
  ClickOn(ChildById(prompt, kIdOk));
  Flush();
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kGuildBanReasonDescWnd), nullptr);
  const std::vector<Bytes> sent = Sent(0x015B);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 54u);
  EXPECT_EQ(U32At(sent[0], 2), static_cast<std::uint32_t>(kGuildId));
  EXPECT_EQ(U32At(sent[0], 6), 2000003u);
  EXPECT_EQ(U32At(sent[0], 10), 150003u);
  EXPECT_EQ(TextAt(sent[0], 14, 40), std::string(39, 'r'));
  EXPECT_EQ(sent[0][53], 0);
}

TEST_F(GuildMembersTest, LeavingIsOfferedOnTheOwnRowAndSendsTheReason) {
  UIGuildMemberManageWnd& page = OpenMembers("Boss", 0x00);
  const std::vector<std::string> entries = MenuOfRow(page, 0);
  EXPECT_EQ(entries, (std::vector<std::string>{"M129", "M508"}));
  ChooseMenuEntry("M508");
  auto* prompt = dynamic_cast<UIGuildLeaveReasonDescWnd*>(
      UIWindowMgr::GetInstance()->GetWindow(kGuildLeaveReasonDescWnd));
  ASSERT_NE(prompt, nullptr);
  Type("bye");
  // Enter in the box presses OK.
  prompt->Edit()->SendMsg(nullptr, kWndMsgKeyDown, 0x0D);
  Flush();
  const std::vector<Bytes> sent = Sent(0x0159);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(U32At(sent[0], 2), static_cast<std::uint32_t>(kGuildId));
  EXPECT_EQ(U32At(sent[0], 6), static_cast<std::uint32_t>(kHeroAccount));
  EXPECT_EQ(U32At(sent[0], 10), static_cast<std::uint32_t>(kHeroChar));
  EXPECT_EQ(TextAt(sent[0], 14, 40), "bye");
  // The master is offered no leave entry.
  UIWindowMgr::GetInstance()->DestroyAllWindows();
  Stop();
  UIGuildMemberManageWnd& own = OpenMembers("Hero", 0x00);
  EXPECT_EQ(MenuOfRow(own, 0), (std::vector<std::string>{"M129"}));
}

// The row the menu or the position choice was opened on names a member: members coming or going above
// it while the menu is open leave the choice on that member, and its own leaving makes the choice do
// nothing, never act on whoever took its row.
TEST_F(GuildMembersTest, AMenuOrChoiceOpenAcrossAListChangeStaysOnItsMember) {
  auto left = [](const std::string& name) {
    Bytes p = AtTableLength(0x015A);
    PutText(p, 2, name);
    return p;
  };
  const Bytes joinedAbove = Members({{2000009, 150009, "Newcomer", 1, 0},
                                     {kHeroAccount, kHeroChar, "Hero", 0, 1},
                                     {2000002, 150002, "Boss", 1, 0},
                                     {2000003, 150003, "Bob", 1, 0}});
  struct Case {
    const char* change;
    Bytes packet;
    bool bobStays;
  } const cases[] = {
      {"a member joins above", joinedAbove, true},
      {"a member above leaves", left("Boss"), true},
      {"the member leaves", left("Bob"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // The expel entry of Bob's menu (row 2).
    UIGuildMemberManageWnd& page = OpenMembers("Hero", 0x00);
    MenuOfRow(page, 2);
    FeedAndPass(c.packet);
    ChooseMenuEntry("M509");
    auto* prompt =
        dynamic_cast<UIGuildBanReasonDescWnd*>(UIWindowMgr::GetInstance()->GetWindow(kGuildBanReasonDescWnd));
    ASSERT_EQ(prompt != nullptr, c.bobStays);
    if (prompt) {
      Type("r");
      ClickOn(ChildById(prompt, kIdOk));
      Flush();
      const std::vector<Bytes> sent = Sent(0x015B);
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(U32At(sent[0], 6), 2000003u);
      EXPECT_EQ(U32At(sent[0], 10), 150003u);
    }
    // The position choice opened on Bob's row.
    ASSERT_NE(page.PositionButton(2), nullptr);
    FeedAndPass(Members({{kHeroAccount, kHeroChar, "Hero", 0, 1},
                         {2000002, 150002, "Boss", 1, 0},
                         {2000003, 150003, "Bob", 1, 0}}));
    ClickOn(page.PositionButton(2));
    FeedAndPass(c.packet);
    page.SendMsg(nullptr, kWndMsgChoice, 2);
    if (c.bobStays) {
      ASSERT_EQ(page.Pending().size(), 1u);
      EXPECT_EQ(page.Pending().begin()->first, 150003);
    } else {
      EXPECT_TRUE(page.Pending().empty());
    }
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    Stop();
  }
}

TEST_F(GuildMembersTest, TheMasterCollectsPositionChangesAndSendsThemWithOk) {
  UIGuildMemberManageWnd& page = OpenMembers("Hero", 0x00);
  ASSERT_NE(page.PositionButton(2), nullptr);
  EXPECT_LT(page.OkButton()->X(), 0);
  ClickOn(page.PositionButton(2));  // Bob's row
  RecordedChoiceWnd* choice = Choice();
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->items, (std::vector<std::string>{"Master", "Member", "Officer"}));
  EXPECT_EQ(choice->owner, kGuildMemberManageWnd);
  // The master's position is never given, nor the one held.
  for (int p : {0, 1}) {
    page.SendMsg(nullptr, kWndMsgChoice, p);
    EXPECT_TRUE(page.Pending().empty()) << p;
  }
  page.SendMsg(nullptr, kWndMsgChoice, 2);
  ASSERT_EQ(page.Pending().size(), 1u);
  EXPECT_EQ(page.Members()[2].positionName, "Officer");
  ASSERT_GT(page.OkButton()->X(), 0);
  ClickOn(page.OkButton());
  const std::vector<Bytes> sent = Sent(0x0155);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(U32At(sent[0], 4), 2000003u);
  EXPECT_EQ(U32At(sent[0], 8), 150003u);
  EXPECT_EQ(U32At(sent[0], 12), 2u);
  EXPECT_TRUE(page.Pending().empty());
  EXPECT_TRUE(g_guildInfo.m_memberPositionEdits.empty());
  // The master's own row (position 0) keeps its position.
  ClickOn(page.PositionButton(0));
  page.SendMsg(nullptr, kWndMsgChoice, 1);
  EXPECT_TRUE(page.Pending().empty());
}

// The heads beside the names: online members only, the head sprite's frame 0 layer 1 at (8, text line)
// at the image's own place and size, in the member's hair colour; a head whose layer 1 is empty shows
// none, and its member's texts stay.
TEST_F(GuildMembersTest, OnlineMembersShowTheirHeadInTheirHairColour) {
  struct Names {
    Names() { CUIResourceMgr::CreateInstance(); }
    ~Names() { CUIResourceMgr::DestroyInstance(); }
  } names;
  g_clientState.BuildJobSpriteNameTable();
  constexpr int kJob = 0, kSex = 1, kHair = 2, kBareHair = 3, kHairColour = 4;
  auto head = [](int imageIndex) {
    fixtures::ActFileDesc act;
    fixtures::ActFrameDesc frame;
    fixtures::ActLayerDesc layer0, layer1;
    layer0.imageIndex = -1;
    layer1.imageIndex = imageIndex;
    layer1.x = -7;  // the layer's offset is not the portrait's
    layer1.y = 5;
    layer1.mirror = 1;
    frame.layers = {layer0, layer1};
    act.actions.assign(8, {frame});
    return fixtures::WriteAct(act);
  };
  fixtures::SprFileDesc spr;
  fixtures::SprPaletteImageDesc image;
  image.width = 6;
  image.height = 5;
  image.indexes.assign(30, 1);
  spr.paletteImages.push_back(image);
  spr.palette[4] = 200;
  std::array<std::uint8_t, 1024> hairPalette{};
  hairPalette[5] = 90;
  int hair = kHair, bare = kBareHair;
  const std::string headAct = g_clientState.GetHeadActName(kJob, kSex, hair);
  const std::string headSpr = g_clientState.GetHeadSprName(kJob, kSex, hair);
  const std::string bareAct = g_clientState.GetHeadActName(kJob, kSex, bare);
  const std::string bareSpr = g_clientState.GetHeadSprName(kJob, kSex, bare);
  const std::string palette = g_clientState.GetHairPaletteName(kHair, kJob, kSex, kHairColour);
  ASSERT_FALSE(headAct.empty());
  ASSERT_NE(headAct, bareAct);
  CQPakWriter archive;
  archive.Add("data\\sprite\\" + headAct, head(0));
  archive.Add("data\\sprite\\" + headSpr, fixtures::WriteSpr(spr));
  archive.Add("data\\sprite\\" + bareAct, head(-1));
  archive.Add("data\\sprite\\" + bareSpr, fixtures::WriteSpr(spr));
  archive.Add("data\\palette\\" + palette, fixtures::WritePal(hairPalette));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));

  Begin("Hero");
  // Rows: Hero (own colours), Ilse (hair colour 4), Bob (offline), Bare (no head image).
  Bytes list = Members({{kHeroAccount, kHeroChar, "Hero", 0, 1},
                        {2000002, 150002, "Ilse", 1, 1},
                        {2000003, 150003, "Bob", 1, 0},
                        {2000004, 150004, "Bare", 1, 1}});
  const int hairs[4] = {kHair, kHair, kHair, kBareHair};
  const int colours[4] = {0, kHairColour, 0, 0};
  for (std::size_t i = 0; i < 4; ++i) {
    support::PutU16(list, 4 + 104 * i + 8, static_cast<std::uint16_t>(hairs[i]));
    support::PutU16(list, 4 + 104 * i + 10, static_cast<std::uint16_t>(colours[i]));
    support::PutU16(list, 4 + 104 * i + 12, kSex);
    support::PutU16(list, 4 + 104 * i + 14, kJob);
  }
  FeedAndPass(list);
  auto* page = Open<UIGuildMemberManageWnd>(kGuildMemberManageWnd);
  ASSERT_NE(page, nullptr);
  page->UpdateSurface();

  CResourceCache& cache = GetResourceCache();
  const auto* sprite = dynamic_cast<const CSprRes*>(cache.GetResByString(headSpr));
  const auto* ownPalette = dynamic_cast<const CPaletteRes*>(cache.GetResByString(palette));
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(ownPalette, nullptr);
  const auto& quads = page->QueuedQuads();
  ASSERT_EQ(quads.size(), 2u) << "Bob is offline and Bare's head has no image";
  const int rowY[2] = {84, 84 + 35};
  const SpritePalette* palettes[2] = {nullptr, &ownPalette->converted};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const UIWindow::QueuedQuad& q = quads[i];
    EXPECT_EQ(q.sprite, sprite);
    EXPECT_EQ(q.clip, 0);
    EXPECT_EQ(q.imageKind, CSprRes::kPaletteImages);
    EXPECT_EQ(q.x, 8);
    EXPECT_EQ(q.y, rowY[i]);
    EXPECT_EQ(q.layerX, 0);
    EXPECT_EQ(q.layerY, 0);
    EXPECT_FALSE(q.mirrored);
    EXPECT_EQ(q.scale, 1.0f);
    EXPECT_EQ(q.palette, palettes[i]);
  }
  EXPECT_EQ(page->NameText(3)->ShownText(), "Bare");
  // Ilse goes offline: her head goes with her.
  FeedAndPass(MemberOnline(2000002, 150002, 0));
  page->UpdateSurface();
  ASSERT_EQ(page->QueuedQuads().size(), 1u);
  EXPECT_EQ(page->QueuedQuads()[0].y, rowY[0]);
}

}  // namespace
