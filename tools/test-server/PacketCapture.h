#pragma once
// A capture of the packets a test server exchanged, both directions, in one file: "VCAP" and a
// version byte, then a record a packet: the direction (0: from the client, 1: to the client), the
// role (0 account, 1 character, 2 map), the milliseconds since the capture began (u32), the length
// (u32) and the packet's bytes. Little-endian. The password field of a login request is written as
// zeros, and so is every field of the client's packets that the packet table calls secret (second
// passwords, chat room and storage passwords, deletion texts), so a capture can be kept and shared.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace testserver {

struct CapturedPacket {
  int direction = 0;  // 0: from the client, 1: to the client
  int role = 0;
  std::uint32_t ms = 0;
  std::vector<std::uint8_t> bytes;
};

class PacketCapture {
 public:
  PacketCapture() = default;
  ~PacketCapture();
  PacketCapture(const PacketCapture&) = delete;
  PacketCapture& operator=(const PacketCapture&) = delete;

  // Starts a new file (an old one is replaced); false when it cannot be written.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // Appends one packet (secret fields blanked) and flushes, so the file is whole whenever the server
  // stops. False when the file did not take it (a full disk): the capture is then closed.
  bool Record(int direction, int role, std::uint32_t ms, const std::vector<std::uint8_t>& packet);
  void Close();

  // Reads a capture file; false with a reason when it is not one or ends inside a record (the whole
  // records before are kept).
  static bool Read(const std::string& path, std::vector<CapturedPacket>* packets, std::string* error);
  // The packet as it is kept: the password field of the login requests zeroed (with everything after
  // the account name), and in the client's other packets every secret field of the packet table's row.
  static std::vector<std::uint8_t> Blanked(const std::vector<std::uint8_t>& packet);

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  std::uintmax_t wholeBytes_ = 0;  // the file's head and its whole records
};

}  // namespace testserver
