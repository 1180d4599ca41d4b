#pragma once
// A growable byte queue: bytes are appended at the tail and taken from the head. Appends first move
// the unread bytes to the front; the buffer doubles only when that alone cannot make room, and it
// never shrinks except through Reset. The connection owns three (send, receive and hold).
#include <cstdint>
#include <vector>

class CPacketQueue {
 public:
  // The most a queue ever holds; an append beyond it is refused.
  static constexpr int kMaxSize = 1 << 28;

  CPacketQueue() = default;

  // Empties the queue and resizes the buffer to `size` bytes (new bytes zero; shrinking keeps capacity).
  void Reset(int size);
  // Unread bytes.
  int GetSize() const { return write_ - read_; }
  // Appends `count` bytes. False (nothing appended) when the unread and new bytes together would
  // exceed kMaxSize, or for a negative count.
  bool Insert(int count, const void* source);
  // Copy out (and for Get, consume) exactly `count` bytes; false and no change when fewer are queued.
  bool Get(int count, void* destination);
  bool Peek(int count, void* destination) const;
  bool Consume(int count) {
    if (count < 0 || count > GetSize()) return false;
    read_ += count;
    return true;
  }

  // The unread bytes in place (GetSize() of them), and the buffer's usable length.
  const std::uint8_t* Head() const { return data_ ? data_ + read_ : nullptr; }
  int GetBufferSize() const { return static_cast<int>(buffer_.size()); }
  int GetReadOffset() const { return read_; }
  int GetWriteOffset() const { return write_; }

 private:
  std::uint8_t* data_ = nullptr;
  std::int32_t read_ = 0;
  std::int32_t write_ = 0;
  std::vector<std::uint8_t> buffer_;
};
