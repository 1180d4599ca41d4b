// The language objects: the interface language from the locale, localised file names, code-page marks,
// the character sets of languages and code pages, the choice of object by kind, and the answers the
// configuration code gets through the UI link.
#include "ui/Language.h"

#include <gtest/gtest.h>

#include "core/ClientInfo.h"
#include "platform/api/System.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "ui/LanguageARB.h"
#include "ui/LanguageTC.h"
#include "ui/LanguageTH.h"
#include "ui/UiCoreLink.h"

namespace {

struct ScopedLocale {
  explicit ScopedLocale(const char* name) { plat::SetUserLocale(name); }
  ~ScopedLocale() { plat::SetUserLocale(""); }
};

TEST(Language, InterfaceLanguageFromTheLocale) {
  struct Row {
    const char* locale;
    int language;
  } rows[] = {
      {"de_DE.UTF-8", 7}, {"it_IT", 16}, {"pt_BR.UTF-8", 22}, {"tr_TR", 31}, {"ko_KR.UTF-8", 9},
      {"en_US", 9},       {"C", 9},      {"ja_JP.eucJP", 9},  {"", 9},
  };
  for (const Row& r : rows) {
    ScopedLocale locale(*r.locale ? r.locale : "C");
    CLanguage language;
    EXPECT_EQ(language.GetInterfaceLanguage(), r.language) << r.locale;
  }
  // The language ids behind them.
  EXPECT_EQ(plat::LangIdFromLocale("ko_KR.UTF-8"), 0x0412);
  EXPECT_EQ(plat::LangIdFromLocale("zh_TW"), 0x0404);
  EXPECT_EQ(plat::LangIdFromLocale("zh_CN.GB18030"), 0x0804);
  EXPECT_EQ(plat::LangIdFromLocale("xx_YY"), 0x0409);
}

TEST(Language, LocalizedPath) {
  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ASSERT_TRUE(folder.Write("data/english/msgStringTable.txt", "1#"));
  CLanguage language;
  struct Row {
    int service;
    const char* name;
    const char* expected;
  } rows[] = {
      {0, "msgStringTable.txt", "msgStringTable.txt"},
      {2, "msgStringTable.txt", "msgStringTable.txt"},
      {20, "msgStringTable.txt", "msgStringTable.txt"},
      {1, "msgStringTable.txt", "english\\msgStringTable.txt"},
      {1, "missing.txt", "missing.txt"},
      {12, "missing.xml", "missing.xml"},
      {1, "texture\\missing.bmp", "texture\\missing.bmp"},
  };
  for (const Row& r : rows) {
    ScopedValue<int> service(ServiceType, r.service);
    const std::string path = language.GetLocalizedPath(r.name);
    EXPECT_EQ(path, r.expected) << r.service << " " << r.name;
  }
  // The Arabic object's folder follows the login's choice.
  ScopedValue<int> service(ServiceType, 19);
  CLanguageARB arabic;
  EXPECT_EQ(arabic.GetFolder(), "english\\");
  EXPECT_EQ(arabic.GetLocalizedPath("msgStringTable.txt"), "english\\msgStringTable.txt");
  arabic.SelectInterfaceLanguage(true);
  EXPECT_EQ(arabic.GetInterfaceLanguage(), 1);
  EXPECT_EQ(arabic.GetLocalizedPath("msgStringTable.txt"), "msgStringTable.txt") << "no uae\\ copy";
}

TEST(Language, CodePageMarksAndCharacterSets) {
  CLanguage language;
  {
    ScopedValue<int> multi(MultiCodePageMode, 0);
    EXPECT_EQ(language.GetColorEscape(1), "");
    EXPECT_EQ(language.GetColorEscape(0), "");
    EXPECT_EQ(language.CharsetMark(129), "");
  }
  ScopedValue<int> multi(MultiCodePageMode, 1);
  EXPECT_EQ(language.CharsetMark(129), "|81");
  EXPECT_EQ(language.CharsetMark(0), "|00");
  // Each call answers a text of its own: keeping one while asking again changes nothing.
  const std::string first = language.GetColorEscape(162);
  const std::string second = language.GetColorEscape(128);
  EXPECT_EQ(first, "|a2");
  EXPECT_EQ(second, "|80");
  EXPECT_TRUE(language.UsesColorCodes());

  struct Row {
    std::uint16_t langId;
    int charset;
  } rows[] = {{0x0412, 129}, {0x0411, 128}, {0x0404, 136}, {0x0804, 134}, {0x041E, 222}, {0x041F, 162},
              {0x042A, 163}, {0x0419, 204}, {0x0415, 238}, {0x0401, 178}, {0x0409, 0},   {31, 162}};
  for (const Row& r : rows) EXPECT_EQ(GetCharsetOfLanguage(r.langId), r.charset) << std::hex << r.langId;
  for (unsigned page : {932u, 949u, 936u, 950u, 874u, 1250u, 1251u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u})
    EXPECT_NE(CodePageToCharset(page), 0) << page;
  EXPECT_EQ(CodePageToCharset(1252), 0);
}

TEST(Language, ObjectsByKindAndTheUiLink) {
  struct Row {
    LanguageObjectKind kind;
    bool tc, th, arb;
  } rows[] = {{LanguageObjectKind::kLanguageTC, true, false, false},
              {LanguageObjectKind::kLanguageTH, false, true, false},
              {LanguageObjectKind::kLanguageARB, false, false, true},
              {LanguageObjectKind::kLanguage, false, false, false}};
  CUiCoreLink link;
  for (const Row& r : rows) {
    ClientInfo().languageObject = r.kind;
    link.LanguageSelected();
    CLanguage& chosen = Language();
    EXPECT_EQ(dynamic_cast<CLanguageTC*>(&chosen) != nullptr, r.tc);
    EXPECT_EQ(dynamic_cast<CLanguageTH*>(&chosen) != nullptr, r.th);
    EXPECT_EQ(dynamic_cast<CLanguageARB*>(&chosen) != nullptr, r.arb);
    EXPECT_EQ(&Language(), &chosen) << "built once and kept";
  }
  // The configuration code's questions.
  ScopedValue<int> service(ServiceType, 0);
  EXPECT_EQ(link.LocalizedPath("etcinfo.txt"), "etcinfo.txt");
  ScopedValue<int> multi(MultiCodePageMode, 1);
  Language().SetInterfaceLanguage(9);
  EXPECT_EQ(link.CodePageMarker(), "|00");
  Language().SetInterfaceLanguage(31);
  EXPECT_EQ(link.CodePageMarker(), "|a2");
  Language().SetInterfaceLanguage(CLanguage::InterfaceLanguageOf(plat::UserDefaultLangId()));
  ClientInfo().languageObject = LanguageObjectKind::kLanguage;
}

TEST(Language, ThaiCombiningMarks) {
  ScopedValue<int> page(ServiceCodePage, 874);
  CLanguageTH thai;
  const char text[] = "\xA1\xD5\xE8\xA2\xD1";  // ก ี ่ ข ั
  const char* end = text + 5;
  EXPECT_EQ(thai.NextCharacter(text, end), text + 3);
  EXPECT_EQ(thai.NextCharacter(text + 3, end), end);
  EXPECT_TRUE(CLanguageTH::IsCombiningMark(0xE7));
  EXPECT_FALSE(CLanguageTH::IsCombiningMark(0xA1));
}

}  // namespace
