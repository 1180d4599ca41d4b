#include "core/ClientInfo.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <memory>

#include "core/ConfigFileAccess.h"
#include "core/MsgStringTable.h"
#include "core/UiLink.h"
#include "platform/api/FileSystem.h"
#include "platform/api/LocalTime.h"
#include "res/ErrorSink.h"
#include "res/FileStore.h"
#include "res/ResourceCache.h"
#include "res/TextUtils.h"
#include "res/XmlReader.h"

namespace {

struct State {
  ClientInfoValues values;
  CXmlDocument document;
};

State& S() {
  static State s;
  return s;
}

struct NamedNumber {
  const char* text;
  int number;
};

const NamedNumber kServiceTypes[] = {
    {"korea", 0},    {"america", 1},   {"japan", 2},      {"china", 3},      {"taiwan", 4},
    {"thai", 5},     {"indonesia", 6}, {"philippine", 7}, {"malaysia", 8},   {"singapore", 9},
    {"germany", 10}, {"india", 11},    {"brazil", 12},    {"australia", 13}, {"russia", 14},
    {"vietnam", 15}, {"chile", 17},    {"france", 18},    {"uae", 19},       {"eu", 20},
};
// Loading pictures are looked for up to this many.
constexpr int kMaxLoadingImages = 100;

const NamedNumber kServerTypes[] = {{"primary", 0}, {"pelmir", 1}, {"local", 2}, {"pk", 5}};

int FromTable(const NamedNumber* table, std::size_t n, const std::string& text) {
  for (std::size_t i = 0; i < n; ++i)
    if (text == table[i].text) return table[i].number;
  return -1;
}

// The built-in account server of the Korean service answers on the local machine by default; the
// staff lists are fixed ids of the local test world.
const char kBuiltinAddress[] = "127.0.0.1";
const char kBuiltinRegistrationWeb[] = "http://127.0.0.1/register";

std::vector<std::uint32_t> BuiltinAdminList() {
  std::vector<std::uint32_t> ids;
  for (std::uint32_t i = 0; i < 45; ++i) ids.push_back(1000000u + i);
  return ids;
}
std::vector<std::uint32_t> BuiltinYellowList() {
  std::vector<std::uint32_t> ids = BuiltinAdminList();
  for (std::uint32_t i = 45; i < 48; ++i) ids.push_back(1000000u + i);
  return ids;
}

void ReadIdList(CXmlNode* list, std::vector<std::uint32_t>& out) {
  for (CXmlNode* a = list->FindChild("admin"); a; a = a->FindNextSibling("admin"))
    out.push_back(static_cast<std::uint32_t>(ParseDecimalText(a->GetText())));
  std::sort(out.begin(), out.end());
}

// Reads one connection (or sub-connection) element.
void ReadConnectionElement(CXmlNode* e) {
  ClientInfoValues& v = S().values;
  ReadClientInfoSettings(e);
  if (CXmlNode* n = e->FindChild("address")) v.address = n->GetText();
  if (CXmlNode* n = e->FindChild("port")) v.port = n->GetText();
  if (CXmlNode* n = e->FindChild("domain")) v.domain = n->GetText();
  if (CXmlNode* n = e->FindChild("version"))
    v.clientVersion = static_cast<int>(ParseDecimalText(n->GetText()));
  if (CXmlNode* n = e->FindChild("langtype"))
    ServiceType = ServiceTypeFromLangtype(ParseDecimalText(n->GetText()));
  if (CXmlNode* n = e->FindChild("registrationweb")) v.registrationWeb = n->GetText();
  v.adminList.clear();
  if (CXmlNode* aid = e->FindChild("aid")) ReadIdList(aid, v.adminList);
  if (CXmlNode* yellow = e->FindChild("yellow")) {
    v.yellowList.clear();
    ReadIdList(yellow, v.yellowList);
  } else {
    v.yellowList = v.adminList;
  }
}

CXmlNode* NthChild(CXmlNode* parent, const char* name, int index) {
  if (!parent || index < 0) return nullptr;
  CXmlNode* n = parent->FindChild(name);
  for (int i = 0; n && i < index; ++i) n = n->FindNextSibling(name);
  return n;
}

bool Contains(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

// Lower-cases a text of the service's code page with the text utilities' rule (ASCII letters only; a
// double-byte character is left as it is).
std::string LowerDbcs(std::string s) {
  LowerCaseDbcs(s);
  return s;
}

void ChooseLicenceAndLauncher(const std::string& name) {
  ClientInfoValues& v = S().values;
  if (Contains(name, "sclientinfo"))
    v.licenceFile = "..\\slicence.txt";
  else if (Contains(name, "pkclientinfo"))
    v.licenceFile = "..\\pklicence.txt";
  else if (Contains(name, "fclientinfo") || Contains(name, "f2clientinfo") || Contains(name, "f3clientinfo"))
    v.licenceFile = "..\\Freelicence.txt";
  else if (Contains(name, "cclientinfo"))
    v.licenceFile = "..\\mlicence.txt";
  else
    v.licenceFile = "..\\licence.txt";

  struct Row {
    const char* launcher;
    const char* replacement;
    const char* message;
  };
  Row row{"", "", ""};
  if (ServerType == 1 && Contains(name, "f2clientinfo"))
    row = {"PelmirFree.exe", "VuzoDoror.exe", "Please run PelmirFree.exe"};
  else if (ServerType == 1)
    row = {"pelmir.exe", "Viduv.exe", "Please run pelmir.exe"};
  else if (ServerType == 3)
    row = {"VelGuild.exe", "Divevur.exe", "Please run VelGuild.exe"};
  else if (ServerType == 5 || Contains(name, "pkclientinfo"))
    row = {"VelmoriaPK.exe", "Vava.exe", "Please run VelmoriaPK.exe"};
  else if (Contains(name, "fclientinfo"))
    row = {"VelmoriaFree.exe", "ZevoruzFree.exe", "Please run VelmoriaFree.exe"};
  else if (Contains(name, "f2clientinfo"))
    row = {"PelmirFree.exe", "ViduvFree.exe", "Please run PelmirFree.exe"};
  else if (Contains(name, "aclientinfo"))
    row = {"VelmoriaAll.exe", "VelAllUp.exe", "Please run VelmoriaAll.exe"};
  else if (Contains(name, "cclientinfo"))
    row = {"VelmoriaM.exe", "VelMUp.exe", "Please run VelmoriaM.exe"};
  else if (Contains(name, "tclientinfo"))
    row = {"PelmirM.exe", "PelMUp.exe", "Please run PelM.exe"};
  else if (!Contains(name, "f2pclientinfo"))
    row = {"Velmoria.exe", "Zevoruz.exe", "Please run Velmoria.exe"};
  v.launcherName = row.launcher;
  v.replacementName = row.replacement;
  v.launcherMessage = row.message;
}

}  // namespace

ClientInfoValues& ClientInfo() {
  return S().values;
}

long long ParseDecimalText(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > 0xFFFFFFFFll) v = 0xFFFFFFFFll;
  }
  v = negative ? -v : v;
  return v;
}

