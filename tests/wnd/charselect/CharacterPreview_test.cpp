#include "wnd/CharacterPreview.h"

#include <array>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/PaletteRes.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "support/wnd/CharSelectTest.h"
#include "ui/UIFrameWnd.h"
#include "wnd/UISelectCharWnd.h"
#include "writers/SpriteWriters.h"

namespace {

using fixtures::ActAttachDesc;
using fixtures::ActFileDesc;
using fixtures::ActFrameDesc;
using fixtures::ActLayerDesc;

const char* const kLayerNames[5] = {"body", "head", "hg2", "hg3", "hg4"};

// An action file of 17 actions of one frame: the image in layer `layer` (the layers before it empty),
// offset (x, y), and one attach point.
fixtures::Bytes Act(int layer, int x, int y, ActAttachDesc attach, bool withAttach = true) {
  ActFileDesc act;
  ActFrameDesc frame;
  for (int i = 0; i <= layer; ++i) {
    ActLayerDesc l;
    l.imageIndex = i == layer ? 0 : -1;
    l.x = x;
    l.y = y;
    frame.layers.push_back(l);
  }
  if (withAttach) frame.attachPoints.push_back(attach);
  act.actions.assign(17, {frame});
  return fixtures::WriteAct(act);
}

fixtures::Bytes Spr(std::uint8_t index) {
  fixtures::SprFileDesc spr;
  fixtures::SprPaletteImageDesc image;
  image.width = image.height = 4;
  image.indexes.assign(16, index);
  spr.paletteImages.push_back(image);
  spr.palette[static_cast<std::size_t>(index) * 4] = 200;
  return fixtures::WriteSpr(spr);
}

std::string Name(const char* base, const char* ext) {
  return std::string("sprite\\pv\\") + base + "." + ext;
}

class PreviewTest : public CharSelectTest {
 protected:
  PreviewTest() {
    CQPakWriter archive;
    auto add = [&](const std::string& name, const fixtures::Bytes& bytes) {
      archive.Add("data\\" + name, bytes);
    };
    add(Name("body", "act"), Act(0, 0, 0, {0, -30, 1}));
    add(Name("head", "act"), Act(1, 0, 0, {2, 4, 1}));
    add(Name("head_other", "act"), Act(1, 0, 0, {2, 4, 2}));
    add(Name("head_bare", "act"), Act(1, 0, 0, {}, false));
    for (const char* hg : {"hg2", "hg3", "hg4"}) add(Name(hg, "act"), Act(0, 0, 0, {1, 1, 1}));
    for (int i = 0; i < 5; ++i) add(Name(kLayerNames[i], "spr"), Spr(static_cast<std::uint8_t>(i + 1)));
    add(Name("head_other", "spr"), Spr(2));
    add(Name("head_bare", "spr"), Spr(2));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    frame_.Create(300, 300);
    for (int i = 0; i < 5; ++i) {
      preview_.m_actNames[i] = Name(kLayerNames[i], "act");
      preview_.m_sprNames[i] = Name(kLayerNames[i], "spr");
    }
    preview_.m_x = 100;
    preview_.m_y = 150;
  }
  ~PreviewTest() override { g_clientState.m_luaHost = nullptr; }

  void UseScript(const std::string& source) {
    lua_ = std::make_unique<CLuaBridge>();
    lua_->Open();
    ASSERT_EQ(luaL_dostring(lua_->State(), source.c_str()), 0);
    lua_settop(lua_->State(), 0);
    g_clientState.m_luaHost = lua_.get();
  }

  const CSprRes* Sprite(const char* base) {
    return dynamic_cast<const CSprRes*>(GetResourceCache().GetResByString(Name(base, "spr")));
  }

  // The queued quads as layer names in drawing order.
  std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const UIWindow::QueuedQuad& q : frame_.QueuedQuads()) {
      for (const char* base : {"body", "head", "hg2", "hg3", "hg4", "head_other", "head_bare"})
        if (q.sprite == Sprite(base)) names.push_back(base);
    }
    return names;
  }
  const UIWindow::QueuedQuad* Quad(const char* base) {
    for (const UIWindow::QueuedQuad& q : frame_.QueuedQuads())
      if (q.sprite == Sprite(base)) return &q;
    return nullptr;
  }
  void DrawPreview() {
    frame_.Invalidate();
    frame_.UpdateSurface();  // clears the quads of the last draw
    preview_.DrawOnScreen(frame_, 0);
  }

  UIFrameWnd frame_;
  CharacterPreview preview_;
  std::unique_ptr<CLuaBridge> lua_;
};

}  // namespace

