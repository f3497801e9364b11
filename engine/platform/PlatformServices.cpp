/*
 * Builds a run's platform services in dependency order, then drives them from the engine's frame
 * phases. The clock comes first, then the file store, and on that store rest the text storage,
 * install id and preferences. Services that answer later share the engine's main queue, and
 * several read time through one lambda over the engine's real time. Changed preferences and
 * buffered analytics are flushed at frame end, on pause and in the destructor.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/InMemoryFileStore.h"
#include "engine/platform/InstallId.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "engine/platform/StoreCatalogue.h"
#include "engine/platform/SystemWallClock.h"
#include "engine/scene/Engine.h"

#include <filesystem>

namespace engine {

namespace {

// The purchase ledger's storage: plain files of the save folder.
class FileTextStorage : public TextStorage {
public:
	explicit FileTextStorage(FileStore &files) : files(files) {}
	std::optional<std::string> Read(std::string_view name) override { return files.Read(name); }
	bool WriteAtomic(std::string_view name, std::string_view text) override
	{
		// No .bak is kept for these files; the rename alone protects the old content if the write
		// fails.
		return files.WriteAtomic(name, text, false);
	}

private:
	FileStore &files;
};

// A missing file gives an empty catalogue silently, while an invalid one also logs an error, so
// neither stops startup.
StoreCatalogue LoadCatalogue()
{
	const auto text = Resources::ReadText("sim/store_catalogue.json");
	if(!text)
		return {};
	auto catalogue = StoreCatalogue::Parse(*text);
	if(!catalogue)
	{
		Log::Error("sim/store_catalogue.json: not a valid catalogue");
		return {};
	}
	return std::move(*catalogue);
}

} // namespace

PlatformServices::PlatformServices(Engine &engine, PlatformOptions options)
	: engine(engine), saveFolder(std::move(options.saveFolder))
{
	// The file stores below keep a reference to this clock. It is also declared before them, so it
	// is destroyed after them.
	wallClock = options.wallClock ? std::move(options.wallClock) : std::make_unique<SystemWallClock>();
	if(options.files)
		files = std::move(options.files);
	else if(!saveFolder.empty())
	{
		// With an error code the call reports failure instead of throwing; startup then goes on,
		// and later writes report their own failures.
		std::error_code error;
		std::filesystem::create_directories(saveFolder, error);
		if(error)
			Log::Error("cannot create the save folder " + saveFolder + ": " + error.message());
		files = std::make_unique<DiskFileStore>(saveFolder, *wallClock);
	}
	else
		files = std::make_unique<InMemoryFileStore>(*wallClock);
	textStorage = std::make_unique<FileTextStorage>(*files);
	installId = LoadOrCreateInstallId(*files);

	preferences = std::make_unique<PreferenceStore>(*files);
	// The result is ignored because false is normal on a first run: the store just starts empty.
	preferences->Load();

	const RealSecondsSource now = [this] { return RealSeconds(); };
	http = std::make_unique<HttpClient>(engine.MainQueue());
	RemoteConfigOptions remote;
	remote.source = engine.GetSettings().remoteConfigSource;
	remote.offline = !engine.GetSettings().reachable;
	// A headless run's engine clock runs many times faster than the network answers: the
	// fetch's ten seconds are the player's seconds in every mode.
	const RealSecondsSource fetchClock = options.fetchOnEngineClock ? now : SteadyRealSeconds();
	remoteConfig = std::make_unique<RemoteConfigClient>(engine.MainQueue(), http.get(), fetchClock, remote);

	SimulatedAdsOptions adOptions;
	adOptions.window = options.window;
	if(auto outcome = ParseAdOutcomeSetting(engine.GetSettings().adsOutcome))
		adOptions.defaultOutcome = *outcome;
	ads = std::make_unique<SimulatedAds>(engine.MainQueue(), adOptions);

	SimulatedStoreOptions storeOptions;
	storeOptions.window = options.window;
	store = std::make_unique<SimulatedStore>(engine.MainQueue(), *textStorage, LoadCatalogue(), now, storeOptions);

	// This tests the folder, not the store: an injected store combined with a folder still gets an
	// analytics file on disk.
	if(options.analyticsFile && !saveFolder.empty())
		analytics.AddSink(std::make_shared<JsonLinesAnalyticsSink>(
			JsonLinesAnalyticsSink::AppendToFile(saveFolder + "/analytics.jsonl"), now));

	info.SetReachable(engine.GetSettings().reachable);
	const std::string &remoteSource = engine.GetSettings().remoteConfigSource;
	reachability = std::make_unique<Reachability>(engine.MainQueue(), *http, info,
		HttpClient::IsAllowedUrl(remoteSource) ? remoteSource : std::string());
	review = std::make_unique<ReviewService>(engine.MainQueue());
	consent = std::make_unique<TrackingConsent>(engine.MainQueue());

	// A paused app may be killed without another frame: keep what the player set.
	pauseSaver = lifecycle.Subscribe([this](AppSignal signal) {
		if(signal == AppSignal::Pause)
		{
			preferences->FlushIfDirty();
			analytics.Flush();
		}
	});
}

PlatformServices::~PlatformServices()
{
	// Disconnected first, so a late pause signal cannot reach services that are being torn down.
	pauseSaver.Disconnect();
	preferences->FlushIfDirty();
	analytics.Flush();
	// Outside services answer through the queue; stop them before it goes.
	store.reset();
	ads.reset();
	remoteConfig.reset();
	// The remote configuration client holds a raw pointer to this one, so it is destroyed before
	// the workers are joined here.
	http->Shutdown();
}

PlatformServices *PlatformServices::Of(Engine &engine) { return engine.FindSystem<PlatformServices>(); }

// Microseconds to seconds: 2,500,000 gives 2.5.
double PlatformServices::RealSeconds() const { return static_cast<double>(engine.Time().RealMicros()) / 1e6; }

void PlatformServices::OnPhase(FramePhase phase, const FrameTime &time)
{
	if(phase == FramePhase::Input)
	{
		ads->Update(time.realDelta);
		remoteConfig->Update();
	}
	else if(phase == FramePhase::AfterEndFrame)
	{
		// Costs no write when nothing changed; after a failed save the store stays dirty, so the
		// next frame retries.
		preferences->FlushIfDirty();
		analytics.Flush();
	}
}

} // namespace engine
