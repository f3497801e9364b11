#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The authoring settings of the stats-sheet download: the spreadsheet service's export
// address and, by shipped sheet path, the document key and tab id of each sheet. The keys
// grant read access to the shared document, so this file lives with the authoring tool,
// never in the shipped data or in source; without it no download is configured.
//   {"exportBase": "https://...", "sheets": {"sheets/characters/Pistol.csv": {"id": "...", "gridId": "0"}}}
class SheetSources {
public:
	struct Source {
		std::string id;
		std::string gridId;
	};

	std::string exportBase;
	std::map<std::string, Source, std::less<>> sheets;

	// None with error (naming the source and the key) when the text is not such an object.
	static std::optional<SheetSources> Parse(std::string_view text, std::string_view sourcePath, std::string &error);

	// Gives the sheet at that path its document key and tab id; false when none is set.
	template<class Sheet>
	bool Apply(std::string_view sheetPath, Sheet &sheet) const
	{
		const auto it = sheets.find(sheetPath);
		if(it == sheets.end())
			return false;
		sheet.id = it->second.id;
		sheet.gridId = it->second.gridId;
		return true;
	}
};

} // namespace game
