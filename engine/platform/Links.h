#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LinkCall { OpenUrl, OpenStore, IsAppInstalled };

struct LinkRecord {
	LinkCall call = LinkCall::OpenUrl;
	std::string target;
};

// Leaving the game for another place: a web page, the store page, another app. The
// desktop build opens nothing: every call is recorded and answers false. One per run;
// main thread only.
class Links {
public:
	bool OpenUrl(std::string_view url);
	bool OpenStore(std::string_view applicationId);
	bool IsAppInstalled(std::string_view packageId);
	const std::vector<LinkRecord> &Calls() const { return calls; }

private:
	bool Record(LinkCall call, std::string_view target);

	std::vector<LinkRecord> calls;
};

} // namespace engine
