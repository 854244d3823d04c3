/*
 * Runs three animated screens in which one car drives along a distance scale while the time, the
 * fuel or the passing traffic is watched. Each screen draws its still scene and text, waits for a
 * key, and then gives Animate a function that derives the whole picture from the step number, so
 * the car and the other quantity cannot drift apart. The pictures are shared between calls, and
 * those of the traffic are built on first use. Each screen clears the window when it ends, leaving
 * the next one an empty page.
 */
#include "lessons/correlation_basics/linkup01/single_car.h"

#include "lessons/correlation_basics/linkup01/animation.h"
#include "lessons/correlation_basics/linkup01/car_pictures.h"
#include "toolkit/lesson_toolkit.h"

namespace {

// The rows of the tank's fuel; one is used up in StepsPerLevel steps of the car.
constexpr int FullLevel = 37;
constexpr int EmptyLevel = 87;
constexpr int StepsPerLevel = 11;

// The index of an entry in Traffic is also the index of its picture in OncomingCars, so the two
// arrays must keep the same length and order.
struct OncomingCar {
  Colour colour;
  int entersAfter;  // the x of the main car
};

constexpr OncomingCar Traffic[] = {{Green, 0},        {Red, 50},       {Magenta, 110},
                                   {Cyan, 200},       {LightRed, 250}, {Yellow, 360},
                                   {LightGreen, 420}, {LightBlue, 500}};

ImageBuffer MainCar;
ImageBuffer OncomingCars[std::size(Traffic)];
ImageBuffer NoCar;

void WaitForStartKey(int y) {
  StartText(30, y);
  WriteText(In(Yellow, "Press any key to start the car."));
  Pause(0);
  ClearFrom(16, y);
}

// Opaque drawing lets the new digits replace the old ones in the same place, and two digits for
// each part keep the width constant. For example, 75 seconds is written as 01:15.
void ShowTime(int seconds) {
  StartNote(LightGrey, 298, 32);
  SetDrawMode(DrawOpaque);
  WriteText(TwoDigits(seconds / 60), ":", TwoDigits(seconds % 60));
}

void DrawClock() {
  SetPenColor(Red);
  DrawFrame(280, 8, 360, 25, 0);
  DrawFrame(280, 27, 360, 43, 0);
  PlacePen(300, 11);
  WriteText(In(LightGrey, Sized(1, "Time")));
  ShowTime(0);
}

void ShowDistanceAndTime() {
  constexpr int CarY = 90;
  constexpr int ScaleY = 110;
  DrawClock();
  DrawDistanceScale(ScaleY);
  PutCarPicture(BlueCar, 0, CarY);
  StartText(30, 160);
  WriteLine("When the car is moving at a fixed");
  WriteLine("speed, the distance travelled is");
  WriteLine("correlated with the elapsed time.");
  NewLine(1);
  WriteLine("This represents a ", In(LightRed, "strong positive"));
  WriteText("correlation.");
  WaitForStartKey(290);
  Beep();
  Animate(560, [](int x) {
    const int seconds = x + 1;
    // The clock is rewritten on every second step only. The last step has x = 559, which makes 560
    // seconds, an even number, so the clock finishes on 09:20.
    if (seconds % 2 == 0) ShowTime(seconds);
    PutCarPicture(BlueCar, x, CarY);
    MarkDistanceCovered(x + 71, ScaleY);
  });
  WaitForEnterAndClear();
}

void DrawGaugeMark(int y, const char* label, int labelY) {
  DrawLine(352, y, 364, y);
  PlacePen(370, labelY);
  WriteText(In(Green, label));
}

// The tank's frame covers rows 36 to 89 and columns 288 to 352. The fuel lines use rows 37 to 87
// and columns 290 to 350, so filling and emptying leave the frame intact; move them together.
void DrawFuelGauge() {
  SetTextSize(1);
  SetPenColor(White);
  SetDrawMode(DrawNormal);
  DrawFrame(288, 17, 352, 36, 1);
  // Twice, a row apart, for a bolder word.
  for (const int y : {23, 24}) {
    PlacePen(305, y);
    WriteText(In(Red, "FUEL"));
  }
  DrawFrame(288, 36, 352, 89, 0);
  DrawGaugeMark(36, "Full", 35);
  DrawGaugeMark(63, "Half", 61);
  DrawGaugeMark(89, "Empty", 84);
}

void DrawFuelLevel(int y, Colour colour) {
  SetPenColor(colour);
  DrawLine(290, y, 350, y);
}

// Fills from the bottom up, spending three steps on each row. There are 51 rows and so 153 steps:
// step 0 draws row 87 and step 152 draws row 87 - 50 = 37.
void FillTank() {
  constexpr int StepsToFillLevel = 3;
  Animate(StepsToFillLevel * (EmptyLevel - FullLevel + 1),
          [](int step) { DrawFuelLevel(EmptyLevel - step / StepsToFillLevel, Red); });
}

// The cleared area stops at column 280, short of the gauge that begins at 288. An empty second
// line is fine, as the area has been cleared of the previous message.
void SayBesideGauge(const char* firstLine, const char* secondLine) {
  ClearArea(0, 20, 280, 55);
  StartText(30, 20);
  WriteLine(In(Yellow, firstLine));
  WriteText(In(Yellow, secondLine));
}

void ShowDistanceAndFuel() {
  constexpr int CarY = 100;
  constexpr int ScaleY = 120;
  DrawFuelGauge();
  DrawDistanceScale(ScaleY);
  PutCarPicture(BlueCar, 0, CarY);
  StartText(30, 160);
  WriteLine("As the distance the car travels");
  WriteLine(Underlined("increases"), ", the amount of fuel");
  WriteLine("left in the tank ", Underlined("decreases"), ".");
  NewLine(1);
  WriteLine("This represents a ", In(LightRed, "strong negative"));
  WriteText("correlation.");
  WaitForStartKey(300);
  SayBesideGauge("First, let's", "fill the tank");
  Pause(120);
  FillTank();
  Pause(120);
  SayBesideGauge("Away we go!", "");
  Beep();
  Animate(559, [](int step) {
    const int x = step + 2;
    PutCarPicture(BlueCar, x, CarY);
    // Black lines wipe out the red ones from the top down. Step 0 clears row 37 and step 558
    // clears row 37 + 50 = 87, so the tank runs dry just as the drive ends. A change to the number
    // of steps needs a matching StepsPerLevel.
    DrawFuelLevel(FullLevel + step / StepsPerLevel, Black);
    MarkDistanceCovered(x + 70, ScaleY);
  });
  SayBesideGauge("Out of", "fuel!");
  WaitForEnterAndClear();
}

// MainCar is built first and serves as the sign that all the pictures exist, so a second showing
// of the lesson returns at once.
void BuildTrafficPictures() {
  if (!MainCar.pixels.empty()) return;
  BuildTopCarPicture(Cyan, MainCar);
  for (std::size_t car = 0; car < std::size(Traffic); ++car) {
    BuildTopCarPicture(Traffic[car].colour, OncomingCars[car]);
  }
  BuildBlankTopPicture(NoCar);
}

// The line type is put back to solid, because the distance scale and later frames are drawn with
// the same pen and would otherwise come out dashed or dotted.
void DrawRoadLine(int y, Colour colour, LineStyle style) {
  SetPenColor(colour);
  SetLineType(style);
  DrawLine(0, y, 639, y);
  SetLineType(SolidLine);
}

void DrawRoad() {
  for (const int kerb : {30, 91}) {
    DrawRoadLine(kerb - 1, Brown, SolidLine);
    DrawRoadLine(kerb, Yellow, DottedLine);
    DrawRoadLine(kerb + 1, Brown, SolidLine);
  }
  for (const int y : {59, 60, 61}) DrawRoadLine(y, White, DashedLine);
}

// Places each oncoming car by the main car's x alone, moving it 2 pixels left per step. The red
// one enters after 50, so at 51 it stands at 578, and at 341 it is drawn for the last time at -2.
// At 342 its x is -4, and the blank picture wipes it out. That test matches a single x, so this
// must be called for each x in turn without gaps; x stays even, so -4 cannot be jumped over.
void PutOncomingCars(int mainCarX) {
  constexpr int LaneY = 37;
  constexpr int LastX = -2;
  for (std::size_t car = 0; car < std::size(Traffic); ++car) {
    const int stepsOnRoad = mainCarX - Traffic[car].entersAfter;
    const int x = 580 - 2 * stepsOnRoad;
    if (stepsOnRoad > 0 && x >= LastX) PutCarPicture(OncomingCars[car], x, LaneY);
    const bool hasJustLeft = x == LastX - 2;
    if (hasJustLeft) PutCarPicture(NoCar, 2, LaneY);
  }
}

void ShowDistanceAndColours() {
  constexpr int CarY = 68;
  constexpr int ScaleY = 105;
  BuildTrafficPictures();
  DrawRoad();
  DrawDistanceScale(ScaleY);
  PutCarPicture(MainCar, 0, CarY);
  StartText(20, 140);
  WriteLine("The distance the car travels is");
  WriteLine(In(LightRed, "uncorrelated "), "with the colours of the");
  WriteText("cars that it passes.");
  WaitForStartKey(300);
  Beep();
  Animate(560, [](int step) {
    const int x = step + 1;
    PutCarPicture(MainCar, x, CarY);
    MarkDistanceCovered(x + 70, ScaleY);
    PutOncomingCars(x);
  });
  StartText(20, 205);
  WriteLine("For example, no matter how far the car");
  WriteLine("travels, there is no reason to expect");
  WriteLine("a change in the ", In(White, "proportion of the cars"));
  WriteLine(In(White, "passed that are green"), ".");
  NewLine(1);
  WriteLine("In fact, this is true for any colour");
  WriteText("of car.");
  WaitForEnterAndClear();
}

}  // namespace

// The pictures of the two cars must be built first, because the time and fuel screens draw
// BlueCar. The colours screen builds its own set.
void ShowSingleCarExamples() {
  ClearWindow();
  BuildTwoCarPictures();
  ShowDistanceAndTime();
  ShowDistanceAndFuel();
  ShowDistanceAndColours();
}
