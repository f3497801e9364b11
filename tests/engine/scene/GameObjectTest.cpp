#include "engine/scene/GameObject.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;

// Writes every hook it receives into a shared journal as "name:hook".
class Recorder : public engine::Component {
public:
	Recorder(std::vector<std::string> &journal, std::string name) : journal(journal), name(std::move(name)) {}

	// Optional extra step for a test. It runs after "enable" is written, so hooks it sets off
	// appear later in the journal.
	std::function<void()> onEnable;

protected:
	void OnCreate() override { Write("create"); }
	void OnEnable() override
	{
		Write("enable");
		if(onEnable)
			onEnable();
	}
	void OnStart() override { Write("start"); }
	void OnFixedUpdate(float) override { Write("fixed"); }
	void OnUpdate(const engine::FrameTime &) override { Write("update"); }
	void OnLateUpdate(const engine::FrameTime &) override { Write("late"); }
	void OnDisable() override { Write("disable"); }
	void OnDestroy() override { Write("destroy"); }

private:
	void Write(const char *hook) { journal.push_back(name + ":" + hook); }

	std::vector<std::string> &journal;
	std::string name;
};

// 20 ms in microseconds. A step of this length gives one fixed update in the journals below.
constexpr engine::Micros kFrame = 20'000;

TEST(GameObject, TemplateTreeIsBuiltBeforeAnyHookThenCreatedThenEnabledParentsFirst)
{
	std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
	Engine engine;
	// The builder runs inside Instantiate and refers to the journal. "built" is its last entry, so
	// any hook fired while the tree was being put together would show up before it.
	engine.GetTemplates().RegisterTemplate("Templates/Pair", [&](GameObject &root, const engine::TemplateArgs &) {
		root.AddComponent<Recorder>(journal, "root");
		GameObject &child = root.GetScene().CreateObject("child", &root);
		child.AddComponent<Recorder>(journal, "child");
		journal.push_back("built");
	});
	GameObject *object = engine.GetTemplates().Instantiate("Templates/Pair");
	ASSERT_NE(object, nullptr);
	EXPECT_EQ(journal, (std::vector<std::string>{"built", "root:create", "child:create", "root:enable", "child:enable"}));
	journal.clear();
	engine.StepFrame(kFrame);
	// The order goes phase by phase, not object by object: the child's start comes before the
	// root's first fixed update.
	EXPECT_EQ(journal, (std::vector<std::string>{"root:start", "child:start", "root:fixed", "child:fixed", "root:update",
		"child:update", "root:late", "child:late"}));
}

TEST(GameObject, InactiveInstancesAreCreatedButNotEnabledAndDisableRunsChildrenFirst)
{
	std::vector<std::string> journal;
	Engine engine;
	// The last argument makes the object inactive. Adding a component still runs its create hook;
	// enable waits for SetActive, also for a child that is active itself but has an inactive
	// parent.
	GameObject &root = engine.GetScene().CreateObject("root", nullptr, false);
	root.AddComponent<Recorder>(journal, "root");
	GameObject &child = engine.GetScene().CreateObject("child", &root);
	child.AddComponent<Recorder>(journal, "child");
	EXPECT_EQ(journal, (std::vector<std::string>{"root:create", "child:create"}));
	EXPECT_FALSE(child.ActiveInHierarchy());
	journal.clear();
	root.SetActive(true);
	// The first activation begins life 1; creating the object inactive did not count as one.
	EXPECT_EQ(root.Life(), 1u);
	root.SetActive(false);
	EXPECT_EQ(journal, (std::vector<std::string>{"root:enable", "child:enable", "child:disable", "root:disable"}));
}

TEST(GameObject, HandlesTellGoneObjectsAndLaterLives)
{
	Engine engine;
	GameObject &object = engine.GetScene().CreateObject("pooled");
	// The handle remembers the object and the life it was taken in. Live asks for both, while Get
	// only needs the object to exist.
	const engine::Handle<GameObject> first = object.GetHandle();
	EXPECT_EQ(first.Live(), &object);
	object.SetActive(false);
	// Inactive means not live, yet the object still exists, so Get finds it.
	EXPECT_EQ(first.Live(), nullptr);
	EXPECT_EQ(first.Get(), &object);
	object.SetActive(true);   // handed out again: a new life
	EXPECT_EQ(first.Live(), nullptr);
	EXPECT_FALSE(first.SameLife());
	const engine::Handle<GameObject> second = object.GetHandle();
	EXPECT_EQ(second.Live(), &object);
	object.Destroy();
	EXPECT_TRUE(object.IsPendingDestroy());
	EXPECT_EQ(second.Get(), &object);  // memory stays until the end of the frame
	engine.StepFrame(kFrame);
	EXPECT_EQ(second.Get(), nullptr);
	// A new object in the freed slot is not reachable through the old handle.
	engine.GetScene().CreateObject("next");
	EXPECT_EQ(second.Get(), nullptr);
}

