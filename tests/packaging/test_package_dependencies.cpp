// The package's control fields and its dependencies: Depends names only
// runtime packages, among them every package that provides a library the
// program links, and the unpacked program finds all its libraries in the
// system (no search path of its own, nothing from the build tree).
#include "PackageUnderTest.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef STERNWIPPE_VERSION
#error "STERNWIPPE_VERSION must give the project version"
#endif

namespace {

using sw::test::PackagedProgram;
using sw::test::PackageFile;
using sw::test::RunCommand;
using sw::test::ShellQuote;
using sw::test::SplitLines;

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string ControlField(const std::string& field)
{
    const auto result =
        RunCommand("dpkg-deb -f " + ShellQuote(PackageFile().string()) + " " + ShellQuote(field));
    return result.ExitCode == 0 ? Trim(result.Output) : std::string();
}

// Package names in a Depends field, alternatives included, without
// version restrictions and architecture qualifiers.
std::set<std::string> PackageNames(const std::string& depends)
{
    std::set<std::string> names;
    static const std::regex name(R"((?:^|[,|])\s*([a-z0-9][a-z0-9+.-]+))");
    for (auto it = std::sregex_iterator(depends.begin(), depends.end(), name);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

// The program's dynamic loader (its PT_INTERP), empty if it has none.
std::string ProgramInterpreter()
{
    const auto result = RunCommand("readelf -l --wide " + ShellQuote(PackagedProgram().string()));
    static const std::regex interp(R"(\[Requesting program interpreter: ([^\]]+)\])");
    std::smatch m;
    return std::regex_search(result.Output, m, interp) ? m[1].str() : std::string();
}

// The command that lists the libraries the dynamic loader finds for the
// program: ldd natively; in a cross-build the program's own loader under the
// emulator (ldd only knows the host's loaders), which prints the same list.
std::string LibraryListCommand()
{
    if (std::string(sw::test::Emulator).empty()) {
        return "ldd " + ShellQuote(PackagedProgram().string());
    }
    return std::string(sw::test::Emulator) + " " + ShellQuote(ProgramInterpreter()) + " --list " +
           ShellQuote(PackagedProgram().string());
}

// The libraries the dynamic loader finds for the unpacked program, by
// library name, with their paths; names it cannot find map to "not found".
std::map<std::string, std::string> ResolvedLibraries(std::string* lddOutput = nullptr)
{
    const auto result = RunCommand("env -u LD_LIBRARY_PATH -u LD_PRELOAD -u QEMU_LD_PREFIX " +
                                   LibraryListCommand());
    if (lddOutput != nullptr) {
        *lddOutput = result.Output;
    }
    std::map<std::string, std::string> libraries;
    static const std::regex resolved(R"(^\s*(\S+) => (.+?)(?: \(0x[0-9a-f]+\))?$)");
    for (const auto& line : SplitLines(result.Output)) {
        std::smatch m;
        if (std::regex_match(line, m, resolved)) {
            libraries[m[1].str()] = m[2].str();
        }
    }
    return libraries;
}

// For each library path, the installed packages that own it (one dpkg
// query for all). With merged /usr a file that a package ships below
// /usr/lib is also reached as /lib, so both spellings are asked for.
std::map<std::string, std::set<std::string>> OwningPackages(const std::vector<std::string>& paths)
{
    std::map<std::string, std::set<std::string>> owners; // by file name
    std::string command = "dpkg -S";
    for (const auto& path : paths) {
        owners[path.substr(path.rfind('/') + 1)];
        command += " " + ShellQuote(path);
        if (path.starts_with("/usr/")) {
            command += " " + ShellQuote(path.substr(4));
        } else {
            command += " " + ShellQuote("/usr" + path);
        }
    }
    const auto result = RunCommand(command);
    for (const auto& line : SplitLines(result.Output)) {
        const auto colonSpace = line.find(": /");
        if (colonSpace == std::string::npos || line.starts_with("diversion ")) {
            continue;
        }
        const std::string path = line.substr(colonSpace + 2);
        const auto it = owners.find(path.substr(path.rfind('/') + 1));
        if (it == owners.end()) {
            continue;
        }
        std::string list = line.substr(0, colonSpace);
        std::replace(list.begin(), list.end(), ',', ' ');
        std::istringstream in(list);
        for (std::string package; in >> package;) {
            it->second.insert(package.substr(0, package.find(':')));
        }
    }
    return owners;
}

// The NEEDED entries of the program's dynamic section.
std::vector<std::string> NeededLibraries()
{
    std::vector<std::string> needed;
    const auto result = RunCommand("readelf -d --wide " + ShellQuote(PackagedProgram().string()));
    static const std::regex entry(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
    for (auto it = std::sregex_iterator(result.Output.begin(), result.Output.end(), entry);
         it != std::sregex_iterator(); ++it) {
        needed.push_back((*it)[1].str());
    }
    return needed;
}

// --- control fields --------------------------------------------------------------

struct ControlFieldCase
{
    const char* name;
    const char* field;
    std::string value;
};

class ControlFieldTest : public testing::TestWithParam<ControlFieldCase>
{
};

TEST_P(ControlFieldTest, HasItsValue)
{
    EXPECT_EQ(ControlField(GetParam().field), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Package, ControlFieldTest,
                         testing::Values(ControlFieldCase{"Package", "Package", "sternwippe"},
                                         ControlFieldCase{"Version", "Version", STERNWIPPE_VERSION},
                                         ControlFieldCase{"Architecture", "Architecture",
                                                          sw::test::DebArchitecture},
                                         ControlFieldCase{"Section", "Section", "education"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Optional fields are left out rather than filled with invented values; the
// Maintainer field, which Debian requires, is a clearly marked placeholder
// unless the build names the maintainer.
TEST(PackageControl, NoInventedHomepageMarkedMaintainerPlaceholder)
{
    EXPECT_EQ(ControlField("Homepage"), "");
    const std::string maintainer = ControlField("Maintainer");
    ASSERT_FALSE(maintainer.empty());
    if (maintainer.find("example.org") != std::string::npos) {
        EXPECT_NE(maintainer.find("PLACEHOLDER"), std::string::npos) << maintainer;
    }
    const std::string description = ControlField("Description");
    EXPECT_EQ(description.find("real"), std::string::npos) << description;
    EXPECT_NE(description.find("reconstructed"), std::string::npos) << description;
}

// The newest changelog entry is the packaged version (a release adds its
// entry on top of the changelog).
TEST(PackageChangelog, NewestEntryIsThisVersion)
{
    ASSERT_TRUE(sw::test::HaveTool("dpkg-parsechangelog")) << "needs dpkg-dev";
    const auto changelog = sw::test::PackageRoot() / "usr/share/doc/sternwippe/changelog.gz";
    const auto result = RunCommand("zcat " + ShellQuote(changelog.string()) +
                                   " | dpkg-parsechangelog -l - -S Version");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Trim(result.Output), STERNWIPPE_VERSION);
}

// --- Depends ---------------------------------------------------------------------

TEST(PackageDepends, NamesOnlyRuntimePackages)
{
    const std::string depends = ControlField("Depends");
    const auto names = PackageNames(depends);
    ASSERT_FALSE(names.empty()) << "no Depends in " << PackageFile();
    for (const auto& name : names) {
        EXPECT_FALSE(name.ends_with("-dev")) << name << " is a development package: " << depends;
        EXPECT_FALSE(name.ends_with("-dbg")) << name << " is a debugging package: " << depends;
    }
}

struct RuntimePackageCase
{
    const char* name;
    const char* package;
};

class DeclaredRuntimeTest : public testing::TestWithParam<RuntimePackageCase>
{
};

TEST_P(DeclaredRuntimeTest, IsInDepends)
{
    const std::string depends = ControlField("Depends");
    EXPECT_EQ(PackageNames(depends).count(GetParam().package), 1u) << depends;
}

INSTANTIATE_TEST_SUITE_P(Package, DeclaredRuntimeTest,
                         testing::Values(RuntimePackageCase{"QtCore", "libqt6core6"},
                                         RuntimePackageCase{"QtGui", "libqt6gui6"},
                                         RuntimePackageCase{"QtWidgets", "libqt6widgets6"},
                                         RuntimePackageCase{"CppRuntime", "libstdc++6"},
                                         RuntimePackageCase{"CLibrary", "libc6"},
                                         // Qt's German texts, loaded at start.
                                         RuntimePackageCase{"QtTranslations",
                                                            "qt6-translations-l10n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackageDepends, CoversEveryLinkedLibrary)
{
    ASSERT_TRUE(sw::test::HaveTool("readelf")) << "needs readelf (binutils)";
    const auto declared = PackageNames(ControlField("Depends"));
    const auto needed = NeededLibraries();
    ASSERT_FALSE(needed.empty()) << PackagedProgram() << " links no shared library";
    const auto resolved = ResolvedLibraries();
    std::vector<std::string> paths;
    for (const auto& soname : needed) {
        const auto it = resolved.find(soname);
        ASSERT_NE(it, resolved.end()) << "ldd does not list " << soname;
        ASSERT_TRUE(it->second.starts_with("/")) << soname << ": " << it->second;
        paths.push_back(it->second);
    }
    const auto ownersOf = OwningPackages(paths);
    for (const auto& soname : needed) {
        const auto& owners = ownersOf.at(soname);
        ASSERT_FALSE(owners.empty()) << "no installed package provides " << soname;
        const bool covered = std::any_of(owners.begin(), owners.end(),
                                         [&](const auto& p) { return declared.count(p) == 1; });
        EXPECT_TRUE(covered) << soname << " comes from " << testing::PrintToString(owners)
                             << ", none of which is in Depends";
    }
}

// --- linking of the unpacked program -------------------------------------------

TEST(PackagedProgramLinking, HasNoLibrarySearchPathOfItsOwn)
{
    const auto result = RunCommand("readelf -d --wide " + ShellQuote(PackagedProgram().string()));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output.find("(RPATH)"), std::string::npos) << result.Output;
    EXPECT_EQ(result.Output.find("(RUNPATH)"), std::string::npos) << result.Output;
}

TEST(PackagedProgramLinking, LddFindsEveryLibraryInTheSystem)
{
    std::string output;
    const auto libraries = ResolvedLibraries(&output);
    ASSERT_FALSE(libraries.empty()) << output;
    std::vector<std::string> paths;
    for (const auto& [soname, path] : libraries) {
        ASSERT_NE(path, "not found") << soname << " is not found:\n" << output;
        const bool systemDir = path.starts_with("/lib/") || path.starts_with("/usr/lib/") ||
                               path.starts_with("/lib64/") || path.starts_with("/usr/lib64/");
        EXPECT_TRUE(systemDir) << soname << " resolves outside the system folders: " << path;
        paths.push_back(path);
    }
    for (const auto& [name, owners] : OwningPackages(paths)) {
        EXPECT_FALSE(owners.empty()) << name << " belongs to no installed package";
    }
}

} // namespace
