/*
 * Keeps the lists of canvases, animators, updatable widgets, joysticks and key buttons, and uses
 * them to lay out, animate, draw and route input to the UI. Layout walks the tree from each root
 * canvas and stores in every rect its size, its matrix to the canvas and its root canvas. Drawing,
 * hit testing and joystick input read those results, so they call EnsureLayout first, which does
 * work only after something marked the layout dirty. Draw order and hit order come from one sorted
 * list of draw roots, walked forwards to draw and backwards to find what a finger touches. A press
 * is remembered per pointer id, as handles, from PointerDown until PointerUp or ForgetPointer.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/render/TextMeasurer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AndroidBackButton.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {

template<class T>
void EraseOrNull(std::vector<T *> &list, T *item)
{
	// Null first: the list may be iterating; the holes are compacted afterwards.
	for(T *&entry : list)
		if(entry == item)
			entry = nullptr;
}

// Closes the holes EraseOrNull left and keeps the order of the rest. It moves entries, so it may
// run only when no loop is walking the list.
template<class T>
void Compact(std::vector<T *> &list)
{
	list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// Narrows a clip by one more rect. A clip that is not enabled means no limit, so the rect alone
// becomes the clip.
DrawClip Intersect(const DrawClip &clip, const Rect &r)
{
	if(!clip.enabled)
		return {true, r};
	Rect out{{std::max(clip.rect.min.x, r.min.x), std::max(clip.rect.min.y, r.min.y)},
		{std::min(clip.rect.max.x, r.max.x), std::min(clip.rect.max.y, r.max.y)}};
	// Rects that do not meet would give a max below the min. With x ranges 0..100 and 150..200 the
	// min is 150 and the max 100; raising the max to 150 leaves an empty clip of zero width.
	out.max = {std::max(out.max.x, out.min.x), std::max(out.max.y, out.min.y)};
	return {true, out};
}

// Names must match exactly, case included. UpdateKeyVector reads the same eight names, so a key
// added here has to be added there as well.
bool IsMovementKey(std::string_view name)
{
	for(const char *key : {"W", "A", "S", "D", "Up", "Down", "Left", "Right"})
		if(name == key)
			return true;
	return false;
}

// Whether a draws above b: later in tree order (a descendant draws after its ancestor).
bool DrawsAbove(const Transform &a, const Transform &b)
{
	if(a.IsChildOf(b))
		return true;
	if(b.IsChildOf(a))
		return false;
	// Climbs from both objects to the pair that shares a parent and compares the sibling indices
	// there. With a at P/2/0 and b at P/1/5 the branches 2 and 1 decide, so a is above; the deeper
	// 0 and 5 do not count.
	for(const Transform *x = &a; x; x = x->Parent())
		for(const Transform *y = &b; y; y = y->Parent())
			if(x->Parent() && x->Parent() == y->Parent())
				return x->SiblingIndex() > y->SiblingIndex();
	// The two have no common parent, so neither is put above the other.
	return false;
}

// Cuts a path at its first slash: "Menu/Play/Label" gives "Menu" and "Play/Label", and "Menu"
// alone leaves rest empty. Both results are views into path, so its text has to stay alive while
// they are used.
void SplitHead(std::string_view path, std::string_view &head, std::string_view &rest)
{
	const size_t slash = path.find('/');
	head = path.substr(0, slash);
	rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}

// Appends matches depth first, parents before their children. The object itself is not tested,
// inactive objects are included, and the search goes on below a match, so nested objects of the
// same name are all collected.
void FindNamed(GameObject &object, std::string_view name, std::vector<GameObject *> &out)
{
	for(const Transform *child : object.GetTransform().Children())
	{
		GameObject &o = child->Owner();
		if(o.Name() == name)
			out.push_back(&o);
		FindNamed(o, name, out);
	}
}

} // namespace

UiSystem::UiSystem(Engine &e) : engine(e)
{
	// Every screen and popup of a scene is a canvas; a popup opening over play must not
	// grow the list that a tap or a draw walks.
	rootsScratch.reserve(64);
	const std::filesystem::path root(engine.GetSettings().assetsRoot);
	// With an error code, exists reports a file system failure by returning false instead of
	// throwing, so an unreadable folder ends in the log line and the defaults.
	std::error_code error;
	const std::filesystem::path themePath = root / "ui" / "theme.json";
	if(std::filesystem::exists(themePath, error))
		theme.LoadFile(themePath.string());
	else
		Log::Info(themePath.string() + " not found; the default theme is used");
	const std::filesystem::path clipsPath = root / "ui" / "anims.json";
	if(std::filesystem::exists(clipsPath, error))
		clips.LoadFile(clipsPath.string());
	else
		Log::Info(clipsPath.string() + " not found; only states defined in code play");
}

UiSystem::~UiSystem() = default;

void UiSystem::SetScreenSize(Vec2 size)
{
	// A refused size leaves the last good one in place, so layout never divides up a NaN or empty
	// screen.
	if(!size.IsFinite() || size.x < 1.f || size.y < 1.f)
	{
		Log::Warning("ui: refused a screen size of " + FormatShortest(size.x) + " x " + FormatShortest(size.y));
		return;
	}
	// AppendDrawList passes the size on each call; without this return every draw would mark the
	// layout dirty.
	if(size == screenSize)
		return;
	screenSize = size;
	layoutDirty = true;
}

// Only the pointer is kept, so the measurer has to outlive its use here. Null brings back the
// approximate one.
void UiSystem::SetTextMeasurer(const TextMeasurer *m) { measurer = m; }

const TextMeasurer &UiSystem::Measurer() const { return measurer ? *measurer : TextMeasurer::Approximate(); }

// [SECTION] Registration

void UiSystem::RegisterCanvas(Canvas &canvas)
{
	// A canvas listed twice would be laid out and drawn twice.
	if(std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end())
		canvases.push_back(&canvas);
	layoutDirty = true;
}

void UiSystem::UnregisterCanvas(Canvas &canvas)
{
	// Erased at once and not nulled as animators are, because the loops over canvases dereference
	// each entry without a null test.
	canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
	layoutDirty = true;
}

void UiSystem::AddAnimator(Animator &animator)
{
	if(std::find(animators.begin(), animators.end(), &animator) == animators.end())
		animators.push_back(&animator);
}

void UiSystem::RemoveAnimator(Animator &animator) { EraseOrNull(animators, &animator); }

void UiSystem::AddUpdatable(Widget &widget)
{
	if(std::find(updatables.begin(), updatables.end(), &widget) == updatables.end())
		updatables.push_back(&widget);
}

void UiSystem::RemoveUpdatable(Widget &widget) { EraseOrNull(updatables, &widget); }

void UiSystem::AddJoystick(Joystick &joystick)
{
	if(std::find(joysticks.begin(), joysticks.end(), &joystick) == joysticks.end())
		joysticks.push_back(&joystick);
}

void UiSystem::RemoveJoystick(Joystick &joystick)
{
	// Keeps the order of the others, which matters because ShownJoystick takes the first stick
	// that qualifies.
	joysticks.erase(std::remove(joysticks.begin(), joysticks.end(), &joystick), joysticks.end());
}

void UiSystem::RegisterBackButton(AndroidBackButton &button)
{
	std::vector<AndroidBackButton *> &list = button.IsConfirm() ? confirmButtons : backButtons;
	if(std::find(list.begin(), list.end(), &button) == list.end())
		list.push_back(&button);
}

void UiSystem::UnregisterBackButton(AndroidBackButton &button)
{
	// IsConfirm has to answer as it did at registration, since it picks the list to search.
	std::vector<AndroidBackButton *> &list = button.IsConfirm() ? confirmButtons : backButtons;
	list.erase(std::remove(list.begin(), list.end(), &button), list.end());
}

// [SECTION] Frame phases

void UiSystem::OnPhase(FramePhase phase, const FrameTime &time)
{
	switch(phase)
	{
		case FramePhase::Input:
			// Brings the rects up to date before this frame's input is tested against them.
			EnsureLayout();
			break;
		case FramePhase::Animate:
		{
			const FrameClock &clock = engine.Time();
			// Walked by index because a Tick may add an animator and so reallocate the list. The
			// size is read again each turn, so one added now is ticked in this same pass, and one
			// removed now is a null that the test skips.
			for(size_t i = 0; i < animators.size(); ++i)
				if(Animator *animator = animators[i])
					animator->Tick(clock);
			Compact(animators);
			for(size_t i = 0; i < updatables.size(); ++i)
				if(Widget *widget = updatables[i]; widget && widget->Enabled())
					widget->UiUpdate(time);
			Compact(updatables);
			break;
		}
		case FramePhase::AfterEndFrame:
			// Every change that moves a rect against its parent (and sibling moves) marks
			// the layout, so a frame in which nothing changed lays out nothing.
			EnsureLayout();
			break;
		default:
			break;
	}
}

// [SECTION] Layout

void UiSystem::EnsureLayout()
{
	// The second test makes a call from inside a layout pass do nothing instead of starting a
	// nested pass.
	if(layoutDirty && !layingOut)
		LayoutAll();
}

void UiSystem::LayoutAll()
{
	if(layingOut)
		return;
	layingOut = true;
	// Nested canvases are not started here; they are reached as ordinary children of their root. A
	// disabled canvas component does not stop layout, only an inactive object does.
	for(Canvas *canvas : canvases)
		if(canvas->Owner().ActiveInHierarchy() && canvas->IsRootCanvas())
			LayoutRoot(*canvas);
	layingOut = false;
	// Cleared after the walk, so marks made while the pass runs do not cause another one.
	layoutDirty = false;
}

// Gives the root canvas a rect around its pivot and a matrix that puts its top-left corner at
// canvas (0, 0). For 1080 x 1920 and a pivot of 0.5 the rect runs from (-540, -960) to (540, 960)
// and the matrix moves it by (540, 960). The object's own position, rotation and scale are not
// used.
void UiSystem::LayoutRoot(Canvas &canvas)
{
	RectTransform &rect = canvas.GetRectTransform();
	const Vec2 size = canvas.CanvasSize();
	const Vec2 pivot = rect.pivot;
	rect.rect = {{-pivot.x * size.x, -pivot.y * size.y}, {(1.f - pivot.x) * size.x, (1.f - pivot.y) * size.y}};
	rect.toCanvas = Affine2D::FromTRS({pivot.x * size.x, pivot.y * size.y}, 0.f, {1.f, 1.f});
	rect.rootCanvas = &canvas;
	LayoutChildren(rect, canvas);
}

namespace {

// Collects the children a group arranges. The list is cleared first because the callers pass a
// scratch list that still holds an earlier node's members.
void LayoutMembers(const RectTransform &parent, std::vector<RectTransform *> &out)
{
	out.clear();
	for(const Transform *child : parent.Owner().GetTransform().Children())
		if(child->Owner().ActiveInHierarchy())
			if(RectTransform *rect = child->Owner().GetComponent<RectTransform>(); rect && !rect->IgnoreLayout())
				out.push_back(rect);
}

int GridColumns(const LayoutGroup &group, float width, size_t count)
{
	if(group.Columns() > 0)
		return group.Columns();
	const LayoutPadding &p = group.Padding();
	const float cell = group.CellSize().x + group.Spacing().x;
	// n cells have n - 1 gaps, so one extra spacing is added to the room before dividing. Width
	// 500, padding 20 on both sides, cells of 100 and spacing 10 give 470 / 110, which truncates
	// to 4 columns.
	const float room = width - p.left - p.right + group.Spacing().x;
	// When cell plus spacing is not positive there is nothing to divide by, and all members go in
	// one row.
	const int fit = cell > 0.f ? TruncToInt32(room / cell) : static_cast<int>(count);
	// At least one column even when not a single cell fits, because the callers divide by this
	// number.
	return std::max(fit, 1);
}

// The content size a group needs along its flow.
Vec2 ContentSize(const LayoutGroup &group, const std::vector<RectTransform *> &members, float width)
{
	const LayoutPadding &p = group.Padding();
	const Vec2 spacing = group.Spacing();
	const float n = static_cast<float>(members.size());
	// Padding is counted on both axes, but a row then grows only in x and a column only in y. The
	// other axis says nothing about the members, and callers must not use it as their size. The
	// width argument matters to grids alone.
	Vec2 size{p.left + p.right, p.top + p.bottom};
	switch(group.Kind())
	{
		case LayoutKind::Row:
			for(const RectTransform *m : members)
				size.x += m->SizeDelta().x;
			size.x += spacing.x * std::max(n - 1.f, 0.f);
			break;
		case LayoutKind::Column:
			for(const RectTransform *m : members)
				size.y += m->SizeDelta().y;
			size.y += spacing.y * std::max(n - 1.f, 0.f);
			break;
		case LayoutKind::Grid:
		{
			const int columns = GridColumns(group, width, members.size());
			// Rounds up, so a part-filled last row counts: 7 members in 3 columns give (7 + 2) / 3
			// = 3 rows.
			const int rows = members.empty() ? 0 : (static_cast<int>(members.size()) + columns - 1) / columns;
			// A grid with fewer members than columns is measured by the cells in use, so alignment
			// centres 2 cells in 4 columns as a block of 2.
			const int used = std::min(columns, static_cast<int>(members.size()));
			size.x +=
				static_cast<float>(used) * group.CellSize().x + spacing.x * static_cast<float>(std::max(used - 1, 0));
			size.y +=
				static_cast<float>(rows) * group.CellSize().y + spacing.y * static_cast<float>(std::max(rows - 1, 0));
			break;
		}
	}
	return size;
}

} // namespace

// Works out one rect from its anchors and the parent's finished rect and matrix, then goes on to
// its children. The parent has to be done first, which the top-down walk ensures.
void UiSystem::LayoutNode(RectTransform &rect, RectTransform &parent, Canvas &root)
{
	const Vec2 parentSize{parent.rect.Width(), parent.rect.Height()};
	LayoutGroup *group = rect.FindWidget<LayoutGroup>();
	if(group && !group->Enabled())
		group = nullptr;
	// Runs before the rect is computed, since it rewrites the size delta that the rect is made
	// from.
	if(group && group->FitContent())
	{
		std::vector<RectTransform *> &members = MembersScratch();
		LayoutMembers(rect, members);
		const float width = (rect.anchorMax.x - rect.anchorMin.x) * parentSize.x + rect.sizeDelta.x;
		const Vec2 need = ContentSize(*group, members, width);
		// Solves size = span * parent + sizeDelta for sizeDelta, so stretched anchors still give
		// the needed size. With anchors 0 to 1 in a parent 600 wide and a need of 450, the delta
		// becomes -150. A row fits its width; columns and grids fit their height.
		if(group->Kind() == LayoutKind::Row)
			rect.sizeDelta.x = need.x - (rect.anchorMax.x - rect.anchorMin.x) * parentSize.x;
		else
			rect.sizeDelta.y = need.y - (rect.anchorMax.y - rect.anchorMin.y) * parentSize.y;
	}
	const Vec2 span = rect.anchorMax - rect.anchorMin;
	const Vec2 size{span.x * parentSize.x + rect.sizeDelta.x, span.y * parentSize.y + rect.sizeDelta.y};
	// The point between the anchors at the pivot's fraction; the anchored position is an offset
	// from it. In a parent spanning -500..500 with anchors 0 to 1, pivot 0.5, size delta -40 and
	// no offset, the size is 960, the position 0 and the rect -480..480.
	const Vec2 anchorPoint{rect.anchorMin.x + span.x * rect.pivot.x, rect.anchorMin.y + span.y * rect.pivot.y};
	const Vec2 position =
		parent.rect.min + Vec2{anchorPoint.x * parentSize.x, anchorPoint.y * parentSize.y} + rect.anchoredPosition;
	rect.rect = {{-rect.pivot.x * size.x, -rect.pivot.y * size.y},
		{(1.f - rect.pivot.x) * size.x, (1.f - rect.pivot.y) * size.y}};
	const Transform &t = rect.Owner().GetTransform();
	// The rect's origin is its pivot, so the transform's rotation and scale act around the pivot.
	// The transform's own position is not read.
	rect.toCanvas = parent.toCanvas * Affine2D::FromTRS(position, t.LocalRotation(), t.LocalScale());
	rect.rootCanvas = &root;
	LayoutChildren(rect, root);
}

void UiSystem::LayoutChildren(RectTransform &parent, Canvas &root)
{
	LayoutGroup *group = parent.FindWidget<LayoutGroup>();
	if(group && group->Enabled())
	{
		// Members get point anchors at the parent's top-left, so their size delta is
		// their size and the anchored position places their pivot.
		std::vector<RectTransform *> &members = MembersScratch();
		LayoutMembers(parent, members);
		const LayoutPadding &p = group->Padding();
		const Vec2 spacing = group->Spacing();
		const Vec2 align = group->Alignment();
		const Rect inner{{parent.rect.min.x + p.left, parent.rect.min.y + p.top},
			{parent.rect.max.x - p.right, parent.rect.max.y - p.bottom}};
		// The padding is taken off again because inner already leaves it out; counting it twice
		// would shift aligned content.
		const Vec2 content =
			ContentSize(*group, members, parent.rect.Width()) - Vec2{p.left + p.right, p.top + p.bottom};
		// Alignment 0 puts the content at the top-left, 0.5 in the middle and 1 at the far end.
		// Content of 300 in a room of 400 at 0.5 starts 50 in; content of 500 starts at -50 and
		// overflows both sides equally.
		const Vec2 start{inner.min.x + (inner.Width() - content.x) * align.x,
			inner.min.y + (inner.Height() - content.y) * align.y};
		// Writes anchors, size delta and position, not the rect itself. LayoutNode turns them into
		// rects in the loop below, so placing has to come first.
		const auto place = [&](RectTransform &m, Vec2 topLeft, Vec2 size) {
			m.anchorMin = m.anchorMax = {0.f, 0.f};
			m.sizeDelta = size;
			m.anchoredPosition = topLeft - parent.rect.min + Vec2{m.pivot.x * size.x, m.pivot.y * size.y};
		};
		Vec2 cursor = start;
		const int columns =
			group->Kind() == LayoutKind::Grid ? GridColumns(*group, parent.rect.Width(), members.size()) : 1;
		for(size_t i = 0; i < members.size(); ++i)
		{
			RectTransform &m = *members[i];
			const Vec2 size = m.sizeDelta;
			switch(group->Kind())
			{
				case LayoutKind::Row:
					place(m, {cursor.x, inner.min.y + (inner.Height() - size.y) * align.y}, size);
					cursor.x += size.x + spacing.x;
					break;
				case LayoutKind::Column:
					place(m, {inner.min.x + (inner.Width() - size.x) * align.x, cursor.y}, size);
					cursor.y += size.y + spacing.y;
					break;
				case LayoutKind::Grid:
				{
					const Vec2 cell = group->CellSize();
					const float column = static_cast<float>(static_cast<int>(i) % columns);
					const float row = static_cast<float>(static_cast<int>(i) / columns);
					// Cells fill row by row: index 5 in 3 columns lands in column 2, row 1. The
					// cell size replaces the member's own size.
					place(m, {start.x + column * (cell.x + spacing.x), start.y + row * (cell.y + spacing.y)}, cell);
					break;
				}
			}
		}
	}
	// Raised only while the children are visited, so a nested group fills the next scratch list.
	// This node's own list is no longer needed by then.
	++layoutDepth;
	// Visits all active rects and not just the group's members, so a child that ignores the layout
	// is still placed, by its own anchors.
	for(const Transform *child : parent.Owner().GetTransform().Children())
	{
		GameObject &object = child->Owner();
		if(!object.ActiveInHierarchy())
			continue;
		if(RectTransform *rect = object.GetComponent<RectTransform>())
			LayoutNode(*rect, parent, root);
	}
	--layoutDepth;
}

std::vector<RectTransform *> &UiSystem::MembersScratch()
{
	// One list per tree depth, kept between frames: nested groups each keep their own.
	if(membersScratch.size() <= layoutDepth)
		membersScratch.resize(layoutDepth + 1);
	return membersScratch[layoutDepth];
}

// [SECTION] Drawing

void UiSystem::CollectDrawRoots(std::vector<Canvas *> &out) const
{
	out.clear();
	// The result runs from the bottom canvas to the top one. Drawing relies on that order, while
	// hit testing, the key buttons and path lookups walk it from the other end.
	for(Canvas *canvas : canvases)
		if(canvas->Enabled() && canvas->Owner().ActiveInHierarchy() && canvas->IsDrawRoot())
			out.push_back(canvas);
	// The key ends in the creation number, which no two canvases share, so a plain sort
	// gives the stable order without the temporary buffer a stable sort takes.
	std::sort(out.begin(), out.end(), [](const Canvas *a, const Canvas *b) {
		const DrawKey ka{a->SortingLayerIndex(), a->SortingOrder(), a->Owner().CreationSequence()};
		const DrawKey kb{b->SortingLayerIndex(), b->SortingOrder(), b->Owner().CreationSequence()};
		return ka < kb;
	});
}

void UiSystem::AppendDrawList(DrawList &list, Vec2 size)
{
	// A size that cannot be used is passed over without the warning SetScreenSize would log on
	// every draw, and the last good size stays.
	if(size.IsFinite() && size.x >= 1.f && size.y >= 1.f)
		SetScreenSize(size);
	EnsureLayout();
	CollectDrawRoots(rootsScratch);
	for(Canvas *canvas : rootsScratch)
	{
		RectTransform &rect = canvas->GetRectTransform();
		Canvas *root = rect.rootCanvas;
		// The root is filled in by layout, so a canvas that no pass has reached is left out.
		if(!root)
			continue;
		UiDrawContext ctx;
		ctx.list = &list;
		ctx.space = root->Mode() == CanvasMode::ScreenSpace ? DrawSpace::Screen : DrawSpace::World;
		ctx.toTarget = root->ToTarget();
		const Vec2 canvasSize = root->CanvasSize();
		ctx.canvasRect = {{0.f, 0.f}, canvasSize};
		ctx.measurer = &Measurer();
		ctx.theme = &theme;
		// Items of one canvas keep together and in tree order behind its creation number.
		ctx.key = {canvas->SortingLayerIndex(), canvas->SortingOrder(), canvas->Owner().CreationSequence() << 20};
		// The starting state covers the groups above this canvas; DrawNode applies the canvas's
		// own groups itself.
		DrawNode(rect, ctx, GroupState::Of(canvas->Owner(), false), {}, true);
	}
}

// Draws one node and then its children, so children end up on top. State and clip are passed by
// value: what a node changes reaches its descendants but not its siblings.
void UiSystem::DrawNode(RectTransform &rect, UiDrawContext &ctx, GroupState state, DrawClip clip, bool entryRoot)
{
	GameObject &object = rect.Owner();
	if(!object.ActiveInHierarchy())
		return;
	// A nested canvas with its own sorting is drawn in its own turn by AppendDrawList. The
	// entryRoot flag lets such a canvas through when the walk starts at it.
	if(!entryRoot)
		if(const Canvas *nested = rect.FindWidget<Canvas>(); nested && nested->Enabled() && nested->OverrideSorting())
			return;
	// Groups are applied before any widget draws, because a group may stand later in the widget
	// list than a graphic it has to fade.
	for(Widget *w : rect.widgets)
		if(auto *group = dynamic_cast<CanvasGroup *>(w); group && group->Enabled())
			state.Apply(*group);
	// An alpha of zero skips the whole subtree.
	if(state.alpha <= 0.f)
		return;
	for(size_t i = 0; i < rect.widgets.size(); ++i)
	{
		Widget *w = rect.widgets[i];
		if(!w->Enabled())
			continue;
		// One context serves the whole walk, and the previous widget or node left its own values
		// in it, so these fields are set again before each Draw.
		ctx.toCanvas = rect.toCanvas;
		ctx.alpha = state.alpha;
		ctx.interactable = state.interactable;
		ctx.clip = clip;
		w->Draw(ctx);
	}
	// The mask limits the children but not the widgets on its own object, and it applies only on
	// screen-space canvases. The clip is a plain rect, so a rotated mask clips to the bounds of
	// its turned shape.
	DrawClip childClip = clip;
	if(const RectMask *mask = rect.FindWidget<RectMask>(); mask && mask->Enabled() && ctx.space == DrawSpace::Screen)
		childClip = Intersect(clip, RectTransform::TransformBounds(ctx.toTarget * rect.toCanvas, rect.rect));
	for(const Transform *child : object.GetTransform().Children())
		if(RectTransform *childRect = child->Owner().GetComponent<RectTransform>())
			DrawNode(*childRect, ctx, state, childClip, false);
}

// [SECTION] Hit testing and pointers

Widget *UiSystem::HitTest(Vec2 screen) const
{
	CollectDrawRoots(rootsScratch);
	// Backwards, so the canvas drawn last gets the first chance at the finger.
	for(auto it = rootsScratch.rbegin(); it != rootsScratch.rend(); ++it)
	{
		Canvas *canvas = *it;
		Canvas *root = canvas->GetRectTransform().rootCanvas;
		if(!canvas->InputCatcher() || !root || root->Mode() != CanvasMode::ScreenSpace)
			continue;
		// Every rect's matrix leads to the root canvas, so one point in root units serves the
		// whole walk, even for a nested canvas.
		const Vec2 point = root->ScreenToCanvas(screen);
		const GroupState above = GroupState::Of(canvas->Owner(), false);
		if(!above.blocksRaycasts)
			continue;
		if(Widget *hit = HitNode(canvas->GetRectTransform(), point, above, true))
			return hit;
	}
	return nullptr;
}

// Mirrors DrawNode in reverse: children before the node's own widgets, and the last of each first.
// Alpha is not looked at, so a faded-out node can still be hit unless its group stops raycasts.
Widget *UiSystem::HitNode(const RectTransform &rect, Vec2 point, GroupState state, bool entryRoot) const
{
	const GameObject &object = rect.Owner();
	if(!object.ActiveInHierarchy())
		return nullptr;
	if(!entryRoot)
		if(const Canvas *nested = rect.FindWidget<Canvas>(); nested && nested->Enabled() && nested->OverrideSorting())
			return nullptr;
	for(Widget *w : rect.widgets)
		if(auto *group = dynamic_cast<CanvasGroup *>(w); group && group->Enabled())
			state.Apply(*group);
	if(!state.blocksRaycasts)
		return nullptr;
	const Vec2 local = rect.toCanvas.Inverse().Apply(point);
	// Outside an enabled mask nothing here can be hit, neither the children nor the widgets on the
	// masked object.
	if(const RectMask *mask = rect.FindWidget<RectMask>(); mask && mask->Enabled() && !rect.rect.Contains(local))
		return nullptr;
	const auto &children = object.GetTransform().Children();
	for(auto it = children.rbegin(); it != children.rend(); ++it)
		if(const RectTransform *childRect = (*it)->Owner().GetComponent<RectTransform>())
			if(Widget *hit = HitNode(*childRect, point, state, false))
				return hit;
	for(auto it = rect.widgets.rbegin(); it != rect.widgets.rend(); ++it)
		if((*it)->Enabled() && (*it)->IsRaycastTarget() && (*it)->HitTest(local))
			return *it;
	return nullptr;
}

// Finds what should react to a hit by climbing from the widget that was touched, so a press on a
// label reaches its button. The nearest joystick or selectable wins. A scroll view is looked for
// separately, so a button in a list yields both and the press can still become either a click or a
// drag.
UiSystem::Handlers UiSystem::Resolve(Widget &hit) const
{
	Handlers h;
	bool primaryFound = false;
	for(const Transform *t = &hit.Owner().GetTransform(); t; t = t->Parent())
	{
		const RectTransform *rect = t->Owner().GetComponent<RectTransform>();
		if(!rect)
			break;
		for(Widget *w : rect->Widgets())
		{
			if(!w->Enabled())
				continue;
			if(!primaryFound)
			{
				if(auto *joystick = dynamic_cast<Joystick *>(w))
				{
					h.joystick = joystick;
					primaryFound = true;
				}
				else if(auto *selectable = dynamic_cast<Selectable *>(w))
				{
					h.selectable = selectable;
					primaryFound = true;
				}
			}
			if(!h.scroll && !h.joystick)
				if(auto *scroll = dynamic_cast<ScrollView *>(w))
					h.scroll = scroll;
		}
		// Tested after the canvas's own widgets were looked at; handlers beyond a draw root do not
		// take part.
		if(rect->FindWidget<Canvas>() && rect->FindWidget<Canvas>()->IsDrawRoot())
			break;
	}
	return h;
}

// The result points into the pointers list and is void once a pointer is added or erased. Look it
// up again after any call that may do that.
UiSystem::PointerState *UiSystem::FindPointer(int id)
{
	for(PointerState &p : pointers)
		if(p.id == id)
			return &p;
	return nullptr;
}

Vec2 UiSystem::CanvasDelta(const Widget &widget, Vec2 screenDelta) const
{
	const Canvas *root = widget.GetRectTransform().rootCanvas;
	// Screen distances become canvas units: with a scale factor of 2, a move of 30 on the screen
	// is 15 on the canvas.
	return root ? screenDelta / root->ScaleFactor() : screenDelta;
}

Vec2 UiSystem::JoystickLocal(const Joystick &joystick, Vec2 screen) const
{
	const RectTransform &rect = joystick.GetRectTransform();
	const Canvas *root = rect.rootCanvas;
	const Vec2 canvas = root ? root->ScreenToCanvas(screen) : screen;
	return rect.toCanvas.Inverse().Apply(canvas);
}

void UiSystem::PointerDown(int id, Vec2 screen)
{
	if(!screen.IsFinite())
		return;
	// A second press without a release between drops the old one without a click, so an id is in
	// the list at most once.
	if(FindPointer(id))
		ForgetPointer(id);
	EnsureLayout();
	PointerState state;
	state.id = id;
	state.pressScreen = state.lastScreen = screen;
	if(Widget *hit = HitTest(screen))
	{
		const Handlers h = Resolve(*hit);
		const bool groupsInteractable = GroupState::Of(hit->Owner()).interactable;
		if(h.joystick)
		{
			// A stick already held ignores further fingers. Such a finger is still recorded below
			// but moves nothing.
			if(groupsInteractable && h.joystick->IsShown() && !h.joystick->IsHeld())
			{
				state.joystick = h.joystick->HandleAs<Joystick>();
				h.joystick->Press(id, JoystickLocal(*h.joystick, screen));
			}
		}
		else if(h.selectable && h.selectable->IsInteractable())
		{
			state.pressed = h.selectable->HandleAs<Selectable>();
			h.selectable->SetPressed(true);
		}
		if(h.scroll && !h.joystick)
		{
			state.scroll = h.scroll->HandleAs<ScrollView>();
			h.scroll->PointerDown();
		}
	}
	// Recorded even when nothing was hit, so the later move and release find their pointer.
	pointers.push_back(state);
}

void UiSystem::PointerMove(int id, Vec2 screen)
{
	PointerState *state = FindPointer(id);
	if(!state || !screen.IsFinite())
		return;
	EnsureLayout();
	// A finger that began on a stick stays with it. IsNull is tested apart from Live, so even when
	// the stick can no longer be reached the finger does not turn into a scroll.
	if(!state->joystick.IsNull())
	{
		if(Joystick *joystick = state->joystick.Live())
			joystick->MoveFinger(JoystickLocal(*joystick, screen));
		state->lastScreen = screen;
		return;
	}
	ScrollView *scroll = state->scroll.Live();
	if(state->dragging)
	{
		if(scroll)
			scroll->Drag(CanvasDelta(*scroll, screen - state->lastScreen));
		state->lastScreen = screen;
		return;
	}
	// Measured from where the press began, not from the last move, so a slow drag in small steps
	// still passes the threshold.
	if(scroll && scroll->CanDrag() && Vec2::Distance(screen, state->pressScreen) > kDragThreshold)
	{
		// The drag takes over: the press under the finger will not click.
		if(Selectable *pressed = state->pressed.Get())
			pressed->SetPressed(false);
		state->pressed.Reset();
		state->dragging = true;
		scroll->BeginDrag();
		// The first step covers the whole way from the press, so the content catches up with the
		// finger. Later steps use only the move since the last one.
		scroll->Drag(CanvasDelta(*scroll, screen - state->pressScreen));
	}
	state->lastScreen = screen;
}

void UiSystem::PointerUp(int id, Vec2 screen)
{
	PointerState *found = FindPointer(id);
	if(!found)
		return;
	// Copied and erased before anything is called: Release, EndDrag and Click can run code that
	// changes the pointers, which would leave found dangling.
	const PointerState state = *found;
	pointers.erase(pointers.begin() + (found - pointers.data()));
	EnsureLayout();
	if(!state.joystick.IsNull())
	{
		if(Joystick *joystick = state.joystick.Get())
			joystick->Release();
		return;
	}
	// The end of a drag returns here and so never clicks.
	if(state.dragging)
	{
		if(ScrollView *scroll = state.scroll.Get())
			scroll->EndDrag();
		return;
	}
	Selectable *pressed = state.pressed.Live();
	if(!pressed)
		return;
	// The pressed look is undone before the position is checked, so a bad position loses the click
	// but does not leave the button down.
	pressed->SetPressed(false);
	if(!screen.IsFinite())
		return;
	// A click needs the release over the same widget, still interactable.
	Widget *hit = HitTest(screen);
	if(hit && Resolve(*hit).selectable == pressed && pressed->IsInteractable())
		pressed->Click();
}

// Ends a press without a click: the button comes up, a drag ends and a held stick is released. An
// unknown id does nothing.
void UiSystem::ForgetPointer(int id)
{
	for(size_t i = 0; i < pointers.size(); ++i)
		if(pointers[i].id == id)
		{
			const PointerState state = pointers[i];
			pointers.erase(pointers.begin() + static_cast<std::ptrdiff_t>(i));
			if(Selectable *pressed = state.pressed.Get())
				pressed->SetPressed(false);
			if(state.dragging)
				if(ScrollView *scroll = state.scroll.Get())
					scroll->EndDrag();
			// The stick is let go only if this pointer still holds it; another finger may have
			// taken it since.
			if(Joystick *joystick = state.joystick.Get(); joystick && joystick->pointer == id)
				joystick->Release();
			return;
		}
}

void UiSystem::CancelPointers()
{
	// Each turn removes the last pointer. Testing the list anew also catches any that a callback
	// adds.
	while(!pointers.empty())
		ForgetPointer(pointers.back().id);
}

Joystick *UiSystem::ShownJoystick() const
{
	for(Joystick *joystick : joysticks)
		if(joystick->IsShown() && joystick->Enabled() && joystick->Owner().ActiveInHierarchy())
			return joystick;
	return nullptr;
}

// Drives the shown stick through the same press, move and release as a finger, under a pointer id
// kept for this. The direction has y pointing up, as the key vector does.
void UiSystem::SetVirtualJoystick(Vec2 direction, bool held)
{
	if(!held)
	{
		// Released where it last was, as a release carries no new position.
		if(const PointerState *state = FindPointer(kVirtualJoystickPointer))
			PointerUp(kVirtualJoystickPointer, state->lastScreen);
		return;
	}
	if(!direction.IsFinite())
		return;
	// Only directions longer than 1 are shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0) stays
	// and gives a partial push.
	if(direction.LengthSquared() > 1.f)
		direction = SafeNormalize(direction);
	if(!FindPointer(kVirtualJoystickPointer))
	{
		Joystick *joystick = ShownJoystick();
		if(!joystick)
			return;
		EnsureLayout();
		PointerDown(kVirtualJoystickPointer, joystick->CentreOnScreen());
		const PointerState *state = FindPointer(kVirtualJoystickPointer);
		if(!state || state->joystick.IsNull())
		{
			// Something above the stick took the press: the finger is lifted without a tap.
			ForgetPointer(kVirtualJoystickPointer);
			return;
		}
	}
	// Looked up again because PointerDown may have added to the list since the first search.
	const PointerState *state = FindPointer(kVirtualJoystickPointer);
	Joystick *joystick = state ? state->joystick.Live() : nullptr;
	if(!joystick)
		return;
	const Canvas *root = joystick->GetRectTransform().rootCanvas;
	const float scale = root ? root->ScaleFactor() : 1.f;
	// Canvas y grows downwards, so y is negated. For direction (0, 1), radius 150, scale 2 and a
	// stick neither turned nor scaled, the reach is (0, -300) on the screen.
	const Vec2 reach =
		joystick->GetRectTransform().toCanvas.ApplyVector({direction.x, -direction.y}) * joystick->Radius() * scale;
	PointerMove(kVirtualJoystickPointer, joystick->CentreOnScreen() + reach);
}

// [SECTION] Keys and the back key

void UiSystem::KeyDown(std::string_view name)
{
	// A repeated down for a held key is ignored, so holding Escape goes back once.
	if(std::find(keysHeld.begin(), keysHeld.end(), name) != keysHeld.end())
		return;
	keysHeld.emplace_back(name);
	if(name == "Escape")
		Back();
	else if(name == "Return")
		Confirm();
	else if(IsMovementKey(name))
		UpdateKeyVector();
}

void UiSystem::KeyUp(std::string_view name)
{
	const auto it = std::find(keysHeld.begin(), keysHeld.end(), name);
	if(it == keysHeld.end())
		return;
	keysHeld.erase(it);
	if(IsMovementKey(name))
		UpdateKeyVector();
}

void UiSystem::UpdateKeyVector()
{
	const auto held = [&](const char *a, const char *b) {
		return std::find(keysHeld.begin(), keysHeld.end(), a) != keysHeld.end()
			|| std::find(keysHeld.begin(), keysHeld.end(), b) != keysHeld.end();
	};
	// Opposite keys cancel out, and holding both W and Up counts once.
	const Vec2 raw{(held("D", "Right") ? 1.f : 0.f) - (held("A", "Left") ? 1.f : 0.f),
		(held("W", "Up") ? 1.f : 0.f) - (held("S", "Down") ? 1.f : 0.f)};
	// Keeps diagonals no faster than straight moves: W with D gives (1, 1), which becomes about
	// (0.71, 0.71).
	keyVector = SafeNormalize(raw);
}

// Tells whether a screen hides those below it from the back and confirm keys. An enabled input
// blocker is enough whatever its size; otherwise one raycast graphic has to span the whole canvas
// by itself, as several smaller ones are not added up.
bool UiSystem::CoversScreen(GameObject &screen) const
{
	std::vector<Widget *> widgets;
	screen.GetComponentsInChildren(widgets, false);
	for(Widget *w : widgets)
	{
		if(!w->Enabled() || !GroupState::Of(w->Owner()).blocksRaycasts)
			continue;
		if(dynamic_cast<InputBlocker *>(w))
			return true;
		const auto *graphic = dynamic_cast<Graphic *>(w);
		const Canvas *root = w->GetRectTransform().rootCanvas;
		if(graphic && graphic->RaycastTarget() && root)
		{
			const Rect r = w->GetRectTransform().WorldRect();
			const Vec2 size = root->CanvasSize();
			// Half a unit of slack absorbs rounding: on a canvas 1080 wide, a rect from 0.5 to
			// 1079.5 still covers it.
			if(r.min.x <= 0.5f && r.min.y <= 0.5f && r.max.x >= size.x - 0.5f && r.max.y >= size.y - 0.5f)
				return true;
		}
	}
	return false;
}

void UiSystem::Back() { PressKeyButton(backButtons); }

void UiSystem::Confirm() { PressKeyButton(confirmButtons); }

// Offers the key to each screen from the top down, a screen being a direct child of a root canvas.
// The first one holding an active button takes it. One without a button lets the key through to
// the screens below unless it covers them.
void UiSystem::PressKeyButton(const std::vector<AndroidBackButton *> &buttons)
{
	EnsureLayout();
	std::vector<Canvas *> roots;
	CollectDrawRoots(roots);
	for(auto it = roots.rbegin(); it != roots.rend(); ++it)
	{
		Canvas *canvas = *it;
		// Nested canvases are skipped, since their buttons are found through the root screen that
		// holds them.
		if(!canvas->IsRootCanvas() || canvas->Mode() != CanvasMode::ScreenSpace)
			continue;
		const auto children = canvas->Owner().GetTransform().Children();
		for(auto c = children.rbegin(); c != children.rend(); ++c)
		{
			GameObject &screen = (*c)->Owner();
			if(!screen.ActiveInHierarchy())
				continue;
			AndroidBackButton *top = nullptr;
			for(AndroidBackButton *back : buttons)
			{
				const Button *button = back->GetButton();
				if(!button || !button->Owner().ActiveInHierarchy() ||
					!button->Owner().GetTransform().IsChildOf(screen.GetTransform()))
					continue;
				// When a screen has several key buttons, such as one in a panel opened over
				// another, the one drawn last is used.
				if(!top || DrawsAbove(button->Owner().GetTransform(), top->GetButton()->Owner().GetTransform()))
					top = back;
			}
			if(top)
			{
				// The screen takes the key; its button acts only when it could be tapped.
				top->GetButton()->Click();
				return;
			}
			if(canvas->InputCatcher() && CoversScreen(screen))
				return;
		}
	}
}

// [SECTION] Headless queries

GameObject *UiSystem::Find(std::string_view path) const
{
	GameObject *fallback = nullptr;
	// An active match on a drawn canvas wins at once. An inactive one is kept in fallback and
	// returned only if the canvases below yield no active match either.
	if(GameObject *found = FindUnderDrawn(path, fallback); found || path.empty())
		return found;
	// Then the canvases not drawn: inactive ones still hold cached screens that a test
	// may look for.
	std::string_view head, rest;
	SplitHead(path, head, rest);
	std::vector<Canvas *> &roots = findRootsScratch;
	roots.clear();
	for(Canvas *canvas : canvases)
		if(!(canvas->Enabled() && canvas->Owner().ActiveInHierarchy() && canvas->IsDrawRoot()))
			roots.push_back(canvas);
	if(GameObject *found = FindUnder(roots, head, rest, fallback))
		return found;
	return fallback;
}

GameObject *UiSystem::FindActive(std::string_view path) const
{
	GameObject *fallback = nullptr;
	// The fallback is dropped here, so an inactive match counts as not found.
	return FindUnderDrawn(path, fallback);
}

GameObject *UiSystem::FindUnderDrawn(std::string_view path, GameObject *&fallback) const
{
	if(path.empty())
		return nullptr;
	std::string_view head, rest;
	SplitHead(path, head, rest);
	// Drawn canvases from the top down, into buffers kept between calls: the autoplay bot
	// looks for its buttons many times a second in a scene of health bars.
	std::vector<Canvas *> &roots = findRootsScratch;
	roots.reserve(canvases.size());
	CollectDrawRoots(roots);
	// Topmost first, so when two screens use the same name the one in front is found.
	std::reverse(roots.begin(), roots.end());
	return FindUnder(roots, head, rest, fallback);
}

GameObject *UiSystem::FindUnder(const std::vector<Canvas *> &roots, std::string_view head, std::string_view rest,
	GameObject *&fallback) const
{
	std::vector<GameObject *> &named = findNamedScratch;
	for(Canvas *canvas : roots)
	{
		// The walk from a root already covers the canvases nested in it.
		if(!canvas->IsRootCanvas())
			continue;
		named.clear();
		if(canvas->Owner().Name() == head)
			named.push_back(&canvas->Owner());
		FindNamed(canvas->Owner(), head, named);
		// Each object named like the head is tried in turn. For "Popup/Ok" with two Popups of
		// which only the second has an Ok, the second is the one that answers.
		for(GameObject *start : named)
		{
			GameObject *found = rest.empty() ? start : start->FindChild(rest);
			if(!found)
				continue;
			if(found->ActiveInHierarchy())
				return found;
			if(!fallback)
				fallback = found;
		}
	}
	return nullptr;
}

bool UiSystem::Click(std::string_view path)
{
	GameObject *object = Find(path);
	if(!object)
	{
		Log::Warning("ui: nothing to click at " + std::string(path));
		return false;
	}
	return Click(*object);
}

// Clicks without a hit test, so a button that is covered or off the screen can be clicked as well;
// whether the click counts is left to the selectable.
bool UiSystem::Click(GameObject &object)
{
	Selectable *selectable = object.GetComponent<Selectable>();
	if(!selectable)
	{
		Log::Warning("ui: " + std::string(object.Name()) + " has no button or toggle to click");
		return false;
	}
	return Click(*selectable);
}

bool UiSystem::Click(Selectable &selectable)
{
	if(selectable.Click())
		return true;
	Log::Info("ui: " + std::string(selectable.Owner().Name()) + " is not interactable; no click");
	return false;
}

bool UiSystem::IsVisible(std::string_view path) const
{
	const GameObject *object = Find(path);
	if(!object || !object->ActiveInHierarchy())
		return false;
	const Canvas *canvas = object->GetComponentInParent<Canvas>();
	if(!canvas || !canvas->Enabled())
		return false;
	// Looks at activity, the canvas and group alpha only. An object that is masked, covered or off
	// the screen still counts as visible.
	return GroupState::Of(*object).alpha > 0.f;
}

std::optional<std::string> UiSystem::TextOf(std::string_view path) const
{
	const GameObject *object = Find(path);
	if(!object)
		return std::nullopt;
	const Text *text = object->GetComponent<Text>();
	// The object's own text comes first, then one below it, so the path of a button gives its
	// label. A label without words returns an empty string, while no label returns no value.
	if(!text)
		text = object->GetComponentInChildren<Text>(true);
	if(!text)
		return std::nullopt;
	return text->GetText();
}

std::optional<Rect> UiSystem::ScreenRectOf(std::string_view path) const
{
	const GameObject *object = Find(path);
	const RectTransform *rect = object ? object->GetComponent<RectTransform>() : nullptr;
	if(!rect)
		return std::nullopt;
	return ScreenRectOf(*rect);
}

// Gives screen coordinates for a screen-space canvas and the unconverted rect for others. It reads
// the last layout and does not start one, so changes made since then do not show.
Rect UiSystem::ScreenRectOf(const RectTransform &rect) const
{
	const Rect canvas = rect.WorldRect();
	const Canvas *root = rect.RootCanvas();
	if(!root || root->Mode() != CanvasMode::ScreenSpace)
		return canvas;
	return {root->CanvasToScreen(canvas.min), root->CanvasToScreen(canvas.max)};
}

} // namespace engine
