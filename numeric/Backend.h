// Which back end the extended number type uses in this build (see
// Extended.h), and the namespace that tags every declaration of the layers
// that compute with it (numeric, catalogue, model). The tag lets a test or a
// benchmark hold both back ends in one program, side by side.
#pragma once

#if !defined(SW_SOFT_EXTENDED)
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define SW_SOFT_EXTENDED 0
#else
#define SW_SOFT_EXTENDED 1
#endif
#endif

#if SW_SOFT_EXTENDED && defined(STERNWIPPE_NO_INT128)
// The software back end with the 32-bit fallback of the 128-bit helpers
// forced (numeric/Wide128.h), for a benchmark that holds it beside the others.
#define SW_BACKEND_NAMESPACE software_extended_no_int128
#elif SW_SOFT_EXTENDED
#define SW_BACKEND_NAMESPACE software_extended
#else
#define SW_BACKEND_NAMESPACE x87_extended
#endif
