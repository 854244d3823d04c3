/*
 * Selects the EGA screen and makes unmatched, non-empty answers use a try.
 */
#include "runtime/lesson_runtime.h"
#include "runtime/version.h"

void EnterGraphicsMode() {
  InitGraph(EgaDriver, EgaHighMode);
}

void SetVersionDefaults() {
  SetRightMargin(GetMaxX());
  SetCountUnrecognized(true);
}
