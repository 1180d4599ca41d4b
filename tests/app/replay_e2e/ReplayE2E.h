// A recording made the way a player makes one, played back the way a player plays one: the whole
// program over loopback against the in-process test server on a fake clock. The player opens the
// recording bar from the "Rec" button of the strip under the character window, names the file, walks and
// chats on the sample map for thirty seconds while the monster walks and Maren talks, and stops; then goes
// back to the login window, opens the replay list with its replay button, chooses the file and plays it.
// Every packet the game mode hands to a handler is recorded with its bytes, live and in the playback, and the
// client's own sockets are counted while the playback runs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Sockets.h"
#include "replay/ReplayStream.h"
#include "support/FileBytes.h"
#include "support/app/GameE2E.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/WindowFactory.h"
#include "wnd/UIBasicInfoWnd.h"
#include "wnd/UIButtonsOfBasicWnd.h"
#include "wnd/UILoginWnd.h"
#include "wnd/UIReplayControlWnd.h"
#include "wnd/UIReplayListBox.h"
#include "wnd/UIReplayRECControlWnd.h"
#include "wnd/UISelectReplayDataWnd.h"

namespace e2e {
// Names of this header carry the family's prefix: the run programs compile as unity units.

using testserver::kMaren;
using testserver::kPondMonsterId;
using testserver::kTova;

// The ids of chat packets, which a recording keeps only with its chat option (6) on.
constexpr std::uint16_t kReplayE2EChatIds[] = {0x008D, 0x008E, 0x0097, 0x0109, 0x017F, 0x02DC};
// The start records a playback begins with: the kept map-type and configuration packets, the three
// skill lists (and a cart's status, which the sample character has not).
constexpr std::uint16_t kReplayE2EStartIds[] = {0x099B, 0x01D6, 0x010F, 0x0235, 0x029D};
constexpr int kReplayE2EChatOption = 6;
// Presses further apart than a double-click.
constexpr std::uint32_t kReplayE2EPressGapMs = 700;
constexpr int kReplayE2EMsgStop = 276;
constexpr int kReplayE2EMoveAfterS = 10;
constexpr int kReplayE2EMsgResume = 277;
constexpr int kReplayE2ETextSaved = 1991;
constexpr int kReplayE2ETextRefused = 1989;
constexpr std::uint32_t kReplayE2ERecordMs = 30000;

struct ReplayE2EPacket {
  std::uint16_t id;
  Bytes bytes;
  bool operator==(const ReplayE2EPacket&) const = default;
};

// The client state's chunks a recording starts with (3, 4 and 6 to 13).
inline std::vector<Bytes> ReplayE2EStateChunks() {
  const CClientState& s = g_clientState;
  return {s.MakeCharacterSnapshot(), s.MakeStatusSnapshot(), s.MakeQuestSnapshot(),
          s.MakePartySnapshot(),     s.MakeItemSnapshot(),   s.MakeCompanionSnapshot(),
          s.MakeDungeonSnapshot(),   s.MakeEmptySnapshot(),  s.MakeEntryQueueSnapshot(),
          s.MakeShortcutSnapshot()};
}

// The sockets of the system, with the calls on the client's own sockets (those it opened, not the
// test server's listeners and accepted links) counted while `counting` is on.
class ReplayE2ESockets : public plat::ISockets {
 public:
  ReplayE2ESockets() { plat::SetSockets(this); }
  ~ReplayE2ESockets() override { plat::SetSockets(nullptr); }
  ReplayE2ESockets(const ReplayE2ESockets&) = delete;
  ReplayE2ESockets& operator=(const ReplayE2ESockets&) = delete;

