/*
 * Stores the settings of a layout group and marks the layout dirty after each accepted change; no
 * child is moved here. A vector that fails its check is dropped whole and the old value stays.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

void LayoutGroup::SetKind(LayoutKind k)
{
	kind = k;
	MarkLayoutDirty();
}

void LayoutGroup::SetSpacing(Vec2 s)
{
	if(!s.IsFinite())
		return;
	spacing = s;
	MarkLayoutDirty();
}

void LayoutGroup::SetPadding(LayoutPadding p)
{
	padding = p;
	MarkLayoutDirty();
}

void LayoutGroup::SetAlignment(Vec2 a)
{
	if(!a.IsFinite())
		return;
	alignment = a;
	MarkLayoutDirty();
}

void LayoutGroup::SetCellSize(Vec2 c)
{
	if(!c.IsFinite() || c.x < 0.f || c.y < 0.f)
		return;
	cellSize = c;
	MarkLayoutDirty();
}

void LayoutGroup::SetColumns(int n)
{
	// A negative count becomes 0, the automatic setting.
	columns = std::max(n, 0);
	MarkLayoutDirty();
}

void LayoutGroup::SetFitContent(bool on)
{
	fitContent = on;
	MarkLayoutDirty();
}

} // namespace engine
