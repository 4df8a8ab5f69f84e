// The unpacked program starts under a private X server with only the
// libraries its package declares and shows its main window, whose WM_CLASS
// is the one the desktop entry names (so desktops match the window to the
// menu entry and its icon).
#include "DesktopEntryFile.h"
#include "PackageUnderTest.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#ifndef STERNWIPPE_START_SCRIPT
#error "STERNWIPPE_START_SCRIPT must name start_under_xvfb.sh"
#endif

namespace {

using sw::test::ShellQuote;

TEST(PackagedProgramStart, ShowsItsWindowUnderXvfb)
{
    ASSERT_TRUE(std::filesystem::is_regular_file(sw::test::PackagedProgram()));
    const auto result = sw::test::RunCommand("SW_EMULATOR=" + ShellQuote(sw::test::Emulator) +
                                             " bash " + ShellQuote(STERNWIPPE_START_SCRIPT) + " " +
                                             ShellQuote(sw::test::PackagedProgram().string()) +
                                             " " + ShellQuote(sw::test::WindowTitle));
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
}

} // namespace
