/*
 * Exercises the component that lays fetched remote-config texts over the shipped default records.
 * The fixture scripts what the platform's fetch will answer, adds the component to a scene and
 * steps frames until the records have been read; the tests then compare live records, defaults and
 * log lines. A test that needs a particular answer calls Script before Create, and RunUntilRead
 * needs Create first because it follows the remote pointer. The second half leaves the engine out
 * and calls FirebaseRemote::ReadRecord directly on a copy of the defaults, one short text per
 * case.
 */
#include "game/data/FirebaseRemote.h"

#include "game/data/GameCatalog.h"

#include "engine/platform/RemoteConfigClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/DataTestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Json;
using game::FirebaseRemote;
using game::RecordFields;

// The component is built from this same object, so a test can compare against it without repeating
// the authored numbers.
std::shared_ptr<const game::RemoteDefaults> ShippedDefaults()
{
	return test::DataTestEngine::ShippedCatalog()->remoteDefaults;
}

// Every live record, or every default, as one JSON object keyed by record key.
Json LiveRecords(const FirebaseRemote &remote)
{
	// The keys are typed by hand and have to match those RemoteDefaults::Records passes to
	// DefaultRecords, or comparing the two objects fails even when the values agree.
	return Json{{"GameConfig", RecordFields::ToJson(remote.gameConfig)}, {"SpinConfig", RecordFields::ToJson(remote.spinConfig)},
		{"UpgadeCharacterConfig", RecordFields::ToJson(remote.upgadeCharacterConfig)},
		{"BuyCharacterConfig", RecordFields::ToJson(remote.buyCharacterConfig)},
		{"IAPConfig", RecordFields::ToJson(remote.iAPConfig)}, {"PowerIngame", RecordFields::ToJson(remote.powerIngame)},
		{"ShopItemIngame", RecordFields::ToJson(remote.shopItemIngame)},
		{"SettingConfig", RecordFields::ToJson(remote.settingConfig)}};
}

// Covers one record more than LiveRecords does: api_infor. A test that compares the two has to
// erase that key first.
Json DefaultRecords(const game::RemoteDefaults &defaults)
{
	Json all = Json::object();
	// The records are of different types, so the visitor is a generic lambda and each one is
	// turned into JSON before it is stored.
	game::RemoteDefaults::Records(defaults, [&all](std::string_view key, const auto &record) {
		all[std::string(key)] = RecordFields::ToJson(record);
	});
	// The ad settings are added by hand so that a snapshot taken with this function also notices a
	// change to them.
	all["api_infor"] = RecordFields::ToJson(defaults.apiInfor);
	return all;
}

class RemoteConfiguration : public ::testing::Test {
protected:
	// The scene owns the component and remote is only a borrowed pointer to it. With a null client
	// the fetch is answered by the platform's remote config, the one Script sets up; a test that
	// passes its own client has to drive that client through RunUntilRead.
	FirebaseRemote &Create(engine::RemoteConfigClient *client = nullptr)
	{
		remote = &run.Engine().GetScene().CreateObject("Remote").AddComponent<FirebaseRemote>(ShippedDefaults(), client);
		return *remote;
	}
	// Frames of 20 ms until the records have been read; false when the budget ran out.
	bool RunUntilRead(int frames, engine::RemoteConfigClient *ownClient = nullptr)
	{
		// The flag is tested before each frame, so stepping stops as soon as the records are read.
		// A budget of 10 frames is 0.2 s of game time.
		for(int i = 0; i < frames && !remote->IsFirebaseGetDataCompleted(); ++i)
		{
			run.Step();
			// A client made by the test is updated by hand, after the step, so that it sees the
			// time that frame has added.
			if(ownClient)
				ownClient->Update();
		}
		return remote->IsFirebaseGetDataCompleted();
	}
	// Keys are record names and values are the raw texts the service would deliver. A key left out
	// has no fetched text, so its record stays on the default.
	void Script(engine::ScriptedFetchOutcome outcome, std::map<std::string, std::string> texts = {})
	{
		engine::ScriptedFetch script;
		script.outcome = outcome;
		script.texts = std::move(texts);
		run.Platform().RemoteConfig().SetScript(script);
	}

