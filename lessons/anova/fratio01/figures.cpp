/*
 * Makes the lesson's people from rows of 0s and 1s and puts them on the screen. The builders fill
 * the shared buffers that the header declares, so they must run before a figure is drawn. Putting
 * and erasing take the same picture and corner.
 */
#include "lessons/anova/fratio01/figures.h"

#include "toolkit/pictures.h"

namespace {

// clang-format off
constexpr const char* StudentFigureRows[] = {
    "000011110000",
    "000111111000",
    "000111111000",
    "000011110000",
    "000001100000",
    "011111111110",
    "111111111111",
    "110111111011",
    "110111111011",
    "110111111011",
    "110111111011",
    "110111111011",
    "000110011000",
    "000110011000",
    "000110011000",
    "000110011000",
    "011110011110",
    "011110011110",
};

// This has 30 rows of 18 characters, against 18 rows of 12 for a student, so the teacher needs
// more room in a layout.
constexpr const char* TeacherFigureRows[] = {
    "000000011110000000",
    "000000111111000000",
    "000001111111100000",
    "000001111111100000",
    "000001111111100000",
    "000001111111100000",
    "000000111111000000",
    "000000011110000000",
    "000111111111111000",
    "011111111111111110",
    "111111111111111111",
    "111111111111111111",
    "111011111111110111",
    "111011111111110111",
    "111011111111110111",
    "111011111111110111",
    "111011111111110111",
    "111011111111110111",
    "111011111111110111",
    "111011111111110111",
    "110011110011110011",
    "000011110011110000",
    "000011110011110000",
    "000011110011110000",
    "000011110011110000",
    "000011110011110000",
    "000011110011110000",
    "000111110011111000",
    "011111110011111110",
    "011111110011111110",
};
// clang-format on

}  // namespace

// One shape in three colours, so a coloured student put over a white one covers it exactly.
void BuildStudentFigures() {
  WhiteStudentFigure = BuildPicture(StudentFigureRows, White);
  BlueStudentFigure = BuildPicture(StudentFigureRows, BlueGroupColour);
  RedStudentFigure = BuildPicture(StudentFigureRows, RedGroupColour);
}

void BuildTeacherFigure() {
  TeacherFigure = BuildPicture(TeacherFigureRows, Green);
}

void PutFigure(const ImageBuffer& figure, ScreenPoint place) {
  PutImage(place.x, place.y, figure, CopyPut);
}

// A pixel XORed with itself gives 0, which is black. Another colour, or an empty place, would
// leave coloured pixels behind.
void XorFigure(const ImageBuffer& figure, ScreenPoint place) {
  PutImage(place.x, place.y, figure, XorPut);
}
