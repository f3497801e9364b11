/*
 * Draws one lightning link by rewriting the points of line objects made beforehand. Init has to
 * run first, since it fills the pointers the other methods use; InitLineRenderer then switches the
 * lines to world space, which DrawLightning relies on when it writes source and target
 * unconverted. SetShown toggles the objects and leaves their points alone, so showing and
 * redrawing are separate calls.
 */
#include "game/items/LightningBolt.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/items/LightningRendererController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kJitter = 0.15f;

engine::LineRenderer *MakeLine(std::string_view path, engine::GameObject &parent)
{
	engine::GameObject *line = parent.GetScene().GetEngine().GetTemplates().Instantiate(
		path, engine::SpawnArgs{&parent, {}, false});
	if(!line)
		return nullptr;
	engine::LineRenderer *renderer = line->GetComponent<engine::LineRenderer>();
	// A template without a line renderer gets one here, so null comes back only when the
	// instantiation failed.
	if(!renderer)
		renderer = &line->AddComponent<engine::LineRenderer>();
	return renderer;
}

} // namespace

LightningBolt::LightningBolt(float segmentLength, int32_t index) : SegmentLength(segmentLength), Index(index) {}

void LightningBolt::Init(int32_t lineRendererCount, std::string_view lineTemplate, std::string_view lightTemplate,
	engine::GameObject &parent)
{
	lineRenderer.clear();
	for(int32_t i = 0; i < lineRendererCount; ++i)
		if(engine::LineRenderer *line = MakeLine(lineTemplate, parent))
			lineRenderer.push_back(line);
	// Only the first line's controller is kept; it is null when no line was made or that line has
	// none, so SetShown tests it.
	lightningRendererControl =
		lineRenderer.empty() ? nullptr : lineRenderer.front()->Owner().GetComponent<LightningRendererController>();
	lightRenderer = MakeLine(lightTemplate, parent);
	IsActive = false;
}

void LightningBolt::InitLineRenderer()
{
	for(engine::LineRenderer *line : lineRenderer)
	{
		line->SetUseWorldSpace(true);
		line->SetPositionCount(0);
	}
	if(lightRenderer)
	{
		lightRenderer->SetUseWorldSpace(true);
		lightRenderer->SetPositionCount(2);
	}
}

void LightningBolt::SetShown(bool shown)
{
	IsActive = shown;
	for(engine::LineRenderer *line : lineRenderer)
		line->Owner().SetActive(shown);
	if(lightRenderer)
		lightRenderer->Owner().SetActive(shown);
	if(!shown && lightningRendererControl)
		lightningRendererControl->Deactive();
}

void LightningBolt::Activate() { SetShown(true); }

void LightningBolt::Deactive() { SetShown(false); }

void LightningBolt::DrawLightning(engine::Vec2 source, engine::Vec2 target, engine::RandomStream &random)
{
	// Above one segment length the count is the whole segments plus two: 1.1 units at 0.2 gives
	// floor(5.5) + 2 = 7 points, five of them between the ends. Shorter links, zero length
	// included, get just the two ends.
	const float distance = (target - source).Length();
	// Long links would need thousands of points; a chain link is never longer than a few units.
	if(distance <= SegmentLength)
		segments = 2;
	else
		segments = std::min(engine::TruncToInt32(std::floor(engine::SafeDivide(distance, SegmentLength, 0.0))) + 2, 512);
	for(engine::LineRenderer *line : lineRenderer)
	{
		line->SetPositionCount(segments);
		line->SetPosition(0, source);
		for(int32_t j = 1; j <= segments - 2; ++j)
		{
			const float t = std::clamp(static_cast<float>(j) / static_cast<float>(segments), 0.f, 1.f);
			// Offsets are drawn anew for each line, so lines sharing both ends still take
			// different paths.
			const engine::Vec2 offset{random.Range(-kJitter, kJitter), random.Range(-kJitter, kJitter)};
			line->SetPosition(j, source + (target - source) * t + offset);
		}
		line->SetPosition(segments - 1, target);
	}
	if(lightRenderer)
	{
		lightRenderer->SetPositionCount(2);
		lightRenderer->SetPosition(0, source);
		lightRenderer->SetPosition(1, target);
	}
}

} // namespace game