	test::DataTestEngine run;
	FirebaseRemote *remote = nullptr;
};

// The listeners are registered through static calls before the component exists, so neither event
// can pass before they are in place. Nothing is scripted here: the platform's own answer has to
// lead to completion with the defaults intact.
TEST_F(RemoteConfiguration, WithoutANetworkTheDefaultsStayAndTheListenersRunInOrder)
{
	std::vector<std::string> calls;
	FirebaseRemote::AddOnSetDefault([&](FirebaseRemote::DefaultsTable &table) {
		calls.push_back("set default with " + std::to_string(table.size()) + " keys");
		EXPECT_TRUE(remote->GetRemoteText("api_infor").empty());   // not handed over yet
		// A listener may add keys to the table. The size was noted before this line, hence 8 keys
		// in the expected call, and the text stored here is what the second listener reads back.
		table["api_infor"] = game::RemoteRecordReader::ToText(ShippedDefaults()->apiInfor);
	});
	FirebaseRemote::AddOnSetDataCompleted([&] {
		calls.push_back("data completed");
		// This listener runs between the two flags: the fetch is complete, the data is not yet.
		// RunUntilRead waits for the second flag, so it cannot report success before the listener
		// has run.
		EXPECT_TRUE(remote->IsFirebaseFetchCompleted());
		EXPECT_FALSE(remote->IsFirebaseGetDataCompleted());
		EXPECT_EQ(remote->GetRemoteText("api_infor"), game::RemoteRecordReader::ToText(ShippedDefaults()->apiInfor));
	});

	Json defaults = DefaultRecords(*ShippedDefaults());
	// LiveRecords has no api_infor entry, so it has to go before the two objects can be equal.
	defaults.erase("api_infor");
	Create();
	EXPECT_FALSE(remote->IsFirebaseFetchCompleted());
	EXPECT_EQ(LiveRecords(*remote), defaults);   // live from the start
	ASSERT_TRUE(RunUntilRead(10));
	EXPECT_EQ(calls, (std::vector<std::string>{"set default with 8 keys", "data completed"}));
	EXPECT_EQ(LiveRecords(*remote), defaults);
	EXPECT_TRUE(run.Log().Contains("Tag Velmor log Fetch completed successfully!"));
	EXPECT_TRUE(run.Log().Contains("Tag Velmor log  FirebaseRemote - key GameConfig:{"));
	// Further frames must not raise either event again.
	run.Step(5);
	EXPECT_EQ(calls.size(), 2u);
}

