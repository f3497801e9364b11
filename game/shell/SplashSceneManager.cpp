/*
 * Builds the start-up scene and carries the player from it to the home. Build lays out the canvas
 * and hands its movable parts to the manager component, whose OnStart launches the Sequence
 * routine. OnUpdate meanwhile advances the elapsed clock, which both the loading bar and the
 * routine's waits read, so the waits depend on updates going on. Sequence ends in
 * CheckConnectionThenGoOn, which either loads the home or stops at the no-internet panel until a
 * retry starts it again. Callbacks from outside reach the manager through a handle, since they may
 * come after the scene is gone.
 */
#include "game/shell/SplashSceneManager.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/data/NetworkManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SaveGameManager.h"
#include "game/shell/SceneLoadManager.h"
#include "game/shell/ServiceRoot.h"
#include "game/store/API.h"

#include "engine/platform/PlatformInfo.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/TrackingConsent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace game {

namespace {

using engine::Colour;
using engine::Vec2;

// Places the child by its offset from the parent's centre, as ShellArt::Shape does.
engine::Image &Shape(engine::GameObject &parent, const char *name, engine::ShapeKind kind, Vec2 at, Vec2 size,
	Colour colour, float corner = 0.f)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, name);
	rect.Place({0.5f, 0.5f}, at, size);
	engine::Image &image = rect.Owner().AddComponent<engine::Image>();
	image.SetShape(kind, corner);
	image.SetColour(colour);
	return image;
}

// Differs from ShellArt::Label in leaving the text's alignment at its default.
engine::Text &Label(engine::GameObject &parent, const char *name, const std::string &text, Vec2 anchor, Vec2 at,
	Vec2 size, float fontSize, Colour colour)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, name);
	rect.Place(anchor, at, size);
	engine::Text &label = rect.Owner().AddComponent<engine::Text>();
	label.SetText(text);
	label.SetFontSize(fontSize);
	label.SetColour(colour);
	return label;
}

// The emblem: a crosshair over a shield, in the title's gold.
void BuildEmblem(engine::GameObject &logo, const engine::Theme &theme)
{
	const Colour gold = theme.highlight;
	const Colour dark = Colour::Rgb(0x14, 0x18, 0x22);
	// The emblem's shapes share the centre {0, -40}, so moving it means changing that offset in
	// each of them.
	engine::Image &halo = Shape(logo, "halo", engine::ShapeKind::Ring, {0.f, -40.f}, {440.f, 440.f}, gold);
	halo.SetRingThickness(10.f);
	Shape(logo, "shield", engine::ShapeKind::RoundedRect, {0.f, -40.f}, {300.f, 340.f}, Colour::Rgb(0x2f, 0x6b, 0x3c), 70.f);
	// Smaller than the shield by 50 both ways, which leaves an even border of 25 around it.
	Shape(logo, "shieldInner", engine::ShapeKind::RoundedRect, {0.f, -40.f}, {250.f, 290.f}, Colour::Rgb(0x3f, 0x8f, 0x4f), 56.f);
	engine::Image &ring = Shape(logo, "sight", engine::ShapeKind::Ring, {0.f, -40.f}, {200.f, 200.f}, dark);
	ring.SetRingThickness(18.f);
	// The bars are 250 long against the ring's 200, so each end sticks out by 25.
	Shape(logo, "sightV", engine::ShapeKind::Rect, {0.f, -40.f}, {14.f, 250.f}, dark);
	Shape(logo, "sightH", engine::ShapeKind::Rect, {0.f, -40.f}, {250.f, 14.f}, dark);
	Shape(logo, "dot", engine::ShapeKind::Disc, {0.f, -40.f}, {40.f, 40.f}, Colour::Rgb(0xe8, 0x45, 0x3c));
	engine::Text &title = Label(logo, "title", "SQUADFALL", {0.5f, 0.5f}, {0.f, 290.f}, {1000.f, 150.f},
		theme.fontTitle * 1.6f, gold);
	title.SetBold(true);
	Label(logo, "tagline", "Hold the line. Bring them home.", {0.5f, 0.5f}, {0.f, 400.f}, {1000.f, 70.f},
		theme.fontNormal, theme.textDim);
}

} // namespace

// Has to run before the scene is loaded by its name.
void SplashSceneManager::Register(engine::Engine &engine)
{
	engine.Scenes().RegisterScene(kSceneName, &SplashSceneManager::Build);
}

