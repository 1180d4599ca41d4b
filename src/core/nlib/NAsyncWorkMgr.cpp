#include "core/nlib/NAsyncWorkMgr.h"

#include <new>

NAsyncWorkThread::NAsyncWorkThread(NAsyncWorkRequestQueue* requests, NAsyncWorkResponseQueue* responses)
    : NThread("AsyncWorkThread"), requests_(requests), responses_(responses) {
  NMessageMgr* mgr = NMessageMgr::GetInstance();
  if (!mgr || !mgr->Register(GetSerial(), this)) return;
  ready_ = true;
}

NAsyncWorkThread::~NAsyncWorkThread() {
  // Stopped here, while RequestStop and the queues are still whole.
  Stop();
  if (ready_ && NMessageMgr::GetInstance()) NMessageMgr::GetInstance()->Unregister(GetSerial(), this);
}

void NAsyncWorkThread::PostMessage(std::int32_t id, std::int32_t value1, std::int32_t value2) {
  messages_.Post(id, value1, value2);
}

void NAsyncWorkThread::RequestStop() {
  PostMessage(kAsyncWorkStopMessage, 0, 0);
}

int NAsyncWorkThread::Run() {
  for (;;) {
    int which = NSemaphore::AcquireEither(messages_.GetSemaphore(), requests_->GetSemaphore());
    WaitWhileSuspended();
    if (which == 0) {
      NMessageResult m = messages_.Get();
      if (m.valid && m.id == kAsyncWorkStopMessage) return 0;
      continue;  // any other message is dropped
    }
    NAsyncWorkPtr item = requests_->Pop();
    if (!item) continue;
    const NAsyncWorkKey key = item->GetKey();
    if (item->Execute()) {
      requests_->Push(std::move(item));
    } else {
      responses_->Push(std::move(item));
    }
    requests_->Done(key);
  }
}

NAsyncWorkMgr::NAsyncWorkMgr(int threadCount) {
  ok_ = Init(threadCount);
}

NAsyncWorkMgr::~NAsyncWorkMgr() {
  Shutdown();
}

bool NAsyncWorkMgr::Init(int threadCount) {
  requests_.reset(new (std::nothrow) NAsyncWorkRequestQueue());
  if (!requests_ || !requests_->IsOk()) return false;
  responses_.reset(new (std::nothrow) NAsyncWorkResponseQueue());
  if (!responses_ || !responses_->IsOk()) return false;
  for (int i = 0; i < threadCount; ++i) {
    std::unique_ptr<NAsyncWorkThread> t(new (std::nothrow)
                                            NAsyncWorkThread(requests_.get(), responses_.get()));
    if (!t || !t->IsReady()) return false;
    threads_.push_back(std::move(t));
  }
  return true;
}

bool NAsyncWorkMgr::Start() {
  for (auto& t : threads_)
    if (!t->Start()) return false;
  return true;
}

void NAsyncWorkMgr::Stop() {
  for (auto& t : threads_) t->Stop();
}

void NAsyncWorkMgr::Request(NAsyncWorkPtr handle) {
  if (requests_) requests_->Push(std::move(handle));
}

void NAsyncWorkMgr::ProcessResponses(int count) {
  if (!responses_) return;
  for (int i = 0; i < count; ++i) {
    auto [found, item] = responses_->Pop();
    if (!found) return;
    if (item) item->OnComplete();
    item.Release();
  }
}

void NAsyncWorkMgr::Shutdown() {
  for (auto& t : threads_) t->Stop();
  threads_.clear();
  requests_.reset();
  responses_.reset();
}
