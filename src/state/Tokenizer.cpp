#include "state/Tokenizer.h"

#include "res/ErrorSink.h"
#include "res/TextUtils.h"

void CTokenizer::SetLine(const std::string& line) {
  SplitLineIntoWords(words_, line);
}

const std::string& CTokenizer::operator[](int index) const {
  if (index >= 0 && index < GetCount()) return words_[static_cast<std::size_t>(index)];
  // One box that lists the words, rather than one box per word.
  std::string report = "Error in CTokenizer :: operator []";
  for (const std::string& word : words_) report += "\n" + word;
  ShowErrorBox(report.c_str());
  static const std::string kEmpty;
  return kEmpty;
}
