// The model computes in the 80-bit extended format through the program's one
// number type (numeric/Extended.h), the same bits on every processor, and
// writes its constants as exact decimal literals (numeric/ExtendedLiteral.h).
#pragma once

#include "numeric/Extended.h"
#include "numeric/ExtendedLiteral.h"
#include "numeric/PrecisionControl.h"

#include <limits>

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "double must be IEEE binary64");
