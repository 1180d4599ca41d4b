// The "#" text-table reader in its three modes, and the item script parser over the mode-2 tokens.
// A text is accepted when it holds a token.
#include <cstring>
#include <string>

#include "FuzzTarget.h"
#include "res/ErrorSink.h"
#include "res/ServiceSettings.h"
#include "state/ItemTables.h"
#include "state/TextTableStore.h"

namespace {

struct SilentSink : IErrorSink {
  int Show(const char*, unsigned) override { return 1; }
};

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  static SilentSink sink;
  SetErrorSink(&sink);
  ServiceCodePage = 949;
  const char* text = reinterpret_cast<const char*>(data);
  CTextTableStore store;
  std::vector<char*> tokens;
  bool accepted = false;
  for (int mode = 0; mode < 3; ++mode) {
    store.LoadTextTableFromMemory(tokens, text, size, mode);
    std::size_t bytes = 0;
    for (const char* t : tokens) {
      FUZZ_CHECK(mode == 2 || t);  // null entries only in mode 2
      if (t) bytes += std::strlen(t) + 1;
    }
    FUZZ_CHECK(bytes <= size + 1);  // tokens never overlap
    if (mode == 0) accepted = !tokens.empty();
  }
  CItemTables tables;
  tables.ParseItemRecords(tokens);
  (void)tables.FindIdsByName("a", false, true);
  SetErrorSink(nullptr);
  return accepted;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "12#Apple#\r\n//comment#x\r\n##\r\n1#tail\n2#last",
      "501#\r\nRed_Potion#\r\nA potion.\r\nHeals.#\r\nRed_Potion#\r\n#\r\n"
      "4001#\r\nPoring_Card#\r\nLUK + 2#\r\nidenitfied equal unidentified#\r\n502#\r\nCut#\r\n",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
