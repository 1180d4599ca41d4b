#pragma once
// The connection singleton through which every request of the program is sent. Sending can be
// switched off (replay playback): packets are then dropped and the caller's buffer stays untouched.
#include "net/Connection.h"

class CVelConnection : public CConnection {
 public:
  static CVelConnection* GetInstance();

  CVelConnection() = default;
  bool Send(int length, void* packet) override;

  void SetSendDisabled(bool disabled) { sendDisabled_ = disabled; }
  bool IsSendDisabled() const { return sendDisabled_; }

 private:
  bool sendDisabled_ = false;
};

// Set while the character server's account id is awaited: right after the connect that server sends
// the 4 bytes of the account id without any packet header. While it is set the packet loops of both
// modes read those 4 raw bytes instead of framing packets; going back to the login window clears it.
extern bool RawAccountIdWait;
