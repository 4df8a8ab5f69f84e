// Runs a shell command for the package tests and keeps what it printed.
#pragma once

#include <string>
#include <vector>

namespace sw::test {

struct CommandResult
{
    int ExitCode = -1;  // the command's exit status; -1 if it did not end normally
    std::string Output; // standard output and standard error, interleaved
};

// Runs `command` with /bin/sh, standard error joined to standard output.
CommandResult RunCommand(const std::string& command);

// Whether a program is on PATH.
bool HaveTool(const std::string& name);

// Quotes one argument for /bin/sh.
std::string ShellQuote(const std::string& argument);

// The lines of a text, without their line ends.
std::vector<std::string> SplitLines(const std::string& text);

} // namespace sw::test
