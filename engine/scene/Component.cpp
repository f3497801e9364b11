/*
 * Gives a component its routines and delayed calls, and ties both to the state of its owner
 * object. Starting work passes CanStartWork, then NoteWork, which makes the two runners on first
 * use and marks the component due with its scene; only then is the work handed to a runner.
 * ResumeOwnedWork later drives both runners and StopOwnedWork empties them. Stops, cancels and
 * queries do nothing, or answer false, while no runners exist.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

Component::~Component() = default;

size_t Component::AssignDynamicType() const
{
	// Numbers are handed out in the order classes are first looked at; only the map's
	// lookup is used, never its order.
	static std::unordered_map<std::type_index, size_t> numbers;
	// The size is read before the insertion, so the first class gets 0 and the next 1; a class
	// already in the map keeps its number.
	const auto [it, added] = numbers.try_emplace(std::type_index(typeid(*this)), numbers.size());
	return it->second;
}

// These three need an owner, which they dereference untested.
Scene &Component::GetScene() const { return owner->GetScene(); }
Engine &Component::GetEngine() const { return owner->GetScene().GetEngine(); }
const FrameClock &Component::Time() const { return GetEngine().Time(); }

void Component::OnDisableCleanup(std::function<void()> cleanup)
{
	disableCleanups.push_back(std::move(cleanup));
}

void Component::OnDestroyCleanup(std::function<void()> cleanup)
{
	destroyCleanups.push_back(std::move(cleanup));
}

void Component::StopOwnedWork()
{
	// Routines stop first, so a delayed call added by a destructor as their frames are destroyed
	// is still cancelled below.
	if(routines)
		routines->StopAll();
	if(invokes)
		invokes->CancelAll();
}

void Component::SetEnabled(bool on)
{
	if(enabled == on)
		return;
	enabled = on;
	if(owner)
		GetScene().EnabledChanged(*this);
	EnabledChangedInternal();
}

void Component::ResumeOwnedWork()
{
	// A zero-delay call made by a routine resumed here does not run below in the same frame: its
	// deadline needs a later one.
	if(routines && routines->Count() > 0)
		routines->Resume();
	if(invokes && invokes->Count() > 0)
		invokes->Update();
}

void Component::LowerEarliestWake(Micros &game, Micros &real) const
{
	if(routines && routines->Count() > 0)
		routines->LowerEarliestWake(game, real);
	if(invokes && invokes->Count() > 0)
		invokes->LowerEarliestWake(game, real);
}

bool Component::CanStartWork(const char *what) const
{
	if(owner && owner->ActiveInHierarchy() && !owner->IsPendingDestroy() && !destroyed)
		return true;
	Log::Once(std::string("inactive-start:") + what + ":" + std::string(owner ? owner->Name() : ""), LogLevel::Warning,
		std::string("ignored: ") + what + " started on inactive object " + std::string(owner ? owner->Name() : "?"));
	return false;
}

void Component::MakeRunners()
{
	// Both runners are made together, so this one test covers invokes too and the scene
	// registration happens once.
	if(routines)
		return;
	routines = MakePooled<RoutineRunner>(GetEngine().Time());
	invokes = MakePooled<DelayedCalls>(GetEngine().Time());
	GetScene().RegisterRunner(*this);
}

void Component::NoteWork()
{
	MakeRunners();
	GetScene().MarkRunnerDue(*this);
}

RoutineId Component::StartRoutine(Routine routine)
{
	// A refused routine never runs any of its body: its frame, still suspended at the start, is
	// destroyed with the parameter.
	if(!CanStartWork("routine"))
		return RoutineId::None;
	NoteWork();
	return routines->Start(std::move(routine));
}

RoutineId Component::StartRoutine(std::string_view name, Routine routine)
{
	if(!CanStartWork("routine"))
		return RoutineId::None;
	NoteWork();
	return routines->Start(name, std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
	if(routines)
		routines->Stop(id);
}

void Component::StopRoutine(std::string_view name)
{
	if(routines)
		routines->Stop(name);
}

void Component::StopAllRoutines()
{
	if(routines)
		routines->StopAll();
}

bool Component::IsRoutineRunning(std::string_view name) const { return routines && routines->IsRunning(name); }
bool Component::IsRoutineRunning(RoutineId id) const { return routines && routines->IsRunning(id); }

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn, TimeKind kind)
{
	if(!CanStartWork("delayed call"))
		return;
	NoteWork();
	invokes->Invoke(name, delay, std::move(fn), kind);
}

CallId Component::InvokeAfter(float delay, std::function<void()> fn, TimeKind kind)
{
	if(!CanStartWork("delayed call"))
		return CallId::None;
	NoteWork();
	return invokes->InvokeAfter(delay, std::move(fn), kind);
}

void Component::CancelInvoke(std::string_view name)
{
	if(invokes)
		invokes->CancelInvoke(name);
}

void Component::CancelInvoke(CallId id)
{
	if(invokes)
		invokes->CancelInvoke(id);
}

void Component::CancelAllInvokes()
{
	if(invokes)
		invokes->CancelAll();
}

void Component::PrepareOwnedWork()
{
	// An inactive owner is accepted here, unlike in CanStartWork, so the runners can be made
	// before any work may start.
	if(owner && !destroyed)
		MakeRunners();
}

bool Component::IsInvoking(std::string_view name) const { return invokes && invokes->IsInvoking(name); }

} // namespace engine
