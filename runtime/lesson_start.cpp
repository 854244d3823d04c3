/*
 * Takes a lesson from program start to exit. RuntimeUnitInit registers the graphics driver,
 * FontUnitInit adds fonts, and StartLesson then enters graphics and resets the runtime's parts. A
 * failure in these steps prints a message and exits, while EndLesson writes the log before
 * graphics close.
 */
#include "runtime/lesson_start.h"

#include <cstdio>

#include "runtime/lesson_runtime.h"
#include "runtime/version.h"

namespace {

// Only the pointer is kept, so the caller's string has to last until StartLesson is through.
const char* program = "";

[[noreturn]] void AbortStart(std::FILE* stream, const char* subject, GraphError error) {
  std::fprintf(stream, "%s: %s\n", subject, GraphErrorMsg(error));
  HostExit(1);
}

void RegisterLinkedDriver() {
  if (RegisterBGIdriver(EgaVgaDriver) < 0) AbortStart(stdout, "EGA/VGA ", GraphResult());
}

[[noreturn]] void AbortFontRegistration(const char* fontName) {
  AbortStart(stdout, fontName, GraphResult());
}

void InitGraphics() {
  EnterGraphicsMode();
  if (const GraphError error = GraphResult(); error != GraphOk) AbortStart(stderr, program, error);
  ResetNavigation();
  // ResetNavigation has to run first, since it decides PrevScreenOn.
  InitStatusLine(PrevScreenOn);
}

void SetTextDefaults() {
  SetDrawMode(DrawNormal);
  // SetTextScale also selects UserTextSize, so the plain size is set after it.
  SetTextScale(1, 1, 1, 1);
  SetTextSize(2);
  SetHorizontal();
  SetFont(FontDefault);
  SetBackground(Black);
  SetPenColor(LightGrey);
  SetLineType(SolidLine);
  NormalLines();
  SetWindow(0, 0, GetMaxX(), GetMaxY());
  SetUnderline(false);
  PlacePen(0, 0);
}

[[noreturn]] void CloseLesson() {
  CloseGraph();
  HostExit(0);
}

}  // namespace

void RuntimeUnitInit(const char* programName) {
  program = programName;
  SetWindowTitle(programName);
  SetQuitHandler(EndLesson);
  RegisterLinkedDriver();
}

void FontUnitInit(const StrokedFont& font) {
  if (RegisterBGIfont(font) < 0) AbortFontRegistration(font.name);
}

void StartLesson(const Text255& id) {
  LessonId = id;
  StudentName = "Unknown";
  // Graphics come first, because SetTextDefaults and ResetPlotFrame ask for the screen's size.
  InitGraphics();
  SetTextDefaults();
  SetJudging(IgnorePunctuation);
  SetJudging(TolerantSpelling);
  SetJudging(IgnoreCase);
  ResetLog();
  ResetQuestions();
  ResetPlotFrame();
  SetVersionDefaults();
}

void EndLesson() {
  WriteLog();
  CloseLesson();
}
