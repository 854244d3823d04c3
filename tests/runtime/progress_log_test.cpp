/*
 * Runs lessons that write a log and compares the file with the expected text. The file appears in
 * the current directory and is read after EndLesson, so the fixture gives each test a folder of
 * its own to work in. Clock and memory come from the scripted Machine, which makes midnight and a
 * shortage of memory repeatable.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/on_screen.h"

namespace {

namespace fs = std::filesystem;

class ProgressLog : public OnScreen {
 protected:
  ProgressLog() {
    // The folder's name holds the process id, so tests running in parallel processes do not share
    // files.
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }

  ~ProgressLog() override {
    // The working directory moves back before the folder it was in is deleted.
    fs::current_path(home_);
    fs::remove_all(folder_);
  }

  // Ends the lesson and returns what the file then holds.
  static std::string LogAtTheEnd(const char* name) {
    EXPECT_EQ(ExitCodeOf(EndLesson), 0);
    std::ifstream file(name);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  static void AskAndTakeFiveSeconds() {
    Script({"Oh " + Enter + Enter + "a" + Enter + Enter});
    // The clock advances when the wait begins, before the keys arrive. All the keys come in one
    // step, so the whole question takes five seconds.
    Machine.onWait = [keys = Machine.onWait] {
      Machine.now += 5'000'000;
      return keys();
    };
    AddRightAnswer("a", "");
    AskQuestion("first");
  }

 private:
  const fs::path home_ = fs::current_path();
  const fs::path folder_ = fs::path(testing::TempDir()) / ("log-" + std::to_string(getpid()));
};

TEST_F(ProgressLog, IsOffUnlessSwitchedOn) {
  AskAndTakeFiveSeconds();
  EXPECT_EQ(ExitCodeOf(EndLesson), 0);
  EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(ProgressLog, RecordsAQuestionAcrossMidnightAndAppendsTheNextRun) {
  // This is 23:59:58, so five seconds later the clock shows 00:00:03. The result line then holds
  // the 5 seconds and the 2 tries.
  Machine.now = Microseconds{86'398} * 1'000'000;
  StartLesson("Data Set 12");
  SetLogMode(LogAll);
  AskAndTakeFiveSeconds();
  const std::string first =
      "S: UNKNOWN\nT: 5/3/2001 23:59:58  00:00:03\nQ: first\nU: Oh \nR:     5  2 R\n";
  // The file name drops the blanks of Data Set 12 and keeps the first eight characters, which is
  // why the second lesson below appends to the same file.
  EXPECT_EQ(LogAtTheEnd("DataSet1.LOG"), first);

  StartLesson("DataSet1");
  AddLogEntry(QuestionEntry, "second");
  EXPECT_EQ(LogAtTheEnd("DataSet1.LOG"), first + "S: UNKNOWN\nQ: second\n");
}

TEST_F(ProgressLog, TimesAQuestionInWholeSecondsAlsoAcrossMidnight) {
  // Hundredths of a second since midnight at the start and at the end, and the seconds logged.
  const struct {
    int start, end, seconds;
  } cases[] = {
      {8'639'820, 350, 5}, {3'600'090, 3'600'210, 1}, {8'639'999, 0, 0}, {0, 8'639'999, 86'399}};
  for (const auto& [start, end, seconds] : cases) {
    Machine.now = Microseconds{start} * 10'000;
    StartQuestionTimer();
    Machine.now = Microseconds{end} * 10'000;
    EXPECT_EQ(ElapsedSeconds(), seconds) << start << " to " << end;
  }
}

TEST_F(ProgressLog, CutsLongEntriesAndOwnsUpToLostOnes) {
  StartLesson("  ");
  // Entries added directly are kept although no log mode has been set.
  AddLogEntry(UnrecognizedEntry, Keys(255, 'a'));
  AddLogEntry(QuestionEntry, "kept");
  // With this little memory the next entry is lost, but those already held stay, and the closing
  // note tells of the gap.
  Machine.freeMemory = 199;
  AddLogEntry(UnrecognizedEntry, Keys(250, 'b'));
  EXPECT_EQ(LogAtTheEnd("NONAME.LOG"),
            "S: UNKNOWN\nU: " + Keys(253, 'a') + "\nQ: kept\n***** LOGGING INCOMPLETE *****\n");
}

TEST_F(ProgressLog, OwnsUpToAFirstBlockThatMemoryCouldNotHold) {
  // Too little memory by the test before the block is taken, or for the block itself.
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "block refused" : "too little memory");
    Machine.freeMemory = refused ? 1 << 30 : 199;
    Machine.refusesMemory = refused;
    StartLesson("first");
    // Memory is plentiful again from here on, yet the note must still appear, because the first
    // block was lost at the start.
    Machine = {};
    SetLogMode(LogAlsoResults);
    AddLogEntry(QuestionEntry, "kept");
    EXPECT_EQ(LogAtTheEnd("first.LOG"), "S: UNKNOWN\nQ: kept\n***** LOGGING INCOMPLETE *****\n");
    fs::remove("first.LOG");
  }
}

TEST_F(ProgressLog, AFileThatCannotBeOpenedOrWrittenIsReported) {
  fs::create_directory("closed.LOG");
  // On Linux /dev/full can be opened but fails every write, whereas the directory above already
  // fails to open as a file.
  fs::create_symlink("/dev/full", "full.LOG");
  for (const char* id : {"closed", "full"}) {
    StartLesson(id);
    SetLogMode(LogAlsoTimes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ExitCodeOf(EndLesson), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(id));
  }
}

}  // namespace