int ServiceTypeFromLangtype(long long number) {
  return number >= 0 && number <= kLastServiceType ? static_cast<int>(number) : kUnknownServiceType;
}

int ServiceTypeFromText(const std::string& text) {
  return FromTable(kServiceTypes, std::size(kServiceTypes), text);
}

void ResetClientInfo() {
  State& s = S();
  s.document.Clear();
  s.values = ClientInfoValues();
  ServiceType = ServerType = LanguageKind = ServiceCodePage = MultiCodePageMode = 0;
}

CXmlNode* GetClientInfoRoot() {
  return S().document.FindChild("clientinfo");
}

void ReadClientInfoSettings(CXmlNode* element) {
  if (!element) return;
  ClientInfoValues& v = S().values;
  if (CXmlNode* n = element->FindChild("servicetype")) {
    const int t = ServiceTypeFromText(n->GetText());
    if (t < 0)
      ShowErrorBox("ServiceType Error !!");
    else
      ServiceType = t;
  } else if (!v.settingsReadOnce) {
    ShowErrorBox("No ServiceType !!");
  }
  if (CXmlNode* n = element->FindChild("servertype")) {
    const int t = FromTable(kServerTypes, std::size(kServerTypes), n->GetText());
    if (t < 0)
      ShowErrorBox("ServerType Error !!");
    else
      ServerType = t;
  } else if (!v.settingsReadOnce) {
    ShowErrorBox("No ServerType !!");
  }
  if (element->FindChild("hideaccountlist")) v.hideAccountList = true;
  if (element->FindChild("passwordencrypt")) v.passwordEncrypt = true;
  if (element->FindChild("passwordencrypt2")) v.passwordEncrypt2 = true;
  if (element->FindChild("readfolder")) {
    v.readFolder = true;
    GetFileStore().SetDiskFirst(true);
  }
  if (CXmlNode* loading = element->FindChild("loading")) {
    for (CXmlNode* img = loading->FindChild("image"); img; img = img->FindNextSibling("image"))
      v.loadingImages.push_back(std::string(kUiFolder) + img->GetText());
  }
  if (CXmlNode* n = element->FindChild("viewhomepage")) v.exitWebPage = n->GetText().substr(0, 255);
  v.settingsReadOnce = true;
}

