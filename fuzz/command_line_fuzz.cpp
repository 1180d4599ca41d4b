// The launcher's command line as the client parses it: the account and password fields stay within
// their 64-byte records with a terminator, the edition is one of the table's, and the "/account:" file
// name is cut to its buffer.
#include <cstring>
#include <string>

#include "FuzzTarget.h"
#include "core/CommandLine.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  ParsedCommandLine parsed;
  ParseCommandLine(line, parsed);
  FUZZ_CHECK(std::memchr(parsed.account, 0, sizeof parsed.account) != nullptr);
  FUZZ_CHECK(std::memchr(parsed.password, 0, sizeof parsed.password) != nullptr);
  FUZZ_CHECK(std::memchr(parsed.accountFile, 0, sizeof parsed.accountFile) != nullptr);
  FUZZ_CHECK(parsed.hasId == (line.find("id:") != std::string::npos));
  FUZZ_CHECK(parsed.replay == (line.find("Replay") != std::string::npos));
  FUZZ_CHECK(!parsed.edition.present || parsed.edition.clientInfo);
  ComputeFirstLoginSubState(parsed.replay, static_cast<int>(size % 20), static_cast<int>(size % 7));
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (const char* s : {"id:player pw:secret 1vel1", "pw:x id:y 1pel1 /account:my.xml",
                        "id:a pw:b 2free2 Replay", "id:\tpw:\t/account:",
                        "1singmal1 id:"
                        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
    seeds.emplace_back(s, s + std::strlen(s));
}
