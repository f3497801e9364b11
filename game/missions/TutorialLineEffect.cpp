/*
 * Moves a line's texture offset each frame by the clock; without a LineRenderer it does nothing.
 */
#include "game/missions/TutorialLineEffect.h"

#include "engine/core/Clock.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace game {

void TutorialLineEffect::OnCreate()
{
	if(!line)
		line = Owner().GetComponent<engine::LineRenderer>();
}

void TutorialLineEffect::OnUpdate(const engine::FrameTime &time)
{
	if(!line)
		return;
	// Just the fraction is used, since the pattern repeats every whole unit: at 2.5 s and speed
	// 1.5, shifted is 3.75 and the offset moves by -0.75. Keeping it below 1 preserves float
	// precision in long sessions.
	const double shifted = time.time * static_cast<double>(scrollSpeed);
	line->SetTextureOffset(savedOffset - static_cast<float>(shifted - std::floor(shifted)));
}

} // namespace game
