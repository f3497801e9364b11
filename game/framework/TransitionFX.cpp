/*
 * Fades a black cover in or out and runs a follow-up action when the fade ends. StartFade and
 * EndFade only set a direction and store the action through Begin; OnUpdate then moves progress,
 * turns it into opacity and runs the action on arrival. Progress carries over between fades, so
 * one turned around midway continues from the opacity it had reached. A fully black cover stays
 * active and keeps blocking taps until a fade back has finished.
 */
#include "game/framework/TransitionFX.h"

#include "game/framework/PopupBody.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr engine::Micros kFadeMicros = engine::SecondsToMicros(TransitionFX::kFadeSeconds);

} // namespace

TransitionFX &TransitionFX::Create(engine::GameObject &parent)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, "TransitionFX");
	rect.Stretch();
	return rect.Owner().AddComponent<TransitionFX>();
}

void TransitionFX::StartFade(std::function<void()> action) { Begin(+1, std::move(action)); }

void TransitionFX::EndFade(std::function<void()> action) { Begin(-1, std::move(action)); }

bool TransitionFX::IsCovering() const
{
	const engine::GameObject *object = cover.Get();
	return object && object->ActiveInHierarchy();
}

float TransitionFX::CoverAlpha() const { return engine::Ratio01(static_cast<double>(progress), static_cast<double>(kFadeMicros)); }

void TransitionFX::Begin(int towards, std::function<void()> action)
{
	engine::GameObject *object = cover.Get();
	// A refused request loses its action too: it is neither run nor kept for later.
	if(!object || !Owner().ActiveInHierarchy())
	{
		engine::Log::Warning("screen fade asked for while its layer is not up");
		return;
	}
	if(direction != 0 && pendingAction)
		engine::Log::Warning("a screen fade was turned around before it ended; its follow-up is dropped");
	// Asking for the end the cover is already at still counts as a fade: it arrives on the next
	// update and its action runs then.
	direction = towards;
	pendingAction = std::move(action);
	object->GetTransform().SetAsLastSibling();
	object->SetActive(true);
	ApplyAlpha();
}

void TransitionFX::ApplyAlpha()
{
	if(group)
		group->SetAlpha(CoverAlpha());
}

void TransitionFX::OnCreate()
{
	engine::RectTransform &rect = engine::RectTransform::Create(Owner(), "cover", false);
	rect.Stretch();
	group = &rect.Owner().AddComponent<engine::CanvasGroup>();
	engine::Image &image = rect.Owner().AddComponent<engine::Image>();
	image.SetColour(engine::Colour::Black());
	PopupBody::AddBlocker(rect.Owner(), "blocker", std::nullopt);
	cover = rect.Owner().GetHandle();
	ApplyAlpha();
}

void TransitionFX::OnUpdate(const engine::FrameTime &)
{
	if(direction == 0)
		return;
	// Real time, so that paused or slowed game time does not hold up the fade.
	const engine::Micros step = Time().RealDeltaMicros();
	// The clamp absorbs a long frame: with a fade of 500000, progress 490000 and a step of 16000,
	// it stops at 500000 and not at 506000.
	progress = std::clamp<engine::Micros>(progress + direction * step, 0, kFadeMicros);
	ApplyAlpha();
	const bool arrived = direction > 0 ? progress >= kFadeMicros : progress <= 0;
	if(!arrived)
		return;
	const bool cleared = direction < 0;
	direction = 0;
	if(cleared)
		if(engine::GameObject *object = cover.Get())
			object->SetActive(false);
	// Moved out, with direction already zero, before it is called: the action may itself start the
	// next fade, and clearing these members afterwards would wipe that one.
	std::function<void()> action = std::move(pendingAction);
	pendingAction = {};
	if(action)
		action();
}

void TransitionFX::OnDisable()
{
	// Progress is left as it is, so the next fade starts from the opacity at which this one
	// stopped.
	direction = 0;
	pendingAction = {};
}

} // namespace game
