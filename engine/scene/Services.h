#pragma once

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// The registry of every service kind, so that a test fixture can clear them all.
class Services {
public:
	using Reset = void (*)();
	static void ResetAll();
	static void Track(Reset reset);
};

namespace detail {

template<class T>
struct ServiceSlot {
	inline static T *instance = nullptr;
	inline static bool tracked = false;

	static bool Publish(T *candidate)
	{
		if(!tracked)
		{
			tracked = true;
			Services::Track([] { instance = nullptr; });
		}
		if(instance && instance != candidate)
		{
			Log::Warning(std::string("a second instance of a service was not published: ") + typeid(T).name());
			return false;
		}
		instance = candidate;
		return true;
	}
	static void Withdraw(T *candidate)
	{
		if(instance == candidate)
			instance = nullptr;
	}
};

} // namespace detail

// A service that lives with its scene object: published before its create hook,
// withdrawn after its destroy hook. Reached with Instance(); Exists() tells.
template<class T>
class SceneService : public Component {
public:
	static T &Instance()
	{
		ENGINE_ASSERT(detail::ServiceSlot<T>::instance != nullptr, "scene service used while not alive");
		return *detail::ServiceSlot<T>::instance;
	}
	static bool Exists() { return detail::ServiceSlot<T>::instance != nullptr; }
	static T *TryGet() { return detail::ServiceSlot<T>::instance; }

protected:
	void BeforeCreateInternal() final { detail::ServiceSlot<T>::Publish(static_cast<T *>(this)); }
	void AfterDestroyInternal() final { detail::ServiceSlot<T>::Withdraw(static_cast<T *>(this)); }
};

// A service that registers itself when created and lives until destroyed (the
// progress store). Reached with I(); IsInstanceValid() tells.
template<class T>
class RegisteredService : public Component {
public:
	static T &I()
	{
		ENGINE_ASSERT(detail::ServiceSlot<T>::instance != nullptr, "registered service used while not alive");
		return *detail::ServiceSlot<T>::instance;
	}
	static bool IsInstanceValid() { return detail::ServiceSlot<T>::instance != nullptr; }

protected:
	void BeforeCreateInternal() final { detail::ServiceSlot<T>::Publish(static_cast<T *>(this)); }
	void AfterDestroyInternal() final { detail::ServiceSlot<T>::Withdraw(static_cast<T *>(this)); }
};

// A service that exists only while its popup is open: published before its enable
// hook, withdrawn after its disable hook.
template<class T>
class PopupService : public Component {
public:
	static T &I()
	{
		ENGINE_ASSERT(detail::ServiceSlot<T>::instance != nullptr, "popup service used while not open");
		return *detail::ServiceSlot<T>::instance;
	}
	static bool IsInstanceValid() { return detail::ServiceSlot<T>::instance != nullptr; }

protected:
	void BeforeEnableInternal() override { detail::ServiceSlot<T>::Publish(static_cast<T *>(this)); }
	void AfterDisableInternal() override { detail::ServiceSlot<T>::Withdraw(static_cast<T *>(this)); }
	void AfterDestroyInternal() override { detail::ServiceSlot<T>::Withdraw(static_cast<T *>(this)); }
};

// A plain object created on first use that lives for the process (the save service).
// ResetAll drops it; the next use makes a fresh one.
template<class T>
class PlainService {
public:
	static T &I()
	{
		if(!Holder())
		{
			Holder() = std::make_unique<T>();
			static bool tracked = false;
			if(!tracked)
			{
				tracked = true;
				Services::Track([] { Holder().reset(); });
			}
		}
		return *Holder();
	}

private:
	static std::unique_ptr<T> &Holder()
	{
		static std::unique_ptr<T> holder;
		return holder;
	}
};

} // namespace engine
