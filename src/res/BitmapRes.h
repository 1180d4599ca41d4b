#pragma once
// Plain pictures (.bmp, .tga, .jpg) decoded into one block of 0xAARRGGBB pixels, top row first. The BMP
// decoder also takes the program's own packed variant, recognised by its 12-byte signature.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "res/Res.h"

// The packed variant begins with these 12 bytes. Its size word, shifted right by one bit and reduced by
// the key, gives width << 16 plus (height + 1).
extern const std::uint8_t kPackedBitmapSignature[12];
constexpr std::uint32_t kPackedBitmapSizeKey = 0x013579BD;

class CBitmapRes : public CRes {
 public:
  static constexpr int kMaxSide = 16384;
  static constexpr std::uint32_t kOutsidePixel = 0x00FF0000;

  CBitmapRes() = default;
  CRes* Clone() override { return new CBitmapRes; }
  // Decodes the whole file by its name's extension; a missing file fails without a message.
  bool Load(const char* path) override;

  // Picks the decoder by the text from the last "." of name (".bmp", ".tga", ".jpg", any case). A name
  // without "." fails silently; another extension shows "Unsupport fileformat!". With the emblem rule
  // on, BMP images (both forms) must be exactly 24 x 24.
  bool DecodeImage(const std::string& name, const std::uint8_t* data, std::size_t size, bool emblemRule);
  void Reset() override;
  // width x height opaque white pixels.
  void Create(int width, int height);
  std::uint32_t GetPixel(int x, int y) const;
  // Kind 0 a light grey copy, 1 to 3 red, green and blue tints. False without pixels, with a tinted copy
  // already made, or for another kind.
  bool MakeTintedCopy(int kind);
  void FreeTintedCopy() { tinted.clear(); }
  // Takes each pixel's alpha from the average of red, green and blue of the other image's pixel at the
  // same place. False when this bitmap has no pixels.
  bool ApplyAlphaFrom(const CBitmapRes& other);
  // The same with the image of a path; shows "Error reading alpha bitmap" when that does not load.
  bool ApplyAlphaBitmap(const char* path);

  bool DecodeBmp(const std::uint8_t* data, std::size_t size, bool emblemRule);
  bool DecodeTga(const std::uint8_t* data, std::size_t size);
  bool DecodeJpeg(const std::uint8_t* data, std::size_t size);

  std::int32_t alphaFlag = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> pixels;
  std::vector<std::uint32_t> tinted;

 private:
  bool DecodePrivate(const std::uint8_t* data, std::size_t size, bool emblemRule);
  bool SetSize(int w, int h);
};
