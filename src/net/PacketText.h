#pragma once
// Readable text of packets, for people checking a captured byte stream: each packet's id, name, length
// and fields, as the packet table's rows describe them. Password fields show only their length; texts
// are printed with every byte outside printable ASCII escaped.
//
// A row's field description is a list of fields separated by ";", each "label=kind@offset":
//   u8, i16, u16, i32   a number (the byte unsigned, i16 and i32 signed)
//   ipv4                four bytes as a dotted address
//   pos                 a packed cell (3 bytes): "x, y, direction d"
//   strN, str*          a text field N bytes wide, or up to the end of the packet
//   secretN, secret*    a field shown only by its length (to the end: only when not empty)
//   bytesN, bytes*      a field shown by its length
//   chars, servers      character records (145 bytes) and server records (160 bytes) up to the end
//   blocked, mapstates  blocked-character entries (24 bytes) and map-state entries (20 bytes) to the end
// A fixed-size field is printed only when the packet holds it whole; a record list prints one line per
// record, each named by the label and its index.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/PacketTable.h"

struct PacketField {
  enum Kind : std::uint8_t {
    kU8,
    kI16,
    kU16,
    kI32,
    kIpv4,
    kPosition,
    kText,
    kSecret,
    kBytes,
    kCharacters,
    kServers,
    kBlocked,
    kMapStates,
  };
  std::string_view label;
  Kind kind = kU8;
  int at = 0;
  int width = 0;  // bytes; -1: up to the end of the packet
};

// Parses a field description; false (with `error` saying why) when it does not parse.
bool ParsePacketFields(std::string_view text, std::vector<PacketField>* fields, std::string* error = nullptr);

// The name of a packet id travelling `way` (kToClient: the servers' packets; kToServer: the client's);
// "unknown" for an id without a name for that way.
const char* PacketName(int id, PacketWay way);

// The lines of one whole packet: "0x0AC9 login accepted, 207 bytes" and one indented line per field.
std::string DescribePacket(const std::uint8_t* packet, int length, PacketWay way);

// Frames a captured stream by the packet-length table and describes every packet in order; a tail that
// does not make a whole packet is reported as such.
std::string DecodePacketStream(const std::vector<std::uint8_t>& bytes, PacketWay way);
