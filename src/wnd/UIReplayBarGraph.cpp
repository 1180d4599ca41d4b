#include "wnd/UIReplayBarGraph.h"

#include "core/Mode.h"
#include "core/ModeController.h"
#include "wnd/LoginRoadSupport.h"

namespace {

// The balloon's colour: -1 keeps the balloon's own.
constexpr std::uint32_t kBalloonColour = 0xFFFFFFFFu;
constexpr int kBalloonRise = 16;

}  // namespace

void UIReplayBarGraph::OnLBtnUp(int x, int) {
  if (!current_ || !maximum_ || *maximum_ <= 0 || *maximum_ < m_seekThreshold || !parent_) return;
  const int inner = width_ - 2 > 0 ? width_ - 2 : 1;
  const int clicked = static_cast<int>(static_cast<float>(x) / static_cast<float>(inner) * 1000.0f);
  const int now = static_cast<int>(static_cast<float>(*current_) / static_cast<float>(*maximum_) * 1000.0f);
  parent_->SendMsg(this, kWndMsgSeek, clicked, now);
}

std::string UIReplayBarGraph::HoverText(int x) const {
  if (!current_ || !maximum_ || *maximum_ == 0 || *maximum_ < *current_ || width_ <= 0) return std::string();
  const float d = static_cast<float>(x) / static_cast<float>(width_);
  const float e = static_cast<float>(*current_) / static_cast<float>(*maximum_);
  if (*maximum_ > m_seekThreshold && d > e) {
    const auto at = static_cast<std::int64_t>(static_cast<float>(*maximum_) * d);
    const int hours = static_cast<int>(at / 3600000);
    const int minutes = static_cast<int>(at / 60000 % 60);
    const int seconds = static_cast<int>(at / 1000 % 60);
    return loginroad::FormatLine(kTextAhead, "fddd",
                                 {static_cast<double>(e) * 100.0, hours, minutes, seconds}, kBalloonBytes);
  }
  return loginroad::FormatLine(kTextPlayed, "f", {static_cast<double>(e) * 100.0}, kBalloonBytes);
}

void UIReplayBarGraph::OnMouseHover(int x, int) {
  const std::string text = HoverText(x);
  CMode* mode = g_modeController.GetCurrentMode();
  if (text.empty() || !mode) return;
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  mode->ShowBalloonNotice(text.c_str(), ax, ay - kBalloonRise, kBalloonColour, 0);
}
