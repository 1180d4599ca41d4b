// The NPC conversation packets through the packet loop: the dialog text (its cap and the character-set
// prefix of service type 10), "next", the close with and without the dialog window, the menu split at
// its separators, the number and text inputs, the cut-in picture, the minimap and quest marks, and the
// dialog signal; checked by what the dialog windows were sent and the game mode's values.
#include <string>
#include <vector>

#include "actor/Npc.h"
#include "game/packets/NpcTest.h"
#include "res/ServiceSettings.h"
#include "ui/Language.h"

namespace {

constexpr int kNpcTestWindows[] = {kSayDialogWnd, kChooseWnd, kNpcEditDialogWnd, kNpcTextEditDialogWnd,
                                   kUnnamedWnd226};

class NpcDialogsTest : public NpcTest {
 protected:
  NpcDialogsTest()
      : NpcTest(std::vector<int>(std::begin(kNpcTestWindows), std::end(kNpcTestWindows)), {26, 27}) {}
  // A text packet (0x00B4, 0x00B7) of the NPC with the text.
  void FeedText(int id, std::uint32_t npc, const std::string& text) {
    Bytes p = Make(id, 8 + static_cast<int>(text.size()), true);
    Put(p, 4, 4, npc);
    PutText(p, 8, text);
    FeedAndPass(p);
  }
};

TEST_F(NpcDialogsTest, ADialogTextOpensTheSayWindowAndLocksWorldClicks) {
  StartOnGrid();
  FeedText(0x00B4, 1234, "Hello there");
  EXPECT_EQ(lines, (std::vector<std::string>{"16 26 Hello there 1234"}));
  EXPECT_EQ(mode->m_worldClickLock, 1);
  EXPECT_EQ(mode->m_dialogNpcId, 1234u);

  // "next" goes to the same window; a new NPC id is kept.
  lines.clear();
  mode->m_worldClickLock = 0;
  FeedNpc(0x00B5, 99);
  EXPECT_EQ(lines, (std::vector<std::string>{"16 25"}));
  EXPECT_EQ(mode->m_worldClickLock, 1);
  EXPECT_EQ(mode->m_dialogNpcId, 99u);

  // The signal reaches an open dialog only.
  lines.clear();
  FeedNpc(0x08D6, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"16 75"}));
  Close(kSayDialogWnd);
  lines.clear();
  FeedNpc(0x08D6, 0);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(IsOpen(kSayDialogWnd));
}

TEST_F(NpcDialogsTest, AnOverLongDialogTextIsCutToItsBufferWithOrWithoutThePrefix) {
  StartOnGrid();
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "|%02x", GetCharsetOfLanguage(31) & 0xFF);
  struct Case {
    int service;
    std::size_t sent;
    std::string expected;
  };
  const Case cases[] = {
      {1, 2100, std::string(2050, 'a')},           {1, 2050, std::string(2050, 'a')},     {1, 0, ""},
      {10, 2100, prefix + std::string(2047, 'a')}, {10, 5, prefix + std::string(5, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    SCOPED_TRACE(c.sent);
    ScopedValue<int> service(ServiceType, c.service);
    lines.clear();
    FeedText(0x00B4, 7, std::string(c.sent, 'a'));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "16 26 " + c.expected + " 7");
  }
}

TEST_F(NpcDialogsTest, TheServersCloseKeepsAnOpenDialogAndOtherwiseEndsIt) {
  StartOnGrid();
  FeedText(0x00B4, 5, "bye");
  lines.clear();
  FeedNpc(0x00B6, 5);
  EXPECT_EQ(lines, (std::vector<std::string>{"16 32", "16 63"}));
  EXPECT_EQ(mode->m_worldClickLock, 1) << "the player closes the window";
  EXPECT_TRUE(IsOpen(kSayDialogWnd));

  Close(kSayDialogWnd);
  Open(kChooseWnd);
  Open(kUnnamedWnd226);
  FeedNpc(0x00B6, 8);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(mode->m_worldClickLock, 0);
  EXPECT_EQ(mode->m_dialogNpcId, 8u);
  EXPECT_FALSE(IsOpen(kChooseWnd));
  EXPECT_FALSE(IsOpen(kUnnamedWnd226));
}

