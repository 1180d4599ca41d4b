// The 2D formats reached through the resource cache: registration by extension, default folders, the
// missing-file texts of each class and an action file re-centred from its sprite file.
#include <gtest/gtest.h>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/EZeffectRes.h"
#include "res/EmblemRes.h"
#include "res/FileStore.h"
#include "res/ImfRes.h"
#include "res/PaletteRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/EffectWriters.h"
#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace {

class ResourceLoad : public ::testing::Test {
 protected:
  TempWorkFolder dir;
  ScopedCpuTextureFactory textures;
  ScopedSpriteHalving halving{SpriteHalvingSwitches{}};
  ScopedEmptyResources resources;  // last: emptied before the folder and factories go
};

TEST_F(ResourceLoad, ActionFileRecentresFromItsSpriteFile) {
  fixtures::SprFileDesc spr;
  spr.paletteImages = {{6, 4, std::vector<std::uint8_t>(24, 1)}};
  dir.Write("data/sprite/npc/a.spr", fixtures::WriteSpr(spr));
  fixtures::ActFileDesc act;
  act.version = 0x0203;
  fixtures::ActFrameDesc f;
  fixtures::ActLayerDesc l;
  l.x = 10;
  l.y = 10;
  f.layers.push_back(l);
  act.actions.push_back({f});
  dir.Write("data/sprite/npc/a.act", fixtures::WriteAct(act));

  auto* res = dynamic_cast<CActRes*>(GetResourceCache().GetRes("NPC\\A.ACT"));
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->GetName(), "a.act");
  EXPECT_EQ(res->GetFrame(0, 0).GetLayer(0).x, 7);
  EXPECT_EQ(res->GetFrame(0, 0).GetLayer(0).y, 8);
  // The sprite file was loaded through the cache as a side effect.
  EXPECT_NE(dynamic_cast<CSprRes*>(GetResourceCache().GetRes("npc\\a.spr")), nullptr);
}

TEST_F(ResourceLoad, EveryExtensionReachesItsClassInItsFolder) {
  const auto px = std::vector<std::uint32_t>(4, 0xFF102030u);
  dir.Write("data/texture/x.tga", fixtures::WriteTga(2, 2, px, 24, false));
  dir.Write("data/texture/x.bmp", fixtures::WriteBmp24(2, 2, px));
  dir.Write("data/texture/x.jpg", fixtures::WriteJpeg(2, 2, px, 90));
  dir.Write("data/palette/p.pal", fixtures::WritePal({}));
  dir.Write("data/imf/k_m.imf", fixtures::WriteImf({}));
  dir.Write("data/texture/effect/e.str", fixtures::WriteStr({}));
  dir.Write("_tmpEmblem/guild_1_2.ebm", fixtures::WriteEmblem(fixtures::WriteBmp24(
                                            24, 24, std::vector<std::uint32_t>(576, 0xFF0000FFu))));

  CResourceCache& cache = GetResourceCache();
  for (const char* name : {"x.TGA", "x.jpg", "x.Bmp"}) {
    auto* bmp = dynamic_cast<CBitmapRes*>(cache.GetRes(name));
    ASSERT_NE(bmp, nullptr) << name;
    EXPECT_EQ(bmp->width, 2);
  }
  EXPECT_NE(dynamic_cast<CPaletteRes*>(cache.GetRes("p.pal")), nullptr);
  EXPECT_NE(dynamic_cast<CImfRes*>(cache.GetRes("k_m.imf")), nullptr);
  EXPECT_NE(dynamic_cast<CEZeffectRes*>(cache.GetRes("e.str")), nullptr);
  auto* emblem = dynamic_cast<CEmblemRes*>(cache.GetRes("guild_1_2.ebm"));
  ASSERT_NE(emblem, nullptr);
  EXPECT_EQ(emblem->image.GetPixel(23, 23), 0xFF0000FFu);
}

TEST_F(ResourceLoad, MissingFilesShowTheirClassTexts) {
  plat::ScopedMessageBoxRecorder boxes;
  CResourceCache& cache = GetResourceCache();
  struct Case {
    const char* name;
    const char* box;  // "" for a class that fails silently
  };
  const Case cases[] = {
      {"gone.act", "Cannot find File : sprite\\gone.act"},
      {"gone.spr", "Spr :: Cannot find File : sprite\\gone.spr"},
      {"gone.pal", "CPaletteRes :: Cannot find File : palette\\gone.pal"},
      {"gone.str", "Str::Cannot find File : texture\\effect\\gone.str"},
      {"gone.bmp", ""},
      {"gone.imf", ""},
      {"gone.ebm", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    EXPECT_EQ(cache.GetRes(c.name), nullptr);
    if (*c.box) {
      ASSERT_FALSE(boxes.shown.empty());
      EXPECT_EQ(boxes.shown[0].text, c.box);
    } else {
      EXPECT_TRUE(boxes.shown.empty());
    }
  }
}

TEST_F(ResourceLoad, AlphaBitmapFromAPath) {
  dir.Write("data/texture/alpha.bmp", fixtures::WriteBmp24(1, 1, {0xFF303030u}));
  plat::ScopedMessageBoxRecorder boxes;
  CBitmapRes bmp;
  bmp.Create(1, 1);
  EXPECT_TRUE(bmp.ApplyAlphaBitmap("texture\\alpha.bmp"));
  EXPECT_EQ(bmp.pixels[0], 0x30FFFFFFu);
  EXPECT_FALSE(bmp.ApplyAlphaBitmap("texture\\none.bmp"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Error reading alpha bitmap");
}

}  // namespace
