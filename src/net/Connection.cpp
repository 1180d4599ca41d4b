#include "net/Connection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "net/PacketLengthMap.h"
#include "net/ReassemblyPacketMgr.h"
#include "platform/api/Clock.h"
#include "res/ErrorSink.h"

namespace {

// A select that keeps failing in the send step is retried this many times; the bytes then wait for
// the next step instead of the frame spinning.
constexpr int kSelectRetries = 3;

// The text of a fixed-size, possibly unterminated char field.
std::string FieldText(const char* field, std::size_t size) {
  return std::string(field, strnlen(field, size));
}

bool IsTransient(plat::SocketError e) {
  return e == plat::SocketError::kWouldBlock || e == plat::SocketError::kNotConnected;
}

// What an address record asks for: a domain "host:port" overrides the record's ip text (when the host
// resolves) and its port; a domain without a colon is ignored. False for a port outside 1-65535, which
// would connect somewhere else entirely.
bool ReadRecord(const ServerAddress& address, std::string* host, std::string* ip, std::uint16_t* port) {
  *ip = FieldText(address.ip, sizeof address.ip);
  host->clear();
  std::string domain = FieldText(address.domain, sizeof address.domain);
  long number = address.port;
  std::size_t colon = domain.empty() ? std::string::npos : domain.rfind(':');
  if (colon != std::string::npos) {
    *host = domain.substr(0, colon);
    number = std::atol(domain.c_str() + colon + 1);
  }
  if (number < 1 || number > 65535) return false;
  *port = plat::HostToNet16(static_cast<std::uint16_t>(number));
  return true;
}

}  // namespace

CConnection::CConnection() {
  sendQueue_.Reset(kQueueSize);
  receiveQueue_.Reset(kQueueSize);
  holdQueue_.Reset(kQueueSize);
}

CConnection::~CConnection() {
  if (socket_ != plat::kNoSocket) plat::Sockets().Close(socket_);
}

bool CConnection::Connect(const ServerAddress& address) {
  SetHold(false);
  ResetQueues();
  brokenUnreported_ = false;
  sendWaits_ = false;
  lookUp_.reset();
  // A socket left open by a caller that did not disconnect first would leak.
  if (socket_ != plat::kNoSocket) {
    plat::Sockets().Close(socket_);
    socket_ = plat::kNoSocket;
  }

  plat::ISockets& sockets = plat::Sockets();
  socket_ = sockets.OpenTcp();
  if (socket_ == plat::kNoSocket) return false;
  if (!sockets.SetNonBlocking(socket_)) {
    // The socket stays open until the caller's failure path disconnects.
    ShowErrorBox("Failed to setup select mode");
    return false;
  }
  serverAddress_ = plat::Ipv4Endpoint{};
  std::string host;
  if (!ReadRecord(address, &host, &fallbackIp_, &serverAddress_.port)) {
    Disconnect();
    return false;
  }
  if (!host.empty()) lookUp_ = sockets.StartLookUp(host);
  if (ConnectWhenLookedUp() != ConnectStep::kFailed) return true;
  Disconnect();
  return false;
}

CConnection::ConnectStep CConnection::ConnectWhenLookedUp() {
  plat::ISockets& sockets = plat::Sockets();
  bool resolved = false;
  if (lookUp_) {
    std::uint32_t address = 0;
    const plat::LookUpStatus status = lookUp_->Poll(&address);
    if (status == plat::LookUpStatus::kPending) return ConnectStep::kLookingUp;
    lookUp_.reset();
    if (status == plat::LookUpStatus::kResolved) {
      serverAddress_.address = address;
      resolved = true;
    }
  }
  // An address text that is not one would connect somewhere else entirely.
  if (!resolved && !plat::ParseIpv4(fallbackIp_.c_str(), &serverAddress_.address))
    return ConnectStep::kFailed;
  if (sockets.Connect(socket_, serverAddress_) == 0) return ConnectStep::kUnderWay;
  if (sockets.LastError() == plat::SocketError::kWouldBlock) return ConnectStep::kUnderWay;
  return ConnectStep::kFailed;
}

void CConnection::Disconnect() {
  brokenUnreported_ = false;
  sendWaits_ = false;
  lookUp_.reset();
  if (socket_ == plat::kNoSocket) return;
  plat::Sockets().Close(socket_);
  socket_ = plat::kNoSocket;
  sendQueue_.Reset(kQueueSize);
  holdQueue_.Reset(kQueueSize);
}

void CConnection::Break() {
  lookUp_.reset();
  if (socket_ != plat::kNoSocket) plat::Sockets().Close(socket_);
  socket_ = plat::kNoSocket;
  sendQueue_.Reset(kQueueSize);
  holdQueue_.Reset(kQueueSize);
  // Reported by the next poll when it was not found by a poll itself.
  brokenUnreported_ = true;
}

bool CConnection::Poll() {
  if (socket_ == plat::kNoSocket) {
    bool broken = brokenUnreported_;
    brokenUnreported_ = false;
    return !broken;
  }
  if (lookUp_) {
    const ConnectStep step = ConnectWhenLookedUp();
    if (step == ConnectStep::kLookingUp) return true;
    if (step == ConnectStep::kFailed) {
      Break();
      brokenUnreported_ = false;
      return false;
    }
  }
  if (ReceiveStep() && SendStep()) return true;
  brokenUnreported_ = false;
  return false;
}

