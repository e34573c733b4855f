#pragma once

#include "access_code.h"

namespace bindsmith::testing {

// The access code kept at the least cost, the built-in code ("quintor")
// hashed at that cost too: tests that check codes by the dozen take
// microseconds for each instead of tens of milliseconds.
inline AccessCodeScheme leastCostScheme()
{
    static const AccessCodeScheme scheme{
        AccessCodeCost::least(),
        AccessCodeHash::of(QStringLiteral("quintor"), AccessCodeCost::least())};
    return scheme;
}

} // namespace bindsmith::testing
