#include "core/CommandLine.h"

#include <gtest/gtest.h>

#include <string>

TEST(CommandLine, Table) {
  const std::string a63(63, 'a'), a64(64, 'b'), a300(300, 'c');
  struct Row {
    std::string line;
    bool hasId, hasPw;
    std::string account, password;
    bool replay, edition;
    const char* archive;
    std::string clientInfo;  // after "/account:"
    int forced;
  } rows[] = {
      {"id:u pw:p 1vel1", true, true, "u", "p", false, true, nullptr, "clientinfo.xml", -1},
      {"1vel1 pw:secret id:name", true, true, "name", "secret", false, true, nullptr, "clientinfo.xml", -1},
      {"xx1gld1xx id:a pw:b", true, true, "a", "b", false, true, "gdata.qrf", "gclientinfo.xml", 3},
      {"id:a pw:b 1pel1 /account:my.xml", true, true, "a", "b", false, true, "sdata.qrf", "my.xml", 1},
      {"id:a pw:b 1pel1 /account:" + a300, true, true, "a", "b", false, true, "sdata.qrf", a300.substr(0, 63),
       1},
      {"id:a pw:b 2free2 1eve1", true, true, "a", "b", false, true, "eventdata.qrf", "eventclientinfo.xml",
       -1},
      {"id:a pw:b 1singmal1", true, true, "a", "b", false, true, nullptr, "clientinfo.xml", -1},
      {"id:a pw:b 3free3 pc", true, true, "a", "b", false, true, nullptr, "clientinfo.xml", -1},
      {"id:a pw:b", true, true, "a", "b", false, false, nullptr, "clientinfo.xml", -1},
      {"id:a pw:b 1vel1 NoReplayHere", true, true, "a", "b", true, true, nullptr, "clientinfo.xml", -1},
      {"pw:b 1vel1", false, true, "", "b", false, true, nullptr, "clientinfo.xml", -1},
      {"id:" + a63 + " pw:" + a64, true, true, a63, a64.substr(0, 63), false, false, nullptr,
       "clientinfo.xml", -1},
      {"id:" + a300 + " pw:%s%n", true, true, a300.substr(0, 63), "%s%n", false, false, nullptr,
       "clientinfo.xml", -1},
      {"id: pw:", true, true, "", "", false, false, nullptr, "clientinfo.xml", -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line.substr(0, 80));
    ParsedCommandLine p;
    ParseCommandLine(r.line, p);
    EXPECT_EQ(p.hasId, r.hasId);
    EXPECT_EQ(p.hasPassword, r.hasPw);
    EXPECT_EQ(std::string(p.account), r.account);
    EXPECT_EQ(std::string(p.password), r.password);
    EXPECT_EQ(p.replay, r.replay);
    EXPECT_EQ(p.edition.present, r.edition);
    if (r.edition) {
      EXPECT_STREQ(p.edition.archive ? p.edition.archive : "", r.archive ? r.archive : "");
      EXPECT_EQ(p.hasAccountFile ? std::string(p.accountFile) : std::string(p.edition.clientInfo),
                r.clientInfo);
      EXPECT_EQ(p.edition.forcedServerType, r.forced);
    }
  }
}

TEST(CommandLine, FirstLoginSubStateTable) {
  struct Row {
    bool replay;
    int s, t, expected;
  } rows[] = {
      {true, 0, 0, 29},  {true, 4, 5, 29},  {false, 4, 0, 1}, {false, 8, 5, 1},  {false, 9, 1, 1},
      {false, 12, 0, 1}, {false, 6, 0, 1},  {false, 6, 5, 2}, {false, 6, 1, 0},  {false, 0, 0, 0},
      {false, 0, 5, 0},  {false, 1, 0, 2},  {false, 1, 1, 0}, {false, 2, 1, 2},  {false, 1, 5, 2},
      {false, 3, 1, 2},  {false, 19, 2, 2}, {false, 5, 2, 0}, {false, 20, 3, 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ComputeFirstLoginSubState(r.replay, r.s, r.t), r.expected)
        << r.replay << " " << r.s << " " << r.t;
}
