// Asking a judged question: its tries, its feedback and the score.
#pragma once

#include "platform/screen.h"
#include "platform/text255.h"

inline int QuestionsAsked = 0;
inline int QuestionsRight = 0;
inline int RightFirstTry = 0;

// The question being asked, or the last one, and the tries used on it.
inline Text255 QuestionId;
inline int Tries = 0;

// The question ends without a right answer when Tries equals this.
inline int MaxTries = 0;

// For SetFeedbackPosition: at the left margin, or two character heights below the answer.
inline constexpr int Automatic = -1;

// Empties the pattern lists, zeroes the score and puts the settings at their defaults.
void ResetQuestions();

// Sets MaxTries for this and later questions.
void SetMaxTries(int tries);

// Sets the colour of feedback for this and later questions.
void SetFeedbackColor(Colour colour);

// Centres one-line feedback, or not, for this and later questions.
void SetCenterFeedback(bool on);

// Sets whether an answer that matches no pattern uses a try, for this and later questions.
// Only the common version has it.
void SetCountUnrecognized(bool on);

// Sets the top-left corner of the next question's feedback.
void SetFeedbackPosition(int x, int y);

// Sets what the next question says to an answer that matches no pattern.
void SetUnrecognizedFeedback(const Text255& text);

// Sets what the next question says when its tries are used up.
void SetFinalFeedback(const Text255& text);

// Lets the student answer at the pen until right or out of tries, with feedback and an ENTER wait
// after each answer; then counts and logs the question and forgets its patterns and texts.
void AskQuestion(const Text255& id);

// Writes a feedback from the box's top-left corner, wrapped if need be, and makes the box the
// area that it covers.
void PlaceFeedback(const Text255& text, ScreenBox& box);

// Adds a question that took Tries tries to the score.
void CountQuestion(bool right);
