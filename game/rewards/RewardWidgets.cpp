/*
 * Builds the buttons and icons shared by the reward screens by taking a standard PopupBody button
 * and recolouring or extending it. The ad button also moves and narrows its label to make room for
 * the play mark, finding that label by child name through LabelOf.
 */
#include "game/rewards/RewardWidgets.h"

#include "game/framework/PopupBody.h"
#include "game/framework/RewardIconGraphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

const engine::Colour kAdColour = engine::Colour::Rgb(0xff, 0x9f, 0x1c);
const engine::Colour kTakeColour = engine::Colour::Rgb(0x3c, 0xc4, 0x6b);

// Leaves a button without an Image as it is.
void Paint(engine::Button &button, engine::Colour colour)
{
	if(auto *image = button.Owner().GetComponent<engine::Image>())
		image->SetColour(colour);
}

} // namespace

engine::Button &RewardWidgets::AddAdButton(engine::GameObject &parent, std::string name, std::string label,
	engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size)
{
	engine::Button &button = PopupBody::AddButton(parent, std::move(name), std::move(label), anchor, position, size);
	Paint(button, kAdColour);
	// All offsets scale with the button's height. For a 280 by 140 button the mark is 50.4, its
	// centre lies 61.2 from the left edge, the label moves 30.24 to the right and its width
	// shrinks to 159.04.
	const float mark = size.y * 0.36f;
	engine::RectTransform &play = engine::RectTransform::Create(button.Owner(), "play");
	play.Place({0.f, 0.5f}, {mark * 0.5f + 36.f, 0.f}, {mark, mark * 0.9f});
	play.SetPivot({0.5f, 0.5f});
	// The engine's triangle points down; turned a quarter it points right.
	play.SetLocalRotation(-90.f);
	engine::Image &triangle = play.Owner().AddComponent<engine::Image>();
	triangle.SetShape(engine::ShapeKind::Triangle);
	triangle.SetColour(engine::Colour::White());
	// The triangle takes no pointer hits of its own, so it does not cover part of the button.
	triangle.SetRaycastTarget(false);
	if(engine::Text *text = LabelOf(button))
	{
		text->GetRectTransform().SetAnchoredPosition({mark * 0.6f, 0.f});
		text->GetRectTransform().SetSizeDelta({size.x - mark * 2.4f, size.y});
	}
	return button;
}

engine::Button &RewardWidgets::AddTakeButton(engine::GameObject &parent, std::string name, std::string label,
	engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size)
{
	engine::Button &button = PopupBody::AddButton(parent, std::move(name), std::move(label), anchor, position, size);
	Paint(button, kTakeColour);
	return button;
}

RewardIconGraphic &RewardWidgets::AddIcon(engine::GameObject &parent, std::string name, ItemResourceType kind,
	engine::Vec2 anchor, engine::Vec2 position, float size)
{
	engine::RectTransform &rect = engine::RectTransform::Create(parent, std::move(name));
	rect.Place(anchor, position, {size, size});
	RewardIconGraphic &icon = rect.Owner().AddComponent<RewardIconGraphic>();
	icon.SetKind(kind);
	return icon;
}

engine::Text *RewardWidgets::LabelOf(engine::Button &button)
{
	// Depends on the child being named "label"; the result is null when the child or its Text is
	// missing, so callers must test it.
	engine::GameObject *label = button.Owner().FindChild("label");
	return label ? label->GetComponent<engine::Text>() : nullptr;
}

void RewardWidgets::SetShown(engine::GameObject *object, bool shown)
{
	// Null is accepted so that callers can pass an optional widget straight through.
	if(object)
		object->SetActive(shown);
}

} // namespace game
