// Checks once, before any package test, that the package was built and
// unpacked; without it every test would fail for the same reason.
#include "PackageUnderTest.h"

#include <gtest/gtest.h>

namespace sw::test {

namespace {

class PackageEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::is_regular_file(PackageFile()))
            << PackageFile() << " is missing: run the tests through ctest, whose fixture "
            << "packaging.build_package builds the package first";
        ASSERT_TRUE(std::filesystem::is_directory(PackageRoot()))
            << PackageRoot() << " is missing: the package was not unpacked";
    }
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new PackageEnvironment);

} // namespace
} // namespace sw::test
