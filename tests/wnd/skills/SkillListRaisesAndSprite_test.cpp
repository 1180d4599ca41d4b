// The skill window's tree view over skills the server raised on its own (a new-skill packet records
// the level the tree had before): the next point starts from that recorded level, once per reload,
// prerequisites always count from it, and the apply counts its requests from it. Also the character's
// animated sprite in the corner of the tree view.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SkillWindowTest.h"
#include "render/DCBitmap.h"
#include "res/ServiceSettings.h"
#include "state/UIResourceMgr.h"
#include "support/ScopedValue.h"
#include "writers/SpriteWriters.h"

namespace {

using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

class SkillRaisesTest : public SkillWindowTest {
 protected:
  // A new player skill (0x0111) at a level.
  static Bytes NewSkill(int id, int level) {
    Bytes p(39, 0);
    support::PutU16(p, 0, 0x0111);
    support::PutU16(p, 2, static_cast<std::uint16_t>(id));
    Put32(p, 4, 1);
    support::PutU16(p, 8, static_cast<std::uint16_t>(level));
    support::PutU16(p, 10, 8);
    p[38] = 1;
    return p;
  }
  void ClickCell(UINewSkillListWnd& w, int column) {
    const int x = 76 + 68 * column + 10, y = 44 + 5;
    HoverAt(&w, x, y);
    ClickAt(&w, x, y);
  }
  void Apply(UINewSkillListWnd& w) {
    answers.push_back(kIdYes);
    ClickAt(&w, w.Width() - 100 + 3, w.Height() - 27 + 3);
  }
  void Reset(UINewSkillListWnd& w) { ClickAt(&w, w.Width() - 50 + 3, w.Height() - 27 + 3); }
};

TEST_F(SkillRaisesTest, ARaisedSkillsNextPointStartsFromItsRecordedLevelOncePerReload) {
  UINewSkillListWnd& w = Open(false);
  ClickTab(w, 0);
  FeedAndPass(NewSkill(kBash, 3));  // the tree had Bash at 1
  ASSERT_EQ(w.EntryAt(0)->level, 3);
  ClickCell(w, 0);
  EXPECT_EQ(w.EntryAt(0)->level, 2);
  EXPECT_EQ(w.PointsLeft(), 4);
  EXPECT_EQ(w.PendingList(), (Pairs{{kBash, 2}}));
  // The reset reloads the level the server gave and marks the record again.
  Reset(w);
  EXPECT_EQ(w.EntryAt(0)->level, 3);
  ClickCell(w, 0);
  EXPECT_EQ(w.EntryAt(0)->level, 2);
  // Without a reload the next point goes on from the working level.
  ClickCell(w, 0);
  EXPECT_EQ(w.EntryAt(0)->level, 3);
  EXPECT_EQ(w.PendingList(), (Pairs{{kBash, 3}}));
  // The requests count from the recorded level; reaching its new level ends the record at the next
  // skill packet.
  Apply(w);
  EXPECT_EQ(RaisedSkills(), (std::vector<int>{kBash, kBash}));
  EXPECT_EQ(g_clientState.m_skillLevelPairs.count(kBash), 1u);
  FeedAndPass(SkillList({{kBash, 1, 3, 8, 1}}));
  EXPECT_TRUE(g_clientState.m_skillLevelPairs.empty());
}

TEST_F(SkillRaisesTest, ARecordedPrerequisiteCountsFromItsOldLevel) {
  UINewSkillListWnd& w = Open(false);
  ClickTab(w, 0);
  FeedAndPass(NewSkill(kBash, 3));
  // Bash is at 3 but counts from 1: Magnum + 1, Bash 1 -> 3, Provoke 1 -> 3.
  ClickCell(w, 2);
  EXPECT_EQ(w.PointsLeft(), 0);
  EXPECT_EQ(w.PendingList(), (Pairs{{kMagnum, 1}, {kBash, 3}, {kProvoke, 3}}));
  Apply(w);
  EXPECT_EQ(RaisedSkills(), (std::vector<int>{kMagnum, kBash, kBash, kProvoke, kProvoke}));
}

TEST_F(SkillRaisesTest, WithoutARecordTheServersLevelHolds) {
  UINewSkillListWnd& w = Open(false);
  ClickTab(w, 0);
  FeedAndPass(SkillList({{kBash, 1, 3, 8, 1}, {kProvoke, 1, 1, 4, 1}, {kMagnum, 1, 0, 30, 1}}));
  ClickCell(w, 0);
  EXPECT_EQ(w.EntryAt(0)->level, 4);
  Apply(w);
  EXPECT_EQ(RaisedSkills(), std::vector<int>{kBash});
}

// ---- Apply and the row texts ----

// Stands for the chat window: counts the requests to take the keyboard focus back.
struct FocusCountingChat : UIWindow {
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == 54) ++(*focusRequests);
    return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
  int* focusRequests = nullptr;
};

