#include "render/EmbedFont.h"

#include <memory>

#include "platform/api/FileSystem.h"
#include "platform/api/Text.h"
#include "render/TextDC.h"
#include "res/EotFile.h"

CEmbedFont::~CEmbedFont() {
  for (const std::string& face : loaded_) plat::TextPort().RemoveMemoryFont(face);
}

CEmbedFont::AddResult CEmbedFont::Refuse(const std::string& name, const std::string& reason) {
  error_ = name + ": " + reason;
  return AddResult::kRefused;
}

CEmbedFont::AddResult CEmbedFont::AddFontFile(const char* name) {
  error_.clear();
  if (!name || !*name) return AddResult::kAbsent;
  const std::string path = std::string(kFontFolder) + name;
  if (!plat::Exists(path) || plat::IsFolder(path)) return AddResult::kAbsent;
  std::unique_ptr<plat::IFile> file = plat::OpenForRead(path);
  if (!file) return Refuse(name, "the file cannot be opened");
  const std::uint64_t size = file->Size();
  if (size > kMaxFileSize) return Refuse(name, "the file is too large for a font");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size != 0 && !file->ReadAt(0, bytes.data(), bytes.size()))
    return Refuse(name, "the file cannot be read");
  file.reset();
  CEotFile eot;
  if (!eot.LoadFromMemory(bytes.data(), bytes.size())) return Refuse(name, eot.Error());
  if (!plat::TextPort().AddMemoryFont(name, eot.TakeFontData()))
    return Refuse(name, "the text port cannot use the font, or the name is already taken");
  loaded_.emplace_back(name);
  return AddResult::kLoaded;
}

void LoadEmbeddedInterfaceFonts(std::vector<std::string>* refusals) {
  CEmbedFont::CreateInstance();  // or the one made already
  CEmbedFont* loader = CEmbedFont::GetInstance();
  if (!loader) return;
  for (int face = kFirstEmbeddedFace; face <= kLastEmbeddedFace; ++face) {
    if (loader->AddFontFile(FindInterfaceFace(face)->primary) == CEmbedFont::AddResult::kRefused && refusals)
      refusals->push_back(loader->LastError());
  }
}
