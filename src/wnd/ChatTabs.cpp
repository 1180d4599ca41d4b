#include "wnd/ChatTabs.h"

#include <utility>

#include "state/ClientState.h"

ChatTabMap& ChatTabList() {
  return ScriptData().chatOn;
}

ChatTabMap& ChatSubWndList() {
  return ScriptData().chatOther;
}

int ChatTabTotal() {
  return static_cast<int>(ChatTabList().size() + ChatSubWndList().size());
}

ChatTabRecord* FindChatTab(ChatTabMap& list, int key) {
  auto it = list.find(key);
  return it == list.end() ? nullptr : &it->second;
}

int AppendChatTab(ChatTabMap& list, ChatTabRecord record) {
  RenumberChatTabs(list);
  const int key = static_cast<int>(list.size());
  list[key] = std::move(record);
  return key;
}

bool RemoveChatTab(ChatTabMap& list, int key) {
  if (list.erase(key) == 0) return false;
  RenumberChatTabs(list);
  return true;
}

void RenumberChatTabs(ChatTabMap& list) {
  ChatTabMap dense;
  int key = 0;
  for (auto& entry : list) dense[key++] = std::move(entry.second);
  list.swap(dense);
}

bool ChatLineForEveryTab(int kind, std::uint32_t colour) {
  return kind == kChatKindEveryTab || (kind == kChatKindSystem && colour == kChatEveryTabColour);
}

bool ChatTabShows(const ChatTabRecord& record, int kind, std::uint32_t colour) {
  if (ChatLineForEveryTab(kind, colour)) return true;
  return kind >= 0 && kind < kChatFilterCount && record.options[kind];
}

bool CanDragWnd() {
  return g_clientState.m_canDragWnd == 1;
}

void SetCanDragWnd(bool on) {
  g_clientState.m_canDragWnd = on ? 1 : 0;
}
