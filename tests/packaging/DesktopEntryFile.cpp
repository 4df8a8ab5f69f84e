#include "DesktopEntryFile.h"

#include "RunCommand.h"

#include <fstream>
#include <sstream>

namespace sw::test {

std::map<std::string, std::string> ReadDesktopEntry(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();

    std::map<std::string, std::string> keys;
    bool inEntry = false;
    for (const auto& line : SplitLines(text.str())) {
        if (line.starts_with("[")) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const auto eq = line.find('=');
        if (inEntry && eq != std::string::npos && !line.starts_with("#")) {
            keys[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return keys;
}

} // namespace sw::test
