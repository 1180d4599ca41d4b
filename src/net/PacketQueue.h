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
  int GetSize() const { return m_write - m_read; }
  // Appends `count` bytes. False (nothing appended) when the unread and new bytes together would
  // exceed kMaxSize, or for a negative count.
  bool Insert(int count, const void* source);
  // Copy out (and for Get, consume) exactly `count` bytes; false and no change when fewer are queued.
  bool Get(int count, void* destination);
  bool Peek(int count, void* destination) const;
  bool Consume(int count) {
    if (count < 0 || count > GetSize()) return false;
    m_read += count;
    return true;
  }

  // The unread bytes in place (GetSize() of them), and the buffer's usable length.
  const std::uint8_t* Head() const { return m_data ? m_data + m_read : nullptr; }
  int GetBufferSize() const { return static_cast<int>(m_buffer.size()); }
  int GetReadOffset() const { return m_read; }
  int GetWriteOffset() const { return m_write; }

 private:
  std::uint8_t* m_data = nullptr;
  std::int32_t m_read = 0;
  std::int32_t m_write = 0;
  std::vector<std::uint8_t> m_buffer;
};
