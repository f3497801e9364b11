/*
 * Provides a screen stack and probe screens that record their life cycle. RegisterScreen stores a
 * factory under the template path, Push has the stack open a screen by identifier, and each probe
 * then writes to the one journal the scene owns, so the order of events across several screens can
 * be compared.
 */
#include "support/MenuTestScene.h"

#include "game/framework/CanvasManager.h"
#include "game/framework/PopupBody.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"

namespace test {

void ProbeMenu::Init(const std::vector<std::any> &initParams)
{
	++inits;
	lastParams = initParams;
	// The line is written before the hook runs, so anything the hook causes is journalled after
	// it.
	if(journal)
		journal->push_back("init:" + UIIdentifier);
	if(onInit)
		onInit(*this);
}

void ProbeMenu::OnMenuEnable()
{
	if(journal)
		journal->push_back("enable:" + UIIdentifier);
}

void ProbeMenu::OnMenuDisable()
{
	if(journal)
		journal->push_back("disable:" + UIIdentifier);
	if(onDisable)
		onDisable(*this);
}

void ProbeMenu::OnMenuDestroy()
{
	if(journal)
		journal->push_back("destroy:" + UIIdentifier);
}

MenuTestScene::MenuTestScene()
{
	engine::GameObject &root = Engine().GetScene().CreateObject("UIRoot");
	stack = &root.AddComponent<game::CanvasManager>();
}

MenuTestScene::~MenuTestScene()
{
	// Screens write to the journal until they are destroyed, and the journal goes first.
	Engine().GetScene().DestroyAll();
	engine::Services::ResetAll();
}

void MenuTestScene::RegisterScreen(const std::string &identifier, game::eUILayer layer, bool canDestroy,
	std::function<void(ProbeMenu &)> onInit, std::function<void(ProbeMenu &)> onDisable)
{
	// The factory copies the hooks but captures the scene by pointer, because every instance
	// writes to the same journal.
	Engine().GetTemplates().RegisterTemplate("Prefabs/UI/" + identifier,
		[this, layer, canDestroy, onInit, onDisable](engine::GameObject &root, const engine::TemplateArgs &) {
			ProbeMenu &menu = root.AddComponent<ProbeMenu>();
			menu._UILayer = layer;
			menu._canDestroy = canDestroy;
			menu.journal = &journal;
			menu.onInit = onInit;
			menu.onDisable = onDisable;
			game::PopupBody::Build(root, std::string(root.Name()), {700.f, 600.f}, &menu);
		});
}

ProbeMenu *MenuTestScene::Push(const std::string &identifier)
{
	// Gives null when the stack returns null or a screen that is not a ProbeMenu.
	return dynamic_cast<ProbeMenu *>(stack->Push(identifier));
}

void MenuTestScene::Pause() { Engine().Time().SetTimeScale(0.f); }

} // namespace test
