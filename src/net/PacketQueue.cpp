#include "net/PacketQueue.h"

#include <cstring>

void CPacketQueue::Reset(int size) {
  read_ = 0;
  write_ = 0;
  buffer_.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  data_ = buffer_.empty() ? nullptr : buffer_.data();
}

bool CPacketQueue::Insert(int count, const void* source) {
  if (count < 0) return false;
  if (count == 0) return true;
  std::int64_t n = static_cast<std::int64_t>(buffer_.size());
  if (static_cast<std::int64_t>(write_) + count > n) {
    std::int64_t needed = static_cast<std::int64_t>(write_ - read_) + count;
    if (needed > kMaxSize) return false;
    if (needed > n) {
      std::int64_t grown = n > 0 ? n : 1;
      while (grown < needed) grown *= 2;
      buffer_.resize(static_cast<std::size_t>(grown));
      data_ = buffer_.data();
    }
    // The unread bytes move to the front; source never points into this queue's free tail.
    if (read_ > 0 && write_ > read_)
      std::memmove(data_, data_ + read_, static_cast<std::size_t>(write_ - read_));
    write_ -= read_;
    read_ = 0;
  }
  std::memcpy(data_ + write_, source, static_cast<std::size_t>(count));
  write_ += count;
  return true;
}

bool CPacketQueue::Get(int count, void* destination) {
  if (!Peek(count, destination)) return false;
  read_ += count;
  return true;
}

bool CPacketQueue::Peek(int count, void* destination) const {
  if (count < 0 || count > GetSize()) return false;
  if (count > 0) std::memcpy(destination, data_ + read_, static_cast<std::size_t>(count));
  return true;
}