// One fetch mixes good and bad texts to show that the records are judged one by one: a refused
// SpinConfig does not stop ShopItemIngame from being taken.
TEST_F(RemoteConfiguration, FetchedTextsReplaceOnlyTheRecordsThatReadAndPassTheirRules)
{
	// SpinConfig does not parse, IAPConfig parses but breaks a rule with a blank product id, and
	// the other three are partial but valid. The PowerIngame text has carriage returns between its
	// fields, which JSON counts as white space. GameConfig gets no text at all.
	Script(engine::ScriptedFetchOutcome::Success, {
		{"SpinConfig", "this is not JSON"},
		{"ShopItemIngame", R"({"HealthPackDiamond": 9})"},
		{"PowerIngame", "{\r\n\"powerValue\": 2.5,\r\n\"canPower\": false\r\n}"},
		{"SettingConfig", R"({"FixedJoystick": true})"},
		{"IAPConfig", R"({"coinpack1": "  "})"},
	});
	Create();
	ASSERT_TRUE(RunUntilRead(10));
	EXPECT_EQ(RecordFields::ToJson(remote->spinConfig), RecordFields::ToJson(remote->spinConfigDF));
	EXPECT_EQ(remote->shopItemIngame.HealthPackDiamond, 9);
	// The text named only HealthPackDiamond, so the other price has to keep its default.
	EXPECT_EQ(remote->shopItemIngame.RocketDiamond, remote->shopItemIngameDF.RocketDiamond);
	// 2.5 has an exact binary form, so comparing floats for equality is sound here.
	EXPECT_EQ(remote->powerIngame.powerValue, 2.5f);
	EXPECT_FALSE(remote->powerIngame.canPower);
	EXPECT_EQ(remote->powerIngame.countTimePower, remote->powerIngameDF.countTimePower);
	EXPECT_TRUE(remote->settingConfig.FixedJoystick);
	// Comparing the whole record shows that nothing of a refused text was taken over.
	EXPECT_EQ(RecordFields::ToJson(remote->iAPConfig), RecordFields::ToJson(remote->iAPConfigDF));
	EXPECT_EQ(RecordFields::ToJson(remote->gameConfig), RecordFields::ToJson(remote->gameConfigDF));
	EXPECT_TRUE(run.Log().Contains("FirebaseRemote: kept the current SpinConfig"));
	// A broken rule is logged with its reason, so someone reading the log can tell which field
	// kept the text out.
	EXPECT_TRUE(run.Log().Contains("FirebaseRemote: kept the current IAPConfig: IAPConfig: coinpack1 must name a product"));
}

