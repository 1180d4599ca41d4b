#pragma once
// The tips the tip-of-the-day window pages through, loaded on first use from a file chosen by service
// type: lines end with LF, a "#" ends the current tip (the text before it is the tip's last line),
// lines after the last "#" belong to no tip.
#include <cstddef>
#include <string>
#include <vector>

using Tip = std::vector<std::string>;

class CTipOfTheDay {
 public:
  // Sets the loaded flag (a file that fails is not tried again), reads the file and appends its tips.
  // 1 on success, 0 when the file is missing or cannot be opened.
  int Load();
  // Appends the tips of a file's text (and counts as loaded).
  void LoadFromMemory(const char* data, std::size_t size);
  // The tip at `index` (loading first when not loaded); the first tip for an index outside the tips;
  // an empty tip when there are none.
  const Tip& GetTip(int index);
  int GetCount();
  bool IsLoaded() const { return loaded_; }
  // The login mode's language flag of service type 19: the native tip file instead of the English one.
  void SetNativeLanguage(bool native) { nativeLanguage_ = native; }
  // Forgets the tips and the loaded flag (tests, tools).
  void Reset();

  // The file of the service type and whether it is read from the working folder's disk only.
  std::string FileName(bool& diskOnly) const;

 private:
  bool loaded_ = false;
  bool nativeLanguage_ = false;
  std::vector<Tip> tips_;
};

// The program's tips.
extern CTipOfTheDay g_tipOfTheDay;
