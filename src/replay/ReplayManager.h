#pragma once
// CReplayManager: the list of replay files in the "Replay" folder, the player's choice among them, the
// name of a new recording, and the logged-in player's values (account, sex, server list) that a
// playback would otherwise overwrite. It opens files through the stream bound to it: a new file for
// recording, the selected one for playback. Main thread only.
//
// A name the player types becomes part of a path: it is refused unless it is code page 949 text without
// separators, colons, control bytes or a leading ".", short enough that "Replay\" + name + ".vrf" fits
// 260 bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "net/ServerRecord.h"

class CReplayStream;
enum class ReplayOpenMode : std::int32_t;

class CReplayManager {
 public:
  static constexpr std::size_t kPathSize = 260;
  static constexpr std::size_t kMaxOwnName = kPathSize - 1 - 7 - 4;  // 248: "Replay\" and ".vrf"
  static constexpr int kMaxServers = 100;

  struct Entry {
    std::int32_t number = 0;
    std::string name;
  };

  bool SetStream(CReplayStream* stream);
  CReplayStream* Stream() const { return stream_; }
  bool RefreshList();
  bool Select(int index);
  int Selected() const { return selected_; }
  int Count() const { return static_cast<int>(files_.size()); }
  const std::vector<Entry>& Files() const { return files_; }
  const char* GetFileName(int index) const;
  // Takes the player's own name for the next recording; null (and the name forgotten) when the
  // own-name flag is off or the name is refused.
  const char* SetName(const char* name);
  bool NameExists() const;
  // 1: the name buffer holds the path of the next recording; -2: refused (the own name exists and
  // overwriting is off, or no own name was given).
  int MakeFileName();
  // 1 opened, 0 failed, -2 refused. A recording is given the ids of the windows open as it begins
  // (`count` of them from `windowIds`; a negative count or no array gives none); they are kept with it
  // until the next open. A playback keeps none.
  int Open(ReplayOpenMode mode, int count = 0, const int* windowIds = nullptr);
  // The ids of the windows open when the recording opened last began, in the window manager's order.
  const std::vector<int>& RecordingWindowIds() const { return recordingWindows_; }
  const std::string& NameBuffer() const { return nameBuffer_; }

  // Whether a name may be used as the player's own file name.
  static bool IsValidOwnName(const char* name);
  // The number an automatic name carries ("VelmoriaReplay_%04d.vrf"); 0 for any other name.
  static std::int32_t NumberOf(const std::string& name);

  std::uint8_t ownNameFlag = 1;
  std::uint8_t noOverwriteFlag = 1;
  std::int32_t savedAccountId = 0;
  std::int32_t savedSex = 0;
  std::int32_t savedServerCount = 0;
  std::vector<ServerRecord> savedServers = std::vector<ServerRecord>(kMaxServers);

 private:
  int selected_ = -1;
  std::vector<Entry> files_;
  CReplayStream* stream_ = nullptr;
  std::string nameBuffer_;
  std::vector<int> recordingWindows_;
};

CReplayManager& GetReplayManager();
