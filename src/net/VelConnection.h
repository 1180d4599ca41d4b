#pragma once
// The connection singleton through which every request of the program is sent. Sending can be
// switched off (replay playback): packets are then dropped and the caller's buffer stays untouched.
#include "net/Connection.h"
#include "net/NetGlobals.h"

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

// RawAccountIdWait, set while the character server's account id is awaited: NetGlobals.h.
