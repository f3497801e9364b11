/*
 * Opens, closes and tracks UI screens on a set of layered canvases. Push takes a screen from the
 * cache or builds it from a template, enters it in its layer's list, runs its Init and tells the
 * listeners; Pop takes the entry out first and then deactivates the screen. Those steps can run
 * screen code that calls back into this class, so handles are resolved again after them instead of
 * trusting an earlier pointer. Queries skip entries whose screen is gone or inactive, so a list
 * may hold stale handles for a while. OnCreate fills the layer roots that new screens are parented
 * to, so it has to run before the first Push.
 */
#include "game/framework/CanvasManager.h"

#include "game/framework/BaseUIMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

namespace {

struct LayerCanvas {
	const char *name;
	const char *sortingLayer;
	int order;
};

// Rows are matched to layers by position: OnCreate stores row i in roots[i], and IndexOf turns the
// enumeration value into that same index. Reordering one side without the other puts screens on
// the wrong canvas.
constexpr std::array<LayerCanvas, CanvasManager::kLayerCount> kLayerCanvases{{
	{"BackgroundCanvas", "UI", 0},
	{"MenuCanvas", "UI", 10},
	{"PopupCanvas", "UI", 20},
	{"AlwaysOnTopCanvas", "Overlay", 0},
}};

size_t IndexOf(eUILayer layer)
{
	// A negative value wraps to a huge index here, so the single comparison below rejects both
	// ends of the range.
	const auto index = static_cast<size_t>(layer);
	if(index < CanvasManager::kLayerCount)
		return index;
	engine::Log::Once("ui-layer-bad", engine::LogLevel::Error,
		"screen with an unknown UI layer " + std::to_string(static_cast<int>(layer)) + " is put on the popup layer");
	// A valid index comes back even for a bad layer, which lets ListOf and LayerRoot index their
	// arrays without a check.
	return static_cast<size_t>(eUILayer::Popup);
}

// Open means made, not about to be destroyed and not switched off by someone else.
BaseUIMenu *OpenMenu(const engine::Handle<BaseUIMenu> &handle)
{
	BaseUIMenu *menu = handle.Get();
	if(!menu || menu->Owner().IsPendingDestroy() || !menu->Owner().ActiveSelf())
		return nullptr;
	return menu;
}

} // namespace

void CanvasManager::Init(std::string path, std::string_view defaultMenuIdentifier,
	const std::vector<std::any> &initParams)
{
	// Stored before the push because MakeScreen reads it. The two parts are joined without a
	// separator, so the path must end in a slash: "Prefabs/UI/" + "Popup/WinPopup" gives
	// "Prefabs/UI/Popup/WinPopup".
	dataPath = std::move(path);
	Push(defaultMenuIdentifier, initParams);
}

BaseUIMenu *CanvasManager::Push(std::string_view identifier, const std::vector<std::any> &initParams)
{
	// An open screen is also found here, so pushing its identifier again reuses the same object
	// and runs Init on it once more.
	BaseUIMenu *menu = Cached(identifier);
	if(!menu)
		menu = MakeScreen(identifier);
	if(!menu)
		return nullptr;
	const engine::Handle<BaseUIMenu> handle = menu->HandleAs<BaseUIMenu>();
	// Popups close only once the screen is known to exist; a push that fails for want of a
	// template leaves them open.
	if(menu->_UILayer == eUILayer::Menu && IsPopupShow())
		PopAllLayer(eUILayer::Popup);
	// A popup's disable hook may have destroyed or reopened things; the screen must still be there.
	if(!handle.Get())
		return nullptr;
	menu->Owner().SetActive(true);
	// Taking out the old entry first keeps a screen from being listed twice when it is pushed
	// while open.
	RemoveEntry(*menu);
	ListOf(menu->_UILayer).push_back(handle);
	// The entry is already listed at this point, so a screen that pops itself in Init is found by
	// RemoveEntry and really closes.
	engine::GuardHook("screen Init", [&] { menu->Init(initParams); });
	if(!OpenMenu(handle))
		return menu;   // it closed itself in Init
	menu->MenuActiveTime = 0.f;
	menu->Owner().GetTransform().SetAsLastSibling();
	NotifyPushed(*menu);
	return menu;
}

void CanvasManager::Pop(BaseUIMenu &menu)
{
	// Removing the entry before deactivating also ends recursion: a disable hook that pops the
	// same screen finds no entry and returns here.
	if(!RemoveEntry(menu))
		return;
	Deactivate(menu);
}

