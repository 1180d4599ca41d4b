#pragma once
// What the table tests share: a working folder and a file store of their own, a non-Korean service
// with code page 949 (double-byte texts, no letter mirroring), the error boxes caught, and the game
// data builder's files written into the folder or packed into an archive.
#include <memory>
#include <string>
#include <vector>

#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/GameDataBuilder.h"

struct TablesFixture {
  // Writes the files into the working folder.
  bool Write(const fixtures::GameDataBuilder& data) const { return data.WriteFolder(folder.Path()); }
  // Opens the data folder's files as an archive of the file store.
  bool Mount(const fixtures::GameDataBuilder& data) const {
    return GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(data.BuildArchive()));
  }
  // A single file of the data folder.
  bool WriteData(const std::string& name, const std::string& bytes) const {
    return folder.Write("data/" + name, bytes);
  }

  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScopedValue<int> service{ServiceType, 1};
  ScopedValue<int> codePage{ServiceCodePage, 949};
  RecordingErrorSink errors;
};

// Tokens as texts, null entries as "<null>".
inline std::vector<std::string> Texts(const std::vector<char*>& tokens) {
  std::vector<std::string> out;
  for (const char* t : tokens) out.push_back(t ? t : "<null>");
  return out;
}
