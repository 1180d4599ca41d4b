#include "core/CommandLine.h"

#include <cstring>

CommandLineAccountRecord CommandLineAccount;

const char* const kEditionTokens[19] = {
    "1vel1",  "1pel1",  "1gld1",  "2vel2",  "1eve1",   "1pk1",  "1free1", "2free2", "3free3",    "2pel2",
    "4free4", "5free5", "6free6", "1urdr1", "1thana1", "1old1", "1smb1",  "1twt1",  "1singmal1",
};

namespace {

struct EditionRow {
  const char* token;
  const char* archive;
  const char* clientInfo;
  int forcedServerType;
};

// Tested in this order; any other token of the list opens "data.qrf" alone with "clientinfo.xml".
const EditionRow kEditionRows[] = {
    {"1pel1", "sdata.qrf", "sclientinfo.xml", 1},          {"1gld1", "gdata.qrf", "gclientinfo.xml", 3},
    {"1eve1", "eventdata.qrf", "eventclientinfo.xml", -1}, {"1pk1", "pkdata.qrf", "pkclientinfo.xml", -1},
    {"1free1", "fdata.qrf", "fclientinfo.xml", -1},        {"2free2", "f2data.qrf", "f2clientinfo.xml", -1},
    {"2pel2", "tdata.qrf", "tclientinfo.xml", -1},
};

}  // namespace

ParsedCommandLine::~ParsedCommandLine() {
  WipeSecret(password, sizeof password);
}

void WipeSecret(void* data, std::size_t size) {
  volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) p[i] = 0;
}

bool ExtractAfter(const std::string& line, const char* key, const char* stops, char* out, std::size_t size) {
  if (size == 0) return false;
  out[0] = '\0';
  std::size_t at = line.find(key);
  if (at == std::string::npos) return false;
  std::size_t begin = at + std::strlen(key);
  std::size_t end = line.find_first_of(stops, begin);
  if (end == std::string::npos) end = line.size();
  std::size_t n = end - begin;
  if (n > size - 1) n = size - 1;
  std::memcpy(out, line.data() + begin, n);
  out[n] = '\0';
  return true;
}

EditionChoice ChooseEdition(const std::string& line) {
  EditionChoice choice;
  for (const char* token : kEditionTokens) {
    if (line.find(token) != std::string::npos) {
      choice.present = true;
      break;
    }
  }
  if (!choice.present) return choice;
  for (const EditionRow& row : kEditionRows) {
    if (line.find(row.token) != std::string::npos) {
      choice.archive = row.archive;
      choice.clientInfo = row.clientInfo;
      choice.forcedServerType = row.forcedServerType;
      break;
    }
  }
  return choice;
}

void ParseCommandLine(const std::string& line, ParsedCommandLine& out) {
  out.replay = line.find("Replay") != std::string::npos;
  out.hasId = ExtractAfter(line, "id:", " ", out.account, sizeof out.account);
  out.hasPassword = ExtractAfter(line, "pw:", " ", out.password, sizeof out.password);
  out.edition = ChooseEdition(line);
  // The "/account:" name ends at a NUL (the end of the line here), a tab or a blank.
  out.hasAccountFile = ExtractAfter(line, "/account:", "\t ", out.accountFile, sizeof out.accountFile);
}

int ComputeFirstLoginSubState(bool replay, int s, int t) {
  if (replay) return 29;
  if (s == 4 || s == 8 || s == 9 || s == 12) return 1;
  if (s == 6 && t == 0) return 1;
  if (s == 0) return 0;
  if (t == 0 || s == 2) return 2;
  if (t == 5 || s == 3 || s == 19) return 2;
  return 0;
}
