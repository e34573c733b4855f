#pragma once

#include "backup_store.h"
#include "user_prompts.h"

namespace bindsmith {

// The question every replace asks when no copy of the old file could be
// kept, put to the player through the prompts.
inline NoCopyQuestion noCopyQuestionTo(UserPrompts& prompts)
{
    return [&prompts](const QString& path, const QString& reason) {
        return prompts.confirm(noCopyQuestionText(path, reason));
    };
}

} // namespace bindsmith