void ReadConnectionList(int index) {
  CXmlNode* c = NthChild(GetClientInfoRoot(), "connection", index);
  if (!c) return;
  ReadConnectionElement(c);
  SelectLanguage();
}

void ReadSubConnectionList(int connectionIndex, int subIndex) {
  CXmlNode* c = NthChild(GetClientInfoRoot(), "connection", connectionIndex);
  if (!c) return;
  if (!c->FindChild("subconnection")) {
    ReadConnectionElement(c);
  } else if (CXmlNode* sub = NthChild(c, "subconnection", subIndex)) {
    ReadConnectionElement(sub);
  }
  SelectLanguage();
}

void UseBuiltinServerList() {
  ClientInfoValues& v = S().values;
  v.port = "6900";
  v.registrationWeb = kBuiltinRegistrationWeb;
  switch (ServerType) {
    case 0:
      v.address = kBuiltinAddress;
      v.clientVersion = 19;
      break;
    case 1:
      v.address = kBuiltinAddress;
      v.clientVersion = 29;
      break;
    case 2:
      v.address = kBuiltinAddress;
      v.clientVersion = 14;
      v.adminList.clear();
      v.yellowList.clear();
      return;
    case 3:
      v.address = kBuiltinAddress;
      v.port = "6900";
      v.clientVersion = 29;
      break;
    default:
      return;
  }
  v.adminList = BuiltinAdminList();
  v.yellowList = BuiltinYellowList();
}

void SelectServerList() {
  if (ServiceType == 0)
    UseBuiltinServerList();
  else if ((ServiceType >= 1 && ServiceType <= 15) || (ServiceType >= 17 && ServiceType <= 20))
    ReadConnectionList(0);
  else
    ShowErrorBox("Unknown ServiceType !!");
  SelectLanguage();
}

void SelectLanguage() {
  ClientInfoValues& v = S().values;
  struct Choice {
    int kind, codePage;
    LanguageObjectKind object;
    int multi;  // -1: unchanged
  };
  Choice c{1, 0, LanguageObjectKind::kLanguage, -1};
  switch (ServiceType) {
    case 0:
      c = {0, 949, LanguageObjectKind::kLanguage, -1};
      break;
    case 2:
      c = {2, 932, LanguageObjectKind::kLanguage, -1};
      break;
    case 3:
      c = {3, 936, LanguageObjectKind::kLanguageTC, -1};
      break;
    case 4:
      c = {4, 950, LanguageObjectKind::kLanguageTC, -1};
      break;
    case 5:
      c = {5, 874, LanguageObjectKind::kLanguageTH, -1};
      break;
    case 10:
      c = {1, 0, LanguageObjectKind::kLanguage, 1};
      break;
    case 11:
      c = {1, 0, LanguageObjectKind::kLanguage, 0};
      break;
    case 12:
    case 18:
      c = {6, 1252, LanguageObjectKind::kLanguage, 0};
      break;
    case 14:
      c = {1, 1251, LanguageObjectKind::kLanguage, 0};
      break;
    case 15:
      c = {7, 1258, LanguageObjectKind::kLanguage, 0};
      break;
    case 17:
      c = {1, 1145, LanguageObjectKind::kLanguage, 0};
      break;
    case 19:
      c = {11, 1256, LanguageObjectKind::kLanguageARB, -1};
      break;
    case 1:
    case 6:
    case 7:
    case 8:
    case 9:
    case 13:
    case 20:
      break;
    default:
      ShowErrorBox("no language setting !!!");
      break;
  }
  LanguageKind = c.kind;
  ServiceCodePage = c.codePage;
  v.languageObject = c.object;
  if (c.multi >= 0) MultiCodePageMode = c.multi;
  if (ServerType == 3) MultiCodePageMode = 1;
  UiLink().LanguageSelected();
}

void CollectLoadingImages(int count) {
  if (count == 0) {
    switch (ServiceType) {
      case 0:
        count = 7;
        break;
      case 1:
        count = 12;
        break;
      case 3:
        count = 4;
        break;
      case 5:
      case 7:
        count = 8;
        break;
      case 6:
        count = 9;
        break;
      default:
        count = 1;
        break;
    }
  }
  ClientInfoValues& v = S().values;
  char name[64];
  for (int i = 0; i < count && i < kMaxLoadingImages; ++i) {
    std::snprintf(name, sizeof name, "loading%02d.jpg", i);
    std::string path = std::string(kUiFolder) + name;
    if (GetResourceCache().Exists(path.c_str())) v.loadingImages.push_back(std::move(path));
  }
}

