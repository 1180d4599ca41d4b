// The item windows' fixture is compiled into this program too: its definitions come with it.
#include "ShopTest.h"

#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/IngameWindows.h"
#include "wnd/items/ItemWindowsTest.cpp"

namespace {

constexpr int kShopVendRecord = 47;

void AddShopButtonBitmaps() {
  CQPakWriter archive;
  for (const char* name : {"btn_buy", "btn_sell", "btn_exchange", "btn_close"})
    for (const char* suffix : {"", "_a", "_b"})
      archive.Add("data\\texture\\" + std::string(kUiFolder) + name + suffix + ".bmp",
                  fixtures::PlainBitmap(std::string(name) + suffix + ".bmp", 40, 20, 0xFF5A7AACu).bytes);
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

// A 47-byte vending record: price, count and index (swapped in the own shop's), type, item id,
// identified.
void PutVendRecord(Bytes& p, int at, const ShopOffer& o, bool own) {
  ActorPacketsTest::Put(p, at, 4, o.price);
  ActorPacketsTest::Put(p, at + (own ? 6 : 4), 2, o.count);
  ActorPacketsTest::Put(p, at + (own ? 4 : 6), 2, o.index);
  ActorPacketsTest::Put(p, at + 8, 1, o.type);
  ActorPacketsTest::Put(p, at + 9, 2, o.itemId);
  ActorPacketsTest::Put(p, at + 11, 1, 1);
}

}  // namespace

ShopTest::ShopTest() {
  AddShopButtonBitmaps();
  LoadTextsWith({{183, "%s %d ea"},
                 {1704, "at most %d"},
                 {1705, "at most %d each"},
                 {1706, "only %d"},
                 {3649, "Total %s"},
                 {1735, "limit %s"},
                 {1732, "%s : %s z, %s ea"},
                 {1312, "pay %d and %d free?"},
                 {1253, "pay %d?"}});
  // Over the recording windows the item windows' fixture keeps for the shop (22) and the set-up (41).
  RegisterIngameWindows();
  g_clientState.m_money = 100000;
}

ShopTest::~ShopTest() {
  Stop();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
  UnregisterIngameWindows();
}

void ShopTest::FeedNpcGoods(const std::vector<ShopOffer>& offers) {
  Bytes p = Make(0x00C6, 4 + 11 * static_cast<int>(offers.size()), true);
  int at = 4;
  for (const ShopOffer& o : offers) {
    Put(p, at, 4, o.price);
    Put(p, at + 4, 4, o.price2);
    Put(p, at + 8, 1, o.type);
    Put(p, at + 9, 2, o.itemId);
    at += 11;
  }
  FeedAndPass(p);
}

void ShopTest::FeedNpcPrices(const std::vector<ShopOffer>& offers) {
  Bytes p = Make(0x00C7, 4 + 10 * static_cast<int>(offers.size()), true);
  int at = 4;
  for (const ShopOffer& o : offers) {
    Put(p, at, 2, o.index);
    Put(p, at + 2, 4, o.price);
    Put(p, at + 6, 4, o.price2);
    at += 10;
  }
  FeedAndPass(p);
}

void ShopTest::FeedOtherShop(std::uint32_t owner, std::uint32_t shopId,
                             const std::vector<ShopOffer>& records) {
  Bytes p = Make(0x0133, 12 + kShopVendRecord * static_cast<int>(records.size()), true);
  Put(p, 4, 4, owner);
  Put(p, 8, 4, shopId);
  int at = 12;
  for (const ShopOffer& o : records) {
    PutVendRecord(p, at, o, false);
    at += kShopVendRecord;
  }
  FeedAndPass(p);
}

void ShopTest::FeedOwnShop(const std::vector<ShopOffer>& records) {
  Bytes p = Make(0x0136, 8 + kShopVendRecord * static_cast<int>(records.size()), true);
  int at = 8;
  for (const ShopOffer& o : records) {
    PutVendRecord(p, at, o, true);
    at += kShopVendRecord;
  }
  FeedAndPass(p);
}

void ShopTest::FeedVendingSetup(int rows) {
  Bytes p = Make(0x012D, 4, false);
  Put(p, 2, 2, rows);
  FeedAndPass(p);
}

void ShopTest::ClickAt(const UIWindow* window, int wx, int wy) {
  int x = 0, y = 0;
  ScreenPoint(window, wx, wy, x, y);
  Click(x, y);
}

void ShopTest::RowPoint(const UIWindow* window, int row, int& x, int& y) {
  ScreenPoint(window, UIItemBaseWnd::kGridLeft + 16,
              UIItemBaseWnd::kGridTop + UIItemBaseWnd::kCell * row + 16, x, y);
}

std::vector<std::string> ShopTest::ChatTexts() const {
  std::vector<std::string> out;
  for (const auto& line : UIWindowMgr::GetInstance()->PendingChatLines()) out.push_back(line.text);
  return out;
}

Bytes ShopTest::LastSent(int id) const {
  const std::vector<Bytes> sent = Sent(id);
  return sent.empty() ? Bytes() : sent.back();
}
