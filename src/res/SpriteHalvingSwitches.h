#pragma once
// The two process-wide switches that make the sprite image loader halve its images' widths and
// heights. The client state sets them from the saved option "SPRITEMODE" (0 both, 1 the height only,
// anything else neither; the default is 2). The switches in force when a file loads decide for it.
struct SpriteHalvingSwitches {
  bool halveWidth = false;
  bool halveHeight = false;

  // The switches for a "SPRITEMODE" value.
  static SpriteHalvingSwitches FromSpriteMode(int mode);
};

SpriteHalvingSwitches& GetSpriteHalvingSwitches();

// Sets the switches for a scope and restores them afterwards (full-size loads such as the cursors).
class ScopedSpriteHalving {
 public:
  explicit ScopedSpriteHalving(SpriteHalvingSwitches s) : saved_(GetSpriteHalvingSwitches()) {
    GetSpriteHalvingSwitches() = s;
  }
  ~ScopedSpriteHalving() { GetSpriteHalvingSwitches() = saved_; }
  ScopedSpriteHalving(const ScopedSpriteHalving&) = delete;
  ScopedSpriteHalving& operator=(const ScopedSpriteHalving&) = delete;

 private:
  SpriteHalvingSwitches saved_;
};
