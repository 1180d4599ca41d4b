#pragma once
// The network layer's mutable globals, in one place, and the reset that puts them back to their start
// values (ResetNetGlobals).
struct NetGlobals {
  // Set while the character server's account id is awaited: right after the connect that server sends
  // the 4 bytes of the account id without any packet header. While it is set the packet loops of both
  // modes read those 4 raw bytes instead of framing packets; going back to the login window clears it.
  bool RawAccountIdWait = false;
};
extern NetGlobals g_netGlobals;

inline bool& RawAccountIdWait = g_netGlobals.RawAccountIdWait;

void ResetNetGlobals();
