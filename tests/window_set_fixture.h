#pragma once

#include "fake_prompts.h"
#include "vip_settings.h"
#include "window_set.h"

#include <QTemporaryDir>

#include <memory>

namespace bindsmith::testing {

// The program's five windows as start-up builds them, with fake prompts and
// the save folder and VIP settings in a temporary folder.
struct WindowSetFixture {
    FakePrompts prompts;
    QTemporaryDir folder;
    std::unique_ptr<VipSettings> vipSettings;
    std::unique_ptr<WindowSet> windows;

    void build()
    {
        vipSettings = std::make_unique<VipSettings>(folder.filePath(QStringLiteral("vip.ini")));
        windows
            = std::make_unique<WindowSet>(Form1Setup{prompts, folder.path() + '/'}, *vipSettings);
    }

    void reset()
    {
        windows.reset();
        vipSettings.reset();
    }
};

} // namespace bindsmith::testing
