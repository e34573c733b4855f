#pragma once

#include <QByteArray>

#include <cstddef>
#include <string_view>

namespace bindsmith {

// A byte array's bytes as the generator's functions read them, not copied:
// valid while the array stays unchanged.
inline std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace bindsmith
