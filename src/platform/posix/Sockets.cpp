#include "platform/api/Sockets.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/api/System.h"
#include "platform/api/Thread.h"

namespace plat {
namespace {

// The first IPv4 address getaddrinfo gives for a name. With AI_NUMERICHOST in `flags` only address
// text is taken and the resolver is never asked, so the call cannot wait.
bool FirstIpv4(const std::string& name, int flags, std::uint32_t* address) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags;
  addrinfo* list = nullptr;
  if (::getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0 || !list) return false;
  bool found = false;
  for (addrinfo* a = list; a && !found; a = a->ai_next) {
    if (a->ai_family != AF_INET || !a->ai_addr) continue;
    *address = reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr;
    found = true;
  }
  ::freeaddrinfo(list);
  return found;
}

bool ResolveWithSystem(const std::string& name, std::uint32_t* address) {
  return FirstIpv4(name, 0, address);
}

class EndedLookUp : public IHostLookUp {
 public:
  EndedLookUp(bool resolved, std::uint32_t address) : resolved_(resolved), address_(address) {}
  LookUpStatus Poll(std::uint32_t* address) override {
    if (!resolved_) return LookUpStatus::kFailed;
    *address = address_;
    return LookUpStatus::kResolved;
  }

 private:
  bool resolved_;
  std::uint32_t address_;
};

// What a look-up's worker hands to the look-up's handle; owned by both, freed by the last.
struct LookUpResult {
  std::mutex mutex;
  LookUpStatus status = LookUpStatus::kPending;
  std::uint32_t address = 0;
};

// The look-up workers started and not yet done with the resolver, at most kMaxLookUpWorkers.
std::atomic<int> g_lookUpWorkers{0};

bool TakeLookUpSlot() {
  int live = g_lookUpWorkers.load();
  do {
    if (live >= kMaxLookUpWorkers) return false;
  } while (!g_lookUpWorkers.compare_exchange_weak(live, live + 1));
  return true;
}

class ThreadLookUp : public IHostLookUp {
 public:
  explicit ThreadLookUp(std::shared_ptr<LookUpResult> result) : result_(std::move(result)) {}
  LookUpStatus Poll(std::uint32_t* address) override {
    std::lock_guard<std::mutex> lock(result_->mutex);
    if (result_->status == LookUpStatus::kResolved) *address = result_->address;
    return result_->status;
  }

 private:
  std::shared_ptr<LookUpResult> result_;
};

SocketError MapErrno(int e) {
  switch (e) {
    case 0:
      return SocketError::kNone;
    case EWOULDBLOCK:
#if EAGAIN != EWOULDBLOCK
    case EAGAIN:
#endif
    case EINPROGRESS:
    case EALREADY:
    case EINTR:
      return SocketError::kWouldBlock;
    case ENOTCONN:
      return SocketError::kNotConnected;
    default:
      return SocketError::kOther;
  }
}

class PosixSockets : public ISockets {
 public:
  // Nothing to load on this system; sends never raise SIGPIPE because every send asks not to.
  bool Start() override { return true; }
  void Stop() override {}

  SocketHandle OpenTcp() override {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return s < 0 ? kNoSocket : s;
  }

  bool SetNonBlocking(SocketHandle s) override {
    int flags = ::fcntl(s, F_GETFL, 0);
    return flags >= 0 && ::fcntl(s, F_SETFL, flags | O_NONBLOCK) == 0;
  }

