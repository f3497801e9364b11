#pragma once

#include <functional>
#include <string>

namespace engine {

class HttpClient;
class MainThreadQueue;
class PlatformInfo;

// Answers whether the network can be reached. A setting (or a test) can turn the
// network off; with a remote configuration URL configured, the answer is a real request
// to that host (any HTTP answer counts as reachable); otherwise the platform's flag.
// The answer always arrives through the main-thread queue, never inside Check.
class Reachability {
public:
	Reachability(MainThreadQueue &queue, HttpClient &http, PlatformInfo &info, std::string probeUrl);

	void Check(std::function<void(bool reachable)> done);
	const std::string &ProbeUrl() const { return probeUrl; }

	static constexpr double kProbeTimeoutSeconds = 3.0;

private:
	MainThreadQueue &queue;
	HttpClient &http;
	PlatformInfo &info;
	std::string probeUrl;
};

} // namespace engine
