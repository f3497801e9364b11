#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace game {

// The darkness of dark levels: a mask around the squad (a lit disc in a dark field) whose
// animator fades it in on "dark" and out on "close dark". A scene service on the mask's
// holder; the mask (content) is parented to whatever it follows.
class DarkModeControl : public engine::SceneService<DarkModeControl> {
public:
	engine::Animator *animator = nullptr;
	engine::Handle<engine::GameObject> content;
	bool isInDark = false;

	// Nothing when already dark; else shows the mask and fires "dark" after delay seconds.
	void SetDarkTheme(float delay);
	// When the mask shows and it is dark, fires "close dark" after delay seconds.
	void CloseDark(float delay);
	// Parents the mask to t at its origin.
	void FollowCharacter(engine::Transform &t);
	void FollowCharacter(engine::GameObject &target);

	// The mask's darkness now (0 clear, 1 full), as the clips leave it.
	float Darkness() const { return darkness; }
	void SetDarkness(float value);

protected:
	void OnCreate() override;

private:
	float darkness = 0.f;
};

} // namespace game
