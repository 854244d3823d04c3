// The last part of the lesson: what is within parentheses is evaluated first.
#pragma once

// Presents the rule as often as the student likes, then runs its quiz and closes the lesson.
void PresentParenthesesRule();
