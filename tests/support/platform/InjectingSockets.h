#pragma once
// Sockets that forward to the system backend, with faults that tests switch on.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/api/Sockets.h"

namespace plat {

class InjectingSockets : public ISockets {
 public:
  bool Start() override;
  void Stop() override;
  SocketHandle OpenTcp() override;
  bool SetNonBlocking(SocketHandle s) override;
  int Connect(SocketHandle s, const Ipv4Endpoint& to) override;
  int Select(SocketHandle s, bool forWrite, int timeoutMs) override;
  int Recv(SocketHandle s, void* buffer, int count) override;
  int Send(SocketHandle s, const void* bytes, int count) override;
  void Close(SocketHandle s) override;
  SocketError LastError() override;
  bool LookUpHost(const std::string& name, std::string* dotted) override;
  std::unique_ptr<IHostLookUp> StartLookUp(const std::string& name) override;
  bool HostName(std::string* name) override;
  bool LookUpHostAddresses(const std::string& name, std::vector<std::uint32_t>* addresses) override;
  SocketHandle ListenLoopback(std::uint16_t* port) override;
  SocketHandle Accept(SocketHandle listener, int timeoutMs) override;

  bool failStart = false;        // Start answers false
  bool failOpen = false;         // OpenTcp answers kNoSocket
  bool failNonBlocking = false;  // SetNonBlocking answers false
  bool blockWrites = false;      // Select for writing says "not writable"
  int selectErrors = 0;          // the next this many Select calls fail with -1
  // Caps for the next send calls, one each, in order: n > 0 takes at most n bytes, 0 would block.
  // Calls after the script send normally.
  std::deque<int> sendScript;
  bool sendFails = false;                    // every send fails with a hard error
  std::map<std::string, std::string> hosts;  // host names that resolve here (others fail)
  std::string hostName;                      // this machine's name (empty: reading it fails)
  std::map<std::string, std::vector<std::uint32_t>> hostAddresses;  // for LookUpHostAddresses
  // Host names whose look-up (StartLookUp) stays pending until AnswerLookUps: a name never answered is
  // a resolver that never replies. Look-ups of other names answer at once from `hosts`.
  std::set<std::string> slowHosts;
  // Ends the pending look-ups of a slow host: resolved to the dotted address, or failed when it is
  // empty (or not an address).
  void AnswerLookUps(const std::string& name, const std::string& dotted);
  // Look-ups of slow hosts whose handle someone still holds (given up ones are not).
  int SlowLookUpsHeld() const;

  int startCalls = 0;
  int stopCalls = 0;
  int selectCalls = 0;
  std::vector<int> sendSizes;  // bytes taken by each send call, in order (-1 for a failure)
  std::vector<Ipv4Endpoint> connects;
  std::vector<std::string> lookUps;  // the name of every StartLookUp, in order

 private:
  struct SlowLookUp {
    std::string name;
    LookUpStatus status = LookUpStatus::kPending;
    std::uint32_t address = 0;
  };
  class SlowLookUpHandle;

  std::vector<std::shared_ptr<SlowLookUp>> slowLookUps_;
  SocketError injected_ = SocketError::kNone;
  bool useInjected_ = false;
};

// Installs an InjectingSockets for the lifetime of a scope.
class ScopedInjectingSockets : public InjectingSockets {
 public:
  ScopedInjectingSockets() { SetSockets(this); }
  ~ScopedInjectingSockets() override { SetSockets(nullptr); }
  ScopedInjectingSockets(const ScopedInjectingSockets&) = delete;
  ScopedInjectingSockets& operator=(const ScopedInjectingSockets&) = delete;
};

}  // namespace plat
