#pragma once
// What the targets that draw controls set up: the fixed-metric font and the skin's colour chip, which
// the controls draw with, made once per process (a missing chip was searched for on disk at every
// draw, which cost as much as the drawing), and the text mode an input's first byte chooses.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ServiceSettings.h"
#include "writers/ImageWriters.h"

inline void MountUiColourChip() {
  std::vector<std::uint32_t> chip(32 * 8);
  for (std::size_t i = 0; i < chip.size(); ++i)
    chip[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010305u);
  CQPakWriter archive;
  archive.Add("data\\texture\\" + std::string(kUiFolder) + "colorchip.bmp",
              fixtures::WriteBmp24(32, 8, chip));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

// Bit 0 of `mode`: the multi-code-page mode; bits 1 and 2: the code page (949, 932, 1252 or 936).
inline void SetUpUiFuzzRun(std::uint8_t mode) {
  static plat::ScopedFixedTextPort port;
  static const bool chip = (MountUiColourChip(), true);
  (void)chip;
  MultiCodePageMode = mode & 1;
  static const int kPages[] = {949, 932, 1252, 936};
  ServiceCodePage = kPages[(mode >> 1) & 3];
}