void SplashSceneManager::Build(engine::Scene &scene)
{
	// The persistent services come up with the first splash; entering it again finds them.
	ServiceRoot::Build(scene.GetEngine());
	// Without a UI system the splash is still drawn, with a default theme.
	engine::Theme theme;
	if(engine::UiSystem *ui = scene.GetEngine().FindSystem<engine::UiSystem>())
		theme = ui->GetTheme();

	engine::RectTransform &rootRect = engine::RectTransform::Create(scene, "SplashCanvas");
	engine::GameObject &root = rootRect.Owner();
	engine::Canvas &canvas = root.AddComponent<engine::Canvas>();
	canvas.SetMode(engine::CanvasMode::ScreenSpace);
	canvas.SetSortingLayer("UI");
	canvas.SetSortingOrder(0);
	canvas.SetMatchWidthOrHeight(1.f);
	canvas.SetInputCatcher(true);

	engine::RectTransform &background = engine::RectTransform::Create(root, "background");
	background.Stretch();
	background.Owner().AddComponent<engine::Image>().SetColour(Colour::Rgb(0x1b, 0x20, 0x2b));
	engine::RectTransform &band = engine::RectTransform::Create(root, "band");
	band.Place({0.5f, 0.5f}, {0.f, -40.f}, {4000.f, 1000.f});
	band.Owner().AddComponent<engine::Image>().SetColour(Colour::Rgb(0x22, 0x29, 0x37));

	// The manager is added before the parts it drives; logo, progressFill and progressText are set
	// as each is built. The code that uses them later checks for null.
	SplashSceneManager &manager = root.AddComponent<SplashSceneManager>();
	engine::RectTransform &logoRect = engine::RectTransform::Create(root, "logo");
	logoRect.Place({0.5f, 0.5f}, {0.f, -160.f}, {1000.f, 900.f});
	BuildEmblem(logoRect.Owner(), theme);
	manager.logo = &logoRect.Owner();

	// The loading bar near the bottom, with what is being done under it.
	engine::RectTransform &bar = engine::RectTransform::Create(root, "loadingBar");
	// Half of the height of 44 is the corner radius of 22 below, which gives the track fully round
	// ends.
	bar.Place({0.5f, 1.f}, {0.f, -330.f}, {720.f, 44.f});
	engine::Image &track = bar.Owner().AddComponent<engine::Image>();
	track.SetShape(engine::ShapeKind::RoundedRect, 22.f);
	track.SetColour(theme.panel);
	engine::RectTransform &fill = engine::RectTransform::Create(bar.Owner(), "fill");
	// The inset of 6 leaves a margin of track around the fill. The fill's radius of 16 is the
	// track's 22 less that inset, so both curves run parallel.
	fill.Stretch(6.f);
	manager.progressFill = &fill.Owner().AddComponent<engine::Image>();
	manager.progressFill->SetShape(engine::ShapeKind::RoundedRect, 16.f);
	manager.progressFill->SetColour(theme.toggleOn);
	manager.progressFill->SetFill(engine::FillMethod::Horizontal);
	manager.progressFill->SetFillAmount(0.f);
	manager.progressText = &Label(root, "loadingText", "Loading 0%", {0.5f, 1.f}, {0.f, -260.f}, {720.f, 60.f},
		theme.fontNormal, theme.text);
	Label(root, "version", "V " + engine::PlatformInfo::Version(), {0.5f, 1.f}, {0.f, -80.f}, {600.f, 50.f},
		theme.fontSmall, theme.textDim);

	// The no-internet panel with its retry, above the splash.
	scene.CreateObject("NetworkManager").AddComponent<NetworkManager>();
}

void SplashSceneManager::OnStart() { StartRoutine("Splash", Sequence()); }

// The retry hook holds a raw pointer to this manager, so it is taken back here. The network
// manager may already be gone at this point.
void SplashSceneManager::OnDestroy()
{
	if(NetworkManager *network = NetworkManager::TryGet())
		network->SetRetryHook(nullptr);
}

// The bar gains at most 1.5 per second, so a part worth 0.25 that finishes at once takes about
// 0.17 seconds to appear.
void SplashSceneManager::OnUpdate(const engine::FrameTime &time)
{
	elapsed += time.realDelta;
	// The bar moves smoothly towards what is done, and never backwards.
	shown = std::min(Target(), shown + time.realDelta * 1.5f);
	ShowProgress();
}

