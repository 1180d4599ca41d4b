#include "ui/SkinMgr.h"

#include <algorithm>
#include <memory>

#include "core/MsgStringTable.h"
#include "platform/api/FileSystem.h"
#include "res/BitmapRes.h"
#include "res/MemFile.h"
#include "res/QPak.h"
#include "res/ResourceCache.h"
#include "res/TextUtils.h"
#include "ui/UiResources.h"

namespace {

constexpr int kDefaultSkinMessage = 3090;

std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  return text.size() > tail.size() && Lowered(text.substr(text.size() - tail.size())) == Lowered(tail);
}

// A listed name that can stand as one component of a game path.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:*?") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// Makes every folder along a game path a real folder: a symbolic link in its place is removed (never
// followed) and a folder made instead. False when that cannot be done.
bool MakeRealFolders(const std::string& path) {
  std::string prefix;
  for (const std::string& part : Components(path)) {
    if (!IsPlainName(part)) return false;
    const std::string parent = prefix;
    prefix = prefix.empty() ? part : prefix + "\\" + part;
    std::vector<plat::FolderEntry> found;
    plat::FindFiles(parent.empty() ? part : parent + "\\" + part, found);
    bool isFolder = false;
    for (const plat::FolderEntry& e : found) {
      if (e.isLink || !e.isFolder) {
        if (!plat::DeleteFile(prefix)) return false;
      } else {
        isFolder = true;
      }
    }
    if (!isFolder && !plat::CreateFolder(prefix)) return false;
  }
  return true;
}

}  // namespace

CSkinMgr& GetSkinMgr() {
  static CSkinMgr mgr;
  return mgr;
}

void CSkinMgr::ListSkins() {
  skins_.clear();
  selected_ = -1;
  std::vector<plat::FolderEntry> entries;
  plat::FindFiles(std::string(kSkinFolder) + "\\*", entries);
  for (const plat::FolderEntry& e : entries) {
    if (e.isLink || !IsPlainName(e.name)) continue;
    if (e.isFolder) {
      skins_.push_back(Skin{e.name, false, false});
    } else if (EndsWithNoCase(e.name, kArchiveExtension)) {
      skins_.push_back(
          Skin{e.name.substr(0, e.name.size() - std::string(kArchiveExtension).size()), true, false});
    }
  }
  std::sort(skins_.begin(), skins_.end(), [](const Skin& a, const Skin& b) { return a.name < b.name; });
  const std::string wanted = Lowered(skinName_);
  for (std::size_t i = 0; i < skins_.size(); ++i) {
    if (Lowered(skins_[i].name) == wanted) {
      selected_ = static_cast<int>(i);
      break;
    }
  }
}

const std::string& CSkinMgr::GetSkinName(int index) const {
  static const std::string none;
  return index >= 0 && index < GetSkinCount() ? skins_[static_cast<std::size_t>(index)].name : none;
}

bool CSkinMgr::IsArchiveSkin(int index) const {
  return index >= 0 && index < GetSkinCount() && skins_[static_cast<std::size_t>(index)].archive;
}

bool CSkinMgr::SelectSkin(int index) {
  if (index < -1 || index >= GetSkinCount()) return false;
  if (index != selected_) {
    selected_ = index;
    // Bitmaps of the old look are loaded again from the new one.
    GetResourceCache().UnloadByExtension("bmp");
  }
  return true;
}

std::string CSkinMgr::GetCurrentSkinName() const {
  if (selected_ < 0) return GetMessageText(kDefaultSkinMessage);
  return skins_[static_cast<std::size_t>(selected_)].name;
}

std::string CSkinMgr::GetSkinFolder() const {
  if (selected_ < 0) return kUiFolder;
  const Skin& skin = skins_[static_cast<std::size_t>(selected_)];
  // Bitmaps are read below the texture folder "data\texture\", two levels under the working folder.
  return std::string("..\\..\\") + (skin.archive ? kTempFolder : kSkinFolder) + "\\" + skin.name + "\\";
}

void CSkinMgr::UnpackSkin() {
  if (selected_ < 0) return;
  Skin& skin = skins_[static_cast<std::size_t>(selected_)];
  if (!skin.archive || skin.unpacked) return;
  skin.unpacked = true;  // tried once per run, whatever the outcome
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(std::string(kSkinFolder) + "\\" + skin.name + kArchiveExtension, bytes)) return;
  UnpackArchive(bytes, std::string(kTempFolder) + "\\" + skin.name);
}

void CSkinMgr::GetColorChip(int column, int row, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) const {
  r = kMissingChip[0], g = kMissingChip[1], b = kMissingChip[2];
  const CBitmapRes* chip = LoadUiBitmap(UiPath("colorchip.bmp"));
  if (!chip || column < 0 || row < 0 || column >= chip->width || row >= chip->height) return;
  const std::uint32_t p = chip->GetPixel(column, row);
  r = static_cast<std::uint8_t>(p >> 16);
  g = static_cast<std::uint8_t>(p >> 8);
  b = static_cast<std::uint8_t>(p);
}

bool CSkinMgr::IsSafeEntryName(const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
  if (name.find(':') != std::string::npos || name.find('\0') != std::string::npos) return false;
  const std::vector<std::string> parts = Components(name);
  if (parts.empty()) return false;
  for (const std::string& part : parts) {
    if (part == ".." || part == "." || part.find_first_of("*?") != std::string::npos) return false;
  }
  return true;
}

int CSkinMgr::UnpackArchive(const std::vector<std::uint8_t>& bytes, const std::string& folder,
                            std::uint64_t limit) {
  CMemBufferFile file(bytes);
  CQPak pak;
  if (!pak.OpenArchive(&file)) return -1;
  // A fresh folder: what was there before (links included) is removed first, never followed.
  if (!MakeRealFolders(folder)) return -1;
  DeleteDirectoryTree(folder);
  if (!MakeRealFolders(folder)) return -1;
  int written = 0;
  std::uint64_t unpacked = 0;
  std::vector<std::uint8_t> data;
  for (std::uint32_t i = 0; i < pak.GetEntryCount(); ++i) {
    QPakEntry entry;
    std::string name;
    // An entry the reader refused at table load claims sizes the archive cannot hold: nothing is
    // allocated for it.
    if (!pak.IsEntryReadable(i) || !pak.GetEntryAt(i, entry, &name) || !IsSafeEntryName(name)) continue;
    // The skin as a whole stays within the limit; an entry that would pass it is left out.
    if (entry.realSize > limit - unpacked) continue;
    unpacked += entry.realSize;
    data.assign(static_cast<std::size_t>(entry.realSize) + 8, 0);
    if (!pak.ReadEntry(entry, data.data())) continue;
    const std::vector<std::string> parts = Components(name);
    std::string path = folder;
    for (std::size_t k = 0; k + 1 < parts.size(); ++k) path += "\\" + parts[k];
    if (!MakeRealFolders(path)) continue;
    path += "\\" + parts.back();
    std::unique_ptr<plat::IFile> out = plat::CreateForWrite(path);
    if (!out || !out->Write(data.data(), entry.realSize)) continue;
    ++written;
  }
  return written;
}
