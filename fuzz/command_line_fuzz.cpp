// The launcher's command line as the client parses it: the account and password fields stay within
// their 64-byte records with a terminator, the edition is one of the table's, and the "/account:" file
// name is cut to its buffer.
#include <cstring>
#include <string>

#include "FuzzSeeds.h"
#include "app/core/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  ParsedCommandLine parsed;
  ParseCommandLine(line, parsed);
  if (std::memchr(parsed.account, 0, sizeof parsed.account) == nullptr) __builtin_trap();
  if (std::memchr(parsed.password, 0, sizeof parsed.password) == nullptr) __builtin_trap();
  if (std::memchr(parsed.accountFile, 0, sizeof parsed.accountFile) == nullptr) __builtin_trap();
  if (parsed.hasId != (line.find("id:") != std::string::npos)) __builtin_trap();
  if (parsed.replay != (line.find("Replay") != std::string::npos)) __builtin_trap();
  if (parsed.edition.present && !parsed.edition.clientInfo) __builtin_trap();
  ComputeFirstLoginSubState(parsed.replay, static_cast<int>(size % 20), static_cast<int>(size % 7));
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (const char* s : {"id:player pw:secret 1vel1", "pw:x id:y 1pel1 /account:my.xml",
                        "id:a pw:b 2free2 Replay", "id:\tpw:\t/account:",
                        "1singmal1 id:"
                        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
    seeds.emplace_back(s, s + std::strlen(s));
}
