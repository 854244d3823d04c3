/*
 * Collects entries in memory during the lesson and turns them into lines of text only in WriteLog.
 * AddLogEntry packs them into blocks, and AppendEntries splits these again at EntryStart, so the
 * two must agree on the layout. LogFree tells how much the last block can still take. ResetLog has
 * to run first, because it notes the start time and makes the first block.
 */
#include "runtime/progress_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>

#include "platform/host.h"
#include "runtime/lesson_start.h"
#include "runtime/text_cleaning.h"
#include "runtime/timers.h"

namespace {

// Entries one after another, each being EntryStart, its kind and its text; at most 255
// characters, whose memory a block takes when it is added.
using LogBlock = std::string;

constexpr char EntryStart = 0;
constexpr std::size_t MemoryForABlock = 200;

std::list<LogBlock> LogBlocks;
int LogFree = 0;
bool LogHasEntries = false;
bool LogIncomplete = false;
Text255 StartDateTime;

bool AddLogBlock(std::size_t freeMemory) {
  std::list<LogBlock> added;
  if (freeMemory < MemoryForABlock ||
      !HostTryToAllocate([&] { added.emplace_back().reserve(Text255::MaxLength); })) {
    LogIncomplete = true;
    // With nothing free, every later entry asks for a new block, so a short one cannot slip in
    // after a longer one was dropped, and an empty list is not written to.
    LogFree = 0;
    return false;
  }
  // The block joins the list only once its memory is there, and splicing moves it without a copy,
  // which keeps that memory reserved.
  LogBlocks.splice(LogBlocks.end(), added);
  LogFree = Text255::MaxLength;
  return true;
}

std::string LogFileName() {
  Text255 name = LessonId;
  RemoveSpaces(name);
  // Eight characters are kept, so "Fractions" gives "Fraction.LOG".
  return std::string(name.Empty() ? "NONAME" : name.View().substr(0, 8)) + ".LOG";
}

std::FILE* OpenLogFile(const std::string& name) {
  // This mode creates a file that is missing, and never throws away earlier runs.
  return std::fopen(name.c_str(), "a");
}

void AppendLine(std::string& log, std::string_view prefix, std::string_view text) {
  log.append(prefix).append(text).append("\n");
}

void AppendEntries(std::string& log, std::string_view block) {
  constexpr const char* Prefixes[] = {"Q: ", "U: ", "R: "};
  while (!block.empty()) {
    // The search skips the entry's own EntryStart at 0; if no other follows, the rest of the block
    // is one entry.
    const std::string_view entry = block.substr(0, block.find(EntryStart, 1));
    // Kinds count from QuestionEntry, so the order of Prefixes must follow that of LogEntryKind.
    AppendLine(log, Prefixes[entry[1] - QuestionEntry], entry.substr(2));
    block.remove_prefix(entry.size());
  }
}

std::string LogText() {
  std::string log;
  UpperCase(StudentName);
  AppendLine(log, "S: ", StudentName.View());
  if (LogTimes) AppendLine(log, "T: ", (StartDateTime + "  " + TimeString()).View());
  for (const LogBlock& block : LogBlocks) AppendEntries(log, block);
  if (LogIncomplete) AppendLine(log, "", "***** LOGGING INCOMPLETE *****");
  return log;
}

bool AppendToFile(const std::string& name, const std::string& text) {
  std::FILE* file = OpenLogFile(name);
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // The file is closed even after a short write, and the result of closing counts because buffered
  // text may fail only then.
  return std::fclose(file) == 0 && written;
}

}  // namespace

void ResetLog() {
  StartDateTime = DateString() + " " + TimeString();
  SetLogMode(LogNothing);
  LogBlocks.clear();
  LogHasEntries = LogIncomplete = false;
  AddLogBlock(HostLargestFreeBlock());
}

void SetLogMode(LogMode mode) {
  // Modes add up: each LogAlso mode sets its own flag and leaves the others, and only LogNothing
  // clears them.
  if (mode == LogNothing) LogTimes = LogResults = LogUnrecognized = false;
  if (mode == LogAll || mode == LogAlsoTimes) LogTimes = true;
  if (mode == LogAll || mode == LogAlsoResults) LogResults = true;
  if (mode == LogAll || mode == LogAlsoUnrecognized) LogUnrecognized = true;
}

void AddLogEntry(LogEntryKind kind, const Text255& text) {
  if (text.Empty()) return;
  // EntryStart inside the text, as in a mark, would be read back as a new entry.
  const std::string_view body = text.View().substr(0, text.View().find(EntryStart));
  const Text255 entry = Text255(EntryStart) + Text255(kind) + body;
  // An entry is not split between blocks: with 10 characters free, one of 12 starts a new block.
  if (entry.Length() > LogFree && !AddLogBlock(HostFreeMemory())) return;
  LogBlocks.back() += entry.View();
  LogFree -= entry.Length();
  LogHasEntries = true;
}

void WriteLog() {
  // With LogTimes on, a lesson without entries still logs the student and the times.
  if (!LogHasEntries && !LogTimes) return;
  const std::string name = LogFileName();
  if (!AppendToFile(name, LogText())) {
    std::fprintf(stderr, "The progress log %s could not be written: %s\n", name.c_str(),
                 std::strerror(errno));
  }
}
