/*
 * Asks a question until the answer is right or the tries are used up, with feedback, counting and
 * logging. The lesson sets patterns and feedback first and then calls AskQuestion, which reads
 * into AnswerText and lets RespondToAnswer match it. One ScreenBox records where the last message
 * stands, so that ClearFeedback can wipe it before the next reading. ForgetQuestion then drops the
 * patterns, texts and position, while colour, centring and MaxTries stay for later questions.
 */
#include "runtime/questions.h"

#include "runtime/answer_line.h"
#include "runtime/judging.h"
#include "runtime/keys.h"
#include "runtime/navigation.h"
#include "runtime/pen.h"
#include "runtime/progress_log.h"
#include "runtime/text.h"
#include "runtime/timers.h"
#include "runtime/version.h"
#include "runtime/window.h"

namespace {

Colour FeedbackColor = LightRed;
bool CenterFeedback = false;
int FeedbackX = Automatic;
int FeedbackY = Automatic;
Text255 UnrecognizedFeedback;
Text255 FinalFeedback;

void ForgetQuestion() {
  RightList.count = 0;
  WrongList.count = 0;
  UnrecognizedFeedback = FinalFeedback = "";
  SetFeedbackPosition(Automatic, Automatic);
}

void ClearFeedback(const ScreenBox& box) {
  ClearArea(box.x1, box.y1, box.x2, box.y2);
}

void ShowFeedback(const Text255& text, ScreenBox& box) {
  // Centring may have moved box.x1, so each message starts again from the position that was set.
  box.x1 = FeedbackX;
  box.y1 = FeedbackY;
  SetPenColor(FeedbackColor);
  PlaceFeedback(text, box);
}

void ReadOverLastAnswer(ScreenPoint place) {
  MovePen(place.x, place.y);
  // In this mode the old answer clears the box it covers; the pen then goes back for the new one.
  SetDrawMode(DrawErase);
  WriteText(AnswerText);
  SetDrawMode(DrawNormal);
  MovePen(place.x, place.y);
  ReadAnswer();
}

const AnswerPattern* FirstMatch(const PatternList& list,
                                bool (*matches)(const Text255&, const Text255&, PatternKind)) {
  // The earliest matching entry wins, so the order of the list matters where patterns overlap.
  for (const AnswerPattern& entry : list) {
    if (matches(entry.pattern, AnswerText, entry.kind)) return &entry;
  }
  return nullptr;
}

// A wrong pattern only chooses what a wrong answer is told, so its numbers also take an answer that
// differs from them only in punctuation, such as one with a lost point. A pattern that the answer
// matches as a right one would comes first, for its feedback was written for that very answer. A
// slip that reads like a right answer too tells nothing of the mistake made, and gets no wrong
// pattern's feedback by its text.
const AnswerPattern* WrongMatch() {
  if (const AnswerPattern* exact = FirstMatch(WrongList, MatchAnswer)) return exact;
  if (FirstMatch(RightList, MatchAnswerByText) != nullptr) return nullptr;
  // Where punctuation is ignored, a wrong pattern of 2.5 takes the answer 25 here, unless a right
  // pattern matched it by text above.
  return FirstMatch(WrongList, MatchAnswerByText);
}

void RespondToUnmatched(ScreenBox& box) {
  const Unmatched treatment = TreatmentOfUnmatched();
  // Returning here leaves the last message's box, the log and Tries unchanged, and there is no
  // wait for ENTER.
  if (treatment == Unmatched::OnlyBeeps) return Beep();
  if (!UnrecognizedFeedback.Empty()) ShowFeedback(UnrecognizedFeedback, box);
  if (LogUnrecognized) AddLogEntry(UnrecognizedEntry, AnswerText);
  if (treatment == Unmatched::UsesTry) ++Tries;
  WaitForEnter();
}

// Returns whether the answer is right.
bool RespondToAnswer(ScreenBox& box) {
  // Right patterns are tried first, so an answer that is on both lists counts as right.
  const AnswerPattern* right = FirstMatch(RightList, MatchAnswer);
  if (const AnswerPattern* match = right != nullptr ? right : WrongMatch()) {
    ShowFeedback(match->feedback, box);
    ++Tries;
    WaitForEnter();
  } else {
    RespondToUnmatched(box);
  }
  return right != nullptr;
}

void LogResult(bool right) {
  AddLogEntry(ResultEntry,
              IntToStr(ElapsedSeconds(), 5) + " " + IntToStr(Tries, 2) + (right ? " R" : " W"));
}

}  // namespace

