#pragma once
// A server's address as the login flow keeps it: dotted IPv4 text and a port, or a domain text
// "host:port" that overrides both when it holds a colon.
#include <cstdint>

struct ServerAddress {
  char ip[16] = {};
  std::int32_t port = 0;
  char domain[132] = {};
};
