#pragma once
// The words of one line, split at white space by the client's line splitter ("..." is one word, "//"
// ends the line), handed out by index. The chat-command parser, the emotion-text test and the
// animated-model reader use it.
#include <string>
#include <vector>

class CTokenizer {
 public:
  CTokenizer() = default;
  explicit CTokenizer(const std::string& line) { SetLine(line); }

  // Replaces the words by those of `line`.
  void SetLine(const std::string& line);
  // The word list itself, for a splitter that fills it.
  std::vector<std::string>& Words() { return words_; }

  int GetCount() const { return static_cast<int>(words_.size()); }
  // The word at `index`. An index outside the words shows one error box ("Error in CTokenizer ::
  // operator []" and the words of the line, one per line) and answers an empty word.
  const std::string& operator[](int index) const;

 private:
  std::vector<std::string> words_;
};
