#pragma once
// The movie port: open a movie file, ask whether to wait for its next frame, jump to a frame, pause
// and close. This platform has no movie decoder: the default port opens nothing, so a movie is
// skipped. Tests install a scripted port.
#include <cstdint>
#include <string>

namespace plat {

using MovieHandle = std::uintptr_t;  // 0: none

class IMoviePort {
 public:
  virtual ~IMoviePort() = default;
  // Chooses the movie's sound output (the program's own sound device).
  virtual void SetSoundOutput() = 0;
  virtual MovieHandle Open(const std::string& gamePath, unsigned flags) = 0;
  // True while the caller should wait before the next frame is due.
  virtual bool Wait(MovieHandle movie) = 0;
  virtual void Goto(MovieHandle movie, std::uint32_t frame, unsigned flags) = 0;
  virtual void Pause(MovieHandle movie, int pause) = 0;
  virtual void Close(MovieHandle movie) = 0;
};

IMoviePort& MoviePort();
void SetMoviePort(IMoviePort* port);  // nullptr restores the port without a decoder

}  // namespace plat
