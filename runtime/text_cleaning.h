// Tidying a text in place before it is compared.
#pragma once

#include "platform/text255.h"

// Empties the text.
void ClearString(Text255& text);

// Deletes every blank.
void RemoveSpaces(Text255& text);

// Deletes leading blanks, but keeps one of a text that has nothing else.
void TrimLeading(Text255& text);

// Deletes trailing blanks, but keeps one of a text that has nothing else.
void TrimTrailing(Text255& text);

// Turns a to z into capitals.
void UpperCase(Text255& text);

// Deletes every ! " ' , . and ?.
void RemovePunctuation(Text255& text);

// The same, but keeps a point that a digit follows.
void RemovePunctuationOfNumber(Text255& text);

// Makes every run of equal characters one character.
void CollapseRepeats(Text255& text);
