/*
 * Keeps a scroll view resting on one of its pages. Jumps, glides and released drags all go through
 * SetPage, which stores the page, moves or starts a glide, refreshes the dots, passes the page to
 * linked views and then reports the change. UiUpdate advances the glide, and leaves movement to
 * the base class only while a finger drags. Pages are counted afresh at each use, so they may come
 * and go between calls.
 */
#include "engine/ui/PagedScrollView.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiEase.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// The pages are the content's active children with a rect; index -1 only counts them.
const RectTransform *PageAt(const RectTransform &content, int index, int &count)
{
	// The loop does not stop at the match, so count ends as the full number of pages whatever the
	// index.
	count = 0;
	const RectTransform *found = nullptr;
	for(const Transform *child : content.Owner().GetTransform().Children())
		if(child->Owner().ActiveInHierarchy())
			if(const RectTransform *rect = child->Owner().GetComponent<RectTransform>(); rect && !rect->IgnoreLayout())
				if(count++ == index)
					found = rect;
	return found;
}

} // namespace

int PagedScrollView::PageCount() const
{
	int count = 0;
	if(const RectTransform *c = Content())
		PageAt(*c, -1, count);
	return count;
}

int PagedScrollView::CurrentPage() const
{
	const int count = PageCount();
	// Clamped on reading because pages may have been removed or deactivated since the page was
	// set.
	return count == 0 ? 0 : std::clamp(currentPage, 0, count - 1);
}

Vec2 PagedScrollView::PageOffset(int page) const
{
	const RectTransform *c = Content();
	if(!c)
		return {};
	int count = 0;
	PageAt(*c, -1, count);
	if(count == 0)
		return {};
	const RectTransform *rect = PageAt(*c, std::clamp(page, 0, count - 1), count);
	// Both rectangles move together when the content scrolls, so their difference does not depend
	// on the current offset. The clamp matters for the last pages: with a scroll range of 600, a
	// page that starts at 750 is shown at offset 600.
	const Vec2 offset = rect->WorldRect().min - c->WorldRect().min;
	const Vec2 range = ScrollRange();
	return {std::clamp(offset.x, 0.f, range.x), std::clamp(offset.y, 0.f, range.y)};
}

int PagedScrollView::NearestPage() const
{
	const int count = PageCount();
	const Vec2 offset = Offset();
	int best = 0;
	float bestDistance = 0.f;
	for(int i = 0; i < count; ++i)
	{
		const Vec2 d = PageOffset(i) - offset;
		// An axis that does not scroll adds nothing to the distance. On a tie the lower page wins,
		// as only a smaller distance replaces the best.
		const float distance = (Horizontal() ? std::abs(d.x) : 0.f) + (Vertical() ? std::abs(d.y) : 0.f);
		if(i == 0 || distance < bestDistance)
		{
			best = i;
			bestDistance = distance;
		}
	}
	return best;
}

void PagedScrollView::JumpToPage(int page) { SetPage(page, false, true); }
void PagedScrollView::ScrollToPage(int page) { SetPage(page, true, true); }

void PagedScrollView::SetSnapDuration(float seconds)
{
	if(std::isfinite(seconds) && seconds >= 0.f)
		snapDuration = SecondsToMicros(seconds);
}

void PagedScrollView::SetSwipeSpeed(float pixelsPerSecond)
{
	if(std::isfinite(pixelsPerSecond) && pixelsPerSecond >= 0.f)
		swipeSpeed = pixelsPerSecond;
}

void PagedScrollView::SetPage(int page, bool smooth, bool propagate)
{
	const int count = PageCount();
	if(count == 0)
		return;
	page = std::clamp(page, 0, count - 1);
	const bool changed = page != currentPage;
	currentPage = page;
	velocity = {};
	if(smooth && snapDuration > 0)
	{
		// The glide starts from wherever the content is now, so a call during another glide
		// redirects it without a jump.
		snapping = true;
		snapTime = 0;
		snapFrom = Offset();
		snapTo = PageOffset(page);
	}
	else
	{
		snapping = false;
		SetOffset(PageOffset(page));
	}
	RefreshDots();
	if(propagate && !propagating)
	{
		// Linked views are called with propagate off, so links of links are not followed. The
		// flags on both sides stop a page callback that sets a page from echoing back through the
		// links. Each view clamps the page to its own count.
		propagating = true;
		for(const Handle<PagedScrollView> &view : linked)
			if(PagedScrollView *other = view.Get(); other && other != this && !other->propagating)
			{
				other->propagating = true;
				other->SetPage(page, smooth, false);
				other->propagating = false;
			}
		propagating = false;
	}
	// Runs last, when the page, dots and linked views already agree. For a glide this is at its
	// start, not on arrival.
	if(changed && onPageChanged)
		GuardHook("page changed", [&] { onPageChanged(page); });
}

