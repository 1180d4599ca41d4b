// velmoria-tool clientinfo FILE: reads a client-information file the way the client does at start-up
// and prints what it chose.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ToolCommands.h"
#include "app/core/ClientInfo.h"

namespace {

const char* LanguageObjectName(LanguageObjectKind k) {
  switch (k) {
    case LanguageObjectKind::kLanguageTC: return "CLanguageTC";
    case LanguageObjectKind::kLanguageTH: return "CLanguageTH";
    case LanguageObjectKind::kLanguageARB: return "CLanguageARB";
    default: return "CLanguage";
  }
}

}  // namespace

int CmdClientInfo(const ToolArgs& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: velmoria-tool clientinfo FILE\n");
    return 2;
  }
  std::ifstream in(args[0], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "velmoria-tool: cannot open %s\n", args[0].c_str());
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t slash = args[0].find_last_of("/\\");
  const std::string name = slash == std::string::npos ? args[0] : args[0].substr(slash + 1);
  InitClientInfoFromBytes(name, bytes.data(), bytes.size(), true);

  const ClientInfoValues& v = ClientInfo();
  std::printf("servicetype: %d\n", ServiceType);
  std::printf("servertype: %d\n", ServerType);
  std::printf("flags: hideaccountlist=%d passwordencrypt=%d passwordencrypt2=%d readfolder=%d\n",
              v.hideAccountList, v.passwordEncrypt, v.passwordEncrypt2, v.readFolder);
  std::printf("connection: address=%s port=%s domain=%s version=%d\n", v.address.c_str(), v.port.c_str(),
              v.domain.c_str(), v.clientVersion);
  std::printf("registrationweb: %s\n", v.registrationWeb.c_str());
  std::printf("admins:");
  for (std::uint32_t id : v.adminList) std::printf(" %u", id);
  std::printf("\nyellow:");
  for (std::uint32_t id : v.yellowList) std::printf(" %u", id);
  std::printf("\nlanguage: kind=%d codepage=%d object=%s multicodepage=%d\n", LanguageKind, ServiceCodePage,
              LanguageObjectName(v.languageObject), MultiCodePageMode);
  std::printf("launcher: %s replacement=%s licence=%s\n", v.launcherName.c_str(), v.replacementName.c_str(),
              v.licenceFile.c_str());
  return 0;
}
