// Correlation as the relation between the movements of two cars.
#pragma once

// The same speed, twice the speed, and opposite directions.
void ShowTwoCarExamples();

// Movements that are not related; it follows ShowTwoCarExamples, which builds the pictures.
void ShowRandomCarMovements();
