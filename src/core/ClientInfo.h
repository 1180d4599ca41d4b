#pragma once
// The client information: the XML file named at start-up and "etcinfo.txt". They choose the regional
// service and the server kind (many rules branch on the two numbers), the account server, the feature
// flags, the staff account lists, the language and code page, the launcher names and the loading
// pictures. Everything is read once at start-up; the login mode reads a chosen connection again.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "res/ServiceSettings.h"  // the numbers chosen here

class CXmlNode;
class CXmlDocument;

enum class LanguageObjectKind { kLanguage, kLanguageTC, kLanguageTH, kLanguageARB };

struct ClientInfoValues {
  // Feature flags: set by the presence of their element.
  bool hideAccountList = false;
  bool passwordEncrypt = false;
  bool passwordEncrypt2 = false;
  bool readFolder = false;

  // The chosen connection.
  std::string address;
  std::string port;
  std::string domain;
  std::string registrationWeb;
  int clientVersion = 0;
  std::vector<std::uint32_t> adminList;
  std::vector<std::uint32_t> yellowList;

  std::string folderPrefix;  // service type 10: the folder put before "book\\" paths
  std::vector<std::string> loadingImages;
  std::string exitWebPage;                                      // at most 255 bytes
  std::vector<std::pair<std::string, std::string>> mapWeather;  // from "etcinfo.txt", lower-cased

  std::string registryKey = "Software\\Quandor Soft\\Velmoria";
  std::string windowName = "Velmoria";
  std::string windowClassName = "Velmoria";
  std::string loginBackground;
  int loginBackgroundBit = 0;

  // Name balloons of the actors.
  bool balloonExtraLine = false;
  bool balloonBold = false;
  int balloonFontHeight = 12;

  std::string licenceFile;
  std::string launcherName;
  std::string replacementName;
  std::string launcherMessage;

  LanguageObjectKind languageObject = LanguageObjectKind::kLanguage;
  bool settingsReadOnce = false;
};

ClientInfoValues& ClientInfo();

// Reads the named file (through the file layer) and sets everything.
void InitClientInfo(const std::string& fileName);
// The same over bytes already read; `found` false behaves as a file that could not be opened.
void InitClientInfoFromBytes(const std::string& fileName, const char* data, std::size_t size, bool found);
// Back to the values before any reading (tests; a new start-up).
void ResetClientInfo();
// The agreement the login road shows: the text of the licence file the client information chose
// ("..\\licence.txt" before it was read), or "No EULA text file. (licence.txt)" when it cannot be
// read. It ends at its first zero byte.
std::string ReadAgreementText();

CXmlNode* GetClientInfoRoot();
void ReadClientInfoSettings(CXmlNode* element);
void ReadConnectionList(int index);
void ReadSubConnectionList(int connectionIndex, int subIndex);
void UseBuiltinServerList();
void SelectServerList();
void SelectLanguage();
void CollectLoadingImages(int count);
// Reads "etcinfo.txt" tokens (loading screens, event archive, map weather).
void ReadEtcInfo(const std::vector<std::string>& tokens);

bool IsAdminAccount(std::uint32_t accountId);
bool IsYellowNameAccount(std::uint32_t accountId);
int GetAccountNameColor(std::uint32_t accountId);
void SetTextDrawFlags(int extraLine, int bold);

// The highest service-type number, and the number no service has (no "servicetype" text gives it):
// the server list and the language treat it as unknown.
constexpr int kLastServiceType = 20;
constexpr int kUnknownServiceType = 16;
// A connection's "langtype" number as a service type: the numbers of the service table stand as they
// are; any other (negative, beyond the table, beyond 32 bits) is read as the unknown service type, so
// the service type is never negative.
int ServiceTypeFromLangtype(long long number);
// The service-type number of a "servicetype" text, or -1 when the text names none.
int ServiceTypeFromText(const std::string& text);
// Decimal text to a number the way the files are written: leading blanks, a sign, digits; anything
// else ends it; values beyond 32 bits are clamped.
long long ParseDecimalText(const std::string& text);
