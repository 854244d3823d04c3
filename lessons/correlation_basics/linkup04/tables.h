// The two ruled tables, in text of size 1.
#pragma once

// The four kinds of data, and what each is.
void ShowDataTypes();

// The coefficient to use for each pair of kinds.
void ShowCoefficientTable();
