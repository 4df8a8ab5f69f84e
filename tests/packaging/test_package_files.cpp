// What the Debian package installs: every expected file in its place and of
// its kind, nothing else, all owned by root.
#include "PackageUnderTest.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using sw::test::AppId;
using sw::test::PackageFile;
using sw::test::PackageRoot;
using sw::test::RunCommand;
using sw::test::ShellQuote;

// Checks the unpacked package against a single table of expected files. InstalledFiles() supplies
// that table both to the parameterised test, which examines each file's mode bits and the `file`
// tool's description of it, and to the reverse check, which walks the package tree and collects
// whatever the table lacks. A newly installed file therefore needs a row there, or the walk fails,
// and a row without its file fails the parameterised test. Ownership is read from the archive's
// own listing instead of from the unpacked tree.
enum class FileKind
{
    Program, // stripped 64-bit ELF executable for the package's machine
    Text,
    Xml,
    Svg,
    Png,  // square PNG of the case's size
    Gzip, // gzip-compressed text
};

struct InstalledFileCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there, such as letters and digits.
    const char* name;
    std::string path; // relative to the package root
    FileKind kind;
    int size = 0; // edge length in pixels, PNG only
};

// IconPng(16) gives usr/share/icons/hicolor/16x16/apps/, then AppId and ".png".
std::string IconPng(int n)
{
    const std::string edge = std::to_string(n) + "x" + std::to_string(n);
    return "usr/share/icons/hicolor/" + edge + "/apps/" + AppId + ".png";
}

// Built on the first call and handed out by reference, so the test parameters and the walk over
// the package see the same rows.
const std::vector<InstalledFileCase>& InstalledFiles()
{
    static const std::vector<InstalledFileCase> files = {
        {"Program", "usr/bin/sternwippe", FileKind::Program},
        {"DesktopEntry", std::string("usr/share/applications/") + AppId + ".desktop",
         FileKind::Text},
        {"Metainfo", std::string("usr/share/metainfo/") + AppId + ".metainfo.xml", FileKind::Xml},
        {"IconSvg", std::string("usr/share/icons/hicolor/scalable/apps/") + AppId + ".svg",
         FileKind::Svg},
        {"Icon16", IconPng(16), FileKind::Png, 16},
        {"Icon22", IconPng(22), FileKind::Png, 22},
        {"Icon24", IconPng(24), FileKind::Png, 24},
        {"Icon32", IconPng(32), FileKind::Png, 32},
        {"Icon48", IconPng(48), FileKind::Png, 48},
        {"Icon64", IconPng(64), FileKind::Png, 64},
        {"Icon128", IconPng(128), FileKind::Png, 128},
        {"Icon256", IconPng(256), FileKind::Png, 256},
        {"ManualPage", "usr/share/man/man1/sternwippe.1.gz", FileKind::Gzip},
        {"Copyright", "usr/share/doc/sternwippe/copyright", FileKind::Text},
        {"Changelog", "usr/share/doc/sternwippe/changelog.gz", FileKind::Gzip},
    };
    return files;
}

class InstalledFileTest : public testing::TestWithParam<InstalledFileCase>
{
};

TEST_P(InstalledFileTest, IsInPlaceWithItsKind)
{
    const InstalledFileCase& c = GetParam();
    const auto path = PackageRoot() / c.path;
    // Stops the test here, because the permission query and the `file` call below need an existing
    // file.
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " is not in the package";

    const auto perms = std::filesystem::status(path).permissions();
    const bool executable =
        (perms & std::filesystem::perms::owner_exec) != std::filesystem::perms::none;
    // Holds in both directions: the program must have the owner's execute bit, and a file of
    // another kind must not.
    EXPECT_EQ(executable, c.kind == FileKind::Program) << "executable bit of " << c.path;
    EXPECT_NE(perms & std::filesystem::perms::others_read, std::filesystem::perms::none)
        << c.path << " is not world-readable";

    ASSERT_TRUE(sw::test::HaveTool("file")) << "needs `file` (tools/dev.sh installs it)";
    // With -b the description comes without the file name, so the searches below cannot match
    // words from the path.
    const auto described = RunCommand("file -b " + ShellQuote(path.string()));
    ASSERT_EQ(described.ExitCode, 0) << described.Output;
    const std::string& what = described.Output;
    switch (c.kind) {
    case FileKind::Program:
        EXPECT_NE(what.find("ELF 64-bit LSB"), std::string::npos) << what;
        EXPECT_NE(what.find("executable"), std::string::npos) << what;
        // The commas on both sides make the machine match as a whole field of the description, as
        // in "ELF 64-bit LSB pie executable, x86-64, version 1".
        EXPECT_NE(what.find(std::string(", ") + sw::test::ElfMachine + ","), std::string::npos)
            << "not built for " << sw::test::ElfMachine << ": " << what;
        // The comma matters: an unstripped program is described with ", not stripped", which does
        // not contain ", stripped".
        EXPECT_NE(what.find(", stripped"), std::string::npos) << "not stripped: " << what;
        break;
    case FileKind::Text:
        EXPECT_NE(what.find("text"), std::string::npos) << what;
        break;
    case FileKind::Xml:
        EXPECT_NE(what.find("XML"), std::string::npos) << what;
        break;
    case FileKind::Svg:
        EXPECT_NE(what.find("SVG"), std::string::npos) << what;
        break;
    case FileKind::Gzip:
        EXPECT_NE(what.find("gzip compressed data"), std::string::npos) << what;
        break;
    case FileKind::Png: {
        const std::string edge = std::to_string(c.size);
        // For size 16 this looks for "PNG image data, 16 x 16,"; the closing comma keeps a height
        // of 160 from passing as 16.
        EXPECT_NE(what.find("PNG image data, " + edge + " x " + edge + ","), std::string::npos)
            << what;
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Package, InstalledFileTest, testing::ValuesIn(InstalledFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing beyond the expected files (and the licence notes beside the
// copyright file) slips into the package: no libraries, headers or tests.
TEST(PackageContents, HoldsOnlyTheExpectedFiles)
{
    std::set<std::string> expected;
    for (const auto& c : InstalledFiles()) {
        expected.insert(c.path);
    }
    const std::string docDir = "usr/share/doc/sternwippe/";
    std::vector<std::string> unexpected;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PackageRoot())) {
        if (entry.is_directory()) {
            continue;
        }
        const std::string rel = std::filesystem::relative(entry.path(), PackageRoot()).string();
        // Covers .txt files at any depth below the documentation directory, so a further licence
        // note needs no row in the table.
        const bool licenceNote = rel.starts_with(docDir) && rel.ends_with(".txt");
        // Something other than a regular file is reported even when its path is an expected one.
        if (!entry.is_regular_file() || (expected.count(rel) == 0 && !licenceNote)) {
            unexpected.push_back(rel);
        }
    }
    // Checked after the walk, so that one failure names every stray file at once.
    EXPECT_TRUE(unexpected.empty()) << "unexpected: " << ::testing::PrintToString(unexpected);
}

TEST(PackageContents, EveryEntryBelongsToRoot)
{
    const auto listing = RunCommand("dpkg-deb -c " + ShellQuote(PackageFile().string()));
    ASSERT_EQ(listing.ExitCode, 0) << listing.Output;
    const auto lines = sw::test::SplitLines(listing.Output);
    // With an empty listing the loop below would check nothing and the test would pass.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        // The listing shows owner and group as one field, and the spaces around it rule out longer
        // names that merely contain root/root. Directories have lines of their own and are checked
        // too.
        EXPECT_NE(line.find(" root/root "), std::string::npos) << line;
    }
}

} // namespace
