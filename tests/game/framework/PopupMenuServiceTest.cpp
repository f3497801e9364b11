/*
 * Checks that a popup class can be reached through its static accessor while its screen is open
 * and not after the screen is popped or cleared.
 */
#include "game/framework/PopupMenuService.h"

#include "game/framework/CanvasManager.h"

#include "support/MenuTestScene.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

class ShopPopup : public game::PopupMenuService<ShopPopup> {
public:
	bool reachableWhenEnabled = false;

protected:
	// Sampled inside the hook to show that the instance is already set when OnMenuEnable runs.
	void OnMenuEnable() override { reachableWhenEnabled = IsInstanceValid(); }
};

TEST(PopupMenuService, IsReachableExactlyWhileItsScreenIsOpen)
{
	test::MenuTestScene scene;
	scene.Engine().GetTemplates().RegisterTemplate("Prefabs/UI/Popup/IAPShopPopup",
		[](engine::GameObject &root, const engine::TemplateArgs &) { root.AddComponent<ShopPopup>(); });
	EXPECT_FALSE(ShopPopup::IsInstanceValid());

	auto *shop = dynamic_cast<ShopPopup *>(scene.Stack().Push("Popup/IAPShopPopup"));
	ASSERT_NE(shop, nullptr);
	EXPECT_TRUE(shop->reachableWhenEnabled);
	EXPECT_EQ(&ShopPopup::I(), shop);

	scene.Stack().Pop(*shop);
	EXPECT_FALSE(ShopPopup::IsInstanceValid());
	// Pushing the popped screen again gives back the same object, not a new one.
	EXPECT_EQ(scene.Stack().Push("Popup/IAPShopPopup"), shop);
	EXPECT_TRUE(ShopPopup::IsInstanceValid());

	scene.Stack().ClearAllUI();
	EXPECT_FALSE(ShopPopup::IsInstanceValid());
}

} // namespace
