#include "wnd/ItemNameRuns.h"

#include "core/MsgStringTable.h"
#include "res/ServiceSettings.h"
#include "state/InventoryItem.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextRunsNoMaker = 581;
constexpr int kTextRunsTagged = 756;
constexpr int kTextRunsCount = 696;
constexpr int kTaggedItemType = 4;

// Appends runs to the text, each closed by End.
class RunBuilder {
 public:
  RunBuilder(ItemNameRuns& runs, UIWindow* owner) : runs_(runs), owner_(owner) {}

  template <class Fn>
  void Run(Fn append) {
    append(runs_.text);
    End();
  }
  void End() { runs_.ends.push_back(runs_.text.size()); }
  void Refine(const InventoryItem& item) {
    if (item.refine != 0) Run([&](std::string& out) { item.FormatRefine(out); });
  }
  void Base(const InventoryItem& item) {
    Run([&](std::string& out) { item.GetBaseName(out); });
  }
  void Element(const InventoryItem& item) {
    Run([&](std::string& out) { item.GetForgedElementText(out); });
  }
  void Strength(const InventoryItem& item) {
    Run([&](std::string& out) { item.GetForgedStrengthText(out); });
  }
  void SlotCount(const InventoryItem& item) {
    Run([&](std::string& out) { InventoryItem::FormatSlotCount(out, item.GetSlotCount()); });
  }
  // The maker's name, highlighted; a name not known yet shows the "no name" text and the owner is
  // remembered (the name arrives later and the owner is drawn again).
  void Maker(const InventoryItem& item) {
    runs_.highlightStart = runs_.text.size();
    const std::string maker = GameModeLink().GetCharacterName(item.MakerCharId());
    if (!maker.empty()) {
      runs_.text += maker;
      runs_.highlightColour = ItemNameRuns::kMakerColour;
    } else {
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance(); mgr && owner_) mgr->RememberPointer(owner_);
      runs_.text += GetMessageText(kTextRunsNoMaker);
      runs_.highlightColour = ItemNameRuns::kNoMakerColour;
    }
    End();
  }

 private:
  ItemNameRuns& runs_;
  UIWindow* owner_;
};

bool IsCrafted(const InventoryItem& item) {
  return item.card[0] == kCardNamedItem && item.card[1] == 0;
}

}  // namespace

ItemNameRuns ComposeItemNameRuns(UIWindow* owner, const InventoryItem& item, bool extraRun, bool slotCount) {
  ItemNameRuns runs;
  runs.ends.reserve(5);
  RunBuilder b(runs, owner);
  if (!item.identified) {
    b.Run([&](std::string& out) { item.GetUnidentifiedName(out); });
    return runs;
  }
  if (item.type == kTaggedItemType && item.IsTagged())
    b.Run([](std::string& out) { out += GetMessageText(kTextRunsTagged); });
  const bool europeanOrder = ServiceType == 12 || ServiceType == 14;
  if (IsCrafted(item)) {
    b.Refine(item);
    if (europeanOrder) {
      b.Base(item);
      b.Element(item);
      b.Maker(item);
    } else {
      b.Maker(item);
      b.Element(item);
      b.Base(item);
    }
    return runs;
  }
  if (!item.IsEquipType()) {
    b.Base(item);
    if (slotCount) b.SlotCount(item);
    return runs;
  }
  b.Refine(item);
  if (item.HasCards()) {
    b.Run([&](std::string& out) { item.GetCardPrefixes(out); });
    b.Base(item);
    b.Run([&](std::string& out) { item.GetCardSuffixes(out); });
    if (slotCount) b.SlotCount(item);
  } else if (item.IsForgedOrNamed()) {
    const auto maker = [&] {
      b.Maker(item);
      if (extraRun) b.End();
    };
    if (ServiceType == 12) {
      b.Base(item);
      b.Element(item);
      b.Strength(item);
      maker();
    } else if (ServiceType == 14) {
      b.Strength(item);
      b.Base(item);
      b.Element(item);
      maker();
    } else {
      b.Strength(item);
      maker();
      b.Element(item);
      b.Base(item);
    }
  } else {
    b.Base(item);
    if (slotCount) b.SlotCount(item);
  }
  return runs;
}

namespace {

int DrawRuns(UIWindow& window, int x, int y, const ItemNameRuns& runs, std::uint32_t colour, int widthLimit) {
  const char* text = runs.text.c_str();
  std::vector<const char*> ends;
  ends.reserve(runs.ends.size());
  for (std::size_t end : runs.ends) ends.push_back(text + end);
  const char* highlight =
      runs.highlightStart == ItemNameRuns::kNoHighlight ? nullptr : text + runs.highlightStart;
  constexpr int kLineStep = 12;
  return window.DrawTextRuns(x, y, widthLimit, ends, text, highlight, runs.highlightColour, colour,
                             kLineStep);
}

}  // namespace

int DrawItemNameLines(UIWindow& window, int x, int y, const InventoryItem& item, std::uint32_t colour,
                      int widthLimit, bool slotCount) {
  return DrawRuns(window, x, y, ComposeItemNameRuns(&window, item, false, slotCount), colour, widthLimit);
}

int DrawItemNameWithCount(UIWindow& window, int x, int y, int widthLimit, const InventoryItem& item,
                          long long count) {
  ItemNameRuns runs = ComposeItemNameRuns(&window, item, false, true);
  runs.text += gamewnd::FormatText(kTextRunsCount, "d", {count});
  runs.ends.push_back(runs.text.size());
  return DrawRuns(window, x, y, runs, 0x000000, widthLimit);
}
