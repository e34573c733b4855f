#include "ansi_code_page.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace bindsmith {

#ifdef Q_OS_WIN

unsigned systemAnsiCodePage()
{
    const UINT codePage = GetACP();
    return codePage == CP_UTF8 ? 0 : codePage;
}

namespace {

// How many bytes the text takes in the code page; 0 when it cannot be
// written there whole.
int sizeInCodePage(QStringView text, unsigned codePage)
{
    if (codePage == 0 || codePage == CP_UTF8 || text.size() > std::numeric_limits<int>::max())
        return 0;
    // Without WC_NO_BEST_FIT_CHARS Windows writes a look-alike ("e" for "é"
    // in a code page without it) and does not say so.
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(
        codePage, WC_NO_BEST_FIT_CHARS, reinterpret_cast<LPCWCH>(text.utf16()),
        static_cast<int>(text.size()), nullptr, 0, nullptr, &usedDefault);
    return usedDefault ? 0 : std::max(size, 0);
}

} // namespace

bool codePageHolds(QStringView text, unsigned codePage)
{
    return text.isEmpty() || sizeInCodePage(text, codePage) > 0;
}

std::optional<QByteArray> bytesInCodePage(QStringView text, unsigned codePage)
{
    if (text.isEmpty())
        return QByteArray();
    const int size = sizeInCodePage(text, codePage);
    if (size == 0)
        return std::nullopt;
    const auto* const characters = reinterpret_cast<LPCWCH>(text.utf16());
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    QByteArray bytes(size, Qt::Uninitialized);
    if (WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, characters, length, bytes.data(), size,
                            nullptr, &usedDefault)
            != size
        || usedDefault)
        return std::nullopt;
    return bytes;
}

std::optional<QString> textInCodePage(QByteArrayView bytes, unsigned codePage)
{
    if (bytes.isEmpty())
        return QString();
    if (codePage == 0 || codePage == CP_UTF8 || bytes.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    const int length = static_cast<int>(bytes.size());
    const int size
        = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    QString text(size, Qt::Uninitialized);
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length,
                            reinterpret_cast<LPWSTR>(text.data()), size)
        != size)
        return std::nullopt;
    // Some code pages read two byte sequences as the same character; such a
    // file would not be written back as it was.
    const std::optional<QByteArray> back = bytesInCodePage(text, codePage);
    if (!back || *back != bytes)
        return std::nullopt;
    return text;
}

#else

unsigned systemAnsiCodePage() { return 0; }

std::optional<QByteArray> bytesInCodePage(QStringView text, unsigned /*codePage*/)
{
    if (text.isEmpty())
        return QByteArray();
    return std::nullopt;
}

bool codePageHolds(QStringView text, unsigned /*codePage*/) { return text.isEmpty(); }

std::optional<QString> textInCodePage(QByteArrayView bytes, unsigned /*codePage*/)
{
    if (bytes.isEmpty())
        return QString();
    return std::nullopt;
}

#endif

} // namespace bindsmith
