#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace bindsmith {

// The code page Windows keeps text in for programs that do not speak Unicode
// (its "ANSI" code page, GetACP), in which the game and players' older
// scripts are written. Elsewhere, and on a Windows whose ANSI code page is
// UTF-8 itself, there is none.

// The ANSI code page's number, such as 1251 or 1252; 0 when there is none.
unsigned systemAnsiCodePage();

// The text in the code page, each character as the code page's own bytes for
// it; nothing when one of its characters has no bytes there (a look-alike
// or '?' is never put in its place), or when the system has no such code page.
std::optional<QByteArray> bytesInCodePage(QStringView text, unsigned codePage);
// Whether bytesInCodePage() would give the text's bytes, learnt without
// writing them.
bool codePageHolds(QStringView text, unsigned codePage);

// The bytes read in the code page; nothing unless every byte stands for a
// character there and the text, written back, gives the very same bytes.
std::optional<QString> textInCodePage(QByteArrayView bytes, unsigned codePage);

} // namespace bindsmith