TEST_F(SkillRaisesTest, AnAppliedRaiseGivesTheChatLineItsFocusBack) {
  int requests = 0;
  WindowClass chat;
  chat.make = [&requests](int, int) -> UIWindow* {
    auto* w = new FocusCountingChat;
    w->focusRequests = &requests;
    return w;
  };
  RegisterWindowClass(kNewChatWnd, chat);
  UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
  UINewSkillListWnd& w = Open(true);
  ClickTab(w, 0);
  ClickAt(&w, 78 + 3, 34 + 3);
  answers.push_back(kIdNo);
  ClickAt(&w, w.Width() - 115 + 3, w.Height() - 27 + 3);
  EXPECT_EQ(requests, 0);
  answers.push_back(kIdYes);
  ClickAt(&w, w.Width() - 115 + 3, w.Height() - 27 + 3);
  EXPECT_EQ(RaisedSkills(), std::vector<int>{kBash});
  EXPECT_EQ(requests, 1);
  UIWindowMgr::GetInstance()->DestroyAllWindows();
  UnregisterWindowClass(kNewChatWnd);
}

// The level line of a row: its label, then the chosen use level, "/ " and the learned level of a
// skill whose use level is chosen; the label is "Nv :" for service 12.
TEST_F(SkillRaisesTest, ListRowsShowTheUseLevelBeforeTheLearnedLevel) {
  UINewSkillListWnd& w = Open(true);  // tab 1: Heal, level 3, use level chosen
  g_clientState.SetSkillUseLevel(kHeal, 2);
  auto drawn = [&w] {
    w.Invalidate();
    w.UpdateSurface();
    return w.DrawnTexts();
  };
  std::vector<std::string> texts = drawn();
  auto at = std::find(texts.begin(), texts.end(), "M3070 :");
  ASSERT_NE(at, texts.end());
  ASSERT_GE(texts.end() - at, 4);
  EXPECT_EQ((std::vector<std::string>(at, at + 4)), (std::vector<std::string>{"M3070 :", " 2", "/ ", " 3"}));
  ScopedValue<int> service(ServiceType, 12);
  texts = drawn();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Nv :"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "M3070 :"), texts.end());
}

// ---- The character's sprite ----

constexpr int kAction = 23;
constexpr std::uint32_t kRed = 0xFFF80000, kGreen = 0xFF00F800, kBlue = 0xFF0000F8;

// An action file of 24 actions; action 23 has one frame per entry of `images`, each showing that
// image in layer `layer` (the layers before it empty) at (x, y), with an attach point of kind 1.
fixtures::Bytes Act(int layer, const std::vector<int>& images, int x, int y, int attachY) {
  fixtures::ActFileDesc act;
  act.actions.assign(kAction + 1, {});
  for (int image : images) {
    fixtures::ActFrameDesc frame;
    for (int i = 0; i <= layer; ++i) {
      fixtures::ActLayerDesc l;
      l.imageIndex = i == layer ? image : -1;
      l.x = x;
      l.y = y;
      frame.layers.push_back(l);
    }
    frame.attachPoints.push_back({0, attachY, 1});
    act.actions[kAction].push_back(frame);
  }
  return fixtures::WriteAct(act);
}

// A sprite file of 4 x 4 images, image i filled with palette index i + 1 of the given colours.
fixtures::Bytes Spr(const std::vector<std::uint32_t>& colours) {
  fixtures::SprFileDesc spr;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    fixtures::SprPaletteImageDesc image;
    image.width = image.height = 4;
    image.indexes.assign(16, static_cast<std::uint8_t>(i + 1));
    spr.paletteImages.push_back(image);
    spr.palette[(i + 1) * 4] = static_cast<std::uint8_t>(colours[i] >> 16);
    spr.palette[(i + 1) * 4 + 1] = static_cast<std::uint8_t>(colours[i] >> 8);
    spr.palette[(i + 1) * 4 + 2] = static_cast<std::uint8_t>(colours[i]);
  }
  return fixtures::WriteSpr(spr);
}

