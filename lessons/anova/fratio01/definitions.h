// The screens that give ANOVA its terms.
#pragma once

// The formal definition.
void DefineAnova();

// Three studies, each with its dependent variable and its factor.
void ShowExampleStudies();

// Names the qualitative and the quantitative factor.
void IntroduceFactorTypes();

// Says which type the factor of each of the three studies is.
void ClassifyExampleFactors();

// The one-way design, and its other names.
void NameOneWayAnova();
