#include "support/ui/WindowMgrDoubles.h"

#include "render/DC.h"
#include "ui/WindowRules.h"

// ---- JournalWindow ----

JournalWindow::JournalWindow(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}

JournalWindow::~JournalWindow() {
  Write("destroyed");
}

std::string JournalWindow::Label() const {
  if (!name.empty()) return name;
  return std::to_string(id_);
}

void JournalWindow::Write(const std::string& line) const {
  if (journal) journal->push_back(Label() + " " + line);
}

void JournalWindow::OnLBtnDown(int x, int y) {
  Write("press " + std::to_string(x) + " " + std::to_string(y));
  if (dragTitle) UIFrameWnd::OnLBtnDown(x, y);
  if (onPress) onPress(*this);
}
void JournalWindow::OnLBtnDblClk(int x, int y) {
  Write("dblclick " + std::to_string(x) + " " + std::to_string(y));
}
void JournalWindow::OnLBtnUp(int x, int y) {
  Write("release " + std::to_string(x) + " " + std::to_string(y));
  if (dragTitle) UIFrameWnd::OnLBtnUp(x, y);
}
void JournalWindow::OnMouseMove(int x, int y) {
  if (logMoves) Write("move " + std::to_string(x) + " " + std::to_string(y));
  if (dragTitle) UIFrameWnd::OnMouseMove(x, y);
}
void JournalWindow::OnMouseHover(int x, int y) {
  if (logHover) Write("hover " + std::to_string(x) + " " + std::to_string(y));
}
void JournalWindow::OnRBtnDown(int x, int y) {
  Write("rpress " + std::to_string(x) + " " + std::to_string(y));
}
void JournalWindow::OnRBtnUp(int x, int y) {
  Write("rrelease " + std::to_string(x) + " " + std::to_string(y));
}
void JournalWindow::OnWheel(int delta) {
  Write("wheel " + std::to_string(delta));
}
void JournalWindow::OnDrop(int x, int y, const ItemDragObject*) {
  Write("drop " + std::to_string(x) + " " + std::to_string(y));
}
void JournalWindow::OnProcess() {
  if (logProcess) Write("process");
}
void JournalWindow::OnDraw() {
  ++draws;
  ClearSurface(fill);
}
void JournalWindow::StoreInfo() {
  Write("store");
  if (!record) return;
  record->x = x_;
  record->y = y_;
  record->width = width_;
  record->height = height_;
}
bool JournalWindow::GetTransBoxInfo(TransBoxInfo& info) {
  if (!transBox) return false;
  info.x = x_ - 2;
  info.y = y_ - 2;
  info.width = width_ + 4;
  info.height = height_ + 4;
  info.colour = 0x80000000u;
  return true;
}

std::int64_t JournalWindow::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  if (message == kWndMsgKeyDown) {
    Write("key " + std::to_string(v1));
    return keyAnswer;
  }
  std::string line = "msg " + std::to_string(message);
  if (sender && sender != this) {
    const auto* from = dynamic_cast<const JournalWindow*>(sender);
    line += " from " + (from ? from->Label() : "#" + std::to_string(sender->Id()));
  }
  if (message == kWndMsgInfoRecord || message == kWndMsgChatRoomInfo) {
    if (v1 == -1) {
      line += " -1";
    } else {
      record = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      line += " record";
      if (record && record->width > 0 && record->height > 0) {
        Resize(record->width, record->height);
        Move(record->x, record->y);
        line += " " + std::to_string(record->x) + " " + std::to_string(record->y);
      }
    }
  } else if (message == kWndMsgAddChatLine || message == kWndMsgAddChatLine2 ||
             message == kWndMsgReplaceText || message == kWndMsgAddLine) {
    line += std::string(" ") + (v1 ? reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1)) : "");
    if (message != kWndMsgReplaceText) line += " " + std::to_string(v2);
  } else {
    line += " " + std::to_string(v1) + " " + std::to_string(v2);
  }
  Write(line);
  (void)v3;
  (void)v4;
  // Enter and Escape: a control passes them to its parent, a window presses its default buttons.
  if (message == kWndMsgEnter || message == kWndMsgEscape) {
    if (parent_) return UIWindow::SendMsg(sender, message, v1, v2);
    return UIFrameWnd::SendMsg(sender, message, v1, v2);
  }
  return 0;
}

void RegisterJournalClass(int id, std::vector<std::string>* journal, const WindowRule* rule) {
  WindowClass cls;
  cls.make = [journal](int, int) -> UIWindow* { return new JournalWindow(journal, ""); };
  cls.rule = rule;
  RegisterWindowClass(id, std::move(cls));
}
