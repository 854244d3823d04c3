/*
 * Shows pairs of cars whose movements are related, and then a pair whose movements are not. Each
 * example puts the cars at their starting places, explains what is about to happen, drives them,
 * and only then draws the conclusion below the first text. The examples differ in the function
 * from step to positions: the related ones use a formula, the unrelated one looks up walks made
 * beforehand.
 */
#include "lessons/correlation_basics/linkup01/two_cars.h"

#include "lessons/correlation_basics/linkup01/animation.h"
#include "lessons/correlation_basics/linkup01/car_pictures.h"
#include "lessons/correlation_basics/linkup01/random_walks.h"
#include "toolkit/lesson_toolkit.h"

namespace {

void PutCars(int redX, int blueX) {
  PutCarPicture(RedCar, redX, 35);
  PutCarPicture(BlueCar, blueX, 70);
}

// The cars are drawn at the places they have at step 0, so they stand still while the student
// reads and do not jump when the drive begins.
void StartExample(int redX, int blueX) {
  StartPage(50, 145);
  PutCars(redX, blueX);
}

// The caller writes the introduction before this call, and the pause gives time to read it. Text
// written afterwards appears when the drive is over.
void DriveAfterPause(int hundredths, int steps, const std::function<void(int)>& putCars) {
  Pause(hundredths);
  Beep();
  Animate(steps, putCars);
}

void ShowSameSpeed() {
  StartExample(0, 0);
  WriteLine("Both cars are moving in the same");
  WriteText(Underlined("direction"), " at the same ", Underlined("speed"), ".");
  DriveAfterPause(175, 285, [](int step) { PutCars(2 * step, 2 * step); });
  NewLine(1);
  WriteLine("Since both cars are moving together,");
  WriteText("their movements are related.");
  NewLine(1);
  WriteLine("We say that their movements are");
  WriteText(In(Yellow, "correlated"), ".");
  WaitForEnterAndClear();
}

void ShowTwiceTheSpeed() {
  StartExample(0, 0);
  WriteLine("Now both cars are moving in the");
  WriteLine("same ", Underlined("direction"), " but the ", In(Cyan, "blue "), "car");
  WriteText("is moving at twice the ", Underlined("speed"), ".");
  // At the last step, 284, the red car is at 284 and the blue one at 568, the same place where
  // both cars end in the example before.
  DriveAfterPause(200, 285, [](int step) { PutCars(step, 2 * step); });
  NewLine(1);
  WriteLine("Once again, the movements of the");
  WriteLine("two cars are related and so we say");
  WriteText("that they are ", In(Yellow, "correlated"), ".");
  WaitForEnterAndClear();
}

void ShowOppositeDirections() {
  constexpr int BlueStart = 560;
  StartExample(0, BlueStart);
  WriteLine("Both cars are moving at the same");
  WriteText(Underlined("speed"), " but in ", Underlined("opposite directions"), ".");
  // The cars start 560 apart and close in by 4 pixels a step, so they are level at x = 280 on step
  // 140. They finish at 558 and 2, having almost changed places.
  DriveAfterPause(200, 280, [](int step) { PutCars(2 * step, BlueStart - 2 * step); });
  NewLine(1);
  WriteLine("As one car moves in one direction,");
  WriteLine("the other car moves likewise in the");
  WriteLine("other direction. The movements of");
  WriteText("the 2 cars are ", In(Yellow, "correlated"), ".");
  WaitForEnterAndClear();
}

}  // namespace

void ShowTwoCarExamples() {
  BuildTwoCarPictures();
  ShowSameSpeed();
  ShowTwiceTheSpeed();
  ShowOppositeDirections();
}

void ShowRandomCarMovements() {
  Randomize();
  // Both walks are complete before anything is drawn, which lets the opening picture use their
  // first entries. The drive takes exactly WalkSteps steps, since a larger number would read past
  // the end of the arrays.
  const CarWalks walks = RandomCarWalks();
  StartExample(walks.red.front(), walks.blue.front());
  WriteLine("Now the movements of the 2 cars");
  WriteText("don't seem to be related at all!");
  DriveAfterPause(200, WalkSteps, [&](int step) { PutCars(walks.red[step], walks.blue[step]); });
  NewLine(1);
  WriteLine("In this case we say that their");
  WriteText("movements are ", In(Yellow, "uncorrelated"), ".");
  WaitForEnterAndClear();
}
