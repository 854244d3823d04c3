/*
 * Starts graphics with the detected driver and sets the right margin to 0.
 */
#include "runtime/lesson_runtime.h"
#include "runtime/version.h"

void EnterGraphicsMode() {
  InitGraph(DetectDriver, 0);
}

void SetVersionDefaults() {
  SetRightMargin(0);
}