TEST(GameObject, DestroyIsDeferredAndMarkedObjectsGetNoMoreHooks)
{
	std::vector<std::string> journal;
	Engine engine;
	GameObject &object = engine.GetScene().CreateObject("doomed");
	object.AddComponent<Recorder>(journal, "a");
	// Lets start and the first updates pass, so that what follows holds only the hooks of
	// destruction.
	engine.StepFrame(kFrame);
	journal.clear();
	object.Destroy();
	engine.StepFrame(kFrame);
	// The marked object went through a whole frame without fixed, update or late entries; it got
	// only its closing hooks and then left the scene.
	EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "a:destroy"}));
	EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
}

TEST(GameObject, ComponentActivatedDuringAPhaseJoinsTheNextOne)
{
	std::vector<std::string> journal;
	Engine engine;
	GameObject &late = engine.GetScene().CreateObject("late", nullptr, false);
	late.AddComponent<Recorder>(journal, "late");
	// Turns its target on from inside the update phase, the moment this test is about.
	struct Activator : engine::Component {
		GameObject *target = nullptr;
		void OnUpdate(const engine::FrameTime &) override
		{
			if(target)
				target->SetActive(true);
		}
	};
	GameObject &activator = engine.GetScene().CreateObject("activator");
	activator.AddComponent<Activator>().target = &late;
	journal.clear();
	engine.StepFrame(kFrame);
	// Enabled inside update: it gets no late update this frame and starts at the next
	// frame's first start point.
	EXPECT_EQ(journal, (std::vector<std::string>{"late:enable"}));
	journal.clear();
	engine.StepFrame(kFrame);
	// Start comes before the other hooks of the component's first full frame.
	EXPECT_EQ(journal.front(), "late:start");
}

