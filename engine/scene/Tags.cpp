/*
 * Maps tag and layer names to numbers and back, in tables shared by the whole process. A tag's id
 * is its position in a list that only grows, so it keeps its meaning; layers have fixed slots that
 * Register fills or overwrites.
 */
#include "engine/scene/Tags.h"

#include "engine/core/Log.h"

#include <array>
#include <vector>

namespace engine {

namespace {

std::vector<std::string> &TagNames()
{
	// "Untagged" takes id 0, so the first new name interned gets 1.
	static std::vector<std::string> names{"Untagged"};
	return names;
}

std::array<std::string, Layers::kCount> &LayerNames()
{
	static std::array<std::string, Layers::kCount> names{"Default"};
	return names;
}

} // namespace

TagId Tags::Intern(std::string_view name)
{
	auto &names = TagNames();
	for(size_t i = 0; i < names.size(); ++i)
		if(names[i] == name)
			return static_cast<TagId>(i);
	names.emplace_back(name);
	return static_cast<TagId>(names.size() - 1);
}

std::string_view Tags::Name(TagId id)
{
	const auto &names = TagNames();
	return id < names.size() ? std::string_view(names[id]) : std::string_view("Untagged");
}

void Layers::Register(int index, std::string_view name)
{
	if(index < 0 || index >= kCount)
	{
		Log::Error("layer index out of range: " + std::to_string(index));
		return;
	}
	LayerNames()[static_cast<size_t>(index)] = std::string(name);
}

int Layers::NameToLayer(std::string_view name)
{
	const auto &names = LayerNames();
	// Empty slots are skipped, so an empty name matches no unregistered layer and gives -1.
	for(size_t i = 0; i < names.size(); ++i)
		if(!names[i].empty() && names[i] == name)
			return static_cast<int>(i);
	Log::Once("layer:" + std::string(name), LogLevel::Warning, "unknown layer: " + std::string(name));
	return -1;
}

std::string_view Layers::LayerToName(int index)
{
	if(index < 0 || index >= kCount)
		return {};
	return LayerNames()[static_cast<size_t>(index)];
}

} // namespace engine
