#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class RoomController;

// The first minute of the first-play level until the tutorial takes it over: the map
// spawner starts the first room as in any level and places this guide, which points the
// way to the fight. An arrow beside the squad turns toward the hole the zombies come out
// of (or the nearest zombie, once one is out), and a marker glows over that hole. Both go
// once the squad has made its first kill, or the room has left its first minute. The
// tutorial replaces the whole of it by not placing the guide.
class FirstFightGuide : public engine::Component {
public:
	static constexpr float kArrowRing = 2.4f;      // the arrow's distance from the squad's centre
	static constexpr float kShowSeconds = 60.f;     // game seconds the guide stays at most
	static constexpr float kNearEnough = 5.f;       // no arrow once the fight is this close

	// Guides the squad to the fight of room; builds its arrow and marker under its object.
	void Guide(RoomController &room);
	bool IsPointing() const;

protected:
	void OnUpdate(const engine::FrameTime &time) override;

private:
	void Finish();

	engine::Handle<RoomController> room;
	engine::GameObject *arrow = nullptr;
	engine::GameObject *marker = nullptr;
	float shown = 0.f;
	bool finished = false;
};

} // namespace game
