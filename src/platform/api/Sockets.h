#pragma once
// The sockets port: non-blocking IPv4 TCP shaped like the calls the connection makes (socket, switch to
// non-blocking, connect, a select on one socket, recv, send, close, host look-up), plus a loopback
// listener for test peers. The system backend speaks POSIX sockets; tests install an
// InjectingSockets to make a start fail, refuse non-blocking mode, cap a send or block writes.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace plat {

using SocketHandle = int;
inline constexpr SocketHandle kNoSocket = -1;

// The errors the connection tells apart; everything else is kOther.
enum class SocketError { kNone, kWouldBlock, kNotConnected, kOther };

// An IPv4 endpoint, both values in network byte order (as a socket address holds them).
struct Ipv4Endpoint {
  std::uint32_t address = 0;
  std::uint16_t port = 0;
};

class ISockets {
 public:
  virtual ~ISockets() = default;
  // Starts and stops the socket library for the program's life.
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  // A new TCP socket, or kNoSocket.
  virtual SocketHandle OpenTcp() = 0;
  virtual bool SetNonBlocking(SocketHandle s) = 0;
  // 0 when connected, -1 otherwise (LastError: kWouldBlock while a non-blocking connect goes on).
  virtual int Connect(SocketHandle s, const Ipv4Endpoint& to) = 0;
  // Waits up to timeoutMs (0: just looks) until the socket is readable or writable:
  // 1 ready, 0 not ready, -1 error.
  virtual int Select(SocketHandle s, bool forWrite, int timeoutMs) = 0;
  // Bytes moved, 0 when the peer closed (Recv), -1 on error (see LastError). Never raises SIGPIPE.
  virtual int Recv(SocketHandle s, void* buffer, int count) = 0;
  virtual int Send(SocketHandle s, const void* bytes, int count) = 0;
  virtual void Close(SocketHandle s) = 0;
  // The error of the last failed call on this thread.
  virtual SocketError LastError() = 0;
  // The first IPv4 address of a host name as dotted text; false when the name does not resolve.
  virtual bool LookUpHost(const std::string& name, std::string* dotted) = 0;
  // This machine's host name; false when it cannot be read.
  virtual bool HostName(std::string* name) = 0;
  // Every IPv4 address of a host name (network order), in the order the resolver gives them; false
  // when the name does not resolve.
  virtual bool LookUpHostAddresses(const std::string& name, std::vector<std::uint32_t>* addresses) = 0;
  // A listening socket on 127.0.0.1 at an ephemeral port (stored in *port, host order).
  virtual SocketHandle ListenLoopback(std::uint16_t* port) = 0;
  // Accepts one connection within timeoutMs; the accepted socket is blocking. kNoSocket on time-out.
  virtual SocketHandle Accept(SocketHandle listener, int timeoutMs) = 0;
};

// The POSIX backend.
ISockets& SystemSockets();
// The port in use. SetSockets(nullptr) restores the system backend; the caller keeps ownership.
ISockets& Sockets();
void SetSockets(ISockets* sockets);

// inet_addr: dotted IPv4 text to a network-order address; false for text that is not one.
bool ParseIpv4(const char* text, std::uint32_t* address);
// htons / ntohs.
std::uint16_t HostToNet16(std::uint16_t v);
std::uint16_t NetToHost16(std::uint16_t v);

// Forwards to the system backend, with faults that tests switch on.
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

  int startCalls = 0;
  int stopCalls = 0;
  int selectCalls = 0;
  std::vector<int> sendSizes;  // bytes taken by each send call, in order (-1 for a failure)
  std::vector<Ipv4Endpoint> connects;

 private:
  SocketError injected_ = SocketError::kNone;
  bool useInjected_ = false;
};

// Installs an InjectingSockets for the lifetime of a scope (tests).
class ScopedInjectingSockets : public InjectingSockets {
 public:
  ScopedInjectingSockets() { SetSockets(this); }
  ~ScopedInjectingSockets() override { SetSockets(nullptr); }
  ScopedInjectingSockets(const ScopedInjectingSockets&) = delete;
  ScopedInjectingSockets& operator=(const ScopedInjectingSockets&) = delete;
};

}  // namespace plat
