#pragma once
// Readable text of the login flow's packets, for people checking a captured byte stream: each packet's
// id, name, length and fields. Password fields show only their length; texts are printed with every
// byte outside printable ASCII escaped.
#include <cstdint>
#include <string>
#include <vector>

// The name of a packet id in one direction (the server's replies, or the client's requests); "unknown"
// for an id the login flow does not know.
const char* LoginPacketName(int id, bool fromClient);

// The lines of one whole packet: "0x0AC9 login accepted, 207 bytes" and one indented line per field.
std::string DescribeLoginPacket(const std::uint8_t* packet, int length, bool fromClient);

// Frames a captured stream by the packet-length table and describes every packet in order; a tail
// that does not make a whole packet is reported as such.
std::string DecodeLoginStream(const std::vector<std::uint8_t>& bytes, bool fromClient);
