#include "res/ByteSpanReader.h"

bool ByteSpanReader::Fits(std::int64_t count, std::int64_t recordSize) const {
  if (count < 0 || recordSize < 0) return false;
  if (count == 0 || recordSize == 0) return true;
  const auto remaining = static_cast<std::int64_t>(Remaining());
  return count <= remaining / recordSize;
}

bool ByteSpanReader::Seek(std::size_t pos) {
  if (pos > size_) return false;
  pos_ = pos;
  return true;
}

bool ByteSpanReader::Skip(std::size_t n) {
  if (n > Remaining()) return false;
  pos_ += n;
  return true;
}

bool ByteSpanReader::ReadBytes(void* out, std::size_t n) {
  if (n > Remaining()) return false;
  if (n) std::memcpy(out, data_ + pos_, n);
  pos_ += n;
  return true;
}

bool ByteSpanReader::ReadFixedText(std::size_t fieldSize, std::string& out) {
  if (fieldSize > Remaining()) return false;
  const char* p = reinterpret_cast<const char*>(data_ + pos_);
  const void* nul = std::memchr(p, 0, fieldSize);
  out.assign(p, nul ? static_cast<const char*>(nul) - p : fieldSize);
  pos_ += fieldSize;
  return true;
}
