// The "#"-separated text data files the client reads at start: the first byte chooses the file, the
// rest is its bytes. "etcinfo.txt" (loading screens, event archive, map weather), "msgStringTable.txt"
// (numbered message texts) and "ResNameTable.txt" (resource name replacements). No field reaches past
// the input, and the tables answer look-ups afterwards.
#include <string>

#include "FuzzTarget.h"
#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "res/ErrorSink.h"
#include "res/ResourceCache.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return false;
  ScopedErrorBoxMute quiet;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const std::size_t n = size - 1;
  switch (data[0] % 3) {
    case 0: {
      ResetClientInfo();
      const std::vector<std::string> fields = SplitTextTableFields(text, n);
      ReadEtcInfo(fields);
      for (const auto& [map, weather] : ClientInfo().mapWeather)
        FUZZ_CHECK(map.size() <= n && weather.size() <= n);
      break;
    }
    case 1: {
      const std::vector<std::string> fields = SplitTextTableFields(text, n);
      std::size_t bytes = 0;
      for (const std::string& f : fields) bytes += f.size();
      FUZZ_CHECK(bytes <= n);  // fields are parts of the input
      break;
    }
    default: {
      static CResourceCache cache;
      cache.LoadNameTableFromMemory(text, n);
      cache.RemapName("a.spr");
      cache.StripGatName("prontera");
      FUZZ_CHECK(cache.GetNameTableSize() <= n / 2 + 1);  // a pair takes two "#" at least
      break;
    }
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const std::string samples[] = {
      std::string("\x00") +
          "loading00.jpg#loading01.jpg#\r\nevent#eventdata.qrf#\r\nweather#prontera#rain#\r\n",
      std::string("\x01") + "Message zero#\r\n//comment#\r\nMessage two %d#\r\n#\r\n",
      std::string("\x02") + "a.spr#b.spr#\r\nprontera.gat#prt.gat#\r\nlonely#",
  };
  for (const std::string& s : samples) seeds.emplace_back(s.begin(), s.end());
}
