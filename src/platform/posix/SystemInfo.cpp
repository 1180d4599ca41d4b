#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/api/System.h"

namespace plat {
namespace {
std::uint64_t g_physicalMemoryOverride = 0;
std::string g_localeOverride;

constexpr std::uint16_t kEnglishUs = 0x0409;

struct LanguageRow {
  const char* code;  // ISO 639-1
  std::uint16_t primary;
};
const LanguageRow kLanguages[] = {
    {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06}, {"de", 0x07},
    {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C}, {"he", 0x0D}, {"hu", 0x0E},
    {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12}, {"nl", 0x13}, {"nb", 0x14}, {"nn", 0x14},
    {"no", 0x14}, {"pl", 0x15}, {"pt", 0x16}, {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1A}, {"sr", 0x1A},
    {"bs", 0x1A}, {"sk", 0x1B}, {"sq", 0x1C}, {"sv", 0x1D}, {"th", 0x1E}, {"tr", 0x1F}, {"ur", 0x20},
    {"id", 0x21}, {"uk", 0x22}, {"be", 0x23}, {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26}, {"lt", 0x27},
    {"fa", 0x29}, {"vi", 0x2A}, {"hy", 0x2B}, {"az", 0x2C}, {"eu", 0x2D}, {"mk", 0x2F}, {"af", 0x36},
    {"ka", 0x37}, {"hi", 0x39}, {"ms", 0x3E}, {"kk", 0x3F},
};

// Chinese by territory: traditional for Taiwan, Hong Kong and Macao, simplified otherwise.
std::uint16_t ChineseSubLanguage(const std::string& territory) {
  if (territory == "TW") return 0x01;
  if (territory == "HK") return 0x03;
  if (territory == "SG") return 0x04;
  if (territory == "MO") return 0x05;
  return 0x02;
}

}  // namespace

std::uint16_t LangIdFromLocale(const std::string& name) {
  // language[_territory][.codeset][@modifier]
  const std::size_t end = name.find_first_of("_.@");
  const std::string language = name.substr(0, end);
  std::string territory;
  if (end != std::string::npos && name[end] == '_')
    territory = name.substr(end + 1, name.find_first_of(".@", end) - end - 1);
  for (const LanguageRow& row : kLanguages) {
    if (language != row.code) continue;
    const std::uint16_t sub = row.primary == 0x04 ? ChineseSubLanguage(territory) : 0x01;
    return static_cast<std::uint16_t>(sub << 10 | row.primary);
  }
  return kEnglishUs;
}

std::uint16_t UserDefaultLangId() {
  if (!g_localeOverride.empty()) return LangIdFromLocale(g_localeOverride);
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return LangIdFromLocale(value);
  }
  return kEnglishUs;
}

void SetUserLocale(const std::string& name) {
  g_localeOverride = name;
}

std::uint64_t PhysicalMemoryBytes() {
  if (g_physicalMemoryOverride) return g_physicalMemoryOverride;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

void SetPhysicalMemoryBytes(std::uint64_t bytes) {
  g_physicalMemoryOverride = bytes;
}

}  // namespace plat
