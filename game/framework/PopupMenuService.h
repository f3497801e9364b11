#pragma once

#include "game/framework/BaseUIMenu.h"

#include "engine/core/Assert.h"
#include "engine/scene/Services.h"

namespace game {

// A screen that other code reaches while it is open (the in-app shop, the slot machine,
// the gameplay menu): published before its enable hook and withdrawn after its disable
// hook, as engine::PopupService does for plain components, so I() is valid exactly while
// the screen is open. A screen cannot derive from both bases, hence this one.
template<class T>
class PopupMenuService : public BaseUIMenu {
public:
	static T &I()
	{
		ENGINE_ASSERT(engine::detail::ServiceSlot<T>::instance != nullptr, "popup service used while not open");
		return *engine::detail::ServiceSlot<T>::instance;
	}
	static bool IsInstanceValid() { return engine::detail::ServiceSlot<T>::instance != nullptr; }

protected:
	void BeforeEnableInternal() final { engine::detail::ServiceSlot<T>::Publish(static_cast<T *>(this)); }
	void AfterDisableInternal() final { engine::detail::ServiceSlot<T>::Withdraw(static_cast<T *>(this)); }
	void AfterDestroyInternal() final { engine::detail::ServiceSlot<T>::Withdraw(static_cast<T *>(this)); }
};

} // namespace game
