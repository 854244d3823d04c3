/*
 * Hands control to the linked lesson, which does not come back here.
 */
#include "lessons/program.h"

int main() {
  RunLessonProgram();
}