void CanvasManager::Pop(std::string_view identifier)
{
	if(BaseUIMenu *menu = FindOpen(identifier))
		Pop(*menu);
}

void CanvasManager::PopTop(eUILayer layer)
{
	if(BaseUIMenu *menu = Top(layer))
		Pop(*menu);
}

void CanvasManager::PopAllLayer(eUILayer layer)
{
	// A snapshot: a screen pushed by a closing screen's hook stays open.
	const MenuList snapshot = ListOf(layer);
	// Each handle is checked again in its turn, since the hook of a screen closed earlier in the
	// loop may have closed or destroyed this one.
	for(auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
		if(BaseUIMenu *menu = OpenMenu(*it))
			Pop(*menu);
}

void CanvasManager::ClearAllUI()
{
	std::vector<engine::Handle<BaseUIMenu>> closing;
	// The decrement sits in the condition so that the unsigned counter visits 3, 2, 1, 0 and stops
	// without wrapping.
	for(size_t layer = kLayerCount; layer-- > 0;)
	{
		closing.insert(closing.end(), opened[layer].rbegin(), opened[layer].rend());
		opened[layer].clear();
	}
	for(const engine::Handle<BaseUIMenu> &handle : closing)
		if(BaseUIMenu *menu = OpenMenu(handle))
			menu->Owner().SetActive(false);
	// Screens hold pointers into the scene that is about to go, so none is kept.
	const auto cached = std::move(cache);
	// A moved-from map is valid but its content is unspecified, so it is emptied explicitly before
	// hooks can look into it.
	cache.clear();
	for(const auto &[identifier, handle] : cached)
		if(BaseUIMenu *menu = handle.Get())
		{
			menu->Owner().SetActive(false);
			menu->Owner().Destroy();
		}
	// Hooks run during the teardown may have pushed screens again; an entry stays only if its
	// screen is still open.
	for(MenuList &list : opened)
		std::erase_if(list, [](const engine::Handle<BaseUIMenu> &h) { return !OpenMenu(h); });
}

bool CanvasManager::IsPopupShow() const { return GetUIStackCount(eUILayer::Popup) > 0; }

bool CanvasManager::IsPopupShow(std::string_view identifier) const { return FindOpen(identifier) != nullptr; }

int CanvasManager::GetUIStackCount(eUILayer layer) const
{
	// Counted one by one because the list size includes stale handles: three entries with one
	// switched off elsewhere give 2.
	int count = 0;
	for(const engine::Handle<BaseUIMenu> &handle : ListOf(layer))
		if(OpenMenu(handle))
			++count;
	return count;
}

BaseUIMenu *CanvasManager::Top(eUILayer layer) const
{
	const MenuList &list = ListOf(layer);
	for(auto it = list.rbegin(); it != list.rend(); ++it)
		if(BaseUIMenu *menu = OpenMenu(*it))
			return menu;
	return nullptr;
}

BaseUIMenu *CanvasManager::FindOpen(std::string_view identifier) const
{
	for(const MenuList &list : opened)
		for(const engine::Handle<BaseUIMenu> &handle : list)
			if(BaseUIMenu *menu = OpenMenu(handle); menu && menu->UIIdentifier == identifier)
				return menu;
	return nullptr;
}

bool CanvasManager::IsCached(std::string_view identifier) const { return Cached(identifier) != nullptr; }

size_t CanvasManager::CachedCount() const
{
	size_t count = 0;
	for(const auto &entry : cache)
		if(Cached(entry.first))
			++count;
	return count;
}

engine::GameObject *CanvasManager::LayerRoot(eUILayer layer) const { return roots[IndexOf(layer)].Get(); }

int CanvasManager::AddEventOnMenuPushed(MenuPushedListener listener)
{
	// Ids count upwards and are not reused, so removing with an old id cannot hit a newer
	// listener.
	const int id = nextListenerId++;
	pushedListeners.emplace_back(id, std::move(listener));
	return id;
}

void CanvasManager::RemoveEventOnMenuPushed(int id)
{
	std::erase_if(pushedListeners, [id](const auto &entry) { return entry.first == id; });
}

void CanvasManager::OnCreate()
{
	for(size_t i = 0; i < kLayerCount; ++i)
	{
		const LayerCanvas &layer = kLayerCanvases[i];
		engine::RectTransform &rect = engine::RectTransform::Create(Owner(), layer.name);
		engine::Canvas &canvas = rect.Owner().AddComponent<engine::Canvas>();
		canvas.SetMode(engine::CanvasMode::ScreenSpace);
		canvas.SetSortingLayer(layer.sortingLayer);
		canvas.SetSortingOrder(layer.order);
		canvas.SetInputCatcher(true);
		roots[i] = rect.Owner().GetHandle();
	}
}

void CanvasManager::OnUpdate(const engine::FrameTime &time)
{
	// The lists are walked directly, without a snapshot, because the loop only adds to a field and
	// runs no screen code that could change them.
	for(const MenuList &list : opened)
		for(const engine::Handle<BaseUIMenu> &handle : list)
			if(BaseUIMenu *menu = OpenMenu(handle))
				menu->MenuActiveTime += time.realDelta;
}

BaseUIMenu *CanvasManager::Cached(std::string_view identifier) const
{
	const auto it = cache.find(identifier);
	if(it == cache.end())
		return nullptr;
	BaseUIMenu *menu = it->second.Get();
	// A screen waiting for destruction counts as absent, which makes Push build a fresh one
	// instead of reviving it.
	return menu && !menu->Owner().IsPendingDestroy() ? menu : nullptr;
}

BaseUIMenu *CanvasManager::MakeScreen(std::string_view identifier)
{
	const std::string path = dataPath + std::string(identifier);
	engine::Templates &templates = GetEngine().GetTemplates();
	if(!templates.HasTemplate(path))
	{
		engine::Log::Error("no screen template at " + path);
		return nullptr;
	}
	// Made inactive under the stack's own object; it moves to its layer once its layer is known.
	engine::GameObject *root = templates.Instantiate(path, engine::SpawnArgs{&Owner(), std::nullopt, false});
	if(!root)
		return nullptr;
	BaseUIMenu *menu = root->GetComponent<BaseUIMenu>();
	if(!menu)
	{
		engine::Log::Error("screen template " + path + " has no BaseUIMenu on its root");
		root->Destroy();
		return nullptr;
	}
	menu->UIIdentifier = std::string(identifier);
	root->SetParent(LayerRoot(menu->_UILayer), false);
	// Assigning matters here: a dead handle may still sit under this identifier, and a plain
	// insert would keep it.
	cache.insert_or_assign(std::string(identifier), menu->HandleAs<BaseUIMenu>());
	return menu;
}

CanvasManager::MenuList &CanvasManager::ListOf(eUILayer layer) { return opened[IndexOf(layer)]; }

const CanvasManager::MenuList &CanvasManager::ListOf(eUILayer layer) const { return opened[IndexOf(layer)]; }

bool CanvasManager::RemoveEntry(const BaseUIMenu &menu)
{
	bool found = false;
	// The erase stands left of the || so that it runs for every list, even after a match has been
	// found.
	for(MenuList &list : opened)
		found = std::erase_if(list, [&menu](const engine::Handle<BaseUIMenu> &h) { return h.Get() == &menu; }) > 0 ||
			found;
	return found;
}

void CanvasManager::Deactivate(BaseUIMenu &menu)
{
	const engine::Handle<BaseUIMenu> handle = menu.HandleAs<BaseUIMenu>();
	menu.Owner().SetActive(false);
	// Its disable hook may have pushed it again; then it stays.
	BaseUIMenu *still = handle.Get();
	if(!still || !still->_canDestroy || still->Owner().ActiveSelf())
		return;
	// The cache entry goes only if it still refers to this screen; another instance may have taken
	// over the identifier.
	if(Cached(still->UIIdentifier) == still)
		cache.erase(cache.find(still->UIIdentifier));
	still->Owner().Destroy();
}

void CanvasManager::NotifyPushed(BaseUIMenu &menu)
{
	const engine::Handle<BaseUIMenu> handle = menu.HandleAs<BaseUIMenu>();
	// Listeners may add or remove listeners while being told. Changes count from the next push, so
	// one removed now can still be called this time.
	const auto snapshot = pushedListeners;
	for(const auto &[id, listener] : snapshot)
	{
		BaseUIMenu *current = handle.Get();
		if(!current)
			return;
		if(listener)
			engine::GuardHook("menu pushed listener", [&listener = listener, current] { listener(*current); });
	}
}

} // namespace game