  int Connect(SocketHandle s, const Ipv4Endpoint& to) override {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = to.port;
    sa.sin_addr.s_addr = to.address;
    return ::connect(s, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == 0 ? 0 : -1;
  }

  int Select(SocketHandle s, bool forWrite, int timeoutMs) override {
    if (s < 0) {
      errno = EBADF;
      return -1;
    }
    pollfd p{};
    p.fd = s;
    p.events = forWrite ? POLLOUT : POLLIN;
    int r = ::poll(&p, 1, timeoutMs);
    if (r < 0) return -1;
    if (r == 0) return 0;
    if (p.revents & POLLNVAL) {
      errno = EBADF;
      return -1;
    }
    // An error or hang-up counts as ready: the next recv or send reports it, as select does.
    return 1;
  }

  int Recv(SocketHandle s, void* buffer, int count) override {
    if (count < 0) count = 0;
    ssize_t r = ::recv(s, buffer, static_cast<size_t>(count), 0);
    return r < 0 ? -1 : static_cast<int>(r);
  }

  int Send(SocketHandle s, const void* bytes, int count) override {
    if (count < 0) count = 0;
    ssize_t r = ::send(s, bytes, static_cast<size_t>(count), MSG_NOSIGNAL);
    return r < 0 ? -1 : static_cast<int>(r);
  }

  void Close(SocketHandle s) override {
    if (s >= 0) ::close(s);
  }

  SocketError LastError() override { return MapErrno(errno); }

  bool LookUpHost(const std::string& name, std::string* dotted) override {
    std::uint32_t address = 0;
    if (!FirstIpv4(name, 0, &address)) return false;
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{};
    a.s_addr = address;
    if (!::inet_ntop(AF_INET, &a, text, sizeof text)) return false;
    *dotted = text;
    return true;
  }

  std::unique_ptr<IHostLookUp> StartLookUp(const std::string& name) override {
    // Address text needs no resolver: it answers here, as it did when the look-up waited.
    std::uint32_t address = 0;
    if (FirstIpv4(name, AI_NUMERICHOST, &address)) return FinishedLookUp(true, address);
    return StartThreadLookUp(name, ResolveWithSystem);
  }

  bool HostName(std::string* name) override {
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return false;
    *name = buf;
    return true;
  }

  bool LookUpHostAddresses(const std::string& name, std::vector<std::uint32_t>* addresses) override {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0 || !list) return false;
    addresses->clear();
    for (addrinfo* a = list; a; a = a->ai_next) {
      if (a->ai_family != AF_INET || !a->ai_addr) continue;
      const auto* sa = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
      addresses->push_back(sa->sin_addr.s_addr);
    }
    ::freeaddrinfo(list);
    return !addresses->empty();
  }

  SocketHandle ListenLoopback(std::uint16_t* port) override {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return kNoSocket;
    int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = htons(port ? *port : 0);
    socklen_t len = sizeof sa;
    if (::bind(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(s, 8) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
      ::close(s);
      return kNoSocket;
    }
    if (port) *port = ntohs(sa.sin_port);
    return s;
  }

  SocketHandle Accept(SocketHandle listener, int timeoutMs) override {
    if (Select(listener, false, timeoutMs) != 1) return kNoSocket;
    int s = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    return s < 0 ? kNoSocket : s;
  }
};

PosixSockets g_system;
ISockets* g_sockets = &g_system;

}  // namespace

ISockets& SystemSockets() {
  return g_system;
}
ISockets& Sockets() {
  return *g_sockets;
}
void SetSockets(ISockets* sockets) {
  g_sockets = sockets ? sockets : &g_system;
}

std::unique_ptr<IHostLookUp> StartThreadLookUp(const std::string& name, HostResolver resolve) {
  if (!resolve) return FinishedLookUp(false);
  if (!TakeLookUpSlot()) {
    std::fprintf(stderr,
                 "[sockets] host look-up of %s not started: %d look-ups still wait for the resolver\n",
                 name.c_str(), kMaxLookUpWorkers);
    return FinishedLookUp(false);
  }
  auto result = std::make_shared<LookUpResult>();
  // Detached: getaddrinfo cannot be interrupted, and a caller that gives up must not wait for it. The
  // worker touches nothing but what it owns (the name, the resolver, its share of the result).
  std::string why;
  std::thread worker = StartThread(
      [result, name, resolve = std::move(resolve)]() mutable {
        SetCurrentThreadName("host look-up");
        std::uint32_t address = 0;
        const bool resolved = resolve(name, &address);
        {
          std::lock_guard<std::mutex> lock(result->mutex);
          result->address = address;
          result->status = resolved ? LookUpStatus::kResolved : LookUpStatus::kFailed;
        }
        // The slot is free once the answer is there; then the resolver (and what it holds) goes.
        g_lookUpWorkers.fetch_sub(1);
        resolve = nullptr;
      },
      &why);
  // A worker the system refuses makes a failed look-up (the connection falls back to the record's ip).
  if (!worker.joinable()) {
    g_lookUpWorkers.fetch_sub(1);
    std::fprintf(stderr, "[sockets] host look-up of %s not started: %s\n", name.c_str(), why.c_str());
    return FinishedLookUp(false);
  }
  worker.detach();
  return std::make_unique<ThreadLookUp>(std::move(result));
}

std::unique_ptr<IHostLookUp> FinishedLookUp(bool resolved, std::uint32_t address) {
  return std::make_unique<EndedLookUp>(resolved, address);
}

bool ParseIpv4(const char* text, std::uint32_t* address) {
  in_addr a{};
  if (!text || ::inet_pton(AF_INET, text, &a) != 1) return false;
  *address = a.s_addr;
  return true;
}

std::uint16_t HostToNet16(std::uint16_t v) {
  return htons(v);
}
std::uint16_t NetToHost16(std::uint16_t v) {
  return ntohs(v);
}

}  // namespace plat
