#pragma once
// The interface skins. A skin is a folder under ".\skin\" holding the interface bitmaps under the
// names they have below the interface folder ("basic_interface\titlebar_left.bmp", "colorchip.bmp"),
// or an archive ".\skin\NAME.qrf" with the same names as entries, which is unpacked into the temporary
// skin folder ("SkinTemp\NAME\") the first time the skin is used. The skin named by the option
// "SkinName" is selected when the skins are listed; index -1 is the basic look.
#include <cstdint>
#include <string>
#include <vector>

class CSkinMgr {
 public:
  static constexpr const char* kBasicSkinName = "<Basic Skin>";
  static constexpr const char* kSkinFolder = "skin";
  static constexpr const char* kTempFolder = "SkinTemp";
  static constexpr const char* kArchiveExtension = ".qrf";
  // The colour GetColorChip answers for a missing chip or a cell outside it: red, what a bitmap answers
  // outside its pixels.
  static constexpr std::uint8_t kMissingChip[3] = {255, 0, 0};

  // Lists the skins (start-up); the skin of the skin-name text is selected, or the basic look.
  void ListSkins();
  int GetSkinCount() const { return static_cast<int>(skins_.size()); }
  const std::string& GetSkinName(int index) const;
  bool IsArchiveSkin(int index) const;
  int GetSelectedIndex() const { return selected_; }
  // Selects a skin (-1: the basic look); the bitmaps loaded so far are given up when it changes. False
  // for an index outside the list.
  bool SelectSkin(int index);

  // The skin-name text the options set (read and written by the client state's option file).
  void SetSkinName(const std::string& name) { skinName_ = name.empty() ? kBasicSkinName : name; }
  const std::string& SkinName() const { return skinName_; }
  // The selected skin's name; message text 3090 for the basic look.
  std::string GetCurrentSkinName() const;
  // The selected skin's folder relative to the texture folder, ending in "\"; the interface folder for
  // the basic look.
  std::string GetSkinFolder() const;
  // Unpacks the selected skin when it is an archive not yet unpacked in this run; otherwise nothing.
  void UnpackSkin();
  // The red, green and blue of a cell of the colour chip "유저인터페이스\colorchip.bmp" as the
  // interface paths resolve it.
  void GetColorChip(int column, int row, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) const;

  // The most bytes one skin archive unpacks to (its entries' sizes added up); an interface's bitmaps
  // take a few megabytes.
  static constexpr std::uint64_t kMaxUnpackedBytes = 64u << 20;
  // Unpacks an archive (bytes of the program's archive format) into a game folder: each entry under its
  // name below the folder. Entries whose names are absolute, hold a drive colon or climb out with ".."
  // are skipped, and the folder is made anew so that nothing in it (a link among them) was there
  // before. Entries the archive reader found unreadable (sizes the archive cannot hold) are skipped
  // before anything is allocated for them, and so is every entry that would take the unpacked total
  // past `limit`. Answers the number of files written, -1 when the archive cannot be read or the
  // folder made.
  static int UnpackArchive(const std::vector<std::uint8_t>& bytes, const std::string& folder,
                           std::uint64_t limit = kMaxUnpackedBytes);
  // Whether an entry name may be written below a folder.
  static bool IsSafeEntryName(const std::string& name);

 private:
  struct Skin {
    std::string name;  // the folder's name, or the archive's without its extension
    bool archive = false;
    bool unpacked = false;
  };
  std::vector<Skin> skins_;
  int selected_ = -1;
  std::string skinName_ = kBasicSkinName;
};

// The skin manager of the process, made on first use.
CSkinMgr& GetSkinMgr();
