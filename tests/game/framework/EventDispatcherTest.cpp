/*
 * Drives the shared event bus through register, remove and post, using addresses of locals as
 * listener keys and callbacks that write to a journal or counter. A post runs its callbacks before
 * it returns, so the expectations can follow it directly. The first tests cover removal, nesting,
 * parameters and exceptions on the bare bus; the later ones attach the bus to an engine and check
 * how registrations end with a component's life. Between tests the fixture resets the shared
 * services, since leftover callbacks would refer to locals that are gone.
 */
#include "game/framework/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::EventDispatcher;
using game::EventID;

class EventBus : public ::testing::Test {
protected:
	void TearDown() override { engine::Services::ResetAll(); }

	EventDispatcher &bus = EventDispatcher::I();
	std::vector<std::string> journal;
};

TEST_F(EventBus, EveryListenerRegisteredAtThePostIsCalledOnceEvenWhenListenersRemoveThemselves)
{
	int a = 0, b = 0, c = 0;
	bus.RegisterListener(&a, EventID::Win, [&](const void *, const std::any &) {
		journal.push_back("a");
		bus.RemoveListener(&a, EventID::Win);
		bus.RemoveListener(&c, EventID::Win);   // removes a later one too: it is still called
	});
	bus.RegisterListener(&b, EventID::Win, [&](const void *, const std::any &) {
		journal.push_back("b");
		bus.RemoveListener(&b, EventID::Win);
		// Added during the post: called from the next post only.
		bus.RegisterListener(&b, EventID::Win, [&](const void *, const std::any &) { journal.push_back("late"); });
	});
	bus.RegisterListener(&c, EventID::Win, [&](const void *, const std::any &) { journal.push_back("c"); });

	bus.PostEvent(nullptr, EventID::Win);
	// "c" is here although a had removed it before its turn: the callbacks to run are settled when
	// the post starts. For the same reason "late" is missing.
	EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
	journal.clear();
	bus.PostEvent(nullptr, EventID::Win);
	// a and c are gone and b's first closure with them, which leaves the one registered during the
	// first post.
	EXPECT_EQ(journal, (std::vector<std::string>{"late"}));
}

TEST_F(EventBus, RemoveMatchesTheListenerNotTheClosureAndDropsAnEmptyEntry)
{
	int owner = 0, other = 0;
	int calls = 0;
	bus.RegisterListener(&owner, EventID::UpdateData, [&](const void *, const std::any &) { ++calls; });
	// A second registration under the same listener and event is added, not merged, hence the
	// count of 2 below.
	bus.RegisterListener(&owner, EventID::UpdateData, [&](const void *, const std::any &) { ++calls; });
	bus.RegisterListener(&owner, EventID::UpdateCoin, [&](const void *, const std::any &) { ++calls; });

	bus.RemoveListener(&other, EventID::UpdateData, [](const void *, const std::any &) {});
	EXPECT_EQ(bus.ListenerCount(EventID::UpdateData), 2u);

	// The closure passed here is not the registered one, yet one call takes out both
	// registrations, since listener and event alone are matched.
	bus.RemoveListener(&owner, EventID::UpdateData, [](const void *, const std::any &) {});
	EXPECT_FALSE(bus.HasListeners(EventID::UpdateData));
	bus.PostEvent(nullptr, EventID::UpdateData);
	EXPECT_EQ(calls, 0);
	bus.PostEvent(nullptr, EventID::UpdateCoin);   // other events of the listener stay
	EXPECT_EQ(calls, 1);
}

TEST_F(EventBus, NestedPostsRunInsideTheCallbackAndTheOuterPostCarriesOn)
{
	int first = 0, second = 0, loser = 0;
	int depth = 0;
	bus.RegisterListener(&first, EventID::Win, [&](const void *, const std::any &) {
		journal.push_back("win1");
		// Post-increment lets just the first call nest: the inner Win sees depth 1 and posts
		// nothing, otherwise the recursion would not end.
		if(depth++ == 0)
		{
			bus.PostEvent(nullptr, EventID::Lose);
			bus.PostEvent(nullptr, EventID::Win);   // the same event again, one level deeper
		}
	});
	bus.RegisterListener(&second, EventID::Win, [&](const void *, const std::any &) { journal.push_back("win2"); });
	bus.RegisterListener(&loser, EventID::Lose, [&](const void *, const std::any &) { journal.push_back("lose"); });

	bus.PostEvent(nullptr, EventID::Win);
	// The outer post gives win1, whose callback posts Lose (lose) and Win (win1, win2) before
	// returning; then the outer post goes on to its own win2.
	EXPECT_EQ(journal, (std::vector<std::string>{"win1", "lose", "win1", "win2", "win2"}));
}

