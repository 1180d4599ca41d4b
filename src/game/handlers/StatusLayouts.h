#pragma once
// The layouts of the status change packets (0x0196, 0x043F, 0x0983, 0x0984, 0x08FF, 0x0A3B): where
// each field lies, one row per packet id, read by one decoder (GameModeStatus.cpp). A field of width 0
// is absent: a packet without an on flag switches its status on, one without a status field carries
// the row's fixed status. Values 2 and 3 follow value 1 four and eight bytes on.
#include <cstdint>
#include <span>

#include "game/handlers/ActorLayouts.h"

struct StatusLayout {
  std::uint16_t id;
  bool timed;  // read by the timed routine
  std::int16_t fixedStatus;
  LayoutField actor, status, on, total, remaining, value1;
};

// Every row (for tests and tools), and the row of a packet id (null for other ids).
std::span<const StatusLayout> StatusLayoutRows();
const StatusLayout* FindStatusLayout(int packetId);
