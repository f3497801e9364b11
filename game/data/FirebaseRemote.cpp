/*
 * Brings the tunable records up from their defaults and replaces them once with fetched text.
 * OnCreate fills the live records and starts the fetch, whose callback only sets fetchCompleted.
 * The routine started in OnEnable waits for that flag, passes the defaults through the listeners
 * to the client and then reads each record back. Without a client OnCreate sets the flag itself,
 * so the same path runs and the listeners are still called. The listener lists are static, shared
 * by all instances.
 */
#include "game/data/FirebaseRemote.h"

#include "game/data/DataFolder.h"

#include "engine/core/MathUtil.h"
#include "engine/data/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RemoteConfigClient.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

namespace {

// Both lists draw ids from the one counter, so an id handed out for one list matches no entry in
// the other.
struct ListenerLists {
	int nextId = 1;
	std::vector<std::pair<int, FirebaseRemote::SetDefaultListener>> setDefault;
	std::vector<std::pair<int, FirebaseRemote::DataCompletedListener>> dataCompleted;
};

ListenerLists &Listeners()
{
	static ListenerLists lists;
	// A static initializer runs once, so the reset is registered on the first call only. The reset
	// empties both lists and also restarts the numbering at 1.
	static const bool tracked = [] {
		engine::Services::Track([] { Listeners() = ListenerLists{}; });
		return true;
	}();
	(void)tracked;
	return lists;
}

template<class List>
void RemoveId(List &list, int id)
{
	// An unknown id matches nothing, so removing a listener twice does no harm.
	std::erase_if(list, [id](const auto &entry) { return entry.first == id; });
}

std::shared_ptr<const RemoteDefaults> LoadShippedDefaults()
{
	std::vector<std::string> errors;
	std::optional<RemoteDefaults> loaded = RemoteDefaults::Load(DataFolder(engine::Resources::Root()), errors);
	for(const std::string &error : errors)
		engine::Log::Error(error);
	// A failed load gives blank records instead of null, because OnCreate and Defaults()
	// dereference the pointer without a check.
	return std::make_shared<const RemoteDefaults>(loaded ? std::move(*loaded) : RemoteDefaults{});
}

} // namespace

FirebaseRemote::FirebaseRemote(std::shared_ptr<const RemoteDefaults> authored, engine::RemoteConfigClient *remoteClient)
	: defaults(std::move(authored)), client(remoteClient)
{
	if(!defaults)
		defaults = LoadShippedDefaults();
}

FirebaseRemote::~FirebaseRemote() = default;

int FirebaseRemote::AddOnSetDefault(SetDefaultListener listener)
{
	ListenerLists &lists = Listeners();
	lists.setDefault.emplace_back(lists.nextId, std::move(listener));
	// The increment comes after the value is taken, so the caller gets the id just stored.
	return lists.nextId++;
}

void FirebaseRemote::RemoveOnSetDefault(int id) { RemoveId(Listeners().setDefault, id); }

void FirebaseRemote::OnSetDefaultForLife(engine::Component &owner, SetDefaultListener listener)
{
	const int id = AddOnSetDefault(std::move(listener));
	// The cleanup holds only the id and calls a static method, so it still works when the owner
	// outlives this service.
	owner.OnDestroyCleanup([id] { RemoveOnSetDefault(id); });
}

int FirebaseRemote::AddOnSetDataCompleted(DataCompletedListener listener)
{
	ListenerLists &lists = Listeners();
	lists.dataCompleted.emplace_back(lists.nextId, std::move(listener));
	return lists.nextId++;
}

void FirebaseRemote::RemoveOnSetDataCompleted(int id) { RemoveId(Listeners().dataCompleted, id); }

void FirebaseRemote::OnSetDataCompletedForLife(engine::Component &owner, DataCompletedListener listener)
{
	const int id = AddOnSetDataCompleted(std::move(listener));
	owner.OnDestroyCleanup([id] { RemoveOnSetDataCompleted(id); });
}

void FirebaseRemote::ApiDebug(std::string_view text) { engine::Log::Info("Tag Velmor log " + std::string(text)); }

