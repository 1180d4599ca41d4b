#include "core/FormatMessageText.h"

#include <mutex>
#include <set>

#include "core/MsgStringTable.h"
#include "core/Trace.h"

namespace {

// Whether the text's conversions are exactly the declared ones: a prefix of them that is not also a
// prefix of the declared ones without the last.
bool MatchesExactly(const std::string& text, const std::string& declared) {
  if (!IsAcceptedTemplate(text, declared)) return false;
  return declared.empty() || !IsAcceptedTemplate(text, declared.substr(0, declared.size() - 1));
}

std::string Declared(std::initializer_list<TemplateArg> values) {
  std::string declared;
  for (const TemplateArg& v : values) declared.push_back(v.Kind());
  return declared;
}

}  // namespace

std::string FormatCheckedText(const char* text, std::initializer_list<TemplateArg> values) {
  if (!text) return {};
  const std::string declared = Declared(values);
  const std::string format = text;
  if (!MatchesExactly(format, declared)) return {};
  return FormatDataTemplate(format, declared, values);
}

std::string FormatMessageText(int number, std::initializer_list<TemplateArg> values) {
  const char* text = GetMessageText(number);
  const std::string declared = Declared(values);
  if (text && MatchesExactly(text, declared)) return FormatDataTemplate(text, declared, values);
  static std::mutex guard;
  static std::set<int> logged;
  const std::lock_guard<std::mutex> lock(guard);
  if (logged.insert(number).second)
    Trace("message text " + std::to_string(number) + " does not match its values: shown empty");
  return {};
}
