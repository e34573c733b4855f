#pragma once

namespace bindsmith {

// A text a window shows in the player's language, held by a table of this
// layer, which knows no toolkit: the translation's context, the English text,
// and a comment that tells it apart from the same English text elsewhere in
// that context. The window that shows it looks its translation up.
struct TranslatableText {
    const char* context = nullptr;
    const char* source = nullptr; // null: no text
    const char* comment = nullptr;
};

} // namespace bindsmith

// The marks lupdate reads as QT_TRANSLATE_NOOP and QT_TRANSLATE_NOOP3 (the
// -tr-function-alias option in cmake/Layers.cmake): without the toolkit they
// only make the text.
#define BINDSMITH_TRANSLATE_NOOP(context, source)                                                  \
    ::bindsmith::TranslatableText { context, source, nullptr }
#define BINDSMITH_TRANSLATE_NOOP3(context, source, comment)                                        \
    ::bindsmith::TranslatableText { context, source, comment }
