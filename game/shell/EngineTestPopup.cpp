/*
 * Registers a template that builds a popup with a message and a toast button, and brackets the
 * popup's time on screen with two events: Init posts PauseGame before the opening animation, and
 * OnMenuDisable posts ContinueGame.
 */
#include "game/shell/EngineTestPopup.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PopupBody.h"
#include "game/framework/ToastMgr.h"

#include <string>

namespace game {

void EngineTestPopup::Register(engine::Engine &engine)
{
	// The full template path comes out as "Prefabs/UI/Popup/EngineTestPopup".
	engine.GetTemplates().RegisterTemplate(std::string("Prefabs/UI/") + kIdentifier,
		[](engine::GameObject &root, const engine::TemplateArgs &) {
			auto &menu = root.AddComponent<EngineTestPopup>();
			menu._UILayer = eUILayer::Popup;
			menu._canDestroy = false;
			const PopupParts parts = PopupBody::Build(root, "Popup", {860.f, 760.f}, &menu);
			PopupBody::AddText(parts.panel->Owner(), "message",
				"The game is paused behind this popup; its clips run on real time.", 44.f, {0.5f, 0.5f},
				{0.f, -60.f}, {760.f, 220.f});
			engine::Button &toast = PopupBody::AddButton(parts.panel->Owner(), "toastBtn", "Show toast", {0.5f, 0.5f},
				{0.f, 190.f}, {480.f, 130.f});
			// The toast manager is looked up at the press, so a press while none exists does
			// nothing.
			toast.AddListener([] {
				if(ToastMgr::Exists())
					ToastMgr::Instance().Show("Success Reward");
			});
		});
}

void EngineTestPopup::Init(const std::vector<std::any> &)
{
	EventDispatcher::I().PostEvent(this, EventID::PauseGame);
	PlayOpen();
}

// Balances the PauseGame from Init; without it, listeners that stopped would get no signal from
// here to go on.
void EngineTestPopup::OnMenuDisable() { EventDispatcher::I().PostEvent(this, EventID::ContinueGame); }

} // namespace game
