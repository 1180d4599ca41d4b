#include "res/RmaRes.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceTypes.h"
#include "res/TextUtils.h"

namespace {

CRmaRes g_rmaPrototype;
CResTypeRegistration g_rmaType("rma", &g_rmaPrototype);

// The words of one line with checked access: a word past the end shows the error box and then each
// word of the line in its own box, and answers an empty word.
class LineWords {
 public:
  explicit LineWords(const std::vector<std::string>& words) : words_(words) {}
  std::size_t Size() const { return words_.size(); }
  const std::string& operator[](std::size_t i) const {
    if (i < words_.size()) return words_[i];
    ShowErrorBox("Error in CTokenizer :: operator []");
    for (const std::string& w : words_) ShowErrorBox(w.c_str());
    static const std::string kNone;
    return kNone;
  }

 private:
  const std::vector<std::string>& words_;
};

// The C library's number reading: leading digits, 0 when there are none.
std::int32_t ToInt(const std::string& word) {
  return static_cast<std::int32_t>(std::strtol(word.c_str(), nullptr, 10));
}

float ToFloat(const std::string& word) {
  const double d = std::strtod(word.c_str(), nullptr);
  if (std::isnan(d)) return NAN;
  if (d > FLT_MAX) return INFINITY;
  if (d < -FLT_MAX) return -INFINITY;
  return static_cast<float>(d);
}

}  // namespace

bool CRmaRes::Load(const char* path) {
  CFile file;
  if (file.Open(path, CFile::kModeRead, true) && file.Data()) {
    LoadFromText(reinterpret_cast<const char*>(file.Data()), file.GetSize());
  }
  return true;
}

void CRmaRes::Reset() {
  actions.clear();
  rsxNames.clear();
  rsxIndex.clear();
}

void CRmaRes::LoadFromText(const char* text, std::size_t size) {
  if (!text) return;
  // The text ends at its first zero byte, as a C string would.
  const void* nul = std::memchr(text, 0, size);
  const std::size_t end = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : size;
  std::istringstream in(std::string(text, end));
  std::int32_t currentRsx = -1;
  std::vector<std::string> words;
  while (in.good()) {
    ReadLineWords(words, in);
    if (!words.empty()) ApplyLine(words, currentRsx);
  }
}

void CRmaRes::ApplyLine(const std::vector<std::string>& lineWords, std::int32_t& currentRsx) {
  const LineWords w(lineWords);
  const std::string& key = w[0];
  if (key == "#rsxname") {
    ++currentRsx;
    if (rsxNames.size() <= static_cast<std::size_t>(currentRsx)) rsxNames.resize(currentRsx + 1);
    rsxNames[currentRsx] = w[1];
  } else if (key == "#action") {
    const std::uint32_t number = static_cast<std::uint32_t>(ToInt(w[1]));
    if (number >= kMaxActions) {
      ShowErrorBox("Syntax Error in Rma");
      return;
    }
    if (actions.size() <= number) {
      actions.resize(number + 1);
      rsxIndex.resize(number + 1, 0);
    }
    RmaAction& a = actions[number];
    // "중복되는 액션이 있음"
    if (a.value3 != -1)
      ShowErrorBox("\xC1\xDF\xBA\xB9\xB5\xC7\xB4\xC2 \xBE\xD7\xBC\xC7\xC0\xCC \xC0\xD6\xC0\xBD");
    a.value2 = ToInt(w[2]);
    a.value3 = ToInt(w[3]);
    a.value4 = ToInt(w[4]);
    if (w.Size() >= 6) {
      a.extras.clear();
      for (std::size_t i = 5; i < w.Size(); ++i) a.extras.push_back(ToInt(w[i]));
    }
    rsxIndex[number] = currentRsx;
  } else if (key == "#interiorzoom") {
    interiorZoom = ToFloat(w[1]);
  } else if (key == "#interioroffsetx") {
    interiorOffsetX = ToInt(w[1]);
  } else if (key == "#interioroffsety") {
    interiorOffsetY = ToInt(w[1]);
  } else if (key == "#interiorframes") {
    interiorFramesFirst = ToInt(w[1]);
    interiorFramesSecond = ToInt(w[2]);
  } else if (key == "#shadowzoom") {
    shadowZoom = ToFloat(w[1]);
  } else {
    ShowErrorBox("Syntax Error in Rma");
  }
}

const RmaAction* CRmaRes::Action(int action) const {
  if (action < 0 || static_cast<std::size_t>(action) >= actions.size()) return nullptr;
  return &actions[action];
}

std::int32_t CRmaRes::GetValue2(int action) const {
  const RmaAction* a = Action(action);
  return a ? a->value2 : RmaAction().value2;
}

std::int32_t CRmaRes::GetValue3(int action) const {
  const RmaAction* a = Action(action);
  return a ? a->value3 : RmaAction().value3;
}

std::int32_t CRmaRes::GetValue4(int action) const {
  const RmaAction* a = Action(action);
  return a ? a->value4 : RmaAction().value4;
}

std::int32_t CRmaRes::GetFirstExtra(int action) const {
  const RmaAction* a = Action(action);
  return a && !a->extras.empty() ? a->extras.front() : -1;
}

int CRmaRes::HasExtra(int action, std::int32_t value) const {
  const RmaAction* a = Action(action);
  if (!a) return 0;
  for (std::int32_t e : a->extras) {
    if (e == value) return 1;
  }
  return 0;
}

std::string CRmaRes::GetRsxName(int action) const {
  if (!Action(action) || static_cast<std::size_t>(action) >= rsxIndex.size()) return std::string();
  const std::int32_t index = rsxIndex[action];
  if (index < 0 || static_cast<std::size_t>(index) >= rsxNames.size()) return std::string();
  return rsxNames[index];
}

int CRmaRes::IsActionDefined(int action) const {
  const RmaAction* a = Action(action);
  return a && a->value3 != -1 ? 1 : 0;
}
