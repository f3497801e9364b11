/*
 * Turns preset names from clip data into PresetKind values and finds clips by name, both by a
 * linear search for an exact, case-sensitive match.
 */
#include "engine/anim/ClipTable.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, PresetKind>, 11> kPresetNames{{
	{"swing", PresetKind::Swing},
	{"sway", PresetKind::Sway},
	{"walk-cycle", PresetKind::WalkCycle},
	{"bob", PresetKind::Bob},
	{"recoil", PresetKind::Recoil},
	{"squash", PresetKind::Squash},
	{"pulse", PresetKind::Pulse},
	{"spin", PresetKind::Spin},
	{"fade", PresetKind::Fade},
	{"flash", PresetKind::Flash},
	{"die-fall", PresetKind::DieFall},
}};

} // namespace

std::optional<PresetKind> ParsePresetKind(std::string_view name)
{
	for(const auto &[text, kind] : kPresetNames)
		if(text == name)
			return kind;
	return std::nullopt;
}

bool PresetTargetsSlots(PresetKind kind) { return kind == PresetKind::Fade || kind == PresetKind::Flash; }

const ClipDesc *ClipTable::Find(std::string_view name) const
{
	// The first clip of that name wins, and the pointer leads into clips, so adding or removing
	// clips can invalidate it.
	for(const ClipDesc &clip : clips)
		if(clip.name == name)
			return &clip;
	return nullptr;
}

} // namespace engine
