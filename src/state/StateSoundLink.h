#pragma once
// What the client state asks of the sound manager: an interface sound played at the listener, and the
// current effect and music stream volumes that the chat's volume commands show. The default speaks to
// the program's sound manager (nothing is played and the volumes read 0 while there is none); tests
// install their own.
class IStateSoundLink {
 public:
  virtual ~IStateSoundLink() = default;

  // Plays a wave at the listener's position (offset 0, 0, 0) with the distances 250 and 40 and the
  // volume factor 1.0.
  virtual void PlayWave(const char* name);
  virtual int EffectVolume();
  virtual int StreamVolume();
};

// The link in use; SetStateSoundLink(nullptr) restores the default. The caller keeps ownership.
IStateSoundLink& StateSoundLink();
void SetStateSoundLink(IStateSoundLink* link);
