/*
 * Keeps a tree of 2D transforms and works out world values from local ones. An ordinary write
 * stores local values and goes through Written, which marks the cached matrices of the whole
 * subtree and tells the listeners; LocalToWorld rebuilds a marked matrix when it is next read,
 * ancestors first. Results from physics come in through SetFromPhysics, which marks the same
 * matrices but leaves this transform's own listener out. Reparent edits the tree and moves the
 * watcher counts along with the subtree.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
} // namespace

// Scales first, then rotates, then moves: with scale 2, rotation 90 and position (5, 0), the point
// (1, 0) lands on (5, 2).
Affine2D Affine2D::FromTRS(Vec2 position, float rotationDegrees, Vec2 scale)
{
	const float r = rotationDegrees * kDegToRad;
	const float cs = std::cos(r), sn = std::sin(r);
	Affine2D m;
	m.a = cs * scale.x;
	m.b = sn * scale.x;
	m.c = -sn * scale.y;
	m.d = cs * scale.y;
	m.tx = position.x;
	m.ty = position.y;
	return m;
}

// The product applies o first and this map second, hence parent * local in LocalToWorld.
Affine2D Affine2D::operator*(const Affine2D &o) const
{
	Affine2D m;
	m.a = a * o.a + c * o.b;
	m.b = b * o.a + d * o.b;
	m.c = a * o.c + c * o.d;
	m.d = b * o.c + d * o.d;
	m.tx = a * o.tx + c * o.ty + tx;
	m.ty = b * o.tx + d * o.ty + ty;
	return m;
}

Affine2D Affine2D::Inverse() const
{
	const float det = a * d - b * c;
	// A scale of 0 on an axis makes det 0, and no inverse exists. Only the translation is undone
	// then, which avoids dividing by zero.
	if(det == 0.f || !std::isfinite(det))
		return Affine2D{1.f, 0.f, 0.f, 1.f, -tx, -ty};
	const float inv = 1.f / det;
	Affine2D m;
	m.a = d * inv;
	m.b = -b * inv;
	m.c = -c * inv;
	m.d = a * inv;
	m.tx = -(m.a * tx + m.c * ty);
	m.ty = -(m.b * tx + m.d * ty);
	return m;
}

void Transform::Written(TransformWrite what)
{
	// Marked before the listener is called, so a listener that reads this transform gets its new
	// place.
	worldDirty = true;
	// A moved parent moves its children's bodies too.
	if(listener)
		listener->OnTransformWritten(what);
	for(Transform *child : children)
		child->Written(TransformWrite::Ancestor);
}

void Transform::CarriedMove()
{
	// Marked means everything below is marked too (a read cleans from the top down).
	if(worldDirty && carriedWatchersBelow == 0)
		return;
	worldDirty = true;
	if(watchesCarried && listener)
		listener->OnTransformWritten(TransformWrite::CarriedByBody);
	for(Transform *child : children)
		child->CarriedMove();
}

void Transform::WatchCarriedMoves(bool watch)
{
	// A repeated call with the same value must not be counted twice up the tree.
	if(watch == watchesCarried)
		return;
	watchesCarried = watch;
	CountWatchersUp(watch ? 1 : -1);
}

void Transform::CountWatchersUp(int delta)
{
	if(delta == 0)
		return;
	// Each ancestor's count includes this transform, so the whole chain has to change together.
	for(Transform *t = this; t; t = t->parent)
		t->carriedWatchersBelow += delta;
}

// Writing the value a transform already has changes nothing, so it tells no one: game
// code that sets a facing or a place every step costs nothing while it stays.
void Transform::SetLocalPosition(Vec3 p)
{
	if(!p.IsFinite())
	{
		Log::Once("transform-nan", LogLevel::Warning, "refused a non-finite position");
		return;
	}
	if(p == localPosition)
		return;
	localPosition = p;
	Written();
}

void Transform::SetLocalRotation(float degrees)
{
	if(!std::isfinite(degrees) || degrees == localRotation)
		return;
	localRotation = degrees;
	Written();
}

void Transform::SetLocalScale(Vec2 s)
{
	if(!s.IsFinite() || s == localScale)
		return;
	localScale = s;
	Written();
}

Affine2D Transform::LocalToWorld() const
{
	if(worldDirty)
	{
		const Affine2D local = Affine2D::FromTRS(localPosition.XY(), localRotation, localScale);
		// The parent is brought up to date first, so a clean matrix never sits under a marked one.
		// CarriedMove relies on that when it skips a marked subtree.
		worldCache = parent ? parent->LocalToWorld() * local : local;
		worldDirty = false;
		// This child is clean now, so the next physics write to the parent has to mark its
		// children again.
		if(parent)
			parent->belowMarked = false;
	}
	return worldCache;
}

Vec3 Transform::ParentedPosition() const
{
	// The parent's z is not added: z is the same number locally and in the world, at any depth.
	return Vec3(parent->TransformPoint(localPosition.XY()), localPosition.z);
}

void Transform::SetPosition(Vec3 world)
{
	if(!world.IsFinite())
	{
		Log::Once("transform-nan", LogLevel::Warning, "refused a non-finite position");
		return;
	}
	localPosition = parent ? Vec3(parent->InverseTransformPoint(world.XY()), world.z) : world;
	Written();
}

float Transform::Rotation() const
{
	// A plain sum up the chain, not wrapped: 270 degrees under a parent at 180 reads 450.
	return parent ? parent->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees)
{
	if(!std::isfinite(worldDegrees))
		return;
	localRotation = parent ? worldDegrees - parent->Rotation() : worldDegrees;
	Written();
}

Vec2 Transform::LossyScale() const
{
	if(!parent)
		return localScale;
	const Vec2 p = parent->LossyScale();
	return {p.x * localScale.x, p.y * localScale.y};
}

Vec2 Transform::TransformDirection(Vec2 local) const
{
	// Only rotation is applied, so the vector keeps its length and a negative scale does not
	// mirror it.
	const float r = Rotation() * kDegToRad;
	const float cs = std::cos(r), sn = std::sin(r);
	return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

Vec2 Transform::Right() const
{
	return TransformDirection({1.f, 0.f});
}

void Transform::DetachFromParent()
{
	if(!parent)
		return;
	auto &siblings = parent->children;
	siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
	parent = nullptr;
}

bool Transform::IsChildOf(const Transform &ancestor) const
{
	// The walk starts at this transform, so it counts as a child of itself; Reparent thereby also
	// refuses an object as its own parent.
	for(const Transform *t = this; t; t = t->parent)
		if(t == &ancestor)
			return true;
	return false;
}

void Transform::SetParent(Transform *newParent, bool keepWorld)
{
	owner.SetParent(newParent ? &newParent->Owner() : nullptr, keepWorld);
}

void Transform::Reparent(Transform *newParent, bool keepWorld)
{
	if(newParent == parent)
		return;
	if(newParent && newParent->IsChildOf(*this))
	{
		Log::Error("refused to parent an object under its own descendant");
		return;
	}
	// World values are read while the old parent is still linked; after the detach they would come
	// out differently.
	const Vec3 worldPosition = Position();
	const float worldRotation = Rotation();
	const Vec2 worldScale = LossyScale();
	// The old ancestors lose this subtree's watchers before the detach clears the parent link that
	// leads to them.
	if(parent)
		parent->CountWatchersUp(-carriedWatchersBelow);
	DetachFromParent();
	parent = newParent;
	if(parent)
	{
		parent->children.push_back(this);
		parent->CountWatchersUp(carriedWatchersBelow);
	}
	BumpHierarchyEpoch();
	if(keepWorld)
	{
		localPosition = parent ? Vec3(parent->InverseTransformPoint(worldPosition.XY()), worldPosition.z) : worldPosition;
		localRotation = parent ? worldRotation - parent->Rotation() : worldRotation;
		if(parent)
		{
			const Vec2 p = parent->LossyScale();
			// Dividing by the parent's scale keeps the world size: 2 under a parent of 4 becomes
			// 0.5. An axis where the parent has scale 0 takes the world value as it is.
			localScale = {p.x != 0.f ? worldScale.x / p.x : worldScale.x, p.y != 0.f ? worldScale.y / p.y : worldScale.y};
		}
		else
			localScale = worldScale;
	}
	Written();
}

void Transform::AttachAtOrigin(Transform &newParent)
{
	owner.SetParent(&newParent.Owner(), false);
	// Only x and y go to the origin; z stays as it was.
	localPosition = Vec3(0.f, 0.f, localPosition.z);
	localRotation = 0.f;
	localScale = {1.f, 1.f};
	Written();
}

int Transform::SiblingIndex() const
{
	if(!parent)
		return 0;
	const auto &siblings = parent->children;
	return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
	if(!parent)
		return;
	auto &siblings = parent->children;
	// Removed before the clamp, so index is the final place: in A, B, C, moving A to 2 gives B, C,
	// A. The child count, as SetAsLastSibling passes it, clamps to the end.
	siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
	index = std::clamp(index, 0, static_cast<int>(siblings.size()));
	siblings.insert(siblings.begin() + index, this);
	// The order is the UI's draw and layout order.
	if(listener)
		listener->OnTransformWritten(TransformWrite::Own);
}

void Transform::SetAsLastSibling()
{
	if(parent)
		SetSiblingIndex(static_cast<int>(parent->children.size()));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetFromPhysics(Vec2 worldPosition, float worldRotation)
{
	if(!worldPosition.IsFinite() || !std::isfinite(worldRotation))
		return;
	// Physics knows only x and y, so z is carried over.
	localPosition = parent ? Vec3(parent->InverseTransformPoint(worldPosition), localPosition.z)
		: Vec3(worldPosition, localPosition.z);
	localRotation = parent ? worldRotation - parent->Rotation() : worldRotation;
	// Marked directly instead of through Written, which would tell this transform's own listener
	// of an Own write.
	worldDirty = true;
	// A body's children are left alone while none of them has been read since the last
	// step and none has a body of its own (which still needs a teleport).
	if(belowMarked && carriedWatchersBelow == (watchesCarried ? 1 : 0))
		return;
	// The count in the test above includes this transform, so it is compared with 1 when this one
	// watches and 0 when it does not; anything more means a watcher further down, which must hear
	// of each move.
	for(Transform *child : children)
		child->CarriedMove();
	belowMarked = true;
}

} // namespace engine
