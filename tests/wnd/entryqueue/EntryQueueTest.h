#pragma once
// What the entry queue's and the group's other windows' tests start from, on top of the packet loop's
// fixture: the window classes, the interface bitmaps of their buttons in an archive, a script host whose
// data script lists battlegrounds through AddEntryQueue, the entry-queue manager made from it, a link
// that hands the loop's queue packets to the manager, a scripted mouse through the window manager, and
// the program's connection dialled to a scripted peer that reads the requests the windows send.
#include <cstring>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "game/packets/GamePacketsTest.h"
#include "net/VelConnection.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "state/GroupDWindowsLink.h"
#include "support/ScriptedPeer.h"
#include "support/net/DialPeer.h"
#include "support/res/ScopedEmptyResources.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "uidriver/ScriptedMouse.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/IngameWindows.h"

// Two battlegrounds and a third that shares the first one's display name.
inline const char* const kEntryQueueScript =
    "function ReadEntryQueueList()\n"
    "  AddEntryQueue(7, 'bat_a', 'Flag Field', 10, 12, 1, 2, 3, 4, 3, 50, 90, 'win', 'draw', 'lose',"
    " 'goal A', 'a.bmp')\n"
    "  AddEntryQueue(3, 'bat_b', 'Tower', 5, 5, 0, 0, 0, 0, 1, 60, 0, 'w', 'd', 'l', 'goal B', 'b.bmp')\n"
    "  AddEntryQueue(9, 'bat_c', 'Flag Field', 2, 2, 0, 0, 0, 0, 0, 0, 0, '', '', '', '', '')\n"
    "end\n";

// The queue packets of the loop go to the manager, as the application's link hands them over.
class EntryQueueTestLink : public IGroupDWindowsLink {
 public:
  EntryQueueTestLink() { SetGroupDWindowsLink(this); }
  ~EntryQueueTestLink() override { SetGroupDWindowsLink(nullptr); }
  EntryQueueTestLink(const EntryQueueTestLink&) = delete;
  EntryQueueTestLink& operator=(const EntryQueueTestLink&) = delete;
  void OnEntryQueuePacket(std::uint16_t, const std::uint8_t* packet, int length) override {
    if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->HandlePacket(packet, length);
  }
};

class EntryQueueTest : public GamePacketsTest {
 protected:
  EntryQueueTest() {
    CQPakWriter archive;
    auto add = [&](const std::string& name, int w, int h) {
      const fixtures::InterfaceBitmap f = fixtures::PlainBitmap(name, w, h, 0xFF808080);
      archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
    };
    auto addButton = [&](const std::string& base, int w, int h) {
      for (const char* state : {"", "_a", "_b"}) add(base + state + ".bmp", w, h);
    };
    for (const char* n : {"btn_ok", "btn_cancel", "btn_close", "cancel_waiting", "btn_view"})
      addButton(n, 40, 16);
    for (const char* n : {"battle_field\\apply_individual", "battle_field\\apply_party",
                          "battle_field\\apply_guild", "battle_field\\btn_help"})
      addButton(n, 40, 16);
    for (const char* n : {"sys_close_off", "sys_close_on", "sys_base_off", "sys_base_on"})
      add(std::string("basic_interface\\") + n + ".bmp", 11, 11);
    add("checkbox_0.bmp", 10, 10);
    add("checkbox_1.bmp", 10, 10);
    add("btn_resize.bmp", 12, 12);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    RegisterIngameWindows();
  }
  ~EntryQueueTest() override {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
    Stop();
    CEntryQueueMgr::DestroyInstance();
    UnregisterIngameWindows();
    g_clientState.m_luaHost = nullptr;
    CVelConnection::GetInstance()->Disconnect();
  }

  // The script host opened with the data script run, and the manager made from it.
  void MakeQueue(const char* script = kEntryQueueScript) {
    lua.Open();
    EXPECT_EQ(luaL_dostring(lua.State(), script), 0);
    g_clientState.m_luaHost = &lua;
    ASSERT_TRUE(CEntryQueueMgr::CreateInstance());
  }
  CEntryQueueMgr& Queue() { return *CEntryQueueMgr::GetInstance(); }