// A disabled component gets no per-frame hooks and keeps its place in their order when
// enabled again; one enabled during a phase by a component before it runs in that phase.
TEST(GameObject, DisabledComponentsSkipThePhasesAndKeepTheirPlace)
{
	std::vector<std::string> journal;
	Engine engine;
	struct Switcher : engine::Component {
		engine::Component *target = nullptr;
		void OnUpdate(const engine::FrameTime &) override
		{
			if(target)
				target->SetEnabled(true);
			// Cleared after one use, so the switch happens only in the frame a test arms it for.
			target = nullptr;
		}
	};
	// Created first, so its update runs before those of a, b and c. The last case depends on this:
	// b must be enabled before the phase reaches its place.
	auto &switcher = engine.GetScene().CreateObject("switcher").AddComponent<Switcher>();
	engine.GetScene().CreateObject("a").AddComponent<Recorder>(journal, "a");
	auto &b = engine.GetScene().CreateObject("b").AddComponent<Recorder>(journal, "b");
	engine.GetScene().CreateObject("c").AddComponent<Recorder>(journal, "c");
	// Gets the start hooks out of the way; later journals then hold only per-frame hooks.
	engine.StepFrame(kFrame);

	b.SetEnabled(false);
	journal.clear();
	engine.StepFrame(kFrame);
	EXPECT_EQ(journal, (std::vector<std::string>{"a:fixed", "c:fixed", "a:update", "c:update", "a:late", "c:late"}));

	b.SetEnabled(true);
	journal.clear();
	engine.StepFrame(kFrame);
	EXPECT_EQ(journal,
		(std::vector<std::string>{"a:fixed", "b:fixed", "c:fixed", "a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));

	b.SetEnabled(false);
	switcher.target = &b;
	journal.clear();
	engine.StepFrame(kFrame);
	// The fixed phase had passed before b was enabled, so b is missing there. It joins update in
	// its old place between a and c, not at the end.
	EXPECT_EQ(journal,
		(std::vector<std::string>{"a:fixed", "c:fixed", "a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
}

// A component that leaves a per-frame hook as the engine has it is skipped from then on.
// A subclass whose override chains to its base's must stay in the phase: the chained
// call reaches an override, never the engine's idle default, which is private so that
// chaining to it does not compile.
class Walker : public engine::Component {
public:
	int walked = 0;

protected:
	void OnUpdate(const engine::FrameTime &) override { ++walked; }
};

class Runner : public Walker {
public:
	int ran = 0;

	// Whether Self may call the engine's own update hook (never, from any subclass), and
	// its base's override (the check itself works).
	template<class Self>
	static constexpr bool kReachesEngineDefault = requires(Self &self, const engine::FrameTime &time)
	{
		self.engine::Component::OnUpdate(time);
	};
	template<class Self>
	static constexpr bool kReachesBase = requires(Self &self, const engine::FrameTime &time)
	{
		self.Walker::OnUpdate(time);
	};

protected:
	void OnUpdate(const engine::FrameTime &time) override
	{
		Walker::OnUpdate(time);
		++ran;
	}
};

class Bystander : public engine::Component {};

TEST(GameObject, AnOverrideChainingToItsBaseStaysInThePhase)
{
	static_assert(!Runner::kReachesEngineDefault<Runner> && Runner::kReachesBase<Runner>);
	Engine engine;
	auto &runner = engine.GetScene().CreateObject("runner").AddComponent<Runner>();
	auto &walker = engine.GetScene().CreateObject("walker").AddComponent<Walker>();
	engine.GetScene().CreateObject("bystander").AddComponent<Bystander>();
	for(int i = 0; i < 5; ++i)
		engine.StepFrame(kFrame);
	EXPECT_EQ(runner.ran, 5);
	EXPECT_EQ(runner.walked, 5);
	EXPECT_EQ(walker.walked, 5);
}

// Pooled objects leave and rejoin the phases many times: gaps in the lists pile up and
// are closed now and then. Each frame every active member runs once, in activation
// order, with a rejoined one last.
TEST(GameObject, MembersLeavingAndRejoiningKeepOnePlaceEachInActivationOrder)
{
	std::vector<std::string> journal;
	Engine engine;
	std::vector<GameObject *> objects;
	// The expected activation order, kept by hand beside the engine: a leaving name is erased and
	// a returning one is appended.
	std::vector<std::string> order;
	for(int i = 0; i < 12; ++i)
	{
		const std::string name = "o" + std::to_string(i);
		objects.push_back(&engine.GetScene().CreateObject(name));
		objects.back()->AddComponent<Recorder>(journal, name);
		order.push_back(name);
	}
	engine.StepFrame(kFrame);
	for(int frame = 0; frame < 60; ++frame)
	{
		// Two leave, one of them comes back at once (it rejoins at the end), the other
		// comes back next frame.
		const size_t gone = static_cast<size_t>(frame * 5) % objects.size();
		// The two indexes never meet: that would need 2 * frame + 3 to be a multiple of 12, and it
		// is odd. Frame 0 picks 0 and 3, frame 1 picks 5 and 10.
		const size_t back = static_cast<size_t>(frame * 7 + 3) % objects.size();
		for(size_t k : {gone, back})
			if(objects[k]->ActiveSelf())
			{
				objects[k]->SetActive(false);
				std::erase(order, "o" + std::to_string(k));
			}
		// Rejoining in the same frame must not bring back the old place, nor leave the object in
		// the list twice.
		objects[back]->SetActive(true);
		order.push_back("o" + std::to_string(back));
		journal.clear();
		engine.StepFrame(kFrame);
		std::vector<std::string> updates;
		// Keeps the update entries and cuts off the 7 characters of ":update", so "o3:update"
		// becomes "o3".
		for(const std::string &entry : journal)
			if(entry.ends_with(":update"))
				updates.push_back(entry.substr(0, entry.size() - 7));
		// In frame 0 this is o1, o2, o4 to o11, then o3; o0 is away and is appended after the
		// check.
		ASSERT_EQ(updates, order) << "frame " << frame;
		if(!objects[gone]->ActiveSelf())
		{
			objects[gone]->SetActive(true);
			order.push_back("o" + std::to_string(gone));
		}
	}
}

TEST(GameObject, DeactivatingInsideEnableStopsTheRemainingEnables)
{
	std::vector<std::string> journal;
	Engine engine;
	GameObject &object = engine.GetScene().CreateObject("flicker", nullptr, false);
	auto &first = object.AddComponent<Recorder>(journal, "first");
	object.AddComponent<Recorder>(journal, "second");
	// Switches the object off while its components are still being enabled. The second one was not
	// enabled yet, so it gets neither enable nor disable.
	first.onEnable = [&] { object.SetActive(false); };
	journal.clear();
	object.SetActive(true);
	EXPECT_EQ(journal, (std::vector<std::string>{"first:enable", "first:disable"}));
	EXPECT_FALSE(object.ActiveInHierarchy());
}

TEST(GameObject, FindChildByPathAndByName)
{
	Engine engine;
	engine::Scene &scene = engine.GetScene();
	GameObject &root = scene.CreateObject("Popup");
	GameObject &panel = scene.CreateObject("panel", &root);
	GameObject &button = scene.CreateObject("closeBtn", &panel);
	EXPECT_EQ(root.FindChild("panel/closeBtn"), &button);
	// A bare name is also found deeper down, here two levels below the root.
	EXPECT_EQ(root.FindChild("closeBtn"), &button);
	// A search from the scene starts the path with the root object's own name, unlike one from the
	// object.
	EXPECT_EQ(scene.Find("Popup/panel/closeBtn"), &button);
	EXPECT_EQ(root.FindChild("missing"), nullptr);
}

TEST(GameObject, MissingTemplateLogsAndGivesNull)
{
	Engine engine;
	// The caller has to check for null, for an unknown path as well as an unknown pool kind.
	EXPECT_EQ(engine.GetTemplates().Instantiate("Templates/Nothing"), nullptr);
	EXPECT_EQ(engine.GetTemplates().InstantiatePoolKind(999), nullptr);
}

} // namespace
