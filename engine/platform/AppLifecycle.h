#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace engine {

enum class AppSignal { Pause, Resume, FocusLost, FocusGained };

const char *AppSignalName(AppSignal signal);

// The application's pause, resume and focus signals. The engine fires them from the
// window events; services and the game subscribe (analytics sends "app_left" and
// "app_back", preferences save on pause). One per run; main thread only.
class AppLifecycle {
public:
	using Listener = std::function<void(AppSignal)>;

	// Keeps a listener subscribed while it lives; moving it moves the subscription.
	// Safe to outlive the AppLifecycle.
	class Connection {
	public:
		Connection() = default;
		Connection(Connection &&other) noexcept;
		Connection &operator=(Connection &&other) noexcept;
		Connection(const Connection &) = delete;
		Connection &operator=(const Connection &) = delete;
		~Connection();

		void Disconnect();
		bool Connected() const;

	private:
		friend class AppLifecycle;
		struct Listeners;
		Connection(std::weak_ptr<Listeners> listeners, uint64_t id) : listeners(std::move(listeners)), id(id) {}

		std::weak_ptr<Listeners> listeners;
		uint64_t id = 0;
	};

	AppLifecycle();

	[[nodiscard]] Connection Subscribe(Listener listener);
	// Passes the signal to every listener in subscription order. A signal that does not
	// change the state (a pause while paused, focus lost without focus) is dropped, so
	// listeners see alternating pairs. A listener that throws is logged and skipped.
	void Fire(AppSignal signal);
	bool IsPaused() const { return paused; }
	bool HasFocus() const { return focused; }

private:
	std::shared_ptr<Connection::Listeners> listeners;
	bool paused = false;
	bool focused = true;
};

} // namespace engine
