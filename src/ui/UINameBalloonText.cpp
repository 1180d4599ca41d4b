#include "ui/UINameBalloonText.h"

#include <algorithm>

#include "core/ClientInfo.h"
#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/UiResources.h"
#include "ui/UiText.h"

namespace {

const CBitmapRes* Emblem(const std::string& name) {
  return name.empty() ? nullptr : LoadUiBitmap(name);
}

}  // namespace

void UINameBalloonText::SetNameRecord(const NameRecord& record, bool nameOnly) {
  record_ = record;
  nameOnly_ = nameOnly;
  Layout();
}

void UINameBalloonText::SetSecondLine(const char* emblemFile) {
  emblem_ = emblemFile ? emblemFile : "";
  Layout();
}

int UINameBalloonText::FontHeight() const {
  return ClientInfo().balloonFontHeight > 0 ? ClientInfo().balloonFontHeight : kDefaultFontHeight;
}

bool UINameBalloonText::Bold() const {
  return ClientInfo().balloonBold;
}

int UINameBalloonText::TextWidthOf(const std::string& text) const {
  return text.empty() ? 0 : GetTextWidth(text.c_str(), 0, 0, FontHeight(), Bold());
}

int UINameBalloonText::RowHeight() const {
  return FontHeight() + 2;
}

void UINameBalloonText::Layout() {
  lines_.clear();
  guildLine_ = -1;
  const NameRecord& r = record_;
  auto add = [&](std::string text) { lines_.push_back(Line{std::move(text), "", 0, false}); };
  if (nameOnly_) {
    add(r.name);
  } else {
    const bool extraLine = ClientInfo().balloonExtraLine;
    if (extraLine && !r.partyName.empty()) add(r.partyName);
    add(!extraLine && !r.partyName.empty() ? r.name + " (" + r.partyName + ")" : r.name);
    if (!r.guildName.empty()) {
      guildLine_ = static_cast<int>(lines_.size());
      add(r.positionName.empty() ? r.guildName : r.guildName + " [" + r.positionName + "]");
    }
  }
  // An emblem without a guild line stands beside the name.
  if (guildLine_ < 0 && Emblem(emblem_)) guildLine_ = static_cast<int>(lines_.size()) - 1;
  Fit();
}

void UINameBalloonText::Fit() {
  const CBitmapRes* emblem = Emblem(emblem_);
  int widest = 0, height = 0;
  for (int i = 0; i < LineCount(); ++i) {
    int w = TextWidthOf(lines_[static_cast<std::size_t>(i)].text);
    int h = RowHeight();
    if (i == guildLine_ && emblem) {
      w += static_cast<int>(emblem->width) + kEmblemGap;
      h = std::max(h, static_cast<int>(emblem->height));
    }
    widest = std::max(widest, w);
    height += h;
  }
  const int w = widest + 2 * kPadX, h = height + 2 * kPadY;
  if (w != width_ || h != height_) {
    Resize(w, h);
  } else {
    Invalidate();
  }
}

void UINameBalloonText::OnDraw() {
  ClearSurface(kDCColorKey);
  const CBitmapRes* emblem = Emblem(emblem_);
  int y = kPadY;
  for (int i = 0; i < LineCount(); ++i) {
    const Line& line = lines_[static_cast<std::size_t>(i)];
    const int tw = TextWidthOf(line.text);
    int h = RowHeight();
    if (i == guildLine_ && emblem) {
      const int ew = static_cast<int>(emblem->width), eh = static_cast<int>(emblem->height);
      h = std::max(h, eh);
      const int x = (width_ - tw - ew - kEmblemGap) / 2;
      DrawBitmap(x, y + (h - eh) / 2, emblem, true);
      PrintTextShadowed(x + ew + kEmblemGap, y + (h - FontHeight()) / 2, line.text.c_str(), 0,
                        LineColour(line), secondColour_, 0, FontHeight(), Bold());
    } else {
      PrintTextShadowed((width_ - tw) / 2, y + (h - FontHeight()) / 2, line.text.c_str(), 0, LineColour(line),
                        secondColour_, 0, FontHeight(), Bold());
    }
    y += h;
  }
}

void UIVerticalNameBalloonText::Layout() {
  lines_.clear();
  guildLine_ = -1;
  const std::string& name = record_.name;
  const char* end = name.data() + name.size();
  for (const char* p = name.data(); p < end;) {
    const char* next = NextUiChar(p, end);
    lines_.push_back(Line{std::string(p, next), "", 0, false});
    p = next;
  }
  Fit();
}

void UIVerticalNameBalloonText::Fit() {
  const CBitmapRes* emblem = Emblem(emblem_);
  int widest = emblem ? static_cast<int>(emblem->width) : 0;
  for (const Line& line : lines_) widest = std::max(widest, TextWidthOf(line.text));
  const int height = LineCount() * RowHeight() + (emblem ? static_cast<int>(emblem->height) + kEmblemGap : 0);
  const int w = widest + 2 * kPadX, h = height + 2 * kPadY;
  if (w != width_ || h != height_) {
    Resize(w, h);
  } else {
    Invalidate();
  }
}

void UIVerticalNameBalloonText::OnDraw() {
  ClearSurface(kDCColorKey);
  int y = kPadY;
  if (const CBitmapRes* emblem = Emblem(emblem_)) {
    DrawBitmap((width_ - static_cast<int>(emblem->width)) / 2, y, emblem, true);
    y += static_cast<int>(emblem->height) + kEmblemGap;
  }
  for (const Line& line : lines_) {
    PrintTextShadowed((width_ - TextWidthOf(line.text)) / 2, y + 1, line.text.c_str(), 0, LineColour(line),
                      secondColour_, 0, FontHeight(), Bold());
    y += RowHeight();
  }
}
