#pragma once
// The ground's lightmaps: every 8 x 8 lightmap of a ground file packed into 256 x 256 atlas textures
// of 32 x 32 lightmaps each, with one record per lightmap giving its atlas, the texture coordinates of
// its inner 6 x 6 texels, its centre colour and four samples that colour sprites and models.
#include <cstdint>
#include <vector>

class CGndRes;
class CTexture;

constexpr int kAtlasSize = 256;
constexpr int kLightmapsPerAtlas = 1024;

struct GroundLightmapRecord {
  std::uint8_t centre[3] = {0, 0, 0};  // red, green, blue of texel (4, 4) (row, column)
  CTexture* atlas = nullptr;
  // Atlas coordinates for the surface's four vertices: (uL, vN), (uR, vN), (uL, vF), (uR, vF).
  float uv[4][2] = {};
  // Blue, green, red and intensity of texels (1, 1), (1, 5), (5, 1) and (5, 5) (row, column).
  std::uint8_t samples[4][4] = {};
};

class GroundLightmaps {
 public:
  GroundLightmaps() = default;
  ~GroundLightmaps();
  GroundLightmaps(const GroundLightmaps&) = delete;
  GroundLightmaps& operator=(const GroundLightmaps&) = delete;

  // Builds the records and the atlases of a ground file (the old atlases are released first). Atlas
  // texels are intensity << 24 | red << 16 | green << 8 | blue; the texels of unused tiles are zero.
  void Build(const CGndRes& gnd);
  // Destroys the atlases (last first) and forgets the records.
  void Release();
  // The record of a lightmap index, or null when the index names none.
  const GroundLightmapRecord* Record(int index) const;
  // A 1 x 1 lightmap that leaves the ground as it is (full intensity, no colour), for surfaces without
  // a lightmap of their own while lightmaps are drawn; made on first use, owned by the set.
  CTexture* NeutralLightmap();

  std::vector<GroundLightmapRecord> records;
  std::vector<CTexture*> atlases;  // owned
  int count = 0;
  int atlasCount = 0;

 private:
  CTexture* neutral_ = nullptr;  // owned
};
