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
IMoviePort* g_port = nullptr;

}  // namespace

IMoviePort& MoviePort() {
  return g_port ? *g_port : g_noDecoder;
}
void SetMoviePort(IMoviePort* port) {
  g_port = port;
}

}  // namespace plat
