#include "game/framework/BaseUIMenu.h"

#include "game/framework/CanvasManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace game {

namespace {

constexpr const char *kOpenState = "OpenPopup";
constexpr const char *kCloseState = "ClosePopup";
constexpr const char *kClipRoutine = "menu-clip";

} // namespace

void BaseUIMenu::Init(const std::vector<std::any> &) {}

void BaseUIMenu::PlayOpen()
{
	if(!Owner().ActiveInHierarchy())
	{
		engine::Log::Warning("PlayOpen on an inactive screen: " + UIIdentifier);
		return;
	}
	// An open replaces a close that has not ended: its action is dropped with it.
	pendingAction = {};
	closing = false;
	clipRunning = true;
	group->SetAlpha(0.f);
	animator->SetEnabled(true);
	StartRoutine(kClipRoutine, PlayWhenEnabled(kOpenState));
}

void BaseUIMenu::PlayClose(std::function<void()> action)
{
	if(closing)
		return;
	if(!Owner().ActiveInHierarchy())
	{
		engine::Log::Warning("PlayClose on an inactive screen: " + UIIdentifier);
		return;
	}
	closing = true;
	clipRunning = true;
	pendingAction = std::move(action);
	animator->SetEnabled(true);
	StartRoutine(kClipRoutine, PlayWhenEnabled(kCloseState));
}

void BaseUIMenu::Close(std::function<void()> then)
{
	PlayClose([this, then = std::move(then)] {
		Pop();
		if(then)
			then();
	});
}

void BaseUIMenu::Pop()
{
	if(CanvasManager *stack = CanvasManager::TryGet())
		stack->Pop(*this);
	else
		Owner().SetActive(false);
}

bool BaseUIMenu::IsBlockerShown() const
{
	const engine::GameObject *object = blocker.Get();
	return object && object->ActiveInHierarchy();
}

engine::Routine BaseUIMenu::PlayWhenEnabled(std::string state)
{
	co_await engine::WaitUntil([this] { return animator->IsEnabled(); });
	if(state == kOpenState)
		group->SetAlpha(1.f);
	// The clip's first frame: nothing below or on the screen takes a tap until it ends.
	ShowBlocker(true);
	animator->Play(state);
}

void BaseUIMenu::ShowBlocker(bool shown)
{
	engine::GameObject *object = blocker.Get();
	if(!object)
		return;
	if(shown)
		object->GetTransform().SetAsLastSibling();
	object->SetActive(shown);
}

void BaseUIMenu::OnOpenEnded()
{
	clipRunning = false;
	ShowBlocker(false);
	animator->SetEnabled(false);
}

void BaseUIMenu::OnCloseEnded()
{
	clipRunning = false;
	closing = false;
	ShowBlocker(false);
	animator->SetEnabled(false);
	// Taken first: the action usually pops this screen, and may open it again.
	std::function<void()> action = std::move(pendingAction);
	pendingAction = {};
	if(action)
		action();
}

void BaseUIMenu::OnCreate()
{
	engine::GameObject &root = Owner();
	group = root.GetComponent<engine::CanvasGroup>();
	if(!group)
		group = &root.AddComponent<engine::CanvasGroup>();
	animator = root.GetComponent<engine::Animator>();
	if(!animator)
		animator = &root.AddComponent<engine::Animator>();
	animator->SetUpdateMode(engine::Animator::UpdateMode::Real);
	// The animator rests disabled: the clips enable it and wait for it one frame.
	animator->SetEnabled(false);
	animator->SetOnComplete(kOpenState, [this] { OnOpenEnded(); });
	animator->SetOnComplete(kCloseState, [this] { OnCloseEnded(); });

	engine::RectTransform &rect = engine::RectTransform::Create(root, "ClickBlocker", false);
	rect.Stretch();
	rect.Owner().AddComponent<engine::InputBlocker>();
	blocker = rect.Owner().GetHandle();

	OnMenuCreate();
}

void BaseUIMenu::OnEnable()
{
	if(interrupted)
	{
		// It was closed in the middle of a clip and never saw the clip's end.
		interrupted = false;
		ShowBlocker(false);
		animator->SetEnabled(false);
		group->SetAlpha(1.f);
		Owner().GetTransform().SetLocalScale({1.f, 1.f});
	}
	OnMenuEnable();
}

void BaseUIMenu::OnDisable()
{
	interrupted = interrupted || clipRunning;
	clipRunning = false;
	closing = false;
	pendingAction = {};
	OnMenuDisable();
}

void BaseUIMenu::OnDestroy()
{
	pendingAction = {};
	OnMenuDestroy();
}

} // namespace game
