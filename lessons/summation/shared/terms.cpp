/*
 * Joins a letter and its subscript into one piece of prose.
 */
#include "lessons/summation/shared/terms.h"

Piece X(const Text255& subscript) {
  return Joined({"X", Sub(subscript)});
}

Piece Y(const Text255& subscript) {
  return Joined({"Y", Sub(subscript)});
}
