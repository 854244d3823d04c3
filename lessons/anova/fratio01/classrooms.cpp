/*
 * Places the class on the screen by arithmetic and moves it about there. Small functions turn a
 * student or seat number into a top-left corner, and the steps that draw, move and erase share
 * them, so a figure is taken away exactly where it was put. The screen is the one record of who
 * stands where, so calls must follow the story: class, colours, queues, rooms, scores.
 */
#include "lessons/anova/fratio01/classrooms.h"

#include "lessons/anova/fratio01/figures.h"
#include "toolkit/page.h"

namespace {

constexpr int StudentPause = 10;

// What belongs to one group. Students and seats are counted from 0.
struct Group {
  // A reference, so these constants can exist before the pictures are built.
  const ImageBuffer& figure;
  int queueX;
  ScreenBox room;
  ScreenPoint teacher;
  ScreenPoint firstSeat;
};

constexpr Group RedGroup = {RedStudentFigure, 0, {62, 2, 254, 166}, {150, 136}, {97, 12}};
constexpr Group BlueGroup = {BlueStudentFigure, 325, {383, 2, 574, 166}, {470, 136}, {418, 12}};

// Fills rows from the left, 28 apart both ways. With 10 to a row, student 23 gets column 3 of row
// 2: first.x + 84, first.y + 56.
ScreenPoint PlaceInRows(ScreenPoint first, int perRow, int student) {
  return {first.x + 28 * (student % perRow), first.y + 28 * (student / perRow)};
}

ScreenPoint PlaceInClass(int student) {
  return PlaceInRows({165, 49}, 10, student);
}

// The last red student, number 19, stands at x 285, short of the blue queue's start at 325.
ScreenPoint PlaceInQueue(const Group& group, int student) {
  return {group.queueX + 15 * student, 200};
}

ScreenPoint RowSeat(const Group& group, int seat) {
  return PlaceInRows(group.firstSeat, 5, seat);
}

// Six along the top wall, six along the bottom, four down the left and four down the right.
ScreenPoint PerimeterSeat(int seat) {
  // Seat 8 is column 2 of the bottom wall: x 393 + 64 = 457, y 138.
  if (seat < 12) return {393 + 32 * (seat % 6), seat < 6 ? 12 : 138};
  // Seats 12 to 15 and 16 to 19 both give remainders 0 to 3, so the side walls share heights 37 to
  // 112.
  return {seat < 16 ? 393 : 552, 37 + 25 * (seat % 4)};
}

// The group's own picture must stand at `from`, or the XOR draws instead of erasing.
void MoveStudent(const Group& group, ScreenPoint from, ScreenPoint to) {
  XorFigure(group.figure, from);
  PutFigure(group.figure, to);
  Pause(StudentPause);
}

void DrawEmptyRoom(const ScreenBox& room, ScreenPoint teacher) {
  SetPenColor(White);
  DrawFrame(room.x1, room.y1, room.x2, room.y2, 2);
  PutFigure(TeacherFigure, teacher);
}

void DrawConventionalClassroom() {
  DrawEmptyRoom(RedGroup.room, RedGroup.teacher);
  for (int seat = 0; seat < GroupSize; ++seat) PutFigure(RedGroup.figure, RowSeat(RedGroup, seat));
}

void DrawPerimeterClassroom() {
  DrawEmptyRoom(BlueGroup.room, {469, 69});
  for (int seat = 0; seat < GroupSize; ++seat) PutFigure(BlueGroup.figure, PerimeterSeat(seat));
}

void WriteSeatScore(const Group& group, ScreenPoint seat, int score) {
  XorFigure(group.figure, seat);
  PlacePen(seat.x, seat.y);
  WriteInt(score, 0);
  Pause(StudentPause);
}

void WriteRowScores(const Group& group, const GroupScores& results, Colour colour) {
  SetPenColor(colour);
  for (int seat = 0; seat < GroupSize; ++seat) {
    WriteSeatScore(group, RowSeat(group, seat), results.scores[seat]);
  }
}

void WritePerimeterScores(const GroupScores& results) {
  SetPenColor(LightCyan);
  for (int seat = 0; seat < GroupSize; ++seat) {
    WriteSeatScore(BlueGroup, PerimeterSeat(seat), results.scores[seat]);
  }
}

}  // namespace

void StartCommentary(int x, int y) {
  ReplaceTextFrom(170, x, y);
}

void DrawClass() {
  for (int student = 0; student < StudentCount; ++student) {
    PutFigure(WhiteStudentFigure, PlaceInClass(student));
  }
}

void ColourClass(const ClassSplit& inRedGroup) {
  for (int student = 0; student < StudentCount; ++student) {
    PutFigure(inRedGroup[student] ? RedGroup.figure : BlueGroup.figure, PlaceInClass(student));
    Pause(StudentPause);
  }
}

void FormQueues(const ClassSplit& inRedGroup) {
  int redQueued = 0;
  int blueQueued = 0;
  for (int student = 0; student < StudentCount; ++student) {
    const Group& group = inRedGroup[student] ? RedGroup : BlueGroup;
    // The group's own counter, by reference: queued++ gives this student's place and moves the
    // next one on, leaving no gaps for EnterClassrooms.
    int& queued = inRedGroup[student] ? redQueued : blueQueued;
    MoveStudent(group, PlaceInClass(student), PlaceInQueue(group, queued++));
  }
}

void EnterClassrooms() {
  for (const Group& group : {RedGroup, BlueGroup}) {
    DrawEmptyRoom(group.room, group.teacher);
    for (int seat = 0; seat < GroupSize; ++seat) {
      MoveStudent(group, PlaceInQueue(group, seat), RowSeat(group, seat));
    }
  }
}

void DrawTwoSeatingPlans() {
  DrawConventionalClassroom();
  DrawPerimeterClassroom();
}

void ShowScoresInRows(const TestResults& results) {
  WriteRowScores(RedGroup, results.red, RedGroupColour);
  WriteRowScores(BlueGroup, results.blue, BlueGroupColour);
}

void ShowScoresInTwoSeatingPlans(const TestResults& results) {
  WriteRowScores(RedGroup, results.red, RedGroupColour);
  WritePerimeterScores(results.blue);
}
