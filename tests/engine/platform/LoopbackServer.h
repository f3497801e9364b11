#pragma once

#include "engine/core/MainThreadQueue.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace test {

// A cpp-httplib server on 127.0.0.1 and a free port, for tests of real HTTP transfers.
// "/slow" holds its answer until the server is torn down (at most a few seconds).
class LoopbackServer {
public:
	// routes adds a test's own handlers before the server starts.
	explicit LoopbackServer(const std::function<void(httplib::Server &)> &routes = {})
	{
		if(routes)
			routes(server);
		server.Get("/hello", [](const httplib::Request &, httplib::Response &res) {
			res.set_content("hello body", "text/plain");
		});
		server.Get("/missing", [](const httplib::Request &, httplib::Response &res) {
			res.status = 404;
			res.set_content("no such page", "text/plain");
		});
		server.Get("/to-file", [](const httplib::Request &, httplib::Response &res) {
			res.set_redirect("file:///etc/hostname");
		});
		server.Get("/slow", [this](const httplib::Request &, httplib::Response &res) {
			std::unique_lock lock(mutex);
			release.wait_for(lock, std::chrono::seconds(4), [this] { return releasing; });
			res.set_content("late", "text/plain");
		});
		port = server.bind_to_any_port("127.0.0.1");
		thread = std::thread([this] { server.listen_after_bind(); });
		// stop() only works on a running server, so wait (bounded) for the listen loop.
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
		while(!server.is_running() && std::chrono::steady_clock::now() < deadline)
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}

	~LoopbackServer()
	{
		{
			std::lock_guard lock(mutex);
			releasing = true;
		}
		release.notify_all();
		server.stop();
		thread.join();
	}

	LoopbackServer(const LoopbackServer &) = delete;
	LoopbackServer &operator=(const LoopbackServer &) = delete;

	std::string Url(const std::string &path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
	httplib::Server server;
	int port = 0;
	std::thread thread;
	std::mutex mutex;
	std::condition_variable release;
	bool releasing = false;
};

// Drains the queue until done() holds or a real-time limit passes (the transfers run on
// real sockets). Returns done().
template <class Done>
bool DrainUntil(engine::MainThreadQueue &queue, Done done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
	const auto deadline = std::chrono::steady_clock::now() + limit;
	for(;;)
	{
		queue.Drain();
		if(done())
			return true;
		if(std::chrono::steady_clock::now() >= deadline)
			return false;
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
}

} // namespace test
