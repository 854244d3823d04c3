// Subscripts, superscripts, overbars and radical signs.
#pragma once

#include "platform/lettering.h"

// The top-right corner of the last radical sign.
inline int RootX = 0;
inline int RootY = 0;

// Writes a text smaller and lower; the pen comes back to its line, a little behind it.
void WriteSubscript(const Text255& text);

// Writes a text smaller, along the top of the line.
void WriteSuperscript(const Text255& text);

// Writes a superscript above a subscript; the pen ends behind the subscript.
void WriteSubSup(const Text255& subscript, const Text255& superscript);

// Writes a text with a bar over it, in the bright form of the pen colour.
void WriteOverlined(const Text255& text);

// Draws a radical sign and moves the pen to where the radicand goes.
void BeginRoot();

// Draws the radical's bar over what was written since BeginRoot.
void EndRoot();

// Selects the style's own font at half its size, or as near to that as there is.
void SelectHalfSize(const TextSettings& style);