bool CConnection::ReceiveStep() {
  plat::ISockets& sockets = plat::Sockets();
  if (sockets.Select(socket_, false, 0) <= 0) return true;
  std::uint8_t chunk[kReceiveChunk];
  int n = sockets.Recv(socket_, chunk, kReceiveChunk);
  if (n > 0) {
    if (receiveQueue_.Insert(n, chunk)) return true;
  } else if (n < 0 && IsTransient(sockets.LastError())) {
    return true;
  }
  Break();
  return false;
}

bool CConnection::SendStep() {
  // Nothing goes to a socket that is not connecting yet: the bytes wait for the look-up's answer.
  if (lookUp_) return true;
  if (sendWaits_) {
    if (!plat::ClockReached(plat::TimeGetTime(), sendNotBefore_)) return true;
    sendWaits_ = false;
  }
  plat::ISockets& sockets = plat::Sockets();
  int selectFailures = 0;
  while (sendQueue_.GetSize() > 0 && socket_ != plat::kNoSocket) {
    int ready = sockets.Select(socket_, true, 0);
    if (ready < 0) {
      if (++selectFailures > kSelectRetries) return true;
      continue;
    }
    if (ready == 0) return true;
    int n = sockets.Send(socket_, sendQueue_.Head(), sendQueue_.GetSize());
    if (n > 0) {
      sendQueue_.Consume(std::min(n, sendQueue_.GetSize()));
      continue;
    }
    // Writable but nothing taken: the bytes wait for the next step rather than the loop spinning.
    if (n == 0 || IsTransient(sockets.LastError())) return true;
    Break();
    return false;
  }
  return true;
}

bool CConnection::ReadPacket(void* destination, std::uint16_t* length) {
  int queued = receiveQueue_.GetSize();
  if (queued < 2) return false;
  const std::uint8_t* head = receiveQueue_.Head();
  int id = head[0] | (head[1] << 8);
  auto [kind, size] = PacketLengthMap().GetInfo(id);
  int total;
  if (kind == CPacketLengthMap::kFixed) {
    total = std::max(size, 2);
  } else {
    if (queued < 4) return false;
    total = head[2] | (head[3] << 8);
    // A length field below the header or the id's minimum can never be consumed: drop everything,
    // as for an id nobody knows, so the loop neither stalls nor spins on it.
    int minimum = kind == CPacketLengthMap::kVariable ? std::max(size, 4) : 4;
    if (total < minimum) {
      ResetQueues();
      return false;
    }
  }
  if (total > maxPacketLength_) {
    // It would wait for ever: the stream cannot be trusted any more.
    Break();
    receiveQueue_.Reset(kQueueSize);
    return false;
  }
  if (queued < total) return false;
  std::memcpy(destination, head, static_cast<std::size_t>(total));
  receiveQueue_.Consume(total);
  if (length) *length = static_cast<std::uint16_t>(total);
  return true;
}

int CConnection::Receive(void* destination, int count, bool all) {
  if (count <= 0) return 0;
  if (all) return receiveQueue_.Get(count, destination) ? count : 0;
  int n = std::min(count, receiveQueue_.GetSize());
  receiveQueue_.Get(n, destination);
  return n;
}

void CConnection::ResetQueues() {
  receiveQueue_.Reset(kQueueSize);
  sendQueue_.Reset(kQueueSize);
  holdQueue_.Reset(kQueueSize);
}

int CConnection::GetPacketSize(int id) {
  if (id == 0x02BF) return 12;
  if (id == 0x02C0) return 4;
  return std::max(PacketLengthMap().GetInfo(id).second, 2);
}

bool CConnection::Send(int length, void* packet) {
  // Every packet starts with its 16-bit id; anything shorter is not a packet.
  if (!packet || length < 2) return true;
  auto* bytes = static_cast<std::uint8_t*>(packet);
  std::uint16_t key = NextPacketIdKey();
  bytes[0] ^= static_cast<std::uint8_t>(key & 0xFF);
  bytes[1] ^= static_cast<std::uint8_t>(key >> 8);
  if (socket_ == plat::kNoSocket) return true;
  if (holding_) {
    if (!holdQueue_.Insert(length, bytes)) Break();
    return true;
  }
  if (!sendQueue_.Insert(length, bytes)) {
    Break();
    return true;
  }
  SendStep();
  return true;
}

void CConnection::SetHold(bool hold) {
  holding_ = hold;
  if (hold) return;
  while (holdQueue_.GetSize() > 0) {
    int n = holdQueue_.GetSize();
    if (!sendQueue_.Insert(n, holdQueue_.Head())) {
      Break();
      return;
    }
    holdQueue_.Consume(n);
    if (!SendStep()) return;
  }
}

void CConnection::SetSendNotBefore(std::uint32_t time) {
  sendNotBefore_ = time;
  sendWaits_ = true;
}

void CConnection::SetMaxPacketLength(int length) {
  maxPacketLength_ = std::clamp(length, 4, kPacketBufferSize);
}

bool StartWinsock() {
  if (plat::Sockets().Start()) return true;
  ShowErrorBox("Failed to load Winsock library!");
  plat::Sockets().Stop();
  return false;
}

void StopWinsock() {
  plat::Sockets().Stop();
}
