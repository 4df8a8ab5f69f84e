// The desktop entry and the AppStream metainfo in the package: their
// contents, and the verdict of the freedesktop and AppStream validators.
#include "DesktopEntryFile.h"
#include "PackageUnderTest.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#ifndef STERNWIPPE_VERSION
#error "STERNWIPPE_VERSION must give the project version"
#endif

namespace {

using sw::test::AppId;
using sw::test::PackagedDesktopEntry;
using sw::test::PackagedMetainfo;
using sw::test::PackageRoot;
using sw::test::RunCommand;
using sw::test::ShellQuote;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// --- desktop entry -------------------------------------------------------------

struct DesktopKeyCase
{
    const char* name;
    const char* key;
    std::string value;
};

class DesktopEntryKeyTest : public testing::TestWithParam<DesktopKeyCase>
{
};

TEST_P(DesktopEntryKeyTest, HasItsValue)
{
    const auto keys = sw::test::ReadDesktopEntry(PackagedDesktopEntry());
    const auto it = keys.find(GetParam().key);
    // Must end the test on a missing key, since the next line dereferences the iterator.
    ASSERT_NE(it, keys.end()) << "no " << GetParam().key << " in " << PackagedDesktopEntry();
    EXPECT_EQ(it->second, GetParam().value);
}

// Values are compared whole, so reordering the categories or dropping their last semicolon fails
// the test. Icon is the bare AppId without directory or extension, the base name that the icon
// files in the hicolor theme directories carry.
INSTANTIATE_TEST_SUITE_P(Package, DesktopEntryKeyTest,
                         testing::Values(DesktopKeyCase{"Type", "Type", "Application"},
                                         DesktopKeyCase{"Name", "Name", "Sternwippe"},
                                         // The program takes no command line: no field codes.
                                         DesktopKeyCase{"Exec", "Exec", "sternwippe"},
                                         DesktopKeyCase{"Icon", "Icon", AppId},
                                         DesktopKeyCase{"Categories", "Categories",
                                                        "Education;Science;Astronomy;"},
                                         DesktopKeyCase{"Terminal", "Terminal", "false"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopEntry, CommentTellsInGermanWhatItTeaches)
{
    const auto keys = sw::test::ReadDesktopEntry(PackagedDesktopEntry());
    // Guards the at() calls below, which would throw on a missing key.
    ASSERT_EQ(keys.count("Comment"), 1u);
    EXPECT_NE(keys.at("Comment").find("Radialgeschwindigkeitsmethode"), std::string::npos)
        << keys.at("Comment");
}

TEST(DesktopEntry, ExecNamesTheInstalledProgram)
{
    const auto keys = sw::test::ReadDesktopEntry(PackagedDesktopEntry());
    ASSERT_EQ(keys.count("Exec"), 1u);
    // The whole Exec value serves as the file name, so an added argument or field code would make
    // this look for a file that does not exist.
    EXPECT_TRUE(std::filesystem::is_regular_file(PackageRoot() / "usr/bin" / keys.at("Exec")));
}

// --- metainfo ------------------------------------------------------------------

std::string EscapeRegex(const std::string& text)
{
    // Matches one character with a special meaning in ECMAScript patterns; being local, it is
    // ready even when a namespace-scope constant calls this function during static initialisation.
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    // In the replacement, $& stands for the matched character and the backslash before it is
    // literal, so "1.0" becomes "1\.0" and its dot matches only a dot.
    return std::regex_replace(text, special, R"(\$&)");
}

struct MetainfoCase
{
    const char* name;
    std::string pattern; // ECMAScript regex searched in the whole file
};

class MetainfoTest : public testing::TestWithParam<MetainfoCase>
{
};

TEST_P(MetainfoTest, Contains)
{
    const std::string text = ReadFile(PackagedMetainfo());
    ASSERT_FALSE(text.empty()) << PackagedMetainfo();
    // Searches for the pattern anywhere in the text, so a row describes one fragment and says
    // nothing about what surrounds it.
    EXPECT_TRUE(std::regex_search(text, std::regex(GetParam().pattern)))
        << "no match for " << GetParam().pattern << " in " << PackagedMetainfo();
}

// Escaped for the rows below that put AppId into a pattern; used raw, its special characters would
// be read as regex syntax.
const std::string id = EscapeRegex(AppId);

// [^<]+ demands some text and cannot run past the next tag, so an empty summary fails. [\s\S]*?
// also crosses line breaks, which a plain dot does not, so wrapped paragraphs still match. The
// release row takes the version from the build: a version of 1.2.0 must appear as a self-closing
// release element with exactly that version, followed by a date of four, two and two digits.
// Raising the project version therefore requires a matching release entry in the metainfo.
INSTANTIATE_TEST_SUITE_P(
    Package, MetainfoTest,
    testing::Values(
        MetainfoCase{"DesktopApplication", R"(<component type="desktop-application">)"},
        MetainfoCase{"Id", "<id>" + id + "</id>"},
        MetainfoCase{"LaunchesTheDesktopEntry",
                     R"(<launchable type="desktop-id">)" + id + R"(\.desktop</launchable>)"},
        MetainfoCase{"ProvidesTheProgram", R"(<binary>sternwippe</binary>)"},
        MetainfoCase{"EnglishSummary", R"(<summary>[^<]+</summary>)"},
        MetainfoCase{"GermanSummary", R"(<summary xml:lang="de">[^<]+</summary>)"},
        MetainfoCase{"OarsContentRating", R"(<content_rating type="oars-1\.1")"},
        MetainfoCase{"MetadataLicense", R"(<metadata_license>CC0-1\.0</metadata_license>)"},
        MetainfoCase{"ProjectLicense", R"(<project_license>GPL-3\.0-or-later</project_license>)"},
        MetainfoCase{"TellsWhichDataAreReconstructed",
                     R"(<p>[^<]*About half[\s\S]*?reconstructed[^<]*</p>)"},
        MetainfoCase{"ReleaseOfThisVersion", R"(<release version=")" +
                                                 EscapeRegex(STERNWIPPE_VERSION) +
                                                 R"(" date="\d{4}-\d{2}-\d{2}"/>)"}),
    [](const auto& info) { return std::string(info.param.name); });

// No invented address: the home page and the screenshot address are optional
// and left out unless the build names a home page, and the metainfo does not
// call the data "real measurements" (about half of them are reconstructed).
TEST(Metainfo, NoInventedAddressesNoClaimOfRealMeasurements)
{
    const std::string text = ReadFile(PackagedMetainfo());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("example.org"), std::string::npos);
    // The tag is left open on purpose of the search: "<url" matches whatever attributes follow,
    // and "<screenshot" below also matches the enclosing "<screenshots>".
    EXPECT_EQ(text.find("<url"), std::string::npos);
    EXPECT_EQ(text.find("<screenshot"), std::string::npos);
    EXPECT_EQ(text.find("real exoplanet"), std::string::npos);
    // A plain, case-sensitive substring search, so longer words that contain these letters count
    // as well.
    EXPECT_EQ(text.find("echten"), std::string::npos);
}

// --- copyright -------------------------------------------------------------------

struct CopyrightCase
{
    const char* name;
    std::string pattern; // ECMAScript regex searched in the whole file
};

class CopyrightTest : public testing::TestWithParam<CopyrightCase>
{
};

TEST_P(CopyrightTest, Contains)
{
    const auto path = PackageRoot() / "usr/share/doc/sternwippe/copyright";
    const std::string text = ReadFile(path);
    ASSERT_FALSE(text.empty()) << path;
    EXPECT_TRUE(std::regex_search(text, std::regex(GetParam().pattern)))
        << "no match for " << GetParam().pattern << " in " << path;
}

INSTANTIATE_TEST_SUITE_P(
    Package, CopyrightTest,
    testing::Values(
        CopyrightCase{
            "MachineReadable",
            R"(^Format: https://www\.debian\.org/doc/packaging-manuals/copyright-format/1\.0/)"},
        // SPDX identifiers: the program and the bundled fonts.
        CopyrightCase{"ProgramIsGpl3OrLater",
                      R"(\nFiles: \*\nCopyright: [^\n]+\nLicense: GPL-3\.0-or-later\n)"},
        CopyrightCase{"FontsKeepTheirLicence",
                      R"(\nFiles: assets/fonts/\*\n[\s\S]*?License: OFL-1\.1\n)"},
        CopyrightCase{"GplTextOnTheSystem",
                      R"(\nLicense: GPL-3\.0-or-later\n[\s\S]*?/usr/share/common-licenses/GPL-3)"},
        // The data sources are credited, and what is reconstructed is said.
        CopyrightCase{"CreditsTheDataSources", R"(Koch et al\. 2010[\s\S]*Pepe et al\. 2011)"},
        CopyrightCase{"SaysWhatIsReconstructed", R"(352 of the 752 points)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Copyright, NoInventedAddress)
{
    const std::string text = ReadFile(PackageRoot() / "usr/share/doc/sternwippe/copyright");
    // Keeps an unreadable file from counting as one without the address.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("example.org"), std::string::npos) << text;
}

// --- validators ----------------------------------------------------------------

struct ValidatorCase
{
    const char* name;
    // Looked up before the run; kept apart from the command because that may carry arguments, as
    // in "appstreamcli validate --no-net".
    const char* tool;
    const char* command; // the file's path is appended
    // A function instead of a path, so the file is located when the test runs and not when the
    // table is built.
    std::filesystem::path (*file)();
};

class ValidatorTest : public testing::TestWithParam<ValidatorCase>
{
};

TEST_P(ValidatorTest, Accepts)
{
    const ValidatorCase& c = GetParam();
    // A missing validator fails the test; it is not skipped.
    ASSERT_TRUE(sw::test::HaveTool(c.tool)) << "needs " << c.tool << " (tools/dev.sh installs it)";
    const auto result = RunCommand(std::string(c.command) + " " + ShellQuote(c.file().string()));
    // Does not stop the test on failure, so the output lines below are still examined and reported
    // one by one.
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    // Hints are fine (the entry names two main categories on purpose);
    // warnings and errors are not.
    for (const auto& line : sw::test::SplitLines(result.Output)) {
        // Looked for besides the exit code, so that a reported warning fails the test even when
        // the tool exits with 0.
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("warning"), std::string::npos) << line;
    }
}

// With --no-net appstreamcli does not check remote addresses, so the result does not depend on a
// network connection.
INSTANTIATE_TEST_SUITE_P(
    Package, ValidatorTest,
    testing::Values(ValidatorCase{"DesktopEntry", "desktop-file-validate", "desktop-file-validate",
                                  &PackagedDesktopEntry},
                    ValidatorCase{"Metainfo", "appstreamcli", "appstreamcli validate --no-net",
                                  &PackagedMetainfo}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
