// The students and their teacher.
#pragma once

#include "runtime/lesson_runtime.h"

// Cyan stands for blue, which would hardly show on black.
inline constexpr Colour RedGroupColour = LightRed;
inline constexpr Colour BlueGroupColour = Cyan;

inline ImageBuffer WhiteStudentFigure, BlueStudentFigure, RedStudentFigure;
inline ImageBuffer TeacherFigure;

// Makes the three pictures of a student.
void BuildStudentFigures();

// Makes the picture of the teacher.
void BuildTeacherFigure();

// Puts a figure with its top-left corner at the place, over whatever is there.
void PutFigure(const ImageBuffer& figure, ScreenPoint place);

// Takes away a figure that was put at the place.
void XorFigure(const ImageBuffer& figure, ScreenPoint place);
