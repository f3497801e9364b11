/*
 * Stores each call's kind and target in call order and answers false, so even an app-installed
 * query reports that the app is absent.
 */
#include "engine/platform/Links.h"

namespace engine {

bool Links::OpenUrl(std::string_view url) { return Record(LinkCall::OpenUrl, url); }
bool Links::OpenStore(std::string_view applicationId) { return Record(LinkCall::OpenStore, applicationId); }
bool Links::IsAppInstalled(std::string_view packageId) { return Record(LinkCall::IsAppInstalled, packageId); }

bool Links::Record(LinkCall call, std::string_view target)
{
	calls.push_back(LinkRecord{call, std::string(target)});
	return false;
}

} // namespace engine
