#pragma once

#include "next_start.h"

#include <QString>

#include <string_view>

namespace bindsmith::nextstart {

// A text of a file as the window shows it: UTF-8 when it is, else the
// Windows-1251 code page older scripts were written in.
QString shownText(std::string_view bytes);

// Why a server may have put a bind there, one reason a row of the table.
QString serverReasonText(ServerReason reason);

// A row's note: its sentences joined.
QString rowNoteText(const NextStart& start, const NextStartRow& row);

// One note of the list beside the tables.
QString chainNoteText(const NextStart& start, const ChainNote& note);

} // namespace bindsmith::nextstart
