#include "ui/UITransBalloonText.h"

#include <algorithm>

#include "render/DCBitmap.h"
#include "ui/UiControlSupport.h"

void UITransBalloonText::SetText(const char* text, int maxBytes) {
  if (!text || !*text) return;
  source_ = text;
  lineBytes_ = maxBytes > 0 ? maxBytes : kDefaultLineBytes;
  WrapRules rules;
  rules.limit = lineBytes_;
  std::vector<WrappedLine> wrapped;
  WrapTextByBytes(text, rules, wrapped);
  lines_.clear();
  for (WrappedLine& w : wrapped) lines_.push_back(Line{std::move(w.text), std::move(w.lead), 0, false});
  Fit();
}

void UITransBalloonText::SetTextAndColor(const char* text, std::uint32_t gdiColour) {
  lines_.clear();
  AddText(text, gdiColour);
}

void UITransBalloonText::AddText(const char* text, std::uint32_t gdiColour) {
  lines_.push_back(Line{text ? text : "", "", gdiColour & 0xFFFFFFu, true});
  Fit();
}

void UITransBalloonText::SetLinesAndColor(const std::vector<std::string>& lines, std::uint32_t gdiColour) {
  lines_.clear();
  for (const std::string& text : lines) lines_.push_back(Line{text, "", gdiColour & 0xFFFFFFu, true});
  Fit();
}

void UITransBalloonText::SetLineWidth(std::int16_t maxBytes) {
  lineBytes_ = maxBytes > 0 ? maxBytes : kDefaultLineBytes;
  if (!source_.empty()) {
    const std::string source = source_;
    SetText(source.c_str(), lineBytes_);
  }
}

void UITransBalloonText::ReplaceLine(int index, const char* text) {
  if (index < 0 || index >= LineCount()) return;
  Line& line = lines_[static_cast<std::size_t>(index)];
  line.text = text ? text : "";
  line.lead.clear();
  Fit();
}

std::string UITransBalloonText::GetLine(int index) const {
  if (index < 0 || index >= LineCount()) return std::string();
  return lines_[static_cast<std::size_t>(index)].text;
}

void UITransBalloonText::SetTextColor(std::uint32_t gdiColour) {
  textColour_ = gdiColour & 0xFFFFFFu;
  Invalidate();
}

void UITransBalloonText::SetSecondColor(std::uint32_t gdiColour) {
  secondColour_ = gdiColour & 0xFFFFFFu;
  Invalidate();
}

void UITransBalloonText::SetBackColor(std::uint32_t argb) {
  backColour_ = argb;
  Invalidate();
}

int UITransBalloonText::LineWidth(const Line& line) const {
  const std::string whole = line.lead + line.text;
  return whole.empty() ? 0 : GetTextWidth(whole.c_str());
}

void UITransBalloonText::Fit() {
  int widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, LineWidth(line));
  const int w = widest + 2 * kPadX, h = static_cast<int>(lines_.size()) * kLineStep + 2 * kPadY;
  if (w != width_ || h != height_) {
    Resize(w, h);
  } else {
    Invalidate();
  }
}

bool UITransBalloonText::GetTransBoxInfo(TransBoxInfo& info) {
  int x = 0, y = 0;
  GetAbsolutePos(x, y);
  info.x = x;
  info.y = y;
  info.width = width_;
  info.height = height_;
  info.colour = backColour_;
  return true;
}

bool UITransBalloonText::IsHitTestable() {
  return false;
}

void UITransBalloonText::OnDraw() {
  ClearSurface(kDCColorKey);
  int y = kPadY + (kLineStep - kDefaultFontHeight) / 2;
  for (const Line& line : lines_) {
    const std::string whole = line.lead + line.text;
    PrintTextShadowed(kPadX, y, whole.c_str(), 0, LineColour(line), secondColour_);
    y += kLineStep;
  }
}
