#pragma once

// Offers the topics, with a star at each that has been studied, until the student leaves.
void RunMenu();
