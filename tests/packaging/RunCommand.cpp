#include "RunCommand.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <sys/wait.h>

namespace sw::test {

CommandResult RunCommand(const std::string& command)
{
    CommandResult result;
    const std::string joined = "{ " + command + " ; } 2>&1";
    FILE* pipe = popen(joined.c_str(), "r");
    if (pipe == nullptr) {
        result.Output = "popen failed for: " + command;
        return result;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.Output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status)) {
        result.ExitCode = WEXITSTATUS(status);
    }
    return result;
}

bool HaveTool(const std::string& name)
{
    return RunCommand("command -v " + ShellQuote(name) + " >/dev/null").ExitCode == 0;
}

std::string ShellQuote(const std::string& argument)
{
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace sw::test
