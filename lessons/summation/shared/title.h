#pragma once

// The title page of the two lessons on reading sums, with the lesson's own two lines below it.
void ShowSummationTitle(const char* subtitle, const char* secondLine);