void ResetQuestions() {
  ForgetQuestion();
  QuestionsAsked = QuestionsRight = RightFirstTry = 0;
  SetFeedbackColor(LightRed);
  SetCenterFeedback(false);
  SetMaxTries(0);
}

void SetMaxTries(int tries) {
  MaxTries = tries;
}

void SetFeedbackColor(Colour colour) {
  FeedbackColor = colour;
}

void SetCenterFeedback(bool on) {
  CenterFeedback = on;
}

void SetFeedbackPosition(int x, int y) {
  FeedbackX = x;
  FeedbackY = y;
}

void SetUnrecognizedFeedback(const Text255& text) {
  UnrecognizedFeedback = text;
}

void SetFinalFeedback(const Text255& text) {
  FinalFeedback = text;
}

void AskQuestion(const Text255& id) {
  QuestionId = id;
  if (LogResults || LogUnrecognized) {
    AddLogEntry(QuestionEntry, QuestionId);
    StartQuestionTimer();
  }
  const ScreenPoint place = PenPosition();
  const Colour colour = GetColor();
  Tries = 0;
  // ReadOverLastAnswer erases AnswerText even before the first reading, so the previous question's
  // answer must not still be in it.
  AnswerText = " ";
  // A negative coordinate is filled in here: x from the left margin, and y two character heights
  // below the pen, such as 132 for a pen at 100 and a height of 16.
  if (FeedbackX < 0) FeedbackX = LeftMargin;
  if (FeedbackY < 0) FeedbackY = place.y + 2 * CharHeight();
  // Nothing is shown yet, so the first ClearFeedback gets only this tiny box.
  ScreenBox box = {FeedbackX, FeedbackY, FeedbackX + 1, FeedbackY + 1};

  bool right = false;
  do {
    ClearFeedback(box);
    // ShowFeedback changes the pen colour, so the question's own is set before each reading.
    SetPenColor(colour);
    ReadOverLastAnswer(place);
    right = RespondToAnswer(box);
  } while (!right && Tries != MaxTries);

  if (!right && !FinalFeedback.Empty()) {
    ClearFeedback(box);
    ShowFeedback(FinalFeedback, box);
    WaitForEnter();
  }
  CountQuestion(right);
  if (LogResults) LogResult(right);
  ForgetQuestion();
  SetPenColor(colour);
}

void PlaceFeedback(const Text255& text, ScreenBox& box) {
  const int room = RoomFrom(box.x1, box.x1);
  if (FitsRoom(text, room)) {
    const int width = LayoutWidth(text);
    // Half the spare room goes to the left: a width of 100 in a room of 300 moves the text by 100.
    if (CenterFeedback) box.x1 += (room - width) / 2;
    box.x2 = box.x1 + width;
    MovePen(box.x1, box.y1);
    WriteText(text);
  } else {
    // PlacePen moves the left margin to the box for the wrapped lines, so the lesson's margin is
    // kept here and put back.
    const int margin = LeftMargin;
    box.x2 = box.x1 + room;
    PlacePen(box.x1, box.y1);
    WriteWrapped(text);
    LeftMargin = margin;
  }
  box.y2 = GetY() + CharHeight();
}

void CountQuestion(bool right) {
  ++QuestionsAsked;
  if (right) ++QuestionsRight;
  // The right answer itself makes Tries 1, so earlier answers that cost no try do not spoil a
  // first-try success.
  if (right && Tries == 1) ++RightFirstTry;
}
