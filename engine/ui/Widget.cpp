/*
 * Ties a component to its object's RectTransform and to the UiSystem, both cached by creation at
 * the latest. Enabling may register it for updates; disabling or destroying undoes that. Subclass
 * hooks run after the base's setup and before its teardown, so both links are still in place for
 * them.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

RectTransform &Widget::GetRectTransform() const
{
	if(!rect)
	{
		rect = Owner().GetComponent<RectTransform>();
		if(!rect)
			rect = &Owner().AddComponent<RectTransform>();
	}
	return *rect;
}

void Widget::MarkLayoutDirty() const
{
	if(ui)
		ui->MarkLayoutDirty();
}

bool Widget::HitTest(Vec2 local) const
{
	return GetRectTransform().rect.Contains(local);
}

void Widget::OnCreate()
{
	ui = GetEngine().FindSystem<UiSystem>();
	if(!ui)
		Log::Once("ui-missing-widget", LogLevel::Warning,
			"a UI widget was created without a UiSystem; it does nothing");
	GetRectTransform().widgets.push_back(this);
	OnWidgetCreate();
	MarkLayoutDirty();
}

void Widget::OnEnable()
{
	// WantsUiUpdate is asked only here; updating remembers the outcome, so removal matches it even
	// if the answer changes later.
	if(ui && WantsUiUpdate())
	{
		ui->AddUpdatable(*this);
		updating = true;
	}
	OnWidgetEnable();
}

void Widget::OnDisable()
{
	OnWidgetDisable();
	if(ui && updating)
		ui->RemoveUpdatable(*this);
	updating = false;
}

void Widget::OnDestroy()
{
	OnWidgetDestroy();
	if(ui && updating)
		ui->RemoveUpdatable(*this);
	updating = false;
	// OnCreate has already filled rect through GetRectTransform, so it is read directly.
	auto &list = rect->widgets;
	list.erase(std::remove(list.begin(), list.end(), this), list.end());
	MarkLayoutDirty();
}

} // namespace engine
