#pragma once
// What the companion and small-notice tests share, on top of the actor packets' fixture: recording
// windows for the ids these packets open that copy what they are given while the message runs (texts,
// the pet egg's record, the monster record, the cart data) into the log as "<id> <message> ...", the
// chat window keeping its lines ("<text> <colour> <kind>", the second entry's "115 <text> <colour>"),
// and packets built field by field.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"

class CompanionRecordingWnd : public UIWindow {
 public:
  CompanionRecordingWnd(int id, std::vector<std::string>& log) : id_(id), log_(log) {
    log_.push_back(std::to_string(id) + " made");
  }
  CompanionRecordingWnd(const CompanionRecordingWnd&) = delete;
  CompanionRecordingWnd& operator=(const CompanionRecordingWnd&) = delete;

  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t) override {
    if (message == kWndMsgInfoRecord && id_ != kSelectCartWnd) return 0;  // the manager's saved record
    std::string line = std::to_string(id_) + " " + std::to_string(message);
    const auto text = [](std::int64_t v) {
      const char* t = reinterpret_cast<const char*>(static_cast<std::intptr_t>(v));
      return std::string(t ? t : "(null)");
    };
    const int key = id_ * 1000 + message;
    switch (key) {
      case kItemCollectionWnd * 1000 + 29: {
        const auto* egg = reinterpret_cast<const CGameMode::PetEggRecord*>(static_cast<std::intptr_t>(v1));
        line += " level " + std::to_string(egg->level) + " hunger " + std::to_string(egg->hunger) +
                " intimacy " + std::to_string(egg->intimacy) + " accessory " +
                std::to_string(egg->accessory) + " changed " + std::to_string(egg->nameChanged) + " name " +
                egg->name;
        break;
      }
      case kPetInfoWnd * 1000 + 29:
      case kPetEggListWnd * 1000 + 31:
      case kExchangeWnd * 1000 + 50:
      case kExchangeAcceptWnd * 1000 + 50:
        line += " " + text(v1) + " " + std::to_string(v2) + " " + std::to_string(v3);
        break;
      case kCoupleAcceptWnd * 1000 + 90:
      case kBabyAcceptWnd * 1000 + 91:
        line += " " + std::to_string(v1) + " " + text(v2);
        break;
      case kMonsterInfoWnd * 1000 + 79:
        line += " " + Hex(reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1)), 29);
        break;
      case kSelectCartWnd * 1000 + kWndMsgInfoRecord:
        line +=
            " " +
            Hex(reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1)), static_cast<int>(v2)) +
            " " + std::to_string(v2) + " " + std::to_string(v3);
        break;
      default:
        line += " " + std::to_string(v1) + " " + std::to_string(v2) + " " + std::to_string(v3);
        break;
    }
    log_.push_back(line);
    return 0;
  }

  static std::string Hex(const std::uint8_t* bytes, int count) {
    std::string out;
    char b[4];
    for (int i = 0; i < count; ++i) {
      std::snprintf(b, sizeof b, "%02X", bytes[i]);
      out += b;
    }
    return out;
  }

 private:
  int id_;
  std::vector<std::string>& log_;
};

class CompanionsTest : public ActorPacketsTest {
 protected:
  CompanionsTest() {
    for (int id : WindowIds()) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new CompanionRecordingWnd(windowId, windowLog); };
      RegisterWindowClass(id, c);
    }
    WindowClass chat;
    chat.make = [this](int, int) { return new RecordingChatLines(chatLines); };
    RegisterWindowClass(kNewChatWnd, chat);
  }
  ~CompanionsTest() override {
    Stop();
    for (int id : WindowIds()) UnregisterWindowClass(id);
    UnregisterWindowClass(kNewChatWnd);
  }
  static std::vector<int> WindowIds() {
    return {kItemCollectionWnd, kPetInfoWnd,    kPetEggListWnd,   kPetTamingDeceiveWnd, kHomunInfoWnd,
            kHomunSkillListWnd, kMerInfoWnd,    kExchangeWnd,     kExchangeAcceptWnd,   kItemStoreWnd,
            kMonsterInfoWnd,    kSelectCartWnd, kCoupleAcceptWnd, kBabyAcceptWnd,       kMergeItemWnd};
  }

  // The mode on the open grid with the chat window made, and both logs empty.
  void StartWithChat() {
    StartOnGrid();
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    Clear();
  }
  void Clear() {
    windowLog.clear();
    chatLines.clear();
    log.events.clear();
  }
  void Open(int id) {
    UIWindowMgr::GetInstance()->MakeWindow(id);
    windowLog.clear();
  }
  static bool IsOpen(int id) { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
  // The chat lines: "<text> <colour hex> <kind>"; the second entry's lines "115 <text> <colour hex>".
  std::vector<std::string> Chat() const {
    std::vector<std::string> out;
    char colour[16];
    for (const SeenChatLine& l : chatLines) {
      std::snprintf(colour, sizeof colour, "%X", l.colour);
      out.push_back(l.message == kWndMsgAddChatLine2 ? "115 " + l.text + " " + colour
                                                     : l.text + " " + colour + " " + std::to_string(l.kind));
    }
    return out;
  }
  // A packet with a name in its 24-byte field: a longer name fills the field without an end.
  static Bytes Name24(int id, int length, int at, const std::string& name) {
    Bytes p = Make(id, length, false);
    PutText(p, static_cast<std::size_t>(at), name.substr(0, 24));
    return p;
  }

  std::vector<std::string> windowLog;
  std::vector<SeenChatLine> chatLines;
};
