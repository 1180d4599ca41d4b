#pragma once
// The sockets port: non-blocking IPv4 TCP shaped like the calls the connection makes (socket, switch to
// non-blocking, connect, a select on one socket, recv, send, close, host look-up), plus a loopback
// listener for test peers. The system backend speaks POSIX sockets (headless runs too: it keeps
// nothing); tests install a fault injector over it to make a start fail, refuse non-blocking mode, cap
// a send, block writes or hold a host look-up unanswered.
#include <cstdint>
#include <functional>
#include <memory>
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

// What a host look-up started with ISockets::StartLookUp has come to.
enum class LookUpStatus { kPending, kResolved, kFailed };

// A host look-up under way, polled by the thread that started it. Destroying it gives the look-up up at
// once, whatever the resolver is doing: a resolver still at work finishes on its own and its answer is
// dropped, so a resolver that never answers holds up nobody.
class IHostLookUp {
 public:
  virtual ~IHostLookUp() = default;
  // kResolved stores the first IPv4 address of the name (network order) in *address.
  virtual LookUpStatus Poll(std::uint32_t* address) = 0;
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
  // The first IPv4 address of a host name as dotted text; false when the name does not resolve. Waits
  // for the resolver: the connection uses StartLookUp instead.
  virtual bool LookUpHost(const std::string& name, std::string* dotted) = 0;
  // Starts looking up the first IPv4 address of a host name without making the caller wait for the
  // resolver (a numeric address answers at once); never null.
  virtual std::unique_ptr<IHostLookUp> StartLookUp(const std::string& name) = 0;
  // This machine's host name; false when it cannot be read.
  virtual bool HostName(std::string* name) = 0;
  // Every IPv4 address of a host name (network order), in the order the resolver gives them; false
  // when the name does not resolve.
  virtual bool LookUpHostAddresses(const std::string& name, std::vector<std::uint32_t>* addresses) = 0;
  // A listening socket on 127.0.0.1 at the port *port holds (host order; 0 or a null pointer: an
  // ephemeral port), the port taken stored back in *port.
  virtual SocketHandle ListenLoopback(std::uint16_t* port) = 0;
  // Accepts one connection within timeoutMs; the accepted socket is blocking. kNoSocket on time-out.
  virtual SocketHandle Accept(SocketHandle listener, int timeoutMs) = 0;
};

// The POSIX backend.
ISockets& SystemSockets();
// The port in use. SetSockets(nullptr) restores the system backend; the caller keeps ownership.
ISockets& Sockets();
void SetSockets(ISockets* sockets);

// At most this many look-up workers are alive at once. A worker waits for the system resolver however
// long it takes (for a name whose server never answers, until the resolver gives up), and a look-up
// the caller gives up leaves its worker to finish alone; without a cap, repeated connects to such a
// name would pile up threads without bound. A few are enough: the client looks up one server at a
// time, and its own host name.
inline constexpr int kMaxLookUpWorkers = 4;
// Resolves a host name to its first IPv4 address (network order); false when it does not resolve. May
// take as long as the resolver takes.
using HostResolver = std::function<bool(const std::string& name, std::uint32_t* address)>;
// A look-up that runs `resolve` on a worker thread of its own (the system backend's, with the system
// resolver). The worker shares with the handle only the look-up's result, which the last of the two
// frees, so the handle may be destroyed while the worker still waits for the resolver. A worker that
// cannot be started makes a failed look-up, and so does one started while kMaxLookUpWorkers workers
// still wait for their resolver (the resolver is not asked); a worker frees its place once it has the
// answer.
std::unique_ptr<IHostLookUp> StartThreadLookUp(const std::string& name, HostResolver resolve);
// A look-up that has already ended: resolved to `address` (network order), or failed.
std::unique_ptr<IHostLookUp> FinishedLookUp(bool resolved, std::uint32_t address = 0);

// inet_addr: dotted IPv4 text to a network-order address; false for text that is not one.
bool ParseIpv4(const char* text, std::uint32_t* address);
// htons / ntohs.
std::uint16_t HostToNet16(std::uint16_t v);
std::uint16_t NetToHost16(std::uint16_t v);

}  // namespace plat
