#pragma once

// Shows that the first subscript is the row and the second the column.
// The matrix stays on the screen, in NumberedLayout.
void PresentMatrixNotation();
