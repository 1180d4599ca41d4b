// The movie port without a decoder: no movie ever opens.
#include "platform/api/Movie.h"

namespace plat {
namespace {

class NoDecoderMoviePort : public IMoviePort {
 public:
  void SetSoundOutput() override {}
  MovieHandle Open(const std::string&, unsigned) override { return 0; }
  bool Wait(MovieHandle) override { return false; }
  void Goto(MovieHandle, std::uint32_t, unsigned) override {}
  void Pause(MovieHandle, int) override {}
  void Close(MovieHandle) override {}
};

NoDecoderMoviePort g_noDecoder;
IMoviePort* g_moviePort = nullptr;

}  // namespace

IMoviePort& MoviePort() {
  return g_moviePort ? *g_moviePort : g_noDecoder;
}
void SetMoviePort(IMoviePort* port) {
  g_moviePort = port;
}

}  // namespace plat
