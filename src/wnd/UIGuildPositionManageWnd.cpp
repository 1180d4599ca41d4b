#include "wnd/UIGuildPositionManageWnd.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/MsgStringTable.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrlVarId.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::SendToMode;

namespace {

constexpr int kPositionColumns = 5;
constexpr int kPositionColumnWidths[kPositionColumns] = {50, 142, 60, 60, 60};
constexpr int kPositionHeaders[kPositionColumns] = {510, 511, 512, 513, 514};
constexpr int kPositionCellHeight = 18;
constexpr int kPositionTitleMax = 30, kPositionTaxMax = 2;
constexpr std::uint32_t kPositionRed = 0x0000FF;

UIEditCtrl* MakePositionEdit(UIWindow* parent, int id, int width, int maxLength, int x, int y) {
  auto* edit = new UIEditCtrlVarId;
  edit->Create(width, 16);
  edit->Move(x, y);
  edit->maxLength = maxLength;
  edit->SetBackColor(242, 242, 242);
  edit->SetId(id);
  parent->AddChild(edit);
  return edit;
}

}  // namespace

void UIGuildPositionManageWnd::OnCreate(int, int) {
  CreateTabs();
  list_.visible = kRows;
  list_.hovered = 0;
  list_.bar = AddScrollBar(width_ - 15, 41, height_ - 70);
  const bool master = IsMaster();
  for (int i = 0; i < kRows; ++i) {
    const int y = 66 + kRowHeight * i;
    if (master) {
      for (UICheckBox** box : {&inviteBoxes_[i], &expelBoxes_[i]}) {
        *box = new UICheckBox;
        (*box)->SetBitmapsAndSize(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str());
        (*box)->Resize(12, 12);
        AddChild(*box);
        Park(*box);
      }
      titleEdits_[i] = MakePositionEdit(this, kIdTitle, 138, kPositionTitleMax, 59, y);
      taxEdits_[i] = MakePositionEdit(this, kIdTax, 26, kPositionTaxMax, 324, y);
    } else {
      titleTexts_[i] = AddLabel(138, 15);
      taxTexts_[i] = AddLabel(26, 15);
    }
  }
  okButton_ = gamewnd::AddButton(this, "btn_ok", kIdOk, -200, -200);
  defaultOkId = kIdOk;
  Reload();
  RequestPages({2});
}

void UIGuildPositionManageWnd::Reload() {
  positions_.assign(g_guildInfo.m_positions.begin(), g_guildInfo.m_positions.end());
  UpdateScroll(list_, static_cast<int>(positions_.size()));
  PlaceOkButton();
  RefreshAll();
}

void UIGuildPositionManageWnd::PlaceOkButton() {
  if (!okButton_) return;
  if (IsMaster() && !pending_.empty())
    okButton_->Move(width_ - 61, height_ - 23);
  else
    Park(okButton_);
}

void UIGuildPositionManageWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  for (int i = 0; i < kRows; ++i) {
    for (UIWindow* control : {static_cast<UIWindow*>(inviteBoxes_[i]), static_cast<UIWindow*>(expelBoxes_[i]),
                              static_cast<UIWindow*>(titleEdits_[i]), static_cast<UIWindow*>(taxEdits_[i]),
                              static_cast<UIWindow*>(titleTexts_[i]), static_cast<UIWindow*>(taxTexts_[i])})
      Park(control);
  }
  FillRect(4, 45, width_ - 22, height_ - 88, ColorChipArgb(14, 6));
  for (int r = 0; r <= kRows; ++r) {
    int x = 5;
    for (int c = 0; c < kPositionColumns; ++c) {
      FillRect(x, 46 + kRowHeight * r, kPositionColumnWidths[c], kPositionCellHeight, ColorChipArgb(2, 2));
      if (r == 0) PrintText(x + 3, 49, GetMessageText(kPositionHeaders[c]));
      x += kPositionColumnWidths[c] + 1;
    }
  }
  for (int r = 0; r < kRows; ++r) {
    const int index = list_.first + r;
    if (index < 0 || index >= static_cast<int>(positions_.size())) break;
    const GuildPositionInfo& p = positions_[static_cast<std::size_t>(index)];
    const int y = 68 + kRowHeight * r;
    if (index == list_.hovered) FillRect(5, y - 3, width_ - 24, kPositionCellHeight, ColorChipArgb(6, 2));
    PrintText(8, y, std::to_string(p.values[kRankingValue]).c_str());
    const int invite = (p.values[kRightsValue] & kRightInvite) != 0 ? 1 : 0;
    const int expel = (p.values[kRightsValue] & kRightExpel) != 0 ? 1 : 0;
    const std::string tax = std::to_string(p.values[kTaxValue]);
    if (titleEdits_[r]) {
      // Only a changed value is given: a focused box reloads its text into the language object.
      if (titleEdits_[r]->GetText() != p.name) titleEdits_[r]->SetText(p.name.c_str());
      titleEdits_[r]->Move(59, y - 2);
      if (inviteBoxes_[r]->GetCheck() != invite) inviteBoxes_[r]->SetStateAndRedraw(invite);
      inviteBoxes_[r]->Move(202, y);
      if (expelBoxes_[r]->GetCheck() != expel) expelBoxes_[r]->SetStateAndRedraw(expel);
      expelBoxes_[r]->Move(263, y);
      if (taxEdits_[r]->GetText() != tax) taxEdits_[r]->SetText(tax.c_str());
      taxEdits_[r]->Move(324, y - 2);
      PrintText(354, y, "%");
    } else {
      SetRowText(titleTexts_[r], p.name);
      titleTexts_[r]->Move(59, y - 2);
      DrawBitmap(202, y, LoadUiBitmap(UiPath("checkbox_" + std::to_string(invite) + ".bmp")), true);
      DrawBitmap(263, y, LoadUiBitmap(UiPath("checkbox_" + std::to_string(expel) + ".bmp")), true);
      SetRowText(taxTexts_[r], tax + " %");
      taxTexts_[r]->Move(324, y - 2);
    }
  }
}

