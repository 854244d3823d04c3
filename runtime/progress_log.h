// A record of the questions asked, kept in memory and appended to "<lesson>.LOG" at the end.
// It is off unless a lesson switches it on.
#pragma once

#include "platform/text255.h"

inline bool LogTimes = false;
inline bool LogResults = false;
inline bool LogUnrecognized = false;

enum LogMode { LogAll, LogAlsoTimes, LogAlsoResults, LogAlsoUnrecognized, LogNothing };

enum LogEntryKind : char { QuestionEntry = 1, UnrecognizedEntry, ResultEntry };

// Switches logging off, drops the entries and notes when the lesson started.
void ResetLog();

// Chooses what is logged.
void SetLogMode(LogMode mode);

// Stores the first 253 characters of a text, unless it is empty or memory is short.
void AddLogEntry(LogEntryKind kind, const Text255& text);

// Appends the log to its file, if there is anything to write; a failure goes to standard error.
void WriteLog();
