#pragma once
// The objects that the world makes itself, of classes that belong to the layer above it: the local
// player (at every map entry), and the emitters of the world file's effect sources (that the effect
// manager does not run) and sound sources. The actor layer installs its factory at start-up; until
// then the world makes none of them.
#include <memory>

class CGameObject;
class CWorld;

class IWorldObjectFactory {
 public:
  virtual ~IWorldObjectFactory() = default;

  // The local player for the world's map (the world appends it to its object list).
  virtual std::unique_ptr<CGameObject> CreatePlayer(CWorld& world);
  // An emitter of a world file's effect source; the world then sends it actor message 14 with the
  // source's record (a WorldEffectSource) as its first value.
  virtual std::unique_ptr<CGameObject> CreateEffectMaker();
  // An emitter of a world file's sound source; message 14 with its record (a WorldSoundSource).
  virtual std::unique_ptr<CGameObject> CreateSoundMaker();
};

// The factory in use; SetWorldObjectFactory(nullptr) restores the one that makes nothing. The caller
// keeps ownership.
IWorldObjectFactory& WorldObjectFactory();
void SetWorldObjectFactory(IWorldObjectFactory* factory);
