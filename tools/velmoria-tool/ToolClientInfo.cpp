// velmoria-tool clientinfo FILE: reads a client-information file the way the client does at start-up
// and prints what it chose.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ToolCommands.h"
#include "core/ClientInfo.h"
#include "res/ErrorSink.h"

namespace {

const char* LanguageObjectName(LanguageObjectKind k) {
  switch (k) {
    case LanguageObjectKind::kLanguageTC:
      return "CLanguageTC";
    case LanguageObjectKind::kLanguageTH:
      return "CLanguageTH";
    case LanguageObjectKind::kLanguageARB:
      return "CLanguageARB";
    default:
      return "CLanguage";
  }
}

}  // namespace

int CmdClientInfo(const ToolArgs& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: velmoria-tool clientinfo FILE\n");
    return 2;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(args[0], ec)) {
    std::fprintf(stderr, "velmoria-tool clientinfo: %s: %s\n", args[0].c_str(),
                 std::filesystem::exists(args[0], ec) ? "not a file" : "no such file");
    return 1;
  }
  std::ifstream in(args[0], std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "velmoria-tool clientinfo: cannot read %s\n", args[0].c_str());
    return 1;
  }
  const std::size_t slash = args[0].find_last_of("/\\");
  const std::string name = slash == std::string::npos ? args[0] : args[0].substr(slash + 1);
  {
    ScopedErrorBoxMute quiet;  // the client's box for a file it cannot use; this tool says so itself
    InitClientInfoFromBytes(name, bytes.data(), bytes.size(), true);
  }
  // What follows would be the built-in values: say that the file held none instead.
  if (!GetClientInfoRoot()) {
    std::fprintf(stderr, "velmoria-tool clientinfo: %s: no <clientinfo> element (%s)\n", args[0].c_str(),
                 bytes.empty() ? "the file is empty" : "not a client-information document");
    return 1;
  }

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
