#pragma once
// The sprite action file (.act): actions of frames, each frame placing image layers relative to the
// sprite's anchor, with an optional event and attach points. Actions number 8 per kind, one per
// direction.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "res/Res.h"

class CSprRes;

struct ActLayer {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t imageIndex = -1;                   // -1: an empty layer
  std::int32_t mirror = 0;                        // bit 0: drawn mirrored left to right
  std::uint8_t colour[4] = {255, 255, 255, 255};  // red, green, blue, alpha
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  std::int32_t angle = 0;      // whole degrees
  std::int32_t imageKind = 0;  // 0 palette images, 1 true-colour images

  // The layer's colour as ARGB (its alpha, red, green and blue bytes).
  std::uint32_t Argb() const {
    return static_cast<std::uint32_t>(colour[3]) << 24 | static_cast<std::uint32_t>(colour[0]) << 16 |
           static_cast<std::uint32_t>(colour[1]) << 8 | colour[2];
  }
};

struct ActAttachPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t attribute = 0;
};

class CActFrame {
 public:
  static constexpr int kMaxLayers = 1000;

  // The layer, or the shared empty layer past the list.
  const ActLayer& GetLayer(int index) const;
  // Stores the count, sets the event id to -1, sizes the layers to at most 1000 and empties the
  // attach points.
  void SetLayerCount(int count);

  std::int32_t reserved1[4] = {0, 0, 0, 0};
  std::int32_t reserved2[4] = {0, 0, 0, 0};
  std::vector<ActLayer> layers;
  std::int32_t layerCount = 0;
  std::int32_t eventId = 0;
  std::vector<ActAttachPoint> attachPoints;
  std::int32_t attachPointCount = 0;
};

class CActRes : public CRes {
 public:
  static constexpr std::uint16_t kNewestVersion = 0x0205;
  // Answers the sprite image file used for re-centring; asked at most once, when a layer needs it.
  using SpriteSource = std::function<const CSprRes*()>;

  CActRes() = default;
  CRes* Clone() override { return new CActRes; }
  // Opens the file through the file store; the sprite image file of the same name comes from the
  // resource cache when a layer needs re-centring.
  bool Load(const char* path) override;

  // Parses a file's bytes. path is the path the load was given (the name comes from it; error boxes show
  // it). sprite is the sprite image file of the same name, used to re-centre layers of versions 0x0200
  // to 0x0204; null leaves those layers as read. On failure the object is unchanged.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path,
                      const CSprRes* sprite);
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path,
                      const SpriteSource& sprite);
  // Empties the actions and the event names.
  void Reset() override;

  const std::vector<CActFrame>& GetAction(int action) const;
  const CActFrame& GetFrame(int action, int frame) const;
  int GetFrameCount(int action) const;
  float GetDelay(int action) const;
  std::string GetEventName(int index) const;
  std::string GetName() const { return name_; }
  void SetActionCount(int count);

  // The path of the sprite image file that goes with an action file: its last four characters become
  // ".spr".
  static std::string SpritePathFor(const std::string& actPath);

  std::vector<std::vector<CActFrame>> actions;
  std::int32_t largestLayerCount = 0;
  std::vector<std::string> eventNames;
  std::vector<float> delays;

 private:
  std::string name_;
};