int UIGuildPositionManageWnd::HitTestPosition(int x, int y) const {
  if (x < 4 || x > width_ - 14 || y < kFirstRowY || y > kRowHeight * (list_.visible + 1) + 46 - 1) return -1;
  const int index = list_.first + (y - kFirstRowY) / kRowHeight;
  return index < static_cast<int>(positions_.size()) ? index : -1;
}

void UIGuildPositionManageWnd::OnLBtnDown(int x, int y) {
  SetHovered(list_, HitTestPosition(x, y));
  UIGuildWnd::OnLBtnDown(x, y);
}

void UIGuildPositionManageWnd::OnRBtnDown(int x, int y) {
  SetHovered(list_, HitTestPosition(x, y));
}

void UIGuildPositionManageWnd::OnWheel(int delta) {
  WheelList(list_, delta);
}

// ---- Editing ----

template <class T>
int UIGuildPositionManageWnd::RowOf(T* const (&column)[kRows], const UIWindow* sender) {
  for (int i = 0; i < kRows; ++i)
    if (sender && column[i] == sender) return i;
  return -1;
}

GuildPositionInfo* UIGuildPositionManageWnd::PositionAtRow(int row) {
  const int index = list_.first + row;
  if (row < 0 || row >= kRows || index < 0 || index >= static_cast<int>(positions_.size())) return nullptr;
  return &positions_[static_cast<std::size_t>(index)];
}

void UIGuildPositionManageWnd::Edited(GuildPositionInfo& position) {
  // A position holds the two rights only: other bits of the server's rights word are not sent back.
  position.values[kRightsValue] &= static_cast<std::int32_t>(kRightInvite | kRightExpel);
  pending_[position.positionId] = position;
  PlaceOkButton();
  Invalidate();
}

void UIGuildPositionManageWnd::OnCheck(const UIWindow* sender, std::int64_t state) {
  std::uint32_t bit = kRightInvite;
  int row = RowOf(inviteBoxes_, sender);
  if (row < 0) {
    bit = kRightExpel;
    row = RowOf(expelBoxes_, sender);
  }
  GuildPositionInfo* p = PositionAtRow(row);
  if (!p) return;
  // The rights word holds the two rights only.
  std::uint32_t rights = static_cast<std::uint32_t>(p->values[kRightsValue]) & (kRightInvite | kRightExpel);
  rights = state != 0 ? rights | bit : rights & ~bit;
  p->values[kRightsValue] = static_cast<std::int32_t>(rights);
  Edited(*p);
}

void UIGuildPositionManageWnd::OnTitle(const UIWindow* sender, std::int64_t id) {
  int row = RowOf(titleEdits_, sender);
  if (row < 0) row = static_cast<int>(std::clamp<std::int64_t>(id - kIdTitle, -1, kRows));
  GuildPositionInfo* p = PositionAtRow(row);
  if (!p || !titleEdits_[row]) return;
  p->name = titleEdits_[row]->GetText();
  Edited(*p);
}

void UIGuildPositionManageWnd::OnTax(const UIWindow* sender, std::int64_t id) {
  int row = RowOf(taxEdits_, sender);
  if (row < 0) row = static_cast<int>(std::clamp<std::int64_t>(id - kIdTax, -1, kRows));
  GuildPositionInfo* p = PositionAtRow(row);
  if (!p || !taxEdits_[row]) return;
  // A text that is not a number counts as 0.
  const long tax = std::strtol(taxEdits_[row]->GetText().c_str(), nullptr, 10);
  if (tax < 0 || tax > kMaxTax) {
    gamewnd::ShowChatLine(gamewnd::FormatText(kTextTaxRange, "d", {kMaxTax}).c_str(), kPositionRed);
  }
  p->values[kTaxValue] = static_cast<std::int32_t>(std::clamp<long>(tax, 0, kMaxTax));
  Edited(*p);
}

void UIGuildPositionManageWnd::SendChanges() {
  if (pending_.empty()) return;
  for (const auto& entry : pending_) g_guildInfo.m_positionEdits[entry.first] = entry.second;
  SendToMode(kModePositionEdits);
  pending_.clear();
  PlaceOkButton();
  Invalidate();
}

std::int64_t UIGuildPositionManageWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1,
                                               std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdOk:
          SendChanges();
          return 0;
        case kIdCheckBox:
          OnCheck(sender, v2);
          return 0;
        case kIdTitle:
          OnTitle(sender, v1);
          return 0;
        case kIdTax:
          OnTax(sender, v1);
          return 0;
        default:
          return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
      }
    case kWndMsgScrollRows:
    case kWndMsgPageUp:
    case kWndMsgPageDown: {
      const std::int64_t change = ScrollList(list_, message, v1, static_cast<int>(positions_.size()));
      // The edit boxes now show other positions: none keeps the focus.
      if (change != 0) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetFocusWindow(nullptr);
      }
      return change;
    }
    case kWndMsgRefresh:
      Reload();
      return 0;
    default:
      return UIGuildWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
