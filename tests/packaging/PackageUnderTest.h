// The Debian package that the fixture test packaging.build_package made
// from the build tree (tests/packaging/BuildPackage.cmake), and the names
// the package is expected to use.
#pragma once

#include <filesystem>
#include <string>

#ifndef STERNWIPPE_PACKAGE_DIR
#error "STERNWIPPE_PACKAGE_DIR must name the folder BuildPackage.cmake writes"
#endif

#ifndef STERNWIPPE_DEB_ARCHITECTURE
#error "STERNWIPPE_DEB_ARCHITECTURE must give the package's Debian architecture"
#endif
#ifndef STERNWIPPE_ELF_MACHINE
#error "STERNWIPPE_ELF_MACHINE must give the program's machine as `file` names it"
#endif
#ifndef STERNWIPPE_EMULATOR
#error "STERNWIPPE_EMULATOR must give the emulator's command line (empty for none)"
#endif

namespace sw::test {

// Reverse-DNS id shared by the desktop entry, the icon and the metainfo.
inline constexpr const char* AppId = "de.sternwippe.Sternwippe";

// The Debian architecture the package is built for (amd64, arm64) and the
// program's machine as `file` describes it (x86-64, ARM aarch64).
inline constexpr const char* DebArchitecture = STERNWIPPE_DEB_ARCHITECTURE;
inline constexpr const char* ElfMachine = STERNWIPPE_ELF_MACHINE;

// The command line that runs a program of the package on this machine: empty
// for a native build, the emulator of a cross-build (qemu-aarch64-static).
inline constexpr const char* Emulator = STERNWIPPE_EMULATOR;

// Title of the program's main window.
inline constexpr const char* WindowTitle = "Sternwippe";

inline std::filesystem::path PackageDir()
{
    return STERNWIPPE_PACKAGE_DIR;
}

// The .deb itself.
inline std::filesystem::path PackageFile()
{
    return PackageDir() / "sternwippe.deb";
}

// The package unpacked with dpkg-deb -x.
inline std::filesystem::path PackageRoot()
{
    return PackageDir() / "root";
}

// The installed program inside the unpacked package.
inline std::filesystem::path PackagedProgram()
{
    return PackageRoot() / "usr/bin/sternwippe";
}

// The desktop entry and the AppStream metainfo inside the unpacked package.
inline std::filesystem::path PackagedDesktopEntry()
{
    return PackageRoot() / "usr/share/applications" / (std::string(AppId) + ".desktop");
}

inline std::filesystem::path PackagedMetainfo()
{
    return PackageRoot() / "usr/share/metainfo" / (std::string(AppId) + ".metainfo.xml");
}

} // namespace sw::test
