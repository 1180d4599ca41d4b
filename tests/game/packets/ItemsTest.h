#pragma once
// What the item tests share, on top of the actor packets' fixture: message texts "M<n>" with a few
// that take values (so a test reads the name and number a line was formatted with), recording windows
// for the ids the item packets and messages open, inventory entries made in one call, and the chat
// lines of the log.
#include <memory>
#include <string>
#include <vector>

#include "actor/Player.h"
#include "game/packets/ActorPacketsTest.h"
#include "support/core/NumberedMessages.h"

class ItemsTest : public ActorPacketsTest {
 protected:
  static constexpr int kAccount = 2000001;

  ItemsTest() {
    ScopedValue<int> korean(ServiceType, 0);
    LoadNumberedMessages({
        {153, "got %s x%d"},
        {1609, "lost %s x%d"},
        {1270, "[%s] %d s"},
        {1256, "[%s] %d min"},
        {1257, "[%s] last minute"},
        {1258, "[%s] expired"},
        {1328, "[%s] bound"},
        {2087, "list: %s"},
        {3000, "takes a text %s"},
        {3001, "value %d"},
        {3278, "item [%s]"},
    });
    for (int id : WindowIds()) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
      RegisterWindowClass(id, c);
    }
    g_clientState.m_accountId = kAccount;
  }
  ~ItemsTest() override {
    Stop();
    for (int id : WindowIds()) UnregisterWindowClass(id);
  }
  static std::vector<int> WindowIds() {
    return {kItemWnd,     kEquipWnd,       kItemDropCntWnd, kExchangeWnd, kShortCutWnd, kNotifyItemObtainWnd,
            kYourItemWnd, kTarvoComposeWnd};
  }

  static InventoryItem Hold(int index, int itemId, int count, int type = 0) {
    InventoryItem item;
    item.Clear();
    item.index = index;
    item.SetItemId(itemId);
    item.count = count;
    item.type = type;
    g_clientState.AddInventoryItem(item, false);
    return item;
  }
  static int CountOf(int index) {
    const InventoryItem held = g_clientState.GetInventoryItemByIndex(index);
    return held.index == 0 ? -1 : held.count;
  }
  void OpenWindow(int id) { UIWindowMgr::GetInstance()->MakeWindow(id); }
  void CloseWindow(int id) { UIWindowMgr::GetInstance()->DeleteWindow(id); }
  // The chat lines and shown-chat events of the log, in order.
  std::vector<std::string> ChatEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : log.events)
      if (e.rfind("chat ", 0) == 0 || e == "wndmgr 3" || e == "wndmgr 19") out.push_back(e);
    return out;
  }
  // The index of the first event that starts with the text, or -1.
  int IndexStarting(const std::string& prefix) const {
    for (std::size_t i = 0; i < log.events.size(); ++i)
      if (log.events[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  void ClearLogs() {
    log.events.clear();
    connection.sent.clear();
    mode->actorMessages.clear();
    mode->modeMessages.clear();
  }
  std::int64_t Msg(int id, std::int64_t v1 = 0, std::int64_t v2 = 0) { return mode->SendMsg(id, v1, v2); }
  static std::int64_t Ptr(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
  }
};
