#include "net/PacketQueue.h"

#include <cstring>

void CPacketQueue::Reset(int size) {
  m_read = 0;
  m_write = 0;
  m_buffer.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  m_data = m_buffer.empty() ? nullptr : m_buffer.data();
}

bool CPacketQueue::Insert(int count, const void* source) {
  if (count < 0) return false;
  if (count == 0) return true;
  std::int64_t n = static_cast<std::int64_t>(m_buffer.size());
  if (static_cast<std::int64_t>(m_write) + count > n) {
    std::int64_t needed = static_cast<std::int64_t>(m_write - m_read) + count;
    if (needed > kMaxSize) return false;
    if (needed > n) {
      std::int64_t grown = n > 0 ? n : 1;
      while (grown < needed) grown *= 2;
      m_buffer.resize(static_cast<std::size_t>(grown));
      m_data = m_buffer.data();
    }
    // The unread bytes move to the front; source never points into this queue's free tail.
    if (m_read > 0 && m_write > m_read)
      std::memmove(m_data, m_data + m_read, static_cast<std::size_t>(m_write - m_read));
    m_write -= m_read;
    m_read = 0;
  }
  std::memcpy(m_data + m_write, source, static_cast<std::size_t>(count));
  m_write += count;
  return true;
}

bool CPacketQueue::Get(int count, void* destination) {
  if (!Peek(count, destination)) return false;
  m_read += count;
  return true;
}

bool CPacketQueue::Peek(int count, void* destination) const {
  if (count < 0 || count > GetSize()) return false;
  if (count > 0) std::memcpy(destination, m_data + m_read, static_cast<std::size_t>(count));
  return true;
}
