// A Martian and a Venusian, each 40 by 60 pixels.
#pragma once

// Each makes its picture on the hidden page; the pictures outlast StartLesson.
void BuildMartianPicture();
void BuildVenusianPicture();

// Each adds its picture to what is on the screen, with the top-left corner at the pen.
void PutMartianPicture();
void PutVenusianPicture();