TEST_F(NpcDialogsTest, AMenuGivesItsNonEmptyItemsInOrderThenTheNpcId) {
  StartOnGrid();
  struct Case {
    std::string text;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"a::b:", {"a", "b"}},
      {":::first:second", {"first", "second"}},
      {"only", {"only"}},
      {":", {}},
      {"", {}},
      {std::string("x:y\0z:w", 7), {"x", "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    lines.clear();
    mode->m_worldClickLock = 0;
    FeedText(0x00B7, 42, c.text);
    std::vector<std::string> expected;
    for (const std::string& item : c.items) expected.push_back("17 27 " + item);
    expected.push_back("17 28 42");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(mode->m_worldClickLock, 1);
  }
  // A menu with the dialog open tells the dialog too; the old menu window is made anew.
  Open(kSayDialogWnd);
  UIWindow* before = UIWindowMgr::GetInstance()->GetWindow(kChooseWnd);
  FeedText(0x00B7, 42, "yes:no");
  EXPECT_EQ(lines, (std::vector<std::string>{"17 27 yes", "17 27 no", "17 28 42", "16 32"}));
  EXPECT_NE(UIWindowMgr::GetInstance()->GetWindow(kChooseWnd), before);

  // Over 2,047 bytes the menu is cut: its last item ends at the cap.
  Close(kSayDialogWnd);
  lines.clear();
  FeedText(0x00B7, 42, "a:" + std::string(2100, 'b'));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "17 27 " + std::string(2045, 'b'));
}

TEST_F(NpcDialogsTest, NumberAndTextInputsNeedTheNpcInTheWorld) {
  StartOnGrid();
  StandPc(700, 22, 22);
  struct Case {
    int id;
    std::uint32_t npc;
    int window;  // 0: none opens
  };
  const Case cases[] = {
      {0x0142, 700, kNpcEditDialogWnd},     {0x0142, 701, 0}, {0x0142, 0, 0},
      {0x01D4, 700, kNpcTextEditDialogWnd}, {0x01D4, 701, 0}, {0x01D4, 0, kNpcTextEditDialogWnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SCOPED_TRACE(c.npc);
    for (int id : {kNpcEditDialogWnd, kNpcTextEditDialogWnd}) UIWindowMgr::GetInstance()->DeleteWindow(id);
    lines.clear();
    FeedNpc(c.id, c.npc);
    if (c.window == 0) {
      EXPECT_TRUE(lines.empty());
      EXPECT_FALSE(IsOpen(kNpcEditDialogWnd));
      EXPECT_FALSE(IsOpen(kNpcTextEditDialogWnd));
    } else {
      EXPECT_EQ(lines, (std::vector<std::string>{std::to_string(c.window) + " 28 " + std::to_string(c.npc)}));
    }
  }
}

TEST_F(NpcDialogsTest, ACutInPictureSetsTheIllustrationUnlessItsNameIsAPath) {
  StartOnGrid();
  struct Case {
    int id;
    std::string name;
    int position;
    std::string storedName;
    int storedPlace;
  };
  const Case cases[] = {
      {0x01B3, "npc_face", 2, "npc_face.bmp", 2},
      {0x01B3, "npc_face", 255, "npc_face.bmp", -1},
      {0x0145, "x.BMP", 4, "x.BMP", 4},
      {0x0145, std::string(16, 'n'), 1, std::string(16, 'n') + ".bmp", 1},
      {0x01B3, "..\\x", 2, ".bmp", -1},
      {0x01B3, "a/b", 2, ".bmp", -1},
      {0x01B3, "c:x", 2, ".bmp", -1},
      {0x01B3, "a\tb", 2, ".bmp", -1},
      {0x01B3, "", 255, ".bmp", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int width = c.id == 0x01B3 ? 64 : 16;
    Bytes p = Make(c.id, width + 3, false);
    PutText(p, 2, c.name);
    Put(p, 2 + width, 1, c.position);
    FeedAndPass(p);
    EXPECT_EQ(mode->m_illustrationName, c.storedName);
    EXPECT_EQ(mode->m_illustrationPlace, c.storedPlace);
  }
}

TEST_F(NpcDialogsTest, MinimapMarksAreSetOpaqueAndRemovedByKindTwo) {
  StartOnGrid();
  auto mark = [this](std::uint32_t kind, int x, int y, int number, std::uint32_t colour) {
    Bytes p = Make(0x0144, 23, false);
    Put(p, 6, 4, kind);
    Put(p, 10, 4, x);
    Put(p, 14, 4, y);
    Put(p, 18, 1, number);
    Put(p, 19, 4, colour);
    FeedAndPass(p);
  };
  mark(1, 30, 40, 7, 0x00123456);
  ASSERT_EQ(mode->m_blinkMarks.count(7), 1u);
  const CGameMode::BlinkMark first = mode->m_blinkMarks[7];
  EXPECT_EQ(first.x, 30);
  EXPECT_EQ(first.y, 40);
  EXPECT_EQ(first.kind, 1u);
  EXPECT_EQ(first.colour, 0xFF123456u);
  EXPECT_EQ(first.startTime, plat::TimeGetTime());

  clock.Advance(500);
  mark(0, 31, 41, 7, 0x80000000);
  EXPECT_EQ(mode->m_blinkMarks[7].x, 31);
  EXPECT_EQ(mode->m_blinkMarks[7].kind, 0u);
  EXPECT_EQ(mode->m_blinkMarks[7].colour, 0xFF000000u);
  EXPECT_EQ(mode->m_blinkMarks[7].startTime, first.startTime + 500);

  mark(2, 0, 0, 9, 0);
  EXPECT_EQ(mode->m_blinkMarks.size(), 1u) << "removing a missing mark changes nothing";
  mark(2, 0, 0, 7, 0);
  EXPECT_TRUE(mode->m_blinkMarks.empty());
}

TEST_F(NpcDialogsTest, AQuestMarkIsFoundByItsNpcAndIconNineNineNineNineHasNoPlace) {
  StartOnGrid();
  auto quest = [this](std::uint32_t npc, int x, int y, int icon, int value) {
    Bytes p = Make(0x0446, 14, false);
    Put(p, 2, 4, npc);
    Put(p, 6, 2, x);
    Put(p, 8, 2, y);
    Put(p, 10, 2, icon);
    Put(p, 12, 2, value);
    FeedAndPass(p);
  };
  EXPECT_EQ(mode->FindQuestMarker(55), nullptr);
  quest(55, 12, 13, 1, 3);
  const CGameMode::QuestMarker* found = mode->FindQuestMarker(55);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->x, 12);
  EXPECT_EQ(found->y, 13);
  EXPECT_EQ(found->icon, 1);
  EXPECT_EQ(found->value, 3);
  quest(55, 12, 13, 9999, -2);
  found = mode->FindQuestMarker(55);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->x, -1);
  EXPECT_EQ(found->y, -1);
  EXPECT_EQ(found->icon, 9999);
  EXPECT_EQ(found->value, -2);
  EXPECT_EQ(mode->FindQuestMarker(56), nullptr);
}

