#include "platform/api/Sockets.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace plat {
namespace {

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
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0 || !list) return false;
    bool found = false;
    for (addrinfo* a = list; a; a = a->ai_next) {
      if (a->ai_family != AF_INET || !a->ai_addr) continue;
      char text[INET_ADDRSTRLEN] = {};
      const auto* sa = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
      if (::inet_ntop(AF_INET, &sa->sin_addr, text, sizeof text)) {
        *dotted = text;
        found = true;
        break;
      }
    }
    ::freeaddrinfo(list);
    return found;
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