  // The program's connection dialled to the peer, so that requests can be read there.
  void Dial() { ASSERT_TRUE(support::DialVelConnection(peer)); }
  // Every byte sent since the last call.
  Bytes Sent() {
    CVelConnection::GetInstance()->Poll();
    return peer.ReadAvailable(30);
  }

  // The loop running on the map with the queue made and the connection dialled.
  void Begin(const char* script = kEntryQueueScript) {
    MakeQueue(script);
    Dial();
    StartLoop();
  }

  static Bytes NamePacket(int id, std::size_t length, std::size_t at, const std::string& name) {
    Bytes p = Packet(id, length);
    PutText(p, at, name);
    return p;
  }
  static Bytes ResultPacket(int id, std::size_t length, std::uint8_t result, const std::string& name = "") {
    Bytes p = Packet(id, length);
    p[2] = result;
    if (!name.empty()) PutText(p, 3, name);
    return p;
  }
  static Bytes Status(const std::string& name, std::uint32_t waiting) {
    Bytes p = NamePacket(0x08D9, 30, 2, name);
    Put32(p, 26, waiting);
    return p;
  }
  static Bytes Ready(const std::string& queueName, const std::string& readyName) {
    Bytes p = NamePacket(0x08DF, 50, 2, queueName);
    PutText(p, 26, readyName);
    return p;
  }
  // A request as the manager sends it: the id, then the fields at their offsets, zero-filled.
  static Bytes Request(int id, std::size_t length,
                       std::initializer_list<std::pair<std::size_t, std::string>> texts,
                       std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes = {}) {
    Bytes p = Packet(id, length);
    for (const auto& [at, text] : texts) PutText(p, at, text);
    for (const auto& [at, b] : bytes) p[at] = b;
    return p;
  }

  // Whether the chat received the line in the colour (the lines wait for the chat window, which the
  // tests do not open).
  static bool Chatted(const std::string& text, std::uint32_t colour) {
    for (const UIWindowMgr::PendingChatLine& l : UIWindowMgr::GetInstance()->PendingChatLines())
      if (l.text == text && l.colour == colour) return true;
    return false;
  }
  static int ChatCount(const std::string& text) {
    int n = 0;
    for (const UIWindowMgr::PendingChatLine& l : UIWindowMgr::GetInstance()->PendingChatLines())
      n += l.text == text;
    return n;
  }
  static std::string ChatLines() {
    std::string all;
    for (const UIWindowMgr::PendingChatLine& l : UIWindowMgr::GetInstance()->PendingChatLines())
      all += l.text + "|";
    return all;
  }

  UIWindow* Window(int id) const { return UIWindowMgr::GetInstance()->GetWindow(id); }
  // Destroys the windows closed since the last pass, as the next frame does.
  void Frame() { UIWindowMgr::GetInstance()->ProcessMouse(); }

  static void At(const UIWindow* w, int x, int y, int& sx, int& sy) {
    w->GetAbsolutePos(sx, sy);
    sx += x;
    sy += y;
  }
  void ClickAt(const UIWindow* w, int x, int y) {
    int sx = 0, sy = 0;
    At(w, x, y, sx, sy);
    mouse.Press(sx, sy);
    Frame();
    mouse.Release(sx, sy);
    Frame();
  }
  // Clicks the middle of the window's child control of the id.
  void ClickControl(const UIWindow* w, int id) {
    for (const UIWindow* c : w->Children()) {
      if (c && c->Id() == id && c->IsShown()) {
        ClickAt(c, c->Width() / 2, c->Height() / 2);
        return;
      }
    }
    ADD_FAILURE() << "no control " << id;
  }

  ScopedEmptyResources resources;
  ScriptedMouse mouse;
  CLuaBridge lua;
  EntryQueueTestLink link;
  support::ScriptedPeer peer;
};
