#include "font_configuration_load.h"

#ifdef BINDSMITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace bindsmith {

FontConfigurationLoad::FontConfigurationLoad()
{
#ifdef BINDSMITH_FONTCONFIG
    // The library keeps the configuration it reads for the whole process, and
    // reading it is safe from any thread: the toolkit later finds it read.
    m_reader = std::thread([] { FcInit(); });
#endif
}

FontConfigurationLoad::~FontConfigurationLoad() { wait(); }

void FontConfigurationLoad::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace bindsmith
