#pragma once
// The root of everything that lives on a map and is ticked by the world's object list: actors, the
// local player, items on the ground, skill objects and the small effect and sound objects. The classes
// themselves belong to the layer above; the world keeps, ticks, draws and deletes them through this
// root.
//
// Every object takes a 64-bit client id from one counter at construction: the first object of a run
// has id 1, ids are never reused. Objects are made on the main thread only.
#include <cstdint>

#include "math/Matrix3x4.h"
#include "math/Vector3.h"
#include "world/WorldGlobals.h"

// The id counter CGameObjectIDGenerator (the last id handed out): WorldGlobals.h.

class CGameObject {
 public:
  CGameObject();
  virtual ~CGameObject();
  CGameObject(const CGameObject&) = delete;
  CGameObject& operator=(const CGameObject&) = delete;

  // One logic tick; false asks the world to delete the object.
  virtual bool OnProcess();
  // An actor message: the sender, the message id and four values (records are passed by address).
  virtual std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                               std::int64_t a3, std::int64_t a4);
  // Queues the object's drawing with the view matrix.
  virtual void Render(const Matrix3x4& view);
  // The screen direction 0 to 7 of a facing angle seen from the game mode's camera: the integer part of
  // a / 45, a = -(camera heading) - angle brought into [0, 360); 0 without a game mode or a view.
  virtual int GetScreenDir(float angle);

  // What the world reads of the objects in its typed lists: the server id of an actor or a skill
  // object, the id of a ground item (0 for others).
  virtual std::uint32_t GetServerId() const;
  // Whether delayed actor messages are still queued (a skill object waits for them before it goes).
  virtual bool HasDelayedMsgs() const;
  // The world position of an object that has one (the view follows the player's); false otherwise.
  virtual bool GetWorldPos(Vector3& out) const;

  std::uint64_t m_id;
};
