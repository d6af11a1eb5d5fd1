#pragma once
// What the parallel-series window keeps between its steps: the flag of the intensity layout and
// the arrays of intermediate results. Arrays are used from index 1; index 0 is never written.
// Resizing keeps the values already stored and fills new places with 0.
#include "numbers/ModuleArrays.h"

struct Unit5Data {
    bool IntensitiesReady = false;
    RealArray SubsystemFractions;    // q_i, subsystem kind i = 1 ... a
    CountArray ElementKindCounts;    // m_i
    RealMatrix ElementFractions;     // p_ij
    RealMatrix Intensities;          // lambda_r(c), intensity-table row r, state c
    RealArray StateReliability;      // R(t, c) of the last SpolFce(t), rounded to 4 decimals
    RealMatrix ElementSojournTimes;  // E_r(c)
    RealArray SystemSojournTimes;    // I(c) - I(c + 1)
};
