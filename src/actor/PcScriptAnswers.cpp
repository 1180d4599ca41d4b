#include "actor/PcScriptAnswers.h"

int CPcScriptAnswers::depth_ = 0;
const CLuaBridge* CPcScriptAnswers::host_ = nullptr;
std::unordered_map<CPcScriptAnswers::Key, int, CPcScriptAnswers::KeyHash> CPcScriptAnswers::answers_;

CPcScriptAnswers::Scope::Scope() {
  ++depth_;
}

CPcScriptAnswers::Scope::~Scope() {
  if (--depth_ > 0) return;
  host_ = nullptr;
  answers_.clear();
}

std::size_t CPcScriptAnswers::KeyHash::operator()(const Key& k) const {
  // FNV-1a over the question and its arguments.
  std::uint64_t h = 14695981039346656037ull;
  const auto mix = [&h](std::int32_t v) {
    h ^= static_cast<std::uint32_t>(v);
    h *= 1099511628211ull;
  };
  mix(k.question);
  for (std::int32_t a : k.args) mix(a);
  return static_cast<std::size_t>(h);
}

bool CPcScriptAnswers::Find(const CLuaBridge* host, Question question, const Args& args, int& answer) {
  if (depth_ <= 0 || !host || host != host_) return false;
  const auto it = answers_.find(Key{question, args});
  if (it == answers_.end()) return false;
  answer = it->second;
  return true;
}

void CPcScriptAnswers::Keep(const CLuaBridge* host, Question question, const Args& args, int answer) {
  if (depth_ <= 0 || !host) return;
  if (host != host_) {
    answers_.clear();
    host_ = host;
  }
  answers_[Key{question, args}] = answer;
}

std::size_t CPcScriptAnswers::Count() {
  return answers_.size();
}
