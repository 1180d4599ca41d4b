#include "state/TipOfTheDay.h"

#include "core/UiLink.h"
#include "res/File.h"
#include "res/ServiceSettings.h"

CTipOfTheDay g_tipOfTheDay;

std::string CTipOfTheDay::FileName(bool& diskOnly) const {
  diskOnly = true;
  if (ServiceType == 0) return "tipOfTheday.txt";
  if (ServiceType == 19) return nativeLanguage_ ? "tipoftheday.txt" : "tipOfTheday_Eng.txt";
  diskOnly = false;
  return UiLink().LocalizedPath("tipofday.txt");
}

int CTipOfTheDay::Load() {
  loaded_ = true;
  bool diskOnly = false;
  const std::string name = FileName(diskOnly);
  CFile file;
  // The disk files lie in the working folder itself; the other one comes from the data folder or the
  // archives.
  if (!file.Open(name.c_str(), CFile::kModeRead, !diskOnly, diskOnly)) return 0;
  LoadFromMemory(reinterpret_cast<const char*>(file.Data()), file.GetSize());
  return 1;
}

void CTipOfTheDay::LoadFromMemory(const char* data, std::size_t size) {
  loaded_ = true;
  if (!data) return;
  Tip lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      lines.emplace_back(data + start, i - start);
      start = i + 1;
    } else if (data[i] == '#') {
      lines.emplace_back(data + start, i - start);
      tips_.push_back(std::move(lines));
      lines.clear();
      start = i + 1;
    }
  }
}

const Tip& CTipOfTheDay::GetTip(int index) {
  static const Tip kNoTip;
  if (!loaded_) Load();
  if (tips_.empty()) return kNoTip;
  if (index < 0 || static_cast<std::size_t>(index) >= tips_.size()) return tips_.front();
  return tips_[static_cast<std::size_t>(index)];
}

int CTipOfTheDay::GetCount() {
  if (!loaded_) Load();
  return static_cast<int>(tips_.size());
}

void CTipOfTheDay::Reset() {
  loaded_ = false;
  tips_.clear();
}
