#include "res/PaletteRes.h"

#include <cstring>
#include <string>

#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {
CPaletteRes g_palPrototype;
CResTypeRegistration g_palType("pal", &g_palPrototype);
}  // namespace

void ConvertPaletteEntries(std::uint32_t* out, const std::uint8_t* entries, int count) {
  for (int i = 0; i < count; ++i) {
    const unsigned r = entries[4 * i], g = entries[4 * i + 1], b = entries[4 * i + 2];
    if (r >= 254 && g <= 3 && b >= 254) {
      out[i] = kPaletteTransparentValue;
    } else {
      out[i] = 0x8000u | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
    }
  }
}

CPaletteRes::CPaletteRes() {
  std::memset(raw, 0, sizeof raw);
}

bool CPaletteRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path)) {
    ShowErrorBox((std::string("CPaletteRes :: Cannot find File : ") + path).c_str());
    return false;
  }
  return LoadFromMemory(file.Data(), file.GetSize());
}

bool CPaletteRes::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  if (data && size >= sizeof raw) std::memcpy(raw, data, sizeof raw);
  ConvertPaletteEntries(converted, raw, 256);
  converted.ColoursChanged();
  return true;
}

std::size_t CPaletteRes::Export(std::uint8_t* buffer, std::size_t size) const {
  if (!buffer || size < sizeof raw) return 0;
  std::memcpy(buffer, raw, sizeof raw);
  return sizeof raw;
}