void PagedScrollView::SetPageDots(GameObject *container)
{
	dots = container ? container->GetHandle() : Handle<GameObject>();
	// No page count equals -1, so this forces the refresh past its early return for the new
	// container.
	dotsShown = -1;
	RefreshDots();
}

void PagedScrollView::LinkView(PagedScrollView &other)
{
	if(&other == this)
		return;
	// The link goes both ways. Handles are held, so a view that is gone resolves to null and is
	// skipped.
	linked.push_back(other.HandleAs<PagedScrollView>());
	other.linked.push_back(HandleAs<PagedScrollView>());
}

void PagedScrollView::RefreshDots()
{
	GameObject *container = dots.Get();
	if(!container)
		return;
	const int count = PageCount();
	const int lit = CurrentPage();
	// This runs on most updates, so it stops here unless the count or the lit page changed.
	if(count == dotsShown && lit == dotsLit)
		return;
	const Theme *theme = Ui() ? &Ui()->GetTheme() : nullptr;
	const float size = theme ? theme->pageDotSize : 24.f;
	// A container that already has a layout group keeps its own settings.
	if(!container->GetComponent<LayoutGroup>())
	{
		LayoutGroup &row = container->AddComponent<LayoutGroup>();
		row.SetKind(LayoutKind::Row);
		row.SetSpacing({size * 0.75f, 0.f});
		row.SetAlignment({0.5f, 0.5f});
	}
	const auto &children = container->GetTransform().Children();
	for(int i = static_cast<int>(children.size()); i < count; ++i)
	{
		RectTransform &dot = RectTransform::Create(*container, "Dot" + std::to_string(i));
		dot.SetSizeDelta({size, size});
		dot.Owner().AddComponent<Image>().SetShape(ShapeKind::Disc);
	}
	for(size_t i = 0; i < children.size(); ++i)
	{
		GameObject &dot = children[i]->Owner();
		// Surplus dots are switched off rather than destroyed, and serve again when pages return.
		dot.SetActive(static_cast<int>(i) < count);
		if(Image *image = dot.GetComponent<Image>())
			image->SetColour(static_cast<int>(i) == lit
				? (theme ? theme->pageDotActive : Colour::White())
				: (theme ? theme->pageDotInactive : Colour::White().WithAlpha(0.4f)));
	}
	dotsShown = count;
	dotsLit = lit;
}

// A touch stops a glide where it is; currentPage still names the page it was heading for.
void PagedScrollView::OnPressed() { snapping = false; }

void PagedScrollView::OnBeginDrag()
{
	snapping = false;
	dragStartPage = CurrentPage();
}

void PagedScrollView::OnEndDrag()
{
	// A quick swipe turns one page in its direction; a slow release settles on the nearest.
	const float speed = Horizontal() ? velocity.x : velocity.y;
	int target = NearestPage();
	// Moving the finger left gives negative speed and leads to the next page. From page 2 at speed
	// -800 with page 2 still nearest, the target is max(2, 3) = 3; had the drag already reached
	// page 4, it stays 4. SetPage clamps a target past either end.
	if(speed < -swipeSpeed)
		target = std::max(target, dragStartPage + 1);
	else if(speed > swipeSpeed)
		target = std::min(target, dragStartPage - 1);
	ScrollToPage(target);
}

void PagedScrollView::UiUpdate(const FrameTime &time)
{
	if(dragging)
	{
		ScrollView::UiUpdate(time);
		return;
	}
	if(snapping)
	{
		// Counts real time, not the time passed in.
		snapTime += GetEngine().Time().RealDeltaMicros();
		const float t = snapDuration > 0 ? static_cast<float>(snapTime) / static_cast<float>(snapDuration) : 1.f;
		const float k = ApplyEase(UiEase::OutQuad, t);
		SetOffset(snapFrom + (snapTo - snapFrom) * k);
		if(t >= 1.f)
			snapping = false;
	}
	// Outside a drag the content moves by the glide alone, so leftover drag speed is dropped.
	velocity = {};
	RefreshDots();
}

} // namespace engine
