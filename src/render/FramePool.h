#pragma once
// Room handed out for one frame at a time: blocks that never move while a frame uses them. A frame
// that outgrows them gets a new block twice the size of all before it (or the size asked, if larger);
// Reset merges the blocks into one of their whole capacity and starts the next frame at its start.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class CFramePool {
 public:
  explicit CFramePool(std::size_t initial) { blocks_.push_back(Block(initial)); }

  T* Alloc(std::size_t count) {
    while (current_ < blocks_.size()) {
      Block& b = blocks_[current_];
      if (b.capacity - b.used >= count) {
        T* p = b.data.get() + b.used;
        b.used += count;
        return p;
      }
      ++current_;
    }
    blocks_.push_back(Block(std::max(count, Capacity())));
    current_ = blocks_.size() - 1;
    blocks_.back().used = count;
    return blocks_.back().data.get();
  }

  void Reset() {
    if (blocks_.size() > 1) {
      Block merged(Capacity());
      blocks_.clear();
      blocks_.push_back(std::move(merged));
    }
    for (Block& b : blocks_) b.used = 0;
    current_ = 0;
  }

  std::size_t Capacity() const {
    std::size_t total = 0;
    for (const Block& b : blocks_) total += b.capacity;
    return total;
  }

 private:
  struct Block {
    explicit Block(std::size_t n) : data(new T[n]), capacity(n) {}
    std::unique_ptr<T[]> data;
    std::size_t capacity = 0;
    std::size_t used = 0;
  };
  std::vector<Block> blocks_;
  std::size_t current_ = 0;
};
