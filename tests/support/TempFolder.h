#pragma once

#include <string>

namespace test {

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes. For tests of code that must really touch the disk.
class TempFolder {
public:
	TempFolder();
	~TempFolder();
	TempFolder(const TempFolder &) = delete;
	TempFolder &operator=(const TempFolder &) = delete;

	const std::string &Path() const { return path; }
	// Raw access for planting and inspecting files behind the code under test.
	void Write(const std::string &name, const std::string &bytes) const;
	std::string Read(const std::string &name) const;

private:
	std::string path;
};

} // namespace test
