// One full redraw of an item window's icons: 100 item icons (two icon bitmaps, cached after the first
// draw) each with its count (every form: below 1000, from 1000, plain), drawn onto a 320 x 320 window
// surface, with the real FreeType font and with the fixed-metric font. Target: under 1 ms a redraw.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "platform/api/Text.h"
#include "render/TextDC.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "state/InventoryItem.h"
#include "state/ItemTables.h"
#include "support/TempWorkFolder.h"
#include "ui/UIFrameWnd.h"
#include "wnd/ItemIconDraw.h"
#include "writers/GameDataBuilder.h"
#include "writers/ImageWriters.h"

namespace {

void Setup(const TempWorkFolder& folder) {
  ServiceType = 1;
  ServiceCodePage = 949;
  MultiCodePageMode = 0;
  GetFileStore().Clear();
  GetResourceCache().UnloadAll();
  CQPakWriter archive;
  for (const char* name : {"red_potion", "knife"}) {
    archive.Add("data\\texture\\" + std::string(kUiFolder) + "item\\" + name + ".bmp",
                fixtures::WriteBmp24(24, 24, std::vector<std::uint32_t>(24 * 24, 0xFFC04040u)));
  }
  archive.Add("data\\texture\\" + std::string(kUiFolder) + "basic_interface\\itemwin_mid.bmp",
              fixtures::WriteBmp24(32, 32, std::vector<std::uint32_t>(32 * 32, 0xFF8090A0u)));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  fixtures::GameDataBuilder data;
  data.ItemSameUnidentified(501, "Red_Potion", {})
      .ItemSameUnidentified(1201, "Knife", {})
      .ItemResNames(501, "red_potion", "red_potion")
      .ItemResNames(1201, "knife", "knife");
  data.WriteFolder(folder.Path());
  LoadItemTables();
}

void BM_ItemWindowRedraw(benchmark::State& state) {
  const bool real = state.range(0) != 0;
  std::unique_ptr<plat::ITextPort> port;
  if (real) {
    std::string error;
    port = plat::CreateFreeTypeTextPort(error);
    if (!port) {
      state.SkipWithError(error.c_str());
      return;
    }
  } else {
    port = plat::CreateFixedTextPort();
  }
  plat::SetTextPort(port.get());
  ReleaseFontCache();
  TempWorkFolder folder;
  Setup(folder);
  std::vector<InventoryItem> items(100);
  for (int i = 0; i < 100; ++i) {
    items[static_cast<std::size_t>(i)].SetItemId(i % 2 ? 501 : 1201);
    items[static_cast<std::size_t>(i)].identified = 1;
    items[static_cast<std::size_t>(i)].count = i % 3 == 0 ? 1 + i : 1000 + 37 * i;
  }
  UIFrameWnd window;
  window.Create(320, 320);
  for (auto _ : state) {
    window.ClearSurface(0xFFFF00FFu);
    for (int i = 0; i < 100; ++i) {
      const int x = 32 * (i % 10), y = 32 * (i / 10);
      DrawItemSlotBack(window, x, y);
      DrawItemIconCount(window, x + 4, y + 4, items[static_cast<std::size_t>(i)], false, i % 7 == 0);
    }
    benchmark::DoNotOptimize(window.Surface());
  }
  ReleaseFontCache();
  plat::SetTextPort(nullptr);
  GetResourceCache().UnloadAll();
  GetFileStore().Clear();
}
BENCHMARK(BM_ItemWindowRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
