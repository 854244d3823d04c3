// One car drives along the distance scale while something else changes.
#pragma once

// The time (positive correlation), the fuel left (negative) and the colours of other cars (none).
void ShowSingleCarExamples();