// The quest mark's icon is also the mark its NPC shows over its head: a mark sprite for the icons that
// have one, none for 9999 or an icon without a sprite, and none after a map change.
TEST_F(NpcDialogsTest, AQuestMarkPutsItsIconOverTheNpc) {
  StartOnGrid();
  Bytes appear = Make(0x0078, 55, false);
  Put(appear, 3, 4, 150001);
  Put(appear, 15, 2, 60);  // an NPC job
  PutPosition(appear, 47, 22, 22, 0);
  FeedAndPass(appear);
  auto* npc = dynamic_cast<CNpc*>(Actor(150001));
  ASSERT_NE(npc, nullptr);
  struct Step {
    int icon, value;
    bool marked;
    bool newSprite;  // a sprite other than the step before's
  } steps[] = {
      {0, 1, true, true},      {0, 1, true, false}, {2, 1, true, true},   {2, 3, true, true},
      {9999, 0, false, false}, {5, 0, true, true},  {6, 0, false, false},  // no sprite for icon 6
  };
  CGameObject* before = nullptr;
  for (const Step& c : steps) {
    Bytes p = Make(0x0446, 14, false);
    Put(p, 2, 4, 150001);
    Put(p, 10, 2, c.icon);
    Put(p, 12, 2, c.value);
    FeedAndPass(p);
    mode->m_world->Process();
    CGameObject* shown = npc->MarkEffect();
    EXPECT_EQ(shown != nullptr, c.marked) << c.icon << " " << c.value;
    if (c.marked && before) {
      EXPECT_EQ(shown != before, c.newSprite) << c.icon << " " << c.value;
    }
    before = shown;
  }
  Bytes p = Make(0x0446, 14, false);
  Put(p, 2, 4, 150001);
  Put(p, 10, 2, 1);
  FeedAndPass(p);
  mode->EnterMap();
  IGameModeLink::NpcMark mark;
  EXPECT_FALSE(mode->GetNpcMark(150001, mark)) << "marks belong to their map";
}

}  // namespace
