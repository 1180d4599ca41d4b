#include "support/platform/InjectingSockets.h"

#include <algorithm>
#include <utility>

namespace plat {

bool InjectingSockets::Start() {
  ++startCalls;
  return failStart ? false : SystemSockets().Start();
}

void InjectingSockets::Stop() {
  ++stopCalls;
  SystemSockets().Stop();
}

SocketHandle InjectingSockets::OpenTcp() {
  useInjected_ = false;
  if (failOpen) {
    injected_ = SocketError::kOther;
    useInjected_ = true;
    return kNoSocket;
  }
  return SystemSockets().OpenTcp();
}

bool InjectingSockets::SetNonBlocking(SocketHandle s) {
  useInjected_ = false;
  if (failNonBlocking) {
    injected_ = SocketError::kOther;
    useInjected_ = true;
    return false;
  }
  return SystemSockets().SetNonBlocking(s);
}

int InjectingSockets::Connect(SocketHandle s, const Ipv4Endpoint& to) {
  useInjected_ = false;
  connects.push_back(to);
  return SystemSockets().Connect(s, to);
}

int InjectingSockets::Select(SocketHandle s, bool forWrite, int timeoutMs) {
  ++selectCalls;
  useInjected_ = false;
  if (selectErrors > 0) {
    --selectErrors;
    injected_ = SocketError::kOther;
    useInjected_ = true;
    return -1;
  }
  if (forWrite && blockWrites) return 0;
  return SystemSockets().Select(s, forWrite, timeoutMs);
}

int InjectingSockets::Recv(SocketHandle s, void* buffer, int count) {
  useInjected_ = false;
  return SystemSockets().Recv(s, buffer, count);
}

int InjectingSockets::Send(SocketHandle s, const void* bytes, int count) {
  useInjected_ = false;
  if (sendFails) {
    injected_ = SocketError::kOther;
    useInjected_ = true;
    sendSizes.push_back(-1);
    return -1;
  }
  int n = count;
  if (!sendScript.empty()) {
    int cap = sendScript.front();
    sendScript.pop_front();
    if (cap <= 0) {
      injected_ = SocketError::kWouldBlock;
      useInjected_ = true;
      sendSizes.push_back(-1);
      return -1;
    }
    n = std::min(count, cap);
  }
  int r = SystemSockets().Send(s, bytes, n);
  sendSizes.push_back(r);
  return r;
}

void InjectingSockets::Close(SocketHandle s) {
  SystemSockets().Close(s);
}

SocketError InjectingSockets::LastError() {
  return useInjected_ ? injected_ : SystemSockets().LastError();
}

bool InjectingSockets::LookUpHost(const std::string& name, std::string* dotted) {
  auto it = hosts.find(name);
  if (it == hosts.end()) return false;
  *dotted = it->second;
  return true;
}

// A slow host's look-up: shares its state with the sockets, which answer it when the test says.
class InjectingSockets::SlowLookUpHandle : public IHostLookUp {
 public:
  explicit SlowLookUpHandle(std::shared_ptr<SlowLookUp> state) : state_(std::move(state)) {}
  LookUpStatus Poll(std::uint32_t* address) override {
    if (state_->status == LookUpStatus::kResolved) *address = state_->address;
    return state_->status;
  }

 private:
  std::shared_ptr<SlowLookUp> state_;
};

std::unique_ptr<IHostLookUp> InjectingSockets::StartLookUp(const std::string& name) {
  lookUps.push_back(name);
  if (slowHosts.count(name)) {
    auto state = std::make_shared<SlowLookUp>();
    state->name = name;
    slowLookUps_.push_back(state);
    return std::make_unique<SlowLookUpHandle>(std::move(state));
  }
  std::uint32_t address = 0;
  auto it = hosts.find(name);
  if (it == hosts.end() || !ParseIpv4(it->second.c_str(), &address)) return FinishedLookUp(false);
  return FinishedLookUp(true, address);
}

void InjectingSockets::AnswerLookUps(const std::string& name, const std::string& dotted) {
  for (const std::shared_ptr<SlowLookUp>& l : slowLookUps_) {
    if (l->name != name || l->status != LookUpStatus::kPending) continue;
    l->status = ParseIpv4(dotted.c_str(), &l->address) ? LookUpStatus::kResolved : LookUpStatus::kFailed;
  }
}

int InjectingSockets::SlowLookUpsHeld() const {
  return static_cast<int>(
      std::count_if(slowLookUps_.begin(), slowLookUps_.end(),
                    [](const std::shared_ptr<SlowLookUp>& l) { return l.use_count() > 1; }));
}

bool InjectingSockets::HostName(std::string* name) {
  if (hostName.empty()) return false;
  *name = hostName;
  return true;
}

bool InjectingSockets::LookUpHostAddresses(const std::string& name, std::vector<std::uint32_t>* addresses) {
  auto it = hostAddresses.find(name);
  if (it == hostAddresses.end() || it->second.empty()) return false;
  *addresses = it->second;
  return true;
}

SocketHandle InjectingSockets::ListenLoopback(std::uint16_t* port) {
  return SystemSockets().ListenLoopback(port);
}

SocketHandle InjectingSockets::Accept(SocketHandle listener, int timeoutMs) {
  return SystemSockets().Accept(listener, timeoutMs);
}

}  // namespace plat
