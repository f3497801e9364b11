#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;

// A scroll view whose content children are pages (character and skin carousels): a
// released drag snaps to the nearest page, or to the next one in the direction of a
// quick swipe; JumpToPage moves at once and ScrollToPage glides there on real time.
// Page dots (one disc per page under a container, lit on the current page) and linked
// views (kept on the same page) are optional.
class PagedScrollView : public ScrollView {
public:
	int PageCount() const;
	// The page shown, or the one being scrolled to.
	int CurrentPage() const;
	void JumpToPage(int page);
	void ScrollToPage(int page);
	bool IsSnapping() const { return snapping; }
	void SetSnapDuration(float seconds);
	// Finger speed in canvas pixels per second above which a release turns the page.
	void SetSwipeSpeed(float pixelsPerSecond);
	void SetPageDots(GameObject *container);
	void LinkView(PagedScrollView &other);
	void SetOnPageChanged(std::function<void(int)> callback) { onPageChanged = std::move(callback); }

protected:
	void UiUpdate(const FrameTime &time) override;
	void OnBeginDrag() override;
	void OnEndDrag() override;
	void OnPressed() override;

private:
	// The offset that shows page index, clamped to the scroll range.
	Vec2 PageOffset(int page) const;
	int NearestPage() const;
	void SetPage(int page, bool smooth, bool propagate);
	void RefreshDots();

	int currentPage = 0;
	int dragStartPage = 0;
	bool snapping = false;
	Micros snapDuration = 300'000;
	Micros snapTime = 0;
	float swipeSpeed = 600.f;
	Vec2 snapFrom;
	Vec2 snapTo;
	Handle<GameObject> dots;
	int dotsShown = -1;
	int dotsLit = -1;
	std::vector<Handle<PagedScrollView>> linked;
	bool propagating = false;
	std::function<void(int)> onPageChanged;
};

} // namespace engine
