#pragma once
// The allocators through which the effect manager creates an effect by id: one allocator object per
// registered effect id, each making new objects of one effect class with its default constructor.
#include <memory>
#include <new>

class CEffect;

class CAllocator {
 public:
  virtual ~CAllocator() = default;
  // A new effect, or null when memory runs out.
  virtual CEffect* Allocate() = 0;
};

template <class T>
class CEffectAllocator : public CAllocator {
 public:
  CEffect* Allocate() override { return new (std::nothrow) T(); }
};

// A new allocator of class T, or null when memory runs out (the id table's rows hold this maker).
template <class T>
std::unique_ptr<CAllocator> MakeEffectAllocator() {
  return std::unique_ptr<CAllocator>(new (std::nothrow) CEffectAllocator<T>());
}
