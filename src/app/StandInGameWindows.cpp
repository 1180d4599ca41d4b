#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "app/StandIns.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowRules.h"

namespace {

// The windows the game mode opens whose classes are not built yet, with their group.
struct StandInGameWindow {
  int id;
  const char* group;  // "windows of group B", or the window's own name
};
constexpr StandInGameWindow kStandInGameWindows[] = {
    {kLoadingWnd, "loading window"},
    {kBasicInfoWnd, "windows of group A"},
    {kZCashCallWnd, "windows of group A"},
    {kTipOfTheDayWnd, "windows of group A"},
    {kNewChatWnd, "windows of group B"},
    {kQuikSlotWnd, "windows of group B"},
    {kSeekPartyWnd, "windows of group B"},
    {kSerachStoreInfoWnd, "windows of group B"},
    {kMessengerGroupWnd, "windows of group C"},
    // The quest list, the quest details and the new-quest notice; the mail windows.
    {kQuestWnd, "windows of group C"},
    {kQuestDetailWnd, "windows of group A"},
    {kNotifyQuestWnd, "quest notice window"},
    {kTarvoInboxWnd, "windows of group D"},
    {kTarvoComposeWnd, "windows of group D"},
    {kTarvoContentsWnd, "windows of group D"},
};
// The size of a box whose rule lets the class size itself.
constexpr int kStandInBoxWidth = 200;
constexpr int kStandInBoxHeight = 48;
constexpr std::size_t kChatLinesShown = 5;
constexpr int kLineHeight = 14;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kInputHeight = 16;
// The game mode's chat-command message: the command id and its three argument texts.
constexpr int kModeMsgChatCommand = 42;

class CStandInGameWnd : public UIFrameWnd {
 public:
  CStandInGameWnd(int id, const char* group) : id_(id), group_(group) {}

  void OnDraw() override {
    // Opaque all over: the manager takes colour-key pixels as holes that clicks go through.
    ClearSurface(id_ == kNewChatWnd ? 0xFF202830u : 0xFFF0F0F0u);
    const std::string title = std::string("stand-in ") + std::to_string(id_);
    if (id_ == kNewChatWnd) {
      int y = 2;
      PrintText(4, y, (title + " (chat)").c_str(), 0, 0, kDefaultFontHeight, kWhite);
      // The newest lines that fit above the input line.
      const int room = std::max(0, (Height() - kInputHeight - 4 - y) / kLineHeight - 1);
      const std::size_t shown = std::min(lines_.size(), static_cast<std::size_t>(room));
      for (std::size_t i = lines_.size() - shown; i < lines_.size(); ++i)
        PrintText(4, y += kLineHeight, lines_[i].text.c_str(), 0, 0, kDefaultFontHeight, lines_[i].colour);
      return;
    }
    if (Height() < 30) {
      PrintText(2, 0, (title + " " + last_).c_str());
      return;
    }
    const int top = DrawTitleBar(false, title.c_str(), 0);
    PrintText(6, top + 4, last_.empty() ? group_ : last_.c_str());
  }

  // The chat window's input line along its bottom edge.
  void OnCreate(int width, int height) override {
    UIFrameWnd::OnCreate(width, height);
    if (id_ != kNewChatWnd || input_) return;
    input_ = new UIEditCtrl;
    input_->Create(width - 8, kInputHeight);
    input_->Move(4, height - kInputHeight - 2);
    AddChild(input_);
  }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (id_ == kNewChatWnd && sender && sender == input_ && message == kWndMsgEnter) {
      SendTypedLine();
      return 0;
    }
    if (id_ == kNewChatWnd && (message == kWndMsgAddChatLine || message == kWndMsgAddChatLine2)) {
      const char* text = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v1));
      lines_.push_back({text ? text : "", v2 ? static_cast<std::uint32_t>(v2) : kWhite});
      if (lines_.size() > kChatLinesShown) lines_.pop_front();
      Invalidate();
      return 0;
    }
    if (message == kWndMsgInfoRecord) return 0;  // no saved rectangle to read
    last_ = "message " + std::to_string(message) + " (" + std::to_string(v1) + ")";
    Invalidate();
    return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }

 private:
  // Enter: what the chat window does with a typed line. The text becomes the pending chat text, the
  // client state's parser makes a command of it, and the game mode runs the command (message 42).
  void SendTypedLine() {
    const std::string line = input_->GetText();
    if (line.empty()) return;
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetChatText(line.c_str());
    ChatCommandId id = 0;
    ChatCommandArgs args;
    g_clientState.ParseChatCommand(line.c_str(), id, args);
    const auto text = [](const std::string& t) {
      return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(t.c_str()));
    };
    GameModeLink().SendMsg(kModeMsgChatCommand, id, text(args[0]), text(args[1]), text(args[2]));
  }

  struct Line {
    std::string text;
    std::uint32_t colour;
  };
  UIEditCtrl* input_ = nullptr;
  int id_;
  const char* group_;
  std::string last_;
  std::deque<Line> lines_;
};

std::vector<int>& RegisteredIds() {
  static std::vector<int> ids;
  return ids;
}

}  // namespace

void RegisterStandInGameWindows() {
  for (const StandInGameWindow& w : kStandInGameWindows) {
    if (FindWindowClass(w.id)) continue;
    RegisteredIds().push_back(w.id);
    WindowClass cls;
    const char* group = w.group;
    cls.make = [group](int windowId, int) -> UIWindow* {
      TraceStandIn((std::string(group) + " (" + std::to_string(windowId) + ")").c_str());
      auto* window = new CStandInGameWnd(windowId, group);
      const WindowRule* rule = FindWindowRule(windowId);
      if (!rule || rule->width <= 0 || rule->height <= 0) window->Create(kStandInBoxWidth, kStandInBoxHeight);
      return window;
    };
    cls.afterMake = [](UIWindow* window, int windowId) {
      // The windows the manager does not place: the chat window at the bottom, the tips at the right
      // (clear of the player in the middle of the screen), the quick slots at the left.
      if (window->X() != 0 || window->Y() != 0) return;
      if (windowId == kNewChatWnd)
        window->Move(0, UiScreenHeight() - window->Height());
      else if (windowId == kTipOfTheDayWnd)
        window->Move(UiScreenWidth() - window->Width(), UiScreenHeight() / 3);
      else if (windowId == kQuikSlotWnd)
        window->Move(0, UiScreenHeight() / 2);
    };
    RegisterWindowClass(w.id, std::move(cls));
  }
}

void UnregisterStandInGameWindows() {
  for (int id : RegisteredIds()) UnregisterWindowClass(id);
  RegisteredIds().clear();
}