// One way for a fetch to go wrong, with the number of frames it may take to complete and a piece
// of the log line it must leave.
struct FailedFetch {
	const char *name;
	engine::ScriptedFetchOutcome outcome;
	int frames;
	const char *logged;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class RemoteConfigurationFailedFetch : public RemoteConfiguration, public ::testing::WithParamInterface<FailedFetch> {};

TEST_P(RemoteConfigurationFailedFetch, StillCompletesOnTheDefaults)
{
	// The script carries a text that would switch FixedJoystick on. If the component read texts
	// after a failed fetch, the check for false below would catch it.
	Script(GetParam().outcome, {{"SettingConfig", R"({"FixedJoystick": true})"}});
	Create();
	ASSERT_TRUE(RunUntilRead(GetParam().frames));
	EXPECT_TRUE(remote->IsFirebaseFetchCompleted());
	EXPECT_FALSE(remote->settingConfig.FixedJoystick);
	EXPECT_TRUE(run.Log().Contains(GetParam().logged)) << GetParam().logged;
}

// The budgets follow from the 20 ms frame: 10 frames are 0.2 s, enough for an outcome that is
// reported promptly, while 520 frames are 10.4 s and so reach past the ten-second time-out.
INSTANTIATE_TEST_SUITE_P(Outcomes, RemoteConfigurationFailedFetch, ::testing::Values(
	FailedFetch{"Failure", engine::ScriptedFetchOutcome::Failure, 10, "Fetch failed for unknown reason"},
	FailedFetch{"Throttled", engine::ScriptedFetchOutcome::Throttled, 10, "Fetch throttled until"},
	// Never answers: the ten-second time-out of the client ends it.
	FailedFetch{"TimedOut", engine::ScriptedFetchOutcome::Pending, 520, "Fetch encountered an error."}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(RemoteConfiguration, AServiceThatNeverGetsReadyStillLetsTheGameRunOnItsDefaults)
{
	engine::RemoteConfigOptions options;
	options.readiness = engine::RemoteReadiness::Never;
	// The clock passed in is the platform's, which moves with the stepped frames, so the ten
	// seconds go by without the test waiting for them.
	engine::RemoteConfigClient client(run.Engine().MainQueue(), nullptr, [this] { return run.Platform().RealSeconds(); },
		options);
	Create(&client);
	// 505 frames of 20 ms are 10.1 s, the same limit the next check puts on the platform's clock.
	ASSERT_TRUE(RunUntilRead(505, &client));   // within 10 s of real time
	EXPECT_LE(run.Platform().RealSeconds(), 10.1);
	EXPECT_TRUE(remote->IsFirebaseFetchCompleted());
	EXPECT_EQ(RecordFields::ToJson(remote->spinConfig), RecordFields::ToJson(remote->spinConfigDF));
}

// Has no behaviour; it only gives a listener a lifetime to be tied to.
class Listening : public engine::Component {};

TEST_F(RemoteConfiguration, ALifeScopedListenerEndsWithItsComponent)
{
	engine::GameObject &owner = run.Engine().GetScene().CreateObject("Listener");
	int calls = 0;
	FirebaseRemote::OnSetDataCompletedForLife(owner.AddComponent<Listening>(), [&calls] { ++calls; });
	owner.Destroy();
	// The frame gives the destruction time to be carried out before the remote component is
	// created and can raise its event.
	run.Step();
	Create();
	ASSERT_TRUE(RunUntilRead(10));
	EXPECT_EQ(calls, 0);
}

// Indexes count from 0 in record order, so 1 is SpinConfig and 7 is SettingConfig, the last of the
// eight. Index 8 is one past the end and yields an empty text, not an error.
TEST_F(RemoteConfiguration, DefaultTextsAreTheAuthoredRecordsInKeyOrder)
{
	Create();
	EXPECT_EQ(remote->CopyDefaultValue(1), game::RemoteRecordReader::ToText(remote->spinConfigDF));
	EXPECT_EQ(remote->CopyDefaultValue(7), R"({"FixedJoystick":false})");
	EXPECT_EQ(remote->CopyDefaultValue(8), "");
}

// [Reading one record's text over the live one]

struct ReadCase {
	const char *name;
	// Runs ReadRecord on one record of the given set and returns whether the text was adopted. The
	// std::function hides which record type is involved.
	std::function<bool(game::RemoteDefaults &)> read;
	bool adopted;
	// Run only for adopted texts; left null when being adopted is all the case has to show.
	std::function<void(const game::RemoteDefaults &)> check = nullptr;
};

class RemoteRecordText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RemoteRecordText, IsAdoptedWholeOrNotAtAll)
{
	engine::LogCapture log;
	game::RemoteDefaults live = *ShippedDefaults();
	// The snapshot takes in the whole set, so a refused text that changed half a record, or a
	// different record, is noticed as well.
	const Json before = DefaultRecords(live);
	EXPECT_EQ(GetParam().read(live), GetParam().adopted);
	if(GetParam().adopted)
	{
		if(GetParam().check)
			GetParam().check(live);
	}
	else
	{
		EXPECT_EQ(DefaultRecords(live), before);
		EXPECT_TRUE(log.Contains("FirebaseRemote: kept the current"));
	}
}

// Builds the read step of a case. The pointer to member picks the record, which lets cases for
// different record types share one table. The text is moved into the closure, but key is kept as a
// bare pointer and must outlive it, as a string literal does.
template<class Member>
std::function<bool(game::RemoteDefaults &)> Read(const char *key, std::string text, Member member)
{
	return [key, text = std::move(text), member](game::RemoteDefaults &live) {
		return FirebaseRemote::ReadRecord(key, text, live.*member);
	};
}

using D = game::RemoteDefaults;

// The rules apply to the record as it would be after merging, not to the text alone: a
// ListValueSpin of one entry is refused because the other spin lists keep their shipped lengths,
// and a coinpack1 id because another field already uses it. Bounds differ by field: zero is a
// valid item price but not a valid powerValue. A list in the text replaces the old one whole, and
// the key ending in 4 fills array index 3, since keys count from 1.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteRecordText, ::testing::Values(
	ReadCase{"PartialKeepsTheRest", Read("SpinConfig", R"({"TimeResetSpin": 3})", &D::spinConfig), true,
		[](const D &l) {
			// Only TimeResetSpin was in the text, so the reward list must still be the shipped
			// one.
			EXPECT_EQ(l.spinConfig.TimeResetSpin, 3);
			EXPECT_EQ(l.spinConfig.ListTypeSpin, ShippedDefaults()->spinConfig.ListTypeSpin);
		}},
	ReadCase{"UnknownKeysAreIgnored", Read("SettingConfig", R"({"FixedJoystick": true, "Extra": 1})", &D::settingConfig), true},
	ReadCase{"WrongType", Read("SpinConfig", R"({"TimeResetSpin": "3"})", &D::spinConfig), false},
	ReadCase{"NotJson", Read("GameConfig", R"({"CoinCollect": )", &D::gameConfig), false},
	ReadCase{"NotAnObject", Read("GameConfig", "[1, 2]", &D::gameConfig), false},
	ReadCase{"SpinListsOfUnequalLength", Read("SpinConfig", R"({"ListValueSpin": [1]})", &D::spinConfig), false},
	ReadCase{"SpinListsEmpty", Read("SpinConfig", R"({"ListValueSpin": [], "ListTypeSpin": [], "ListPercentageSpin": []})",
		&D::spinConfig), false},
	ReadCase{"SpinWeightsAllZero", Read("SpinConfig", R"({"ListPercentageSpin": [0, 0, 0, 0, 0, 0, 0, 0]})", &D::spinConfig), false},
	ReadCase{"SpinWeightNegative", Read("SpinConfig", R"({"ListPercentageSpin": [-1, 5, 5, 5, 5, 5, 5, 5]})", &D::spinConfig),
		false},
	ReadCase{"SpinUnknownReward", Read("SpinConfig", R"({"ListTypeSpin": [1, 2, 3, 1, 8, 2, 7, 40]})", &D::spinConfig), false},
	ReadCase{"FirstSkinPricesEmpty", Read("BuyCharacterConfig", R"({"ListPriceDiamonSkinChar1": []})", &D::buyCharacterConfig),
		false},
	ReadCase{"NegativeSkinPrice", Read("BuyCharacterConfig", R"({"ListPriceCoinSkinChar4": [10, -1]})", &D::buyCharacterConfig),
		false},
	ReadCase{"SkinPricesReplaced", Read("BuyCharacterConfig", R"({"ListPriceCoinSkinChar4": [10, 20, 30]})",
		&D::buyCharacterConfig), true,
		[](const D &l) { EXPECT_EQ(l.buyCharacterConfig.ListPriceCoinSkinChar[3], (std::vector<int32_t>{10, 20, 30})); }},
	ReadCase{"BlankProductId", Read("IAPConfig", R"({"packItemid": " "})", &D::iAPConfig), false},
	ReadCase{"RepeatedProductId", Read("IAPConfig", R"({"coinpack1": "com.squadfall.game.sub"})", &D::iAPConfig), false},
	ReadCase{"NegativeAmount", Read("IAPConfig", R"({"AmountBoxOfDiamond": -5})", &D::iAPConfig), false},
	ReadCase{"PowerValueZero", Read("PowerIngame", R"({"powerValue": 0})", &D::powerIngame), false},
	ReadCase{"NegativeItemPrice", Read("ShopItemIngame", R"({"RocketDiamond": -8})", &D::shopItemIngame), false},
	ReadCase{"FreeItemPrice", Read("ShopItemIngame", R"({"RocketDiamond": 0})", &D::shopItemIngame), true},
	ReadCase{"NegativeReward", Read("GameConfig", R"({"CoinGetInReward": -1})", &D::gameConfig), false},
	ReadCase{"AdSettings", Read("api_infor", R"({"InterstitialInterval": 45, "IsEnableDebug": true})", &D::apiInfor), true,
		[](const D &l) {
			// The ad settings pass through the same ReadRecord as the other records and merge
			// field by field in the same way.
			EXPECT_EQ(l.apiInfor.InterstitialInterval, 45);
			EXPECT_EQ(l.apiInfor.TimeLoading, ShippedDefaults()->apiInfor.TimeLoading);
		}},
	ReadCase{"AdSettingsNegativeLoading", Read("api_infor", R"({"TimeLoading": -1})", &D::apiInfor), false}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