class SkillSpriteTest : public SkillWindowTest {
 protected:
  SkillSpriteTest() {
    if (!CUIResourceMgr::GetInstance()) {
      CUIResourceMgr::CreateInstance();
      madeNames_ = true;
    }
    CClientState& s = g_clientState;
    s.BuildJobSpriteNameTable();
    s.m_job = 0;
    s.m_lookHead = 2;
    s.m_lookHairColor = 0;
    s.m_lookClothColor = 0;
    const int sex = s.GetCharSex();
    int hair = s.m_lookHead;
    const std::string headAct = s.GetHeadActName(0, sex, hair), headSpr = s.GetHeadSprName(0, sex, hair);
    // The body shows red then green at (-30, -60) from the origin, its attach point 10 above the
    // head's: the head (blue, layer 1) stands at (-20, -70).
    // Sprite files are found under the data folder's "sprite" folder by their names.
    CQPakWriter archive;
    archive.Add("data\\sprite\\" + s.GetBodyActName(0, sex), Act(0, {0, 1}, -30, -60, -10));
    archive.Add("data\\sprite\\" + s.GetBodySprName(0, sex), Spr({kRed, kGreen}));
    archive.Add("data\\sprite\\" + headAct, Act(1, {0, 0}, -20, -60, 0));
    archive.Add("data\\sprite\\" + headSpr, Spr({kBlue}));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  }
  ~SkillSpriteTest() override {
    if (madeNames_) CUIResourceMgr::DestroyInstance();
  }

  // One frame of the window manager: every window's OnProcess, then the drawing.
  void Frame() {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    mgr->ProcessWindows();
    mgr->RenderWindows();
  }
  static std::uint32_t Pixel(const UIWindow& w, int x, int y) {
    const CDCBitmap* s = w.Surface();
    return s->Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->Width()) +
                       static_cast<std::size_t>(x)];
  }
  // The pixels of the body (origin (48, h - 25) + (-30, -60)) and of the head ((-20, -70)).
  static std::uint32_t Body(const UIWindow& w) { return Pixel(w, 48 - 30 + 1, w.Height() - 25 - 60 + 1); }
  static std::uint32_t Head(const UIWindow& w) { return Pixel(w, 48 - 20 + 1, w.Height() - 25 - 70 + 1); }

  bool madeNames_ = false;
};

TEST_F(SkillSpriteTest, TheTreeViewAnimatesTheCharacterAndRestartsAtTheThirdFrame) {
  UINewSkillListWnd& w = Open(false);
  Frame();
  ASSERT_NE(w.Surface(), nullptr);
  EXPECT_EQ(Body(w), kRed);
  EXPECT_EQ(Head(w), kBlue);
  // Whole 300 ms periods divided by the action's two frames: frame 1 from 600 ms on, redrawn without
  // any change of the window's own.
  const struct {
    std::uint32_t advance;
    std::uint32_t body;
  } steps[] = {{299, kRed}, {301, kGreen}, {599, kGreen}, {601, kRed} /* 1800: frame 3, restart */,
               {599, kRed}, {1, kGreen}};
  for (const auto& step : steps) {
    clock.Advance(step.advance);
    Frame();
    EXPECT_EQ(Body(w), step.body) << step.advance;
    EXPECT_EQ(Head(w), kBlue) << step.advance;
  }
}

TEST_F(SkillSpriteTest, TheListViewShowsNoCharacter) {
  UINewSkillListWnd& w = Open(true);
  w.SendMsg(nullptr, kWndMsgResize, 3, 280, 400);
  Frame();
  ASSERT_NE(w.Surface(), nullptr);
  EXPECT_NE(Body(w), kRed);
  EXPECT_NE(Head(w), kBlue);
}

}  // namespace

TEST_F(SkillRaisesTest, ADoubleClickOnACellOfTheTreeViewUsesItsSkill) {
  UINewSkillListWnd& w = Open(false);
  ClickTab(w, w.Tabs()->GetTabCount() - 1);  // the other skills: First Aid in the first cell
  DoubleClickAt(&w, 76 + 10, 44 + 5);
  const auto uses = connection.Of(0x0438);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0][4] | uses[0][5] << 8, kFirstAid);
}
