// Reads the [Desktop Entry] group of a freedesktop desktop entry file.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace sw::test {

// The key=value lines of the [Desktop Entry] group; localised keys keep
// their locale suffix ("Comment[en]"). Empty if the file cannot be read.
std::map<std::string, std::string> ReadDesktopEntry(const std::filesystem::path& path);

} // namespace sw::test