  bool Start() override { return Sys().Start(); }
  void Stop() override { Sys().Stop(); }
  plat::SocketHandle OpenTcp() override {
    Count();
    const plat::SocketHandle s = Sys().OpenTcp();
    if (s != plat::kNoSocket) own_.push_back(s);
    return s;
  }
  bool SetNonBlocking(plat::SocketHandle s) override {
    Count(s);
    return Sys().SetNonBlocking(s);
  }
  int Connect(plat::SocketHandle s, const plat::Ipv4Endpoint& to) override {
    Count();
    return Sys().Connect(s, to);
  }
  int Select(plat::SocketHandle s, bool forWrite, int timeoutMs) override {
    Count(s);
    return Sys().Select(s, forWrite, timeoutMs);
  }
  int Recv(plat::SocketHandle s, void* buffer, int count) override {
    Count(s);
    return Sys().Recv(s, buffer, count);
  }
  int Send(plat::SocketHandle s, const void* bytes, int count) override {
    Count(s);
    return Sys().Send(s, bytes, count);
  }
  void Close(plat::SocketHandle s) override {
    Count(s);
    own_.erase(std::remove(own_.begin(), own_.end(), s), own_.end());
    Sys().Close(s);
  }
  plat::SocketError LastError() override { return Sys().LastError(); }
  bool LookUpHost(const std::string& name, std::string* dotted) override {
    Count();
    return Sys().LookUpHost(name, dotted);
  }
  std::unique_ptr<plat::IHostLookUp> StartLookUp(const std::string& name) override {
    Count();
    return Sys().StartLookUp(name);
  }
  bool HostName(std::string* name) override { return Sys().HostName(name); }
  bool LookUpHostAddresses(const std::string& name, std::vector<std::uint32_t>* addresses) override {
    Count();
    return Sys().LookUpHostAddresses(name, addresses);
  }
  plat::SocketHandle ListenLoopback(std::uint16_t* port) override { return Sys().ListenLoopback(port); }
  plat::SocketHandle Accept(plat::SocketHandle listener, int timeoutMs) override {
    return Sys().Accept(listener, timeoutMs);
  }

  bool counting = false;
  int clientCalls = 0;

 private:
  static plat::ISockets& Sys() { return plat::SystemSockets(); }
  void Count() {
    if (counting) ++clientCalls;
  }
  void Count(plat::SocketHandle s) {
    if (counting && std::find(own_.begin(), own_.end(), s) != own_.end()) ++clientCalls;
  }
  std::vector<plat::SocketHandle> own_;
};

class ReplayE2E;
inline ReplayE2E* g_replayE2E = nullptr;
inline std::array<PacketHandler, 0x10000> g_replayE2EHandlers{};

// The chat link, which also takes the client state's chunks at the moment the stop's path line is
// written (the recording has just ended there).
class ReplayE2EChat : public E2EWindowMgrLink {
 public:
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override {
    if (text && std::string(text).find(GetMessageText(kReplayE2ETextSaved)) != std::string::npos)
      chunksAtStop = ReplayE2EStateChunks();
    E2EWindowMgrLink::AddChatLine(text, colour, kind);
  }
  std::vector<Bytes> chunksAtStop;
};

class ReplayE2E : public GameE2E {
 protected:
  ReplayE2E() { g_replayE2E = this; }
  ~ReplayE2E() override {
    // The packet table is the program's: every handler goes back.
    for (std::size_t id = 0; id < g_replayE2EHandlers.size(); ++id)
      if (g_replayE2EHandlers[id])
        PacketTable().Install(PacketOwner::kGame, static_cast<int>(id), g_replayE2EHandlers[id]);
    g_replayE2EHandlers.fill(nullptr);
    g_replayE2E = nullptr;
  }

  // Every handler of the game mode goes through OnDispatched first.
  static void WrapGameHandlers() {
    CPacketTable& table = PacketTable();
    for (const PacketRow& row : table.Rows()) {
      const PacketHandler h = table.Handler(PacketOwner::kGame, row.id);
      if (!h || h == &Dispatched || g_replayE2EHandlers[row.id]) continue;
      g_replayE2EHandlers[row.id] = h;
      table.Install(PacketOwner::kGame, row.id, &Dispatched);
    }
  }
  static bool Dispatched(void* owner, const std::uint8_t* packet, int length) {
    const auto id = static_cast<std::uint16_t>(packet[0] | packet[1] << 8);
    if (g_replayE2E) g_replayE2E->OnDispatched(id, packet, length);
    const PacketHandler h = g_replayE2EHandlers[id];
    return h ? h(owner, packet, length) : true;
  }
  void OnDispatched(std::uint16_t id, const std::uint8_t* packet, int length) {
    ReplayE2EPacket p{id, Bytes(packet, packet + length)};
    switch (GetReplayStream().GetState()) {
      case ReplayState::kRecording:
        live.push_back(std::move(p));
        break;
      case ReplayState::kPlaying:
      case ReplayState::kPlayingHeld:
        if (played.empty()) {
          // The actors of the opening snapshot stand before the first record reaches a handler.
          actorsBeforeFirstRecord = Actor(kTova.id) && Actor(kMaren.id) && Actor(kPondMonsterId) &&
                                    StandsOn(Actor(kTova.id), kTova.x, kTova.y);
        }
        // The file's own window events are not the server's packets.
        if (playing && id != 0x08AE) played.push_back(std::move(p));
        break;
      default:
        break;
    }
  }

