// The readable text of captured login streams, and `velmoria-tool login decode` printing it.
#include <gtest/gtest.h>

#include <fstream>

#include "login/LoginRequests.h"
#include "net/PacketText.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "test-server/LoginPackets.h"

namespace {

using login_packets::Bytes;

const std::string kBin = VELMORIA_BINARY_DIR;

Bytes ServerStream() {
  Bytes refusal = login_packets::Fixed(0x006A, 23);
  refusal[2] = 6;
  login_packets::PutText(refusal, 3, "bad\x1b[31m");
  Bytes accept = login_packets::LoginAccept(
      0x0AC9, 11, 2000001, 22, 1, {login_packets::ServerRecordBytes(1, 2, 3, 4, 6121, "Alpha", 5, 0, 1)});
  Bytes list =
      login_packets::WithRecords(0x006B, 7, {login_packets::CharRecord(150001, 2, "prt.gat", 0, "Hero")});
  Bytes tail = {0x6B, 0x00, 0x40};
  return login_packets::Concat({refusal, accept, list, tail});
}

const char kServerText[] =
    "0x006A login refused, 23 bytes\n"
    "  code: 6\n"
    "  text: \"bad\\x1B[31m\"\n"
    "0x0AC9 login accepted, 207 bytes\n"
    "  login id 1: 11\n"
    "  account id: 2000001\n"
    "  login id 2: 22\n"
    "  last login address: 0.0.0.0\n"
    "  last login time: \"\"\n"
    "  sex: 1\n"
    "  server 0: \"Alpha\" 1.2.3.4:6121, users 5, state 0, new 1, domain \"\"\n"
    "0x006B character list, 152 bytes\n"
    "  character 0: id 150001, slot 2, job 0, base level 0, sex 0, map \"prt.gat\", deletion 0, name "
    "\"Hero\"\n"
    "3 bytes left, not a whole packet\n";

TEST(LoginDecode, ServerStream) {
  EXPECT_EQ(DecodePacketStream(ServerStream(), kToClient), kServerText);
}

TEST(LoginDecode, AServerPortAbove32767IsShownAsThePortDialled) {
  const Bytes accept = login_packets::LoginAccept(
      0x0AC9, 11, 2000001, 22, 1, {login_packets::ServerRecordBytes(127, 0, 0, 1, 50000, "Beta", 7, 0, 0)});
  const std::string text = DecodePacketStream(accept, kToClient);
  EXPECT_NE(text.find("  server 0: \"Beta\" 127.0.0.1:50000, users 7,"), std::string::npos) << text;
}

TEST(LoginDecode, ClientStreamShowsOnlyPasswordLengths) {
  char account[64] = "player01";
  char password[64] = "Sup3rSecret";
  const Bytes stream = login_packets::Concat({BuildLoginRequest(20, account, password, 0, 0),
                                              BuildCharDelete(150001, "mail@example"),
                                              BuildSecondPasswordBlock(1, 1234, 5678)});
  const std::string text = DecodePacketStream(stream, kToServer);
  EXPECT_EQ(text,
            "0x0064 login request, 55 bytes\n"
            "  version: 20\n"
            "  account: \"player01\"\n"
            "  password: 24 bytes (not shown)\n"
            "  client type: 0\n"
            "0x098F character deletion, 20 bytes\n"
            "  character id: 150001\n"
            "  deletion text: 12 bytes (not shown)\n"
            "0x023B second password block, 36 bytes\n"
            "  value: 1\n"
            "  first block: 16 bytes (not shown)\n"
            "  second block: 16 bytes (not shown)\n");
  EXPECT_EQ(text.find("Sup3r"), std::string::npos);
}

TEST(LoginDecode, UnframableStreamStops) {
  Bytes bad = login_packets::Concat({login_packets::Fixed(0x023D, 6), {0x6B, 0x00, 0x02, 0x00, 0x99}});
  EXPECT_EQ(DecodePacketStream(bad, kToClient),
            "0x023D account notice, 6 bytes\n"
            "0x006B with length field 2: the stream cannot be framed further\n"
            "5 bytes not decoded\n");
}

TEST(LoginDecode, TheToolPrintsTheSameText) {
  TempWorkFolder dir;
  ASSERT_TRUE(dir.Write("server.bin", ServerStream()));
  ProcessRun run = RunInFolder(dir.Path(), kBin + "/tools/velmoria-tool", "login decode server.bin");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kServerText);

  ProcessRun usage = RunInFolder(dir.Path(), kBin + "/tools/velmoria-tool", "login decode");
  EXPECT_EQ(usage.status, 2);
  ProcessRun missing = RunInFolder(dir.Path(), kBin + "/tools/velmoria-tool", "login decode none.bin");
  EXPECT_EQ(missing.status, 1);
}

}  // namespace
