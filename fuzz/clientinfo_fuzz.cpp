// The client-information document as the client interprets it: any bytes as "clientinfo.xml" choose a
// service, a server type, a server list and a language without a fault; the chosen values stay within
// their tables.
#include <string>

#include "FuzzTarget.h"
#include "core/ClientInfo.h"
#include "res/ErrorSink.h"
#include "res/ServiceSettings.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  ScopedErrorBoxMute quiet;
  ResetClientInfo();
  InitClientInfoFromBytes("clientinfo.xml", reinterpret_cast<const char*>(data), size, true);
  const ClientInfoValues& v = ClientInfo();
  FUZZ_CHECK(ServiceType >= 0 && ServiceType <= kLastServiceType && LanguageKind >= 0);
  IsAdminAccount(1000000);
  IsYellowNameAccount(1000001);
  for (int i = 0; i < 4; ++i) {
    ReadConnectionList(i);
    ReadSubConnectionList(i, 1);
    // A connection's number, whatever its text, is a service type of the table or the unknown one.
    FUZZ_CHECK(ServiceType >= 0 && ServiceType <= kLastServiceType && LanguageKind >= 0);
  }
  (void)v.address.size();
  ResetClientInfo();
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const std::string samples[] = {
      "<?xml version=\"1.0\" encoding=\"euc-kr\"?><clientinfo><servicetype>korea</servicetype>"
      "<servertype>primary</servertype><hideaccountlist/><passwordencrypt/><connection><display>A</display>"
      "<address>127.0.0.1</address><port>6900</port><version>19</version><langtype>0</langtype>"
      "<registrationweb>http://x/</registrationweb><aid><admin>1000000</admin></aid></connection></"
      "clientinfo>",
      "<clientinfo><servicetype>america</servicetype><servertype>sakray</servertype><connection/>"
      "<connection><address>a</address><port>-1</port></connection><loading><image>a.jpg</image></loading>"
      "</clientinfo>",
      "<clientinfo><servicetype>thai</servicetype><extendedslot/><readfolder/></clientinfo>",
      "<clientinfo><servicetype>india</servicetype><servertype>pk</servertype><connection><langtype>-1</"
      "langtype>"
      "</connection><connection><langtype>2147483648</langtype><subconnection><langtype>19</langtype>"
      "</subconnection><subconnection><langtype>4294967295</langtype></subconnection></connection></"
      "clientinfo>",
  };
  for (const std::string& s : samples) seeds.emplace_back(s.begin(), s.end());
}
