// The subscripted variables that the sums are made of.
#pragma once

#include "toolkit/prose.h"

// The variable X with a subscript.
Piece X(const Text255& subscript);

// The variable Y with a subscript.
Piece Y(const Text255& subscript);
