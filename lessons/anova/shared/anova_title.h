// The title page of the two lessons.
#pragma once

#include <initializer_list>

// Draws an interaction plot with the series' name beside it, and centres the lesson's own title
// from `subtitleY` down. It does not wait.
void ShowAnovaTitle(int subtitleY, std::initializer_list<const char*> subtitle);
