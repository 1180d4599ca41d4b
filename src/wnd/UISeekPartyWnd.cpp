#include "wnd/UISeekPartyWnd.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/PartyBookingList.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/PartyBookingSupport.h"
#include "wnd/UIJobListWnd.h"

namespace {

constexpr int kSpMinimisedHeight = 44;
constexpr int kSpFrameCounts[UISeekPartyWnd::kTypeCount] = {5, 5, 17, 11, 11};
// Parts of the pictures' file names, in the data's code page ("달기린").
constexpr const char* kSpNames[UISeekPartyWnd::kTypeCount] = {
    "bibibic", "bibibic", "\xB4\xDE\xB1\xE2\xB8\xB0", "\xB4\xDE\xB1\xE2\xB8\xB0", "boya"};

}  // namespace

std::map<std::int16_t, std::uint8_t>& BookingJobSet() {
  static std::map<std::int16_t, std::uint8_t> jobs;
  return jobs;
}

UISeekPartyWnd::UISeekPartyWnd()
    : m_elapsed(plat::TimeGetTime() - g_clientState.m_partyBookingList.RegisteredTick) {}

int UISeekPartyWnd::FrameCount(int type) {
  return type >= 0 && type < kTypeCount ? kSpFrameCounts[type] : 0;
}

void UISeekPartyWnd::SetRegisteredJobs(const std::int16_t* codes) {
  std::map<std::int16_t, std::uint8_t>& jobs = BookingJobSet();
  jobs.clear();
  for (int i = 0; codes && i < booking::kJobSlots && codes[i] >= 0; ++i) jobs[codes[i]] = 1;
}

void UISeekPartyWnd::OnCreate(int width, int height) {
  DeleteChildren();
  m_type = std::rand() % kTypeCount;
  AddMinimizeButton("", 0);
  AddCloseButton("", 0);
  m_cancel = gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - 46, height - 24);
  m_rewrite = gamewnd::AddButton(this, "btn_rewrite", kIdRewrite, width - 92, height - 24);
}

void UISeekPartyWnd::OnProcess() {
  const std::uint32_t now = plat::TimeGetTime();
  if (m_stepped && static_cast<std::int32_t>(now - m_lastStep) <= kStepMs) return;
  m_stepped = true;
  m_frame = m_frame < FrameCount(m_type) ? m_frame + 1 : 0;
  m_elapsed += kStepMs;
  m_lastStep = now;
  Invalidate();
}

std::int64_t UISeekPartyWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdCancel: {
          std::vector<std::uint8_t> packet(2, 0);
          booking::Put16(packet, 0, kCancelRequest);
          booking::SendRequest(packet);
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kJobListWnd);
          return 0;
        }
        case kIdMinimise:
          if (!m_minimised) {
            m_savedHeight = Height();
            Resize(Width(), kSpMinimisedHeight);
          } else {
            Resize(Width(), m_savedHeight);
          }
          m_minimised = !m_minimised;
          if (m_cancel) m_cancel->Move(Width() - 46, Height() - 24);
          if (m_rewrite) m_rewrite->Move(Width() - 92, Height() - 24);
          Invalidate();
          return 0;
        case kIdRewrite: {
          UIWindowMgr* mgr = UIWindowMgr::GetInstance();
          if (auto* jobs = dynamic_cast<UIJobListWnd*>(mgr ? mgr->MakeWindow(kJobListWnd) : nullptr))
            jobs->BuildJobChecks();
          return 0;
        }
        default:
          return 0;
      }
    case kWndMsgInfoRecord:
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      booking::AdoptRecord(this, m_info);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISeekPartyWnd::StoreInfo() {
  booking::StoreRecord(this, m_info);
}

void UISeekPartyWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  const std::int32_t level = g_clientState.m_partyBookingList.RegisteredLevel;
  char caption[160];
  std::snprintf(caption, sizeof caption, "%s - %d~%d", GetMessageText(kTextTitle), static_cast<int>(level),
                static_cast<int>(level) + 15);
  PrintText(16, 2, FitTextWithEllipsis(caption, Width() - 32).c_str(), 0, 0, kDefaultFontHeight,
            kTitleColour);
  FillRect(0, kTitleBarHeight, Width(), Height() - 38, ColorChipArgb(2, 2));
  if (!m_minimised) {
    char path[160];
    std::snprintf(path, sizeof path, "basic_interface\\seekparty\\type_0%d\\seekparty_%s_0%d_%d.bmp", m_type,
                  kSpNames[m_type], m_type, m_frame);
    DrawBitmap(1, 18, LoadUiBitmap(UiPath(path)), false);
  }
  DrawButtonBar(0, 0, 1);
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", m_elapsed / 3600000u % 60u, m_elapsed / 60000u % 60u,
                m_elapsed / 1000u % 60u);
  PrintText(10, Height() - 20, clock, 0, 0, kDefaultFontHeight, 0);
}

void UISeekPartyWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* window = new UISeekPartyWnd;
    window->Create(kWidth, kHeight);
    return window;
  };
  cls.afterMake = [](UIWindow* window, int) { window->Move(booking::DefaultX(), booking::DefaultY()); };
  RegisterWindowClass(kSeekPartyWnd, std::move(cls));
}
