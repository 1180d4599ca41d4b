#pragma once
// The guild's information page (window 60, page 0): the guild's basic values, its emblem, the tendency
// graph and the first three allied and hostile guilds. The master may replace the emblem by a 24 x 24
// bitmap of the "emblem" folder under the working folder (the file's bytes are compressed and sent as
// they are stored) and end an alliance or an enmity through the pop-up menu of a relation row.
#include <cstdint>
#include <string>
#include <vector>

#include "wnd/UIGuildWnd.h"

class UIBitmapButton;

class UIGuildInfoManageWnd : public UIGuildWnd {
 public:
  static constexpr int kIdEditEmblem = 263;
  static constexpr int kModeEmblemUpload = 102;
  static constexpr int kModeEmblemRequest = 108;
  static constexpr int kModeEndRelation = 127;
  static constexpr int kCmdEndRelation = 27;
  static constexpr int kTextEndRelation = 351;
  static constexpr int kEmblemSide = 24;
  // The upload's packet holds at most 2048 bytes: 4 of header and the compressed file.
  static constexpr std::size_t kMaxEmblemUpload = 2048 - 4;
  // A bitmap file read for an upload is at most this long (a 24 x 24 bitmap needs far less).
  static constexpr std::uint64_t kMaxEmblemFileBytes = 16384;
  static constexpr const char* kEmblemFolder = "emblem";

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnRBtnUp(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  int GetPageIndex() const override { return 0; }

  // The plain "*.bmp" files of the emblem folder ("." and "..", folders and links left out).
  void ListEmblemFiles();
  // Reads the named file of the emblem folder and keeps its compressed bytes when it is a plain file,
  // not too long, a 24 x 24 bitmap, and compresses to an upload that fits; otherwise keeps nothing.
  // Answers whether bytes are kept.
  bool LoadEmblemFile(const std::string& name);
  void MakeEmblemName();

  const std::vector<std::string>& EmblemFiles() const { return emblemFiles_; }
  const std::vector<std::uint8_t>& EmblemBytes() const { return emblemBytes_; }
  const std::string& EmblemName() const { return emblemName_; }
  int SelectedAlly() const { return selectedAlly_; }
  int SelectedEnemy() const { return selectedEnemy_; }
  UIBitmapButton* EditButton() const { return editButton_; }

 private:
  void PlaceEditButton();
  void EditEmblem();
  void ChooseEmblem(std::int64_t index);
  void OpenRelationMenu();
  void RunMenuCommand(std::int64_t index);
  // The selected relation row brought to where its guild now stands among the first three of its
  // kind; no selection once the guild has left them.
  void FollowRelation();

  UIBitmapButton* editButton_ = nullptr;
  std::vector<std::string> emblemFiles_;
  std::vector<MenuEntry> menu_;
  std::vector<std::uint8_t> emblemBytes_;
  std::int32_t guildId_ = 0;
  std::int32_t emblemVersion_ = 0;
  std::string emblemName_;
  int selectedAlly_ = -1;
  int selectedEnemy_ = -1;
  // The guild of the selected relation row (0: the row held none): the menu's target.
  std::int32_t selectedGuildId_ = 0;
};
