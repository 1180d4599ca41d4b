#include "ui/UIChatHisBox.h"

#include <algorithm>

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIScrollBar.h"

UIChatHisBox::UIChatHisBox() {
  selectable_ = false;
}

void UIChatHisBox::Create(int x, int y, int width, int height) {
  UIListBox::Create(x, y, width, height, 1);
}

bool UIChatHisBox::AtBottom() const {
  return first_ >= GetCount() - VisibleLines();
}

int UIChatHisBox::WrapWidth() const {
  return std::max(1, (bar_ && showBar_ ? width_ - UIScrollBar::kThickness : width_) - 2 * kTextLeft);
}

void UIChatHisBox::PushDisplay(ListLine line) {
  const bool atBottom = AtBottom();
  lines_.push_back(std::move(line));
  if (lines_.size() > kMaxDisplayLines) {
    lines_.pop_front();
    first_ = std::max(0, first_ - 1);
    selected_ = selected_ > 0 ? selected_ - 1 : -1;
  }
  if (atBottom) first_ = std::max(0, GetCount() - VisibleLines());
  UpdateScrollBar();
  Invalidate();
}

void UIChatHisBox::AddDisplayLine(const char* text, std::uint32_t colour, const char* speaker) {
  ListLine line;
  line.text = text ? text : "";
  line.colour = colour & 0xFFFFFFu;
  if (speaker) line.speaker = speaker;
  PushDisplay(std::move(line));
}

void UIChatHisBox::AddLine(const char* text, std::uint32_t colour, const char* speaker) {
  store_.push_back(StoredLine{text ? text : "", colour & 0xFFFFFFu, speaker ? speaker : ""});
  if (store_.size() > kMaxStoredLines) store_.pop_front();
}

void UIChatHisBox::AddWrappedText(const char* text, std::uint32_t colour, const char* speaker) {
  if (!text) return;
  WrapRules rules;
  rules.limit = WrapWidth();
  std::vector<WrappedLine> pieces;
  WrapTextByPixels(text, rules, widths_, pieces);
  for (WrappedLine& piece : pieces) {
    ListLine line;
    line.text = std::move(piece.text);
    line.lead = std::move(piece.lead);
    line.colour = colour & 0xFFFFFFu;
    if (speaker) line.speaker = speaker;
    PushDisplay(std::move(line));
  }
}

void UIChatHisBox::Rewrap() {
  lines_.clear();
  selected_ = -1;
  first_ = 0;
  WrapRules rules;
  rules.limit = WrapWidth();
  std::vector<WrappedLine> pieces;
  for (const StoredLine& stored : store_) {
    pieces.clear();
    WrapTextByPixels(stored.text.c_str(), rules, widths_, pieces);
    for (WrappedLine& piece : pieces) {
      ListLine line;
      line.text = std::move(piece.text);
      line.lead = std::move(piece.lead);
      line.colour = stored.colour;
      line.speaker = stored.speaker;
      lines_.push_back(std::move(line));
      if (lines_.size() > kMaxDisplayLines) lines_.pop_front();
    }
  }
  // After a re-wrap the newest lines show.
  first_ = std::max(0, GetCount() - VisibleLines());
  UpdateScrollBar();
  Invalidate();
}

void UIChatHisBox::CopyLines(const UIChatHisBox& other) {
  if (&other == this) return;
  store_ = other.store_;
  Rewrap();
}

void UIChatHisBox::SetScrollBarShown(bool shown) {
  showBar_ = shown;
  UpdateScrollBar();
  Invalidate();
}

void UIChatHisBox::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  Rewrap();
}

void UIChatHisBox::ResetContent() {
  store_.clear();
  UIListBox::ResetContent();
}

void UIChatHisBox::UpdateScrollBar() {
  UIListBox::UpdateScrollBar();
  if (bar_ && !showBar_) bar_->SetShow(false);
}

void UIChatHisBox::OnLBtnDblClk(int x, int y) {
  const int index = LineAt(x, y);
  if (index < 0 || !parent_) return;
  const ListLine& line = lines_[static_cast<std::size_t>(index)];
  if (line.speaker.empty()) return;
  // A copy: the parent may change the lines while it handles the name.
  const std::string speaker = line.speaker;
  parent_->SendMsg(this, kWndMsgNotice, kIdSpeaker, reinterpret_cast<std::int64_t>(speaker.c_str()));
}

void UIChatHisBox::DrawBackground() {
  ClearSurface(kDCColorKey);
}

void UIChatHisBox::DrawLine(const ListLine& line, int y, bool) {
  const std::string whole = line.lead + line.text;
  PrintTextShadowed(kTextLeft, y + (lineHeight_ - kDefaultFontHeight) / 2, whole.c_str(), 0,
                    line.colour == ListLine::kListColour ? textColour_ : line.colour, kShadowColour);
}

void UIChatHisBox2::DrawBackground() {
  UIListBox::DrawBackground();
}

void UIChatHisBox2::DrawLine(const ListLine& line, int y, bool selected) {
  UIListBox::DrawLine(line, y, selected);
}