TEST(CharacterPreviewOrder, HeadgearLayersSortByPriorityWithTiesInLayerOrder) {
  struct Case {
    std::array<int, 3> priorities;
    std::array<int, 3> order;
  };
  const Case cases[] = {
      {{1, 2, 3}, {2, 3, 4}}, {{3, 2, 1}, {4, 3, 2}},    {{5, 1, 1}, {3, 4, 2}},
      {{0, 0, 0}, {2, 3, 4}}, {{-1, -1, -1}, {2, 3, 4}}, {{2, 1, 2}, {3, 2, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(CharacterPreview::HeadgearOrder(c.priorities), c.order);
}

TEST_F(PreviewTest, DrawOrderFollowsTheScriptsPriorities) {
  preview_.m_headgear = {10, 20, 30};
  DrawPreview();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"body", "head", "hg2", "hg3", "hg4"})) << "no script: -1 each";
  UseScript(
      "calls = {}\n"
      "function GetLayerPriority(kind, code, id)\n"
      "  calls[#calls + 1] = kind .. ':' .. code .. ':' .. id\n"
      "  local p = {[10] = 5, [20] = 1, [30] = 1}\n"
      "  return p[id]\n"
      "end\n");
  DrawPreview();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"body", "head", "hg3", "hg4", "hg2"}));
  EXPECT_EQ(lua_->GetTableString("calls", 1), "0:4:10");
  EXPECT_EQ(lua_->GetTableString("calls", 2), "0:3:20");
  EXPECT_EQ(lua_->GetTableString("calls", 3), "0:2:30");
}

TEST_F(PreviewTest, HeadAndHeadgearArePlacedByAttachPoints) {
  DrawPreview();
  // Head: body (0, -30) minus head (2, 4).
  ASSERT_NE(Quad("head"), nullptr);
  EXPECT_EQ(Quad("head")->x, 100 - 2);
  EXPECT_EQ(Quad("head")->y, 150 - 34);
  EXPECT_EQ(CharacterPreview::SharedHeadX(), -2);
  EXPECT_EQ(CharacterPreview::SharedHeadY(), -34);
  // Headgear: head (2, 4) minus its own (1, 1), plus the head's offset.
  ASSERT_NE(Quad("hg2"), nullptr);
  EXPECT_EQ(Quad("hg2")->x, 100 + 1 - 2);
  EXPECT_EQ(Quad("hg2")->y, 150 + 3 - 34);
  EXPECT_EQ(Quad("body")->x, 100);
  EXPECT_EQ(Quad("body")->y, 150);

  for (const char* other : {"head_other", "head_bare"}) {
    preview_.m_actNames[1] = Name(other, "act");
    preview_.m_sprNames[1] = Name(other, "spr");
    DrawPreview();
    ASSERT_NE(Quad(other), nullptr) << other;
    EXPECT_EQ(Quad(other)->x, 100) << other << ": no offset when the points do not match";
    EXPECT_EQ(Quad(other)->y, 150) << other;
  }
}

TEST_F(PreviewTest, Headgear181And197InTheMiddleLayerAreLifted) {
  struct Case {
    std::array<std::int32_t, 3> ids;
    const char* layer;
    int lift;
  };
  const Case cases[] = {
      {{0, 196, 0}, "hg3", 0}, {{0, 197, 0}, "hg3", 7}, {{0, 181, 0}, "hg3", 7},
      {{197, 0, 0}, "hg2", 0}, {{0, 0, 181}, "hg4", 0},
  };
  for (const Case& c : cases) {
    preview_.m_headgear = c.ids;
    DrawPreview();
    ASSERT_NE(Quad(c.layer), nullptr);
    EXPECT_EQ(Quad(c.layer)->y, 150 + 3 - 34 - c.lift) << c.ids[0] << " " << c.ids[1] << " " << c.ids[2];
  }
}