  // A click on the middle of a window's button found by its id.
  static UIWindow* FindChild(UIWindow* w, int id) {
    if (!w) return nullptr;
    for (UIWindow* c : w->Children()) {
      if (c->Id() == id && dynamic_cast<UIBitmapButton*>(c)) return c;
      if (UIWindow* deeper = FindChild(c, id)) return deeper;
    }
    return nullptr;
  }
  bool ClickChild(int windowId, int childId) {
    UIWindow* c = FindChild(Mgr() ? Mgr()->GetWindow(windowId) : nullptr, childId);
    if (!c) return false;
    int x = 0, y = 0;
    c->GetAbsolutePos(x, y);
    Click(x + std::max(1, c->Width() / 2), y + std::max(1, c->Height() / 2));
    return true;
  }
  // The login road to the sample map; the chat link and the handlers' wrappers installed once the map
  // and the small world are there.
  void ToTheSmallWorldSteps() {
    LoginRoad(true);
    Then(
        "the map entered", [this] { return Game() && Traced("game init 22: done"); },
        [this] { SetWindowMgrLink(&recChat); });
    Then(
        "the small world", [] { return Actor(kTova.id) && Mgr()->GetWindow(kBasicInfoWnd); },
        [] { WrapGameHandlers(); });
    CloseTipOfTheDay();
  }
  // The recording bar opened with the "Rec" button of the character window's strip, the chat left out of the
  // recording in its options panel when asked, the start pressed and the file named "walk".
  void RecordingSteps(bool chatOff) {
    // The strip under the character window shown with its strip button, then its Rec button pressed.
    Then(
        "the strip button", [] { return Mgr()->GetWindow(kBasicInfoWnd) != nullptr; },
        [this] { EXPECT_TRUE(ClickChild(kBasicInfoWnd, UIBasicInfoWnd::kIdStripButton)); });
    Then(
        "Rec",
        [] {
          const UIWindow* strip = Mgr()->GetWindow(kButtonsOfBasicWnd);
          return strip && strip->IsShown();
        },
        [this] { ClickOnButton(kButtonsOfBasicWnd, UIButtonsOfBasicWnd::kIdRec); });
    Then(
        "the recording bar", [] { return Mgr()->GetWindow(kReplayRECControlWnd) != nullptr; },
        [this, chatOff] {
          EXPECT_TRUE(ClickChild(kReplayRECControlWnd, chatOff ? UIReplayRECControlWnd::kIdOptions
                                                               : UIReplayRECControlWnd::kIdStart));
        });
    if (chatOff) {
      // The chat is left out of this recording: its box in the options panel is cleared.
      Then(
          "the options", [] { return Bar() && Bar()->OptionBox(kReplayE2EChatOption)->X() > 0; },
          [this] {
            EXPECT_EQ(Bar()->OptionFlag(kReplayE2EChatOption), 1)
                << "recorded unless the player says otherwise";
            int x = 0, y = 0;
            Bar()->OptionBox(kReplayE2EChatOption)->GetAbsolutePos(x, y);
            Click(x + 5, y + 5);
          });
      Then(
          "no chat", [] { return Bar()->OptionFlag(kReplayE2EChatOption) == 0; }, [] {});
      Wait("before the next press", kReplayE2EPressGapMs);
      Then(
          "the options closed", [] { return true; },
          [this] { EXPECT_TRUE(ClickChild(kReplayRECControlWnd, UIReplayRECControlWnd::kIdSetupClose)); });
      Then(
          "the start button",
          [] {
            UIWindow* b = FindChild(Bar(), UIReplayRECControlWnd::kIdStart);
            return b && b->X() > 0;
          },
          [] {});
      Wait("before the start", kReplayE2EPressGapMs);
      Then(
          "start", [] { return true; },
          [this] { EXPECT_TRUE(ClickChild(kReplayRECControlWnd, UIReplayRECControlWnd::kIdStart)); });
    }
    Then(
        "its name field",
        [] {
          auto* bar = dynamic_cast<UIReplayRECControlWnd*>(Mgr()->GetWindow(kReplayRECControlWnd));
          return bar && FindChild(bar, UIReplayRECControlWnd::kIdNameStart) &&
                 FindChild(bar, UIReplayRECControlWnd::kIdNameStart)->X() > 0;
        },
        [this] { Type("walk"); });
    Then(
        "the name typed", [] { return true; },
        [this] { EXPECT_TRUE(ClickChild(kReplayRECControlWnd, UIReplayRECControlWnd::kIdNameStart)); });
  }

