#include "support/core/NumberedMessages.h"

#include <cstddef>
#include <vector>

#include "core/MsgStringTable.h"

namespace {

struct NumberedTable {
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
};

}  // namespace

void LoadNumberedMessages(const std::map<int, std::string>& own) {
  // One table for each set of own texts; a map keeps its entries where they are.
  static std::map<std::map<int, std::string>, NumberedTable> tables;
  NumberedTable& table = tables[own];
  if (table.texts.empty()) {
    table.texts.resize(kMessageCount);
    for (int n = 0; n < kMessageCount; ++n)
      table.texts[static_cast<std::size_t>(n)] = "M" + std::to_string(n);
    for (const auto& [n, text] : own)
      if (n >= 0 && n < kMessageCount) table.texts[static_cast<std::size_t>(n)] = text;
    for (const std::string& t : table.texts) table.pointers.push_back(t.c_str());
  }
  SetBuiltinMessageTable(table.pointers.data(), table.pointers.size());
  LoadMessageTable();
  SetBuiltinMessageTable(nullptr, 0);
}