void ReadEtcInfo(const std::vector<std::string>& tokens) {
  ClientInfoValues& v = S().values;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    if (t == "loadingscreen" && i + 1 < tokens.size()) {
      const long long n = ParseDecimalText(tokens[i + 1]);
      // A count beyond the pictures that are looked for means all of them.
      if (n > 0) CollectLoadingImages(static_cast<int>(std::min<long long>(n, kMaxLoadingImages)));
    } else if (t == "event" && i + 1 < tokens.size()) {
      if (ParseDecimalText(tokens[i + 1]) > 0) GetFileStore().AddArchive("event.qrf");
    } else if (t == "weather" && i + 2 < tokens.size()) {
      const std::string map = LowerDbcs(tokens[i + 1]);
      const std::string weather = LowerDbcs(tokens[i + 2]);
      v.mapWeather.emplace_back(map, weather);
      i += 2;
    }
  }
}

namespace {

// Why a client-information file that could not be read is unusable: a folder or an empty file in its
// place reads as missing, but the player repairing an install is told what is really there.
std::string UnreadableReason(const std::string& fileName) {
  for (const std::string& path : {fileName, MakeDataPath(fileName.c_str())}) {
    if (path.empty() || !plat::Exists(path)) continue;
    if (plat::IsFolder(path)) return "a folder, not a file";
    const std::unique_ptr<plat::IFile> file = plat::OpenForRead(path);
    if (!file) return "cannot be read";
    if (file->Size() == 0) return "an empty file";
  }
  return "no such file";
}

void InitFromBytes(const std::string& fileName, const char* data, std::size_t size, bool found,
                   const std::string& unreadableReason) {
  State& s = S();
  ClientInfoValues& v = s.values;
  if (found) s.document.Parse(data, data + size);
  if (CXmlNode* root = GetClientInfoRoot()) {
    ReadClientInfoSettings(root);
  } else {
    // The box names the file and what is wrong with it: a missing file and a broken one look alike
    // otherwise, and the start goes on with the built-in values.
    const std::string box = "No ClientInfo File !! (" + fileName + ": " +
                            (found ? std::string("not a client-information document") : unreadableReason) +
                            ")";
    ShowErrorBox(box.c_str());
  }

  if (ConfigFileExists("etcinfo.txt", true, false)) {
    v.loadingImages.clear();
    std::vector<char> etc;
    if (ConfigReadFile(UiLink().LocalizedPath("etcinfo.txt"), true, false, etc) ||
        ConfigReadFile("etcinfo.txt", true, false, etc))
      ReadEtcInfo(SplitTextTableFields(etc.data(), etc.size()));
  }
  if (v.loadingImages.empty()) CollectLoadingImages(0);

  SelectServerList();

  const bool bigBalloons = ServiceType == 0 || ServiceType == 6;
  v.balloonExtraLine = v.balloonBold = bigBalloons;
  v.balloonFontHeight = bigBalloons ? 13 : 12;

  const int second = plat::LocalNow().second;
  ChooseLicenceAndLauncher(fileName);
  v.loginBackground = std::string(kUiFolder) + "bgi_temp.bmp";
  v.loginBackgroundBit = second % 2;
  v.registryKey = "Software\\Quandor Soft\\Velmoria";
  v.windowName = v.windowClassName = "Velmoria";
}

}  // namespace

void InitClientInfo(const std::string& fileName) {
  // The file is looked for under the data root (archives and disk) and then, as named, in the
  // working folder, where a launcher or the run script puts its own.
  std::vector<char> bytes;
  const bool found =
      ConfigReadFile(fileName, true, false, bytes) || ConfigReadFile(fileName, false, true, bytes);
  InitFromBytes(fileName, bytes.data(), bytes.size(), found,
                found ? std::string() : UnreadableReason(fileName));
}

void InitClientInfoFromBytes(const std::string& fileName, const char* data, std::size_t size, bool found) {
  InitFromBytes(fileName, data, size, found, "no such file");
}

std::string ReadAgreementText() {
  const std::string& chosen = S().values.licenceFile;
  std::vector<char> bytes;
  if (!ConfigReadFile(chosen.empty() ? "..\\licence.txt" : chosen, false, false, bytes))
    return "No EULA text file. (licence.txt)";
  return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0'));
}

bool IsAdminAccount(std::uint32_t accountId) {
  const auto& l = S().values.adminList;
  return std::find(l.begin(), l.end(), accountId) != l.end();
}

bool IsYellowNameAccount(std::uint32_t accountId) {
  const auto& l = S().values.yellowList;
  return std::find(l.begin(), l.end(), accountId) != l.end();
}

int GetAccountNameColor(std::uint32_t) {
  return 0;
}

void SetTextDrawFlags(int extraLine, int bold) {
  if (ServiceType != 0 && ServiceType != 6 && ServiceType != 10 && ServiceType != 12 && ServiceType != 14)
    return;
  S().values.balloonExtraLine = extraLine != 0;
  S().values.balloonBold = bold != 0;
}
