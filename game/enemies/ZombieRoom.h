#pragma once

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class ZombieBase;

// The room a zombie was released by, as the zombie sees it: whether the room sends its
// zombies after the squad, and the reports of a death. The level's rooms implement it, so
// zombies know nothing else of the level.
class ZombieRoom {
public:
	virtual ~ZombieRoom() = default;

	// The room's object (its handle tells whether the room is still the same life).
	virtual engine::GameObject &RoomObject() const = 0;
	// The room's zombies chase the squad as soon as they are up.
	virtual bool ChasesSquad() const = 0;
	// A zombie of this room died (not in a bonus level).
	virtual void RespawZombie(ZombieBase *zombie) = 0;
	// A zombie of this room died in a bonus level: the kill pays the wave's coins.
	virtual void RespawnZombieLevelBonus(ZombieBase *zombie) = 0;
	// A boss of this room died.
	virtual void RemoveBossInList(ZombieBase *zombie) = 0;
};

} // namespace game
