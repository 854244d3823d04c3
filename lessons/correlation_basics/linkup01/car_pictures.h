// The cars, and the scale that they drive along. A picture has a clear margin at both ends that is
// wider than any step a car takes, so putting it also erases the car where it was.
#pragma once

#include "runtime/lesson_runtime.h"

// The side views. The car that the texts call blue is cyan.
inline ImageBuffer BlueCar;
inline ImageBuffer RedCar;

// Makes BlueCar and RedCar, unless they are made already.
void BuildTwoCarPictures();

// Makes the picture of a car seen from above.
void BuildTopCarPicture(Colour colour, ImageBuffer& picture);

// Makes an empty picture as large as a car seen from above.
void BuildBlankTopPicture(ImageBuffer& picture);

// Puts a picture with its top-left corner at (x, y), in place of what is there.
void PutCarPicture(const ImageBuffer& picture, int x, int y);

// Draws a scale from 0 to 50 across the screen; the text is white and size 1 afterwards.
void DrawDistanceScale(int y);

// Colours the scale at y from its 0 up to x.
void MarkDistanceCovered(int x, int y);
