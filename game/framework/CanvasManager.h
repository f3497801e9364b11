#pragma once

#include "game/framework/Enums.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class BaseUIMenu;

// The screen stack: one screen-space root canvas per UI layer (Background "UI" 0, Menu
// "UI" 10, Popup "UI" 20, AlwaysOnTop "Overlay" 0, each catching input) under its own
// object, the screens opened on each layer in push order, and a cache of screens made
// from their templates (data path + identifier). Lives on the persistent UI root for the
// whole run; ClearAllUI empties it before a scene load. Pushes and pops act at once,
// also from inside a screen's hooks or close callbacks, in the order they are asked for.
class CanvasManager : public engine::SceneService<CanvasManager> {
public:
	static constexpr size_t kLayerCount = 4;
	using MenuPushedListener = std::function<void(BaseUIMenu &)>;

	// Sets the template root and pushes the default screen.
	void Init(std::string dataPath, std::string_view defaultMenuIdentifier,
		const std::vector<std::any> &initParams = {});
	const std::string &DataPath() const { return dataPath; }

	// Opens the screen: made (inactive) from its template when not cached; a Menu screen
	// first closes every popup; then activated, put last in its layer's list (an open
	// screen moves there instead of counting twice), Init, its active time reset, drawn
	// above its siblings, and the pushed listeners told. Null, logged, and nothing changes
	// when no template exists or the template has no BaseUIMenu on its root.
	BaseUIMenu *Push(std::string_view identifier, const std::vector<std::any> &initParams = {});

	// Closes at once, without a clip: the entry is removed, the screen deactivated (its
	// disable hook runs), then destroyed when it is _canDestroy, else kept cached. A
	// screen that is not open is left alone.
	void Pop(BaseUIMenu &menu);
	void Pop(std::string_view identifier);
	void PopTop(eUILayer layer);
	// Closes every screen of the layer that was open when the call began, top first.
	void PopAllLayer(eUILayer layer);
	// Closes every screen (top layer first) and destroys every cached one.
	void ClearAllUI();

	bool IsPopupShow() const;
	// Open on any layer.
	bool IsPopupShow(std::string_view identifier) const;
	int GetUIStackCount(eUILayer layer) const;
	// The last pushed open screen of the layer; null when none is open.
	BaseUIMenu *Top(eUILayer layer) const;
	// The open screen of that identifier; null when it is not open.
	BaseUIMenu *FindOpen(std::string_view identifier) const;
	// Made and not destroyed, open or not.
	bool IsCached(std::string_view identifier) const;
	size_t CachedCount() const;

	// The root object of a layer; its children are the layer's screens and overlays
	// (toast, fade, loading panel on AlwaysOnTop).
	engine::GameObject *LayerRoot(eUILayer layer) const;

	// EventOnMenuPushed: listeners told after each push, in the order they were added.
	int AddEventOnMenuPushed(MenuPushedListener listener);
	void RemoveEventOnMenuPushed(int id);

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	using MenuList = std::vector<engine::Handle<BaseUIMenu>>;

	BaseUIMenu *Cached(std::string_view identifier) const;
	BaseUIMenu *MakeScreen(std::string_view identifier);
	MenuList &ListOf(eUILayer layer);
	const MenuList &ListOf(eUILayer layer) const;
	// Drops the entry wherever it is; false when it was in no list.
	bool RemoveEntry(const BaseUIMenu &menu);
	void Deactivate(BaseUIMenu &menu);
	void NotifyPushed(BaseUIMenu &menu);

	std::string dataPath = "Prefabs/UI/";
	std::array<engine::Handle<engine::GameObject>, kLayerCount> roots;
	std::array<MenuList, kLayerCount> opened;
	std::map<std::string, engine::Handle<BaseUIMenu>, std::less<>> cache;
	std::vector<std::pair<int, MenuPushedListener>> pushedListeners;
	int nextListenerId = 1;
};

} // namespace game