TEST_F(EventBus, SenderAndParameterArePassedThroughAndReadByType)
{
	int listener = 0, sender = 0;
	const void *seenSender = nullptr;
	std::vector<std::string> seen;
	bus.RegisterListener(&listener, EventID::UpdateItem, [&](const void *from, const std::any &param) {
		seenSender = from;
		if(const int *i = game::ParamAs<int>(param))
			seen.push_back("int " + std::to_string(*i));
		else if(const std::string *s = game::ParamAs<std::string>(param))
			seen.push_back("text " + *s);
		else
			seen.push_back(param.has_value() ? "other" : "none");
		// Another type than the one carried reads as null.
		EXPECT_EQ(game::ParamAs<int64_t>(param), nullptr);
	});

	// 7 travels as int, so the int64_t read above is null: types must match exactly and no
	// widening takes place.
	bus.PostEvent(&sender, EventID::UpdateItem, 7);
	bus.PostEvent(&sender, EventID::UpdateItem, std::string("coin"));
	bus.PostEvent(&sender, EventID::UpdateItem, 2.5f);
	bus.PostEvent(&sender, EventID::UpdateItem);
	EXPECT_EQ(seenSender, &sender);
	EXPECT_EQ(seen, (std::vector<std::string>{"int 7", "text coin", "other", "none"}));
}

TEST_F(EventBus, AThrowingCallbackIsLoggedAndTheOthersStillRun)
{
	engine::LogCapture log;
	int a = 0, b = 0;
	bool reached = false;
	// Registered first, so b is reached only if the post goes on after the exception.
	bus.RegisterListener(&a, EventID::Lose, [](const void *, const std::any &) { throw std::runtime_error("boom"); });
	bus.RegisterListener(&b, EventID::Lose, [&](const void *, const std::any &) { reached = true; });
	bus.PostEvent(nullptr, EventID::Lose);
	EXPECT_TRUE(reached);
	EXPECT_TRUE(log.Contains("boom"));
}

// Registers with the bus by its own address and, when asked, forgets to remove it.
class Turret : public engine::Component {
public:
	explicit Turret(bool removeOnDestroy) : removeOnDestroy(removeOnDestroy) {}
	int wins = 0;

protected:
	void OnCreate() override
	{
		// The component's address is both the key and what the closure writes through, so the
		// registration must not outlive the component.
		EventDispatcher::I().RegisterListener(this, EventID::Win, [this](const void *, const std::any &) { ++wins; });
		EventDispatcher::I().RegisterListener(this, EventID::Lose, [](const void *, const std::any &) {});
	}
	void OnDestroy() override
	{
		if(removeOnDestroy)
		{
			EventDispatcher::I().RemoveListener(this, EventID::Win);
			EventDispatcher::I().RemoveListener(this, EventID::Lose);
		}
	}

private:
	bool removeOnDestroy;
};

TEST_F(EventBus, SafetyNetRemovesTheRegistrationsOfADestroyedComponentWithAWarning)
{
	engine::Engine engine;
	EventDispatcher::AttachTo(engine);
	engine::LogCapture log;
	// A plain address that belongs to no component; the clean-up has to leave its registration
	// alone.
	int survivor = 0;
	bus.RegisterListener(&survivor, EventID::Win, [](const void *, const std::any &) {});
	auto &leaky = engine.GetScene().CreateObject("leaky");
	leaky.AddComponent<Turret>(false);
	auto &tidy = engine.GetScene().CreateObject("tidy");
	tidy.AddComponent<Turret>(true);
	ASSERT_EQ(bus.ListenerCount(EventID::Win), 3u);

	leaky.Destroy();
	tidy.Destroy();
	engine.StepFrame(20'000);

	EXPECT_EQ(bus.ListenerCount(EventID::Win), 1u);
	EXPECT_FALSE(bus.HasListeners(EventID::Lose));
	bus.PostEvent(nullptr, EventID::Win);   // would reach freed memory without the net
	// One warning for leaky, covering its Win and Lose registrations; tidy removed its own two and
	// causes none.
	ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
	EXPECT_TRUE(log.Contains("Turret"));
	EXPECT_TRUE(log.Contains("2 registration"));
}

class Listener : public engine::Component {
public:
	int pauses = 0;
	int wins = 0;

protected:
	void OnCreate() override
	{
		EventDispatcher::I().ListenForLife(*this, EventID::Win, [this](const void *, const std::any &) { ++wins; });
	}
	void OnEnable() override
	{
		// Registered in OnEnable because the disable ends it; doing this in OnCreate would leave
		// the component deaf after its first disable.
		EventDispatcher::I().ListenWhileEnabled(*this, EventID::PauseGame,
			[this](const void *, const std::any &) { ++pauses; });
	}
};

TEST_F(EventBus, ScopedRegistrationsEndWithDisableOrWithDestroy)
{
	engine::Engine engine;
	EventDispatcher::AttachTo(engine);
	engine::LogCapture log;
	auto &object = engine.GetScene().CreateObject("listener");
	auto &listener = object.AddComponent<Listener>();

	object.SetActive(false);
	bus.PostEvent(nullptr, EventID::PauseGame);
	bus.PostEvent(nullptr, EventID::Win);
	// The inactive object misses PauseGame but still gets Win, whose registration lasts until
	// destruction.
	EXPECT_EQ(listener.pauses, 0);
	EXPECT_EQ(listener.wins, 1);

	object.SetActive(true);   // registers again, once
	bus.PostEvent(nullptr, EventID::PauseGame);
	EXPECT_EQ(listener.pauses, 1);

	object.Destroy();
	engine.StepFrame(20'000);
	EXPECT_FALSE(bus.HasListeners(EventID::PauseGame));
	EXPECT_FALSE(bus.HasListeners(EventID::Win));
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);   // nothing left for the safety net
}

} // namespace