TEST_F(PreviewTest, AMissingLayerFileIsSkipped) {
  preview_.m_actNames[3] = Name("missing", "act");
  preview_.m_sprNames[4] = "";
  DrawPreview();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"body", "head", "hg2"}));
}

TEST_F(PreviewTest, FillingFromAnEntry) {
  struct Case {
    int job, sex, clothes, hairColour;
    std::int32_t deletion;
    int slot;
    int clothesShown;
    bool bodyPalette, hairPalette;
    int action, x;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 0, 0, 0, false, false, 0, 124},
      {4001, 1, 0, 3, 0, 4, 1, true, true, 0, 124 + 163},
      {4007, 0, -2, 0, 0, 5, 1, true, false, 0, 124 + 326},
      {4008, 0, 0, 0, 1234, 2, 0, false, false, 16, 124 + 326},
      {0, 0, 2, 0, 1, 3, 2, true, false, 16, 124},
  };
  for (const Case& c : cases) {
    CharacterRecord entry;
    entry.SetCharId(5);
    entry.SetJob(c.job);
    entry.SetSex(c.sex);
    entry.SetHairStyle(200);
    entry.SetBodyPalette(c.clothes);
    entry.SetHairColor(c.hairColour);
    entry.SetDeleteDate(c.deletion);
    CharacterPreview p;
    p.FillFromEntry(entry, c.slot);
    EXPECT_EQ(p.m_clothesColor, c.clothesShown) << c.job;
    EXPECT_EQ(!p.m_bodyPaletteName.empty(), c.bodyPalette) << c.job;
    EXPECT_EQ(!p.m_hairPaletteName.empty(), c.hairPalette) << c.job;
    EXPECT_EQ(p.m_action, c.action);
    EXPECT_EQ(p.m_frame, 0);
    EXPECT_EQ(p.m_x, c.x);
    EXPECT_EQ(p.m_y, 157);
    EXPECT_FALSE(p.m_actNames[0].empty());
    EXPECT_EQ(entry.HairStyle(), 13) << "the corrected head number is written back";
  }
}

TEST_F(PreviewTest, BodyAndHairColoursUseTheirPalettes) {
  CQPakWriter archive;
  std::array<std::uint8_t, 1024> entries{};
  entries[4] = 10;
  archive.Add("data\\palette\\pv\\clothes.pal", fixtures::WritePal(entries));
  archive.Add("data\\palette\\pv\\hair.pal", fixtures::WritePal(entries));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  preview_.m_bodyPaletteName = "palette\\pv\\clothes.pal";
  preview_.m_hairPaletteName = "palette\\pv\\hair.pal";
  DrawPreview();
  EXPECT_EQ(Quad("body")->palette, nullptr) << "colour 0: the sprite's own";
  EXPECT_EQ(Quad("head")->palette, nullptr);
  preview_.m_clothesColor = 1;
  preview_.m_hairColor = 4;
  DrawPreview();
  const auto* clothes =
      dynamic_cast<const CPaletteRes*>(GetResourceCache().GetRes("palette\\pv\\clothes.pal"));
  const auto* hair = dynamic_cast<const CPaletteRes*>(GetResourceCache().GetRes("palette\\pv\\hair.pal"));
  ASSERT_NE(clothes, nullptr);
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(Quad("body")->palette, &clothes->converted);
  EXPECT_EQ(Quad("head")->palette, &hair->converted);
  EXPECT_EQ(Quad("hg2")->palette, nullptr);
}

TEST_F(CharSelectTest, ADeletionTimeGivesTheDeletionPose) {
  AddCharacter(8, 1).SetDeleteDate(99);
  AddCharacter(9, 2);
  UISelectCharWnd* w = OpenSelect();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->Preview(1), nullptr);
  ASSERT_NE(w->Preview(2), nullptr);
  EXPECT_EQ(w->Preview(1)->m_action, 16);
  EXPECT_EQ(w->Preview(2)->m_action, 0);
  EXPECT_EQ(w->Preview(0), nullptr);
  Draw(w);
  std::vector<int> xs;
  for (const UIWindow::QueuedQuad& q : w->QueuedQuads()) xs.push_back(q.x);
  EXPECT_EQ(xs, (std::vector<int>{124 + 163, 124 + 163, 124 + 326, 124 + 326}))
      << "body and head of each character, the head on the body's neck";
}
