#pragma once
// The client's one TCP link to a server (account, character or map server, one at a time). Non-blocking
// and polled once a frame on the main thread: received bytes are framed into whole packets by the
// packet-length table, outgoing packets are queued and sent as the socket accepts them, and while the
// connection holds, outgoing packets wait in a hold queue until it is released. A server given by host
// name is looked up without blocking the frame: the connection is under way (open, polls answering
// true, packets queued) until the look-up ends and the connect starts.
#include <cstdint>
#include <memory>
#include <string>

#include "net/PacketQueue.h"
#include "net/ServerAddress.h"
#include "platform/api/Sockets.h"

class CConnection {
 public:
  static constexpr int kQueueSize = 40960;         // starting size of every queue
  static constexpr int kReceiveChunk = 2048;       // at most one recv of this size per poll
  static constexpr int kPacketBufferSize = 65536;  // what ReadPacket's destination holds

  CConnection();
  virtual ~CConnection();
  CConnection(const CConnection&) = delete;
  CConnection& operator=(const CConnection&) = delete;

  // Starts a non-blocking connect: true when it is under way (a host name's look-up may still be going
  // on). Clears the hold and all three queues.
  bool Connect(const ServerAddress& address);
  // Closes the socket and empties the send and hold queues (the receive queue keeps its bytes); a host
  // look-up still going on is given up.
  virtual void Disconnect();
  // False only when the connection was found broken (by this poll, or since the last poll by a send
  // or by an impossible packet length). Runs the receive step, then the send step. While a host look-up
  // goes on it only asks for its answer; a look-up that ends with no address to connect to (nor a
  // usable ip in the record) breaks the connection.
  bool Poll();
  // Moves one whole packet into `destination` (kPacketBufferSize bytes); false when none is whole yet.
  bool ReadPacket(void* destination, std::uint16_t* length = nullptr);
  // Copies out of the receive queue: with `all`, exactly `count` bytes or none; else what there is.
  int Receive(void* destination, int count, bool all);
  // Empties the receive, send and hold queues (a packet loop met an id it does not know).
  void ResetQueues();
  // The length a sender gives for an outgoing packet id: fixed length, variable minimum, or 4.
  static int GetPacketSize(int id);
  // XORs the key stream into the packet's id (in the caller's buffer) and queues it; always true.
  virtual bool Send(int length, void* packet);
  // Holds later packets, or releases the held ones into the send queue in order.
  void SetHold(bool hold);
  // Queued packets are not sent before this time of the clock port (a new map server gets a moment to
  // take the connection); the next connect or disconnect forgets it.
  void SetSendNotBefore(std::uint32_t time);

  bool IsOpen() const { return socket_ != plat::kNoSocket; }
  // A host look-up is going on: the socket is not connecting yet.
  bool IsLookingUp() const { return lookUp_ != nullptr; }
  bool IsHolding() const { return holding_; }
  plat::SocketHandle GetSocket() const { return socket_; }
  // Known once the host look-up has ended.
  const plat::Ipv4Endpoint& GetServerEndpoint() const { return serverAddress_; }
  const CPacketQueue& GetSendQueue() const { return sendQueue_; }
  const CPacketQueue& GetReceiveQueue() const { return receiveQueue_; }
  const CPacketQueue& GetHoldQueue() const { return holdQueue_; }

  // The longest packet this connection accepts (at most kPacketBufferSize); a packet whose length
  // field says more can never be read, so the connection is closed as broken instead.
  void SetMaxPacketLength(int length);
  // Appends bytes to the receive queue as if they had been received (framing benchmarks and fuzzing).
  bool InjectReceived(const void* bytes, int count) { return receiveQueue_.Insert(count, bytes); }

 private:
  enum class ConnectStep { kLookingUp, kUnderWay, kFailed };
  // Once the host look-up (if any) has answered: the endpoint is set and the socket's connect starts.
  ConnectStep ConnectWhenLookedUp();
  bool ReceiveStep();
  bool SendStep();
  void Break();

  plat::SocketHandle socket_ = plat::kNoSocket;
  plat::Ipv4Endpoint serverAddress_;
  // The record's ip text, taken when the host name does not resolve.
  std::string fallbackIp_;
  std::unique_ptr<plat::IHostLookUp> lookUp_;
  bool holding_ = false;
  bool sendWaits_ = false;
  std::uint32_t sendNotBefore_ = 0;
  CPacketQueue sendQueue_;
  CPacketQueue receiveQueue_;
  CPacketQueue holdQueue_;
  bool brokenUnreported_ = false;
  int maxPacketLength_ = kPacketBufferSize;
};

// Starts the socket library for the program's life; shows "Failed to load Winsock library!" and
// answers false when it cannot.
bool StartWinsock();
// Releases it at shut-down, after the connection is closed.
void StopWinsock();
inline void ReleaseWinsock() {
  StopWinsock();
}
