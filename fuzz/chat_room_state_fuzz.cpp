// The chat room's replay state records (window message 123): a block of records from a replay file.
#include <memory>
#include <string>

#include "FuzzTarget.h"
#include "platform/api/Text.h"
#include "wnd/UIChatRoomWnd.h"

namespace {

UIChatRoomWnd& Room() {
  static std::unique_ptr<plat::ITextPort> port = [] {
    auto p = plat::CreateFixedTextPort();
    plat::SetTextPort(p.get());
    return p;
  }();
  static UIChatRoomWnd* room = [] {
    auto* w = new UIChatRoomWnd;
    w->Create(280, 120);
    return w;
  }();
  return *room;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  UIChatRoomWnd& room = Room();
  room.SendMsg(nullptr, 43);
  room.SendMsg(nullptr, 123, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(data)),
               static_cast<std::int64_t>(size));
  // What was restored goes out again and comes back.
  std::vector<std::uint8_t> again;
  room.GetStateRecords(again);
  const std::string title = room.Room().title;
  room.SendMsg(nullptr, 123, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(again.data())),
               static_cast<std::int64_t>(again.size()));
  FUZZ_CHECK(room.Room().title.size() <= UIChatRoomWnd::kRestoredTextBytes);
  FUZZ_CHECK(room.Room().title == title);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  UIChatRoomWnd& room = Room();
  ChatRoomInfo info;
  info.title = "Room";
  info.type = 1;
  info.userCount = 2;
  info.userLimit = 20;
  info.roomId = 5;
  room.SendMsg(nullptr, 34, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&info)));
  room.SendMsg(nullptr, 44, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>("Owner")), 0);
  room.SendMsg(nullptr, 44, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>("Guest")), 1);
  FuzzInput block;
  room.GetStateRecords(block);
  seeds.push_back(block);
  room.SendMsg(nullptr, 43);
}