void FirebaseRemote::OnCreate()
{
	// The DF copies must be filled before Records runs, since Records takes them as the authored
	// side. The other way round, blank records would land in the live ones.
	gameConfigDF = defaults->gameConfig;
	spinConfigDF = defaults->spinConfig;
	upgadeCharacterConfigDF = defaults->upgadeCharacterConfig;
	buyCharacterConfigDF = defaults->buyCharacterConfig;
	iAPConfigDF = defaults->iAPConfig;
	powerIngameDF = defaults->powerIngame;
	shopItemIngameDF = defaults->shopItemIngame;
	settingConfigDF = defaults->settingConfig;
	Records(*this, [](std::string_view, auto &live, const auto &authored) { live = authored; });

	if(!client)
		if(engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine()))
			client = &platform->RemoteConfig();
	if(!client)
	{
		engine::Log::Error("FirebaseRemote: no remote configuration client; the defaults stay in force");
		fetchCompleted = true;
		return;
	}
	// The client holds the fetch until it is ready and ends it within its time-out, so a
	// service that never gets ready still lets the read run on the defaults.
	std::weak_ptr<bool> living = alive;
	// The callback may arrive after this object is gone. The weak pointer expires with the member
	// alive, so it is tested before any member is touched.
	client->Fetch(0.0, [this, living](engine::FetchTask task) {
		if(!living.expired())
			OnFetchCompleted(task);
	});
}

void FirebaseRemote::OnEnable()
{
	// Read on the frame after the fetch ends, after the start steps of objects created with
	// this one, so their listeners are registered in time. Restarted if a deactivation
	// stopped the wait.
	if(!getDataCompleted && !IsRoutineRunning("ReadRemote"))
		StartRoutine("ReadRemote", WaitForFetchThenRead());
}

engine::Routine FirebaseRemote::WaitForFetchThenRead()
{
	co_await engine::WaitUntil([this] { return fetchCompleted; });
	SetDefaultsAndRead();
}

void FirebaseRemote::OnFetchCompleted(const engine::FetchTask &task)
{
	if(task.canceled)
		ApiDebug("Fetch canceled.");
	else if(task.faulted)
		ApiDebug("Fetch encountered an error.");
	else if(task.completed)
		ApiDebug("Fetch completed successfully!");
	// client is not null here, because this method is reached only through a fetch that client
	// started.
	const engine::FetchStatus status = client->LastFetchStatus();
	switch(status.state)
	{
		case engine::FetchState::Success:
			ApiDebug("Remote data loaded and ready (last fetch time "
				+ engine::FormatShortest(static_cast<float>(status.time)) + ").");
			break;
		case engine::FetchState::Throttled:
			ApiDebug("Fetch throttled until " + engine::FormatShortest(static_cast<float>(status.throttledEndTime)));
			break;
		case engine::FetchState::Error:
			ApiDebug("Fetch failed for unknown reason");
			break;
		case engine::FetchState::Pending:
			ApiDebug("Latest Fetch call still pending.");
			break;
		case engine::FetchState::NoFetchYet:
			break;
	}
	fetchCompleted = true;
}

void FirebaseRemote::SetDefaultsAndRead()
{
	DefaultsTable table;
	// The table is built from the DF copies, not from the live records.
	Records(*this, [&table](std::string_view key, const auto &, const auto &authored) {
		table[std::string(key)] = RemoteRecordReader::ToText(authored);
	});
	// A copy, so that a listener may register or remove listeners while being called.
	const auto setDefault = Listeners().setDefault;
	// The loop walks the copy, so a listener removed by an earlier one is still called this time.
	for(const auto &[id, listener] : setDefault)
		if(listener)
			listener(table);
	if(client)
		client->SetDefaultsAsync(table);
	ReadRecords();
	// Copied only now, so a completion listener added by a set-default listener is called as well.
	const auto dataCompleted = Listeners().dataCompleted;
	for(const auto &[id, listener] : dataCompleted)
		if(listener)
			listener();
	// Stops OnEnable from starting another read when the object is activated again.
	getDataCompleted = true;
}

void FirebaseRemote::ReadRecords()
{
	Records(*this, [this](std::string_view key, auto &live, const auto &) {
		const std::string text = GetRemoteText(key);
		// Also the case without a client, where GetRemoteText returns an empty string.
		if(text.empty())
		{
			engine::Log::Info("FirebaseRemote: no text for " + std::string(key) + "; the current record stays");
			return;
		}
		ApiDebug(" FirebaseRemote - key " + std::string(key) + ":" + text);
		// The result is ignored on purpose: a refused text leaves that one record alone and the
		// next keys are still read.
		ReadRecord(key, text, live);
	});
}

std::string FirebaseRemote::GetRemoteText(std::string_view key) const
{
	if(!client)
		return {};
	std::string text = client->GetString(key);
	std::erase(text, '\r');
	return text;
}

std::string FirebaseRemote::CopyDefaultValue(int index) const
{
	std::string text;
	// Counts the records visited, so index 0 is GameConfig and index 2 UpgadeCharacterConfig. A
	// negative index matches none and gives an empty text.
	int position = 0;
	Records(*this, [&](std::string_view, const auto &, const auto &authored) {
		if(position++ == index)
			text = RemoteRecordReader::ToText(authored);
	});
	return text;
}

} // namespace game
