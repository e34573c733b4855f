#pragma once

#include <thread>

namespace bindsmith {

// Reads the machine's font configuration on a helper thread, from before the
// toolkit starts until the first window measures a text. Reading it is the
// largest single step of start-up (some 3 ms of some 50 here), and nothing
// needs it while the toolkit connects to the display and the program sets up
// its look, which go on meanwhile. Where the toolkit does not use fontconfig
// this does nothing.
class FontConfigurationLoad final {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    // Returns once the configuration is read. Until then, the toolkit asked
    // for a font would read it a second time itself.
    void wait();

private:
    std::thread m_reader;
};

} // namespace bindsmith
