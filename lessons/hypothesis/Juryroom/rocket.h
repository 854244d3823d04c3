// The rocket of the title.
#pragma once

// Makes the rocket's picture on the hidden page.
void BuildRocketIcon();

// Flies the rocket from below the screen to its top, with a rising tone.
void LaunchRocket();

// Clears the rocket from where its flight ended.
void ClearRocketArea();
