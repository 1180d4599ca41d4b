#include "wnd/UINormalMB.h"

#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "ui/SkinMgr.h"
#include "ui/UIStaticBitmap.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kNormalTextDefaultTitle = 3700;
constexpr int kNormalIconX = 10, kNormalIconY = 22;
constexpr int kNormalViewerX = 10, kNormalViewerY = 22;
constexpr int kNormalRightButton = 46, kNormalLeftButton = 91, kNormalButtonFromBottom = 24;
constexpr int kNormalBackgroundTop = 17;
constexpr int kNormalReplaceLineBytes = 38;
constexpr double kNormalPixelsPerByte = 7.5;

// Whether a window is still in the manager's tree: the owner may have closed while the box was open,
// and a gone owner is not answered.
bool NormalBoxWindowListed(const UIWindow* parent, const UIWindow* wanted) {
  for (const UIWindow* child : parent->Children())
    if (child == wanted || (child && NormalBoxWindowListed(child, wanted))) return true;
  return false;
}

bool NormalBoxOwnerListed(const UIWindowMgr* mgr, const UIWindow* owner) {
  if (!mgr || !owner) return false;
  for (const UIWindow* window : mgr->Windows())
    if (window == owner || (window && NormalBoxWindowListed(window, owner))) return true;
  return false;
}

}  // namespace

void UINormalMB::Setup(UIWindow* owner, const char* text, int buttonSet, bool enterIsOk, const char* title,
                       int width, int height, const char* iconBitmap) {
  m_owner = owner;
  m_text = text ? text : "";
  m_title = title && *title ? title : GetMessageText(kNormalTextDefaultTitle);
  Create(width, height);
  Move(static_cast<int>((UiScreenWidth() - width) * 0.5),
       static_cast<int>((UiScreenHeight() - height) * 0.5));
  int offset = 0;
  if (iconBitmap && *iconBitmap) {
    auto* icon = new UIStaticBitmap;
    icon->SetBitmap(iconBitmap);
    icon->Move(kNormalIconX, kNormalIconY);
    AddChild(icon);
    offset = icon->X() + icon->Width();
  }
  m_viewer = new UITextViewer;
  m_viewer->Create(offset + kNormalViewerX, kNormalViewerY, width - offset - 20, height - 55, 0);
  std::uint8_t r = 0, g = 0, b = 0;
  GetSkinMgr().GetColorChip(2, 2, r, g, b);
  m_viewer->SetBackgroundColor(0xFF000000u | static_cast<std::uint32_t>(r) << 16 |
                               static_cast<std::uint32_t>(g) << 8 | b);
  AddChild(m_viewer);
  m_viewer->SendMsg(this, kWndMsgSetText, gamewnd::ValueOf(m_text.c_str()),
                    static_cast<std::int64_t>(width / kNormalPixelsPerByte));
  const int y = height - kNormalButtonFromBottom;
  switch (buttonSet) {
    case kButtonsOk:
      gamewnd::AddButton(this, "btn_ok", kIdOk, width - kNormalRightButton, y);
      defaultOkId = kIdOk;
      break;
    case kButtonsOkCancel:
      gamewnd::AddButton(this, "btn_ok", kIdPairOk, width - kNormalLeftButton, y);
      gamewnd::AddButton(this, "btn_cancel", kIdPairCancel, width - kNormalRightButton, y);
      defaultCancelId = kIdPairCancel;
      defaultOkId = enterIsOk ? kIdPairOk : kIdPairCancel;
      break;
    case kButtonsCancel:
      gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - kNormalRightButton, y);
      defaultOkId = kIdCancel;
      break;
    default:
      break;
  }
}

void UINormalMB::OnDraw() {
  DrawTitleBar(true, m_title.c_str(), 0);
  DrawBackground(kNormalBackgroundTop, 0, "");
}

std::int64_t UINormalMB::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice: {
      const int button = static_cast<int>(v1);
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      const auto mapped = m_functions.find(button);
      if (mapped != m_functions.end()) {
        if (mapped->second) mapped->second();
      } else if (NormalBoxOwnerListed(mgr, m_owner)) {
        m_owner->SendMsg(this, kWndMsgNotice, kAnswerTag, button);
      }
      // Destruction waits for the next mouse pass: the box is still there to be queued.
      if (mgr) mgr->PostDestroyWindow(this);
      return 0;
    }
    case kMsgSetText: {
      const char* text = gamewnd::TextOf(v1);
      m_text = text ? text : "";
      if (m_viewer) {
        m_viewer->ResetContent();
        m_viewer->SendMsg(this, kWndMsgSetText, gamewnd::ValueOf(m_text.c_str()), kNormalReplaceLineBytes);
      }
      Invalidate();
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