  // From the game to the login window (the menu's "Character selection", the selection's cancel), its
  // replay button, and a click on the list's only file.
  void ToTheReplayListSteps() {
    Then(
        "the menu",
        [this] {
          if (!Mgr()->GetWindow(kEscOptionWnd)) Key(plat::kVkEscape);
          return Mgr()->GetWindow(kEscOptionWnd) != nullptr;
        },
        [this] { ClickIn(kEscOptionWnd, 40, 30); });
    Then(
        "the selection", [] { return InLoginState(kLoginStateCharSelect); },
        [this] { EXPECT_TRUE(ClickChild(kSelectCharWnd, kIdCancel)); });
    Then(
        "the login window", [] { return InLoginState(kLoginStateLogin) && Mgr()->GetWindow(kLoginWnd); },
        [this] { EXPECT_TRUE(ClickChild(kLoginWnd, UILoginWnd::kIdReplay)); });
    Then(
        "the replay list",
        [] { return InLoginState(kLoginStateReplayChoice) && Mgr()->GetWindow(kSelectReplayDataWnd); },
        [this] {
          auto* w = dynamic_cast<UISelectReplayDataWnd*>(Mgr()->GetWindow(kSelectReplayDataWnd));
          ASSERT_NE(w, nullptr);
          ASSERT_NE(w->List(), nullptr);
          ASSERT_EQ(w->List()->GetCount(), 1);
          EXPECT_EQ(w->List()->GetItem(0), "walk.vrf");
          int x = 0, y = 0;
          w->List()->GetAbsolutePos(x, y);
          Click(x + 20, y + UIListBox::kLineHeight / 2);
        });
  }

  // The file played: its OK pressed, the playback's map and window 187.
  void PlaySteps() {
    // A moment later (two quick presses make a double-click): play.
    Wait("a moment", 1000);
    Then(
        "play", [] { return true; },
        [this] {
          linesAtPlay = recChat.lines.size();
          sockets.counting = true;
          EXPECT_TRUE(ClickChild(kSelectReplayDataWnd, kIdOk));
        });
    Then("the playback's map", &ReplayE2E::AtPlaybackStart, [] {});
  }

  // A playback at its start: the game mode on the recorded map, its bar 187, the stream stopped.
  static bool AtPlaybackStart() {
    return Game() && Mgr()->GetWindow(kReplayControlWnd) && Stream().GetState() == ReplayState::kPlayStopped;
  }
  // After the playback bar's stop (279): the game mode goes, the login mode opens the file again and a
  // new game mode starts the playback; then `act`.
  void AfterTheRestart(std::function<void()> act) {
    Then(
        "left", [] { return !Game(); }, [] {});
    Then("the playback again", &ReplayE2E::AtPlaybackStart, std::move(act));
  }

  // Whether a shown window covers a screen point (with a few pixels round it).
  static bool Covered(int x, int y) {
    return std::any_of(Mgr()->Windows().begin(), Mgr()->Windows().end(), [&](const UIWindow* w) {
      return w->IsShown() && x >= w->X() - 4 && x < w->X() + w->Width() + 4 && y >= w->Y() - 4 &&
             y < w->Y() + w->Height() + 4;
    });
  }
  static UIReplayRECControlWnd* Bar() {
    return dynamic_cast<UIReplayRECControlWnd*>(Mgr()->GetWindow(kReplayRECControlWnd));
  }
  static CReplayStream& Stream() { return GetReplayStream(); }
  bool HasLine(const std::string& text) const {
    return std::any_of(recChat.lines.begin(), recChat.lines.end(),
                       [&](const E2EChatLine& l) { return l.text == text; });
  }
  bool HasLineWith(const std::string& part) const {
    return std::any_of(recChat.lines.begin(), recChat.lines.end(),
                       [&](const E2EChatLine& l) { return l.text.find(part) != std::string::npos; });
  }

  ReplayE2ESockets sockets;
  ReplayE2EChat recChat;
  std::vector<ReplayE2EPacket> live, played;
  bool playing = false;
  bool actorsBeforeFirstRecord = false;
  MessageBoxMaker previousMaker;
  std::size_t linesAtPlay = 0;
  std::vector<std::string> boxTexts;
};

// What a recording keeps of the live packets: those the length table flags, and no chat with the chat
// option off.
inline std::vector<ReplayE2EPacket> ReplayE2EKept(const std::vector<ReplayE2EPacket>& live,
                                                  bool chat = false) {
  std::vector<ReplayE2EPacket> kept;
  for (const ReplayE2EPacket& p : live) {
    if (PacketLengthMap().GetFlag(p.id) == 0) continue;
    if (!chat && std::find(std::begin(kReplayE2EChatIds), std::end(kReplayE2EChatIds), p.id) !=
                     std::end(kReplayE2EChatIds))
      continue;
    kept.push_back(p);
  }
  return kept;
}

}  // namespace e2e
