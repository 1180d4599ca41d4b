// The word filter: a word list and a line from one input (split at the first zero byte), then finding
// and masking. A masked line is never longer than the line, and a line without a word is only
// lower-cased. An input is accepted when its list holds a word.
#include <cstring>
#include <string>

#include "FuzzTarget.h"
#include "res/ServiceSettings.h"
#include "state/StateText.h"
#include "state/WordFilter.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  ServiceCodePage = 949;
  const char* text = reinterpret_cast<const char*>(data);
  const void* zero = size ? std::memchr(text, 0, size) : nullptr;
  const std::size_t listSize = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : size;
  CWordFilter filter;
  filter.LoadFromMemory(text, listSize);
  const std::string line =
      listSize < size ? std::string(text + listSize + 1, size - listSize - 1) : std::string();
  const std::string cline(line.c_str());
  const bool found = filter.ContainsWord(cline.c_str());
  std::string masked = line;
  filter.MaskWords(masked);
  FUZZ_CHECK(masked.size() <= cline.size());
  std::string lowered = cline;
  ToLowerDbcs(lowered);
  FUZZ_CHECK(found || masked == lowered);
  return filter.GetWordCount() > 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const std::string inputs[] = {
      std::string("abc\r\n  \r\n\t\xB9\xD9\xBA\xB8  \r\n//c\r\nQuiet#Two Words\r\n") + '\0' +
          "xxABCyy \xB9\xD9\xBA\xB8 two words",
      std::string("bc\r\n") + '\0' +
          "\x81"
          "bcbc",
  };
  for (const std::string& s : inputs) seeds.emplace_back(s.begin(), s.end());
}
