// The test of "the children are Martians" against "they are Venusians", in IQ points.
// Nothing here draws.
#pragma once

#include "platform/numbers.h"
#include "platform/text255.h"

inline constexpr Real6 MartianMean = 112;
inline constexpr Real6 PopulationSpread = 18;
inline constexpr Real6 ObservedMean = 117.5;

// What the story gives, and what each experiment is compared with.
inline constexpr Real6 StandardAlpha = 0.05;
inline constexpr int StandardSampleSize = 16;
inline constexpr Real6 StandardVenusianMean = 120;

// The two curves, and the range over which they are plotted.
inline Real6 VenusianMean;
inline Real6 MartianSpread, VenusianSpread;
inline Real6 CurveXMin, CurveXMax;

inline int SampleSize;
inline int EffectSize;
inline Real6 Alpha;

inline Real6 Cutoff;
inline Real6 Beta;
inline Real6 Power;

// Makes the curves those of the two populations.
void UsePopulations();

// Makes the curves the sampling distributions of the story, with every standard value.
void UseStandardSituation();

// Sets SampleSize, and the spreads to the standard error that goes with it.
void SetSampleSize(int n);

// Sets VenusianMean and EffectSize.
void SetVenusianMean(Real6 mean);

// Sets Cutoff, to the nearest whole IQ point, and Beta and Power. A cutoff beyond the plotted range
// is then moved to the end of it.
void ApplyDecisionRule();

// A number with one decimal and no blanks.
Text255 FormatOneDecimal(Real6 value);