// Only the remote configuration has a time-out, and it also counts as done when it doesn't exist.
// The store with its save and the API must really be there, or Sequence goes on waiting. Example:
// after 1 second, with store and API up and the fetch still running, the result is 0.25 + 0.25 +
// 0.125 = 0.625.
float SplashSceneManager::Target() const
{
	// Four parts: the progress store with its save, the remote configuration, the app
	// services, and the logo's own time.
	float done = 0.f;
	if(GameData::IsInstanceValid() && SaveGameManager::I().IsConfigured())
		done += 0.25f;
	if(!FirebaseRemote::Exists() || FirebaseRemote::Instance().IsFirebaseFetchCompleted() ||
		elapsed >= kRemoteWaitSeconds)
		done += 0.25f;
	if(API::Exists())
		done += 0.25f;
	done += 0.25f * std::min(1.f, elapsed / kLogoSeconds);
	// Capped at 0.99 until Sequence sets servicesDone, so the bar can't read 100% early. Sequence
	// waits for this same 0.99, so the two values must change together.
	return servicesDone ? 1.f : std::min(done, 0.99f);
}

void SplashSceneManager::ShowProgress()
{
	if(progressFill)
		progressFill->SetFillAmount(shown);
	if(progressText)
	{
		char text[32];
		// Adding 0.5 before the cut to int rounds to the nearest percent: 0.625 gives 63.
		std::snprintf(text, sizeof text, "Loading %d%%", static_cast<int>(shown * 100.f + 0.5f));
		progressText->SetText(text);
	}
}

engine::Routine SplashSceneManager::Sequence()
{
	// The logo's time, and the services coming up (the remote configuration within its
	// time-out).
	co_await engine::WaitUntil([this] { return elapsed >= kLogoSeconds && Target() >= 0.99f; });
	// Lifts the cap in Target, so the bar fills up while the advertisement or the connection check
	// goes on.
	servicesDone = true;
	if(AudioManager *audio = AudioManager::TryGet())
		audio->PlayMusic("BGMenu");
	// A returning player may see the app-open advertisement meanwhile.
	API *api = API::TryGet();
	appOpenAd.Prepare(api, SaveGameManager::I().StartedFresh());
	if(appOpenAd.canShowFirstTime)
	{
		// Cleared before Show, so that a callback arriving during the call isn't overwritten.
		adClosed = false;
		const engine::Handle<SplashSceneManager> self = HandleAs<SplashSceneManager>();
		appOpenAd.Show(api, [self](bool shown) {
			if(SplashSceneManager *splash = self.Get())
			{
				splash->appOpenAd.splAdsShowed = shown;
				splash->adClosed = true;
			}
		});
		const float until = elapsed + kAppOpenSeconds;
		// Both conditions must hold: the advertisement has reported back, and kAppOpenSeconds have
		// passed since it was asked for. Closing it early doesn't shorten the wait.
		co_await engine::WaitUntil([this, until] { return adClosed && elapsed >= until; });
	}
	co_await CheckConnectionThenGoOn();
}

// Runs once from Sequence and again for each retry, so a retry repeats neither the music nor the
// advertisement. With no API the check is passed over and the splash goes on.
engine::Routine SplashSceneManager::CheckConnectionThenGoOn()
{
	++connectionChecks;
	const API *api = API::TryGet();
	if(api && api->HasTurnOffInternet())
	{
		if(NetworkManager *network = NetworkManager::TryGet())
		{
			const engine::Handle<SplashSceneManager> self = HandleAs<SplashSceneManager>();
			network->SetRetryHook([self, this] {
				// The handle is tested before anything touches this, as the panel may outlive the
				// splash.
				if(!self.Get())
					return;
				InvokeAfter(kRetryDelaySeconds, [this] { StartRoutine("Splash", CheckConnectionThenGoOn()); },
					engine::TimeKind::Real);
			});
			network->ShowPanel();
		}
		// The routine ends here instead of waiting; from now on only the retry hook continues the
		// start-up.
		co_return;
	}
	if(logo)
		logo->SetActive(false);
	// The tracking-consent prompt where the system has one; the home follows its answer.
	if(engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine());
		platform && platform->Consent().IsSupported())
	{
		// Reset before the request for the same reason as adClosed. The answer itself is ignored:
		// either one lets the splash go on.
		consentAnswered = false;
		const engine::Handle<SplashSceneManager> self = HandleAs<SplashSceneManager>();
		platform->Consent().Request([self](bool) {
			if(SplashSceneManager *splash = self.Get())
				splash->consentAnswered = true;
		});
		co_await engine::WaitUntil([this] { return consentAnswered; });
	}
	if(SceneLoadManager *loader = SceneLoadManager::TryGet())
		loader->LoadSceneHome();
}

} // namespace game
