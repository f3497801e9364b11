/*
 * Folds the enabled canvas groups from an object up to the scene root into one state. Alphas
 * multiply and flags are ANDed, so the order of the walk does not matter: 0.5 under 0.5 gives
 * 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void CanvasGroup::SetAlpha(float a)
{
	if(std::isfinite(a))
		alpha = Clamp01(a);
}

GroupState GroupState::Of(const GameObject &object, bool includeSelf)
{
	GroupState state;
	const Transform *t = &object.GetTransform();
	if(!includeSelf)
		t = t->Parent();
	for(; t; t = t->Parent())
	{
		const RectTransform *rect = t->Owner().GetComponent<RectTransform>();
		if(!rect)
			continue;
		for(Widget *w : rect->Widgets())
			if(auto *group = dynamic_cast<CanvasGroup *>(w); group && group->Enabled())
				state.Apply(*group);
	}
	return state;
}

} // namespace engine
