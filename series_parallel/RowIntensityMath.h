#pragma once
#include "numbers/ModuleArrays.h"

// The mean element intensity of a row of each kind: for kind i and state s the sum, from 0, of
// intensity[o_i + j][s]·p_ij over the element kinds j = 1 ... m_i, each partial sum stored.
// The pair rows of kind i start after those of the kinds before it (o_i = m_1 + ... + m_(i-1)).
// The result is [i][s] with `columns` places per kind (states 1 ... `states` written).
RealMatrix MeanElementIntensities(const RealMatrix& intensities, const RealMatrix& elementFractions,
                                  const CountArray& elementKindCounts, int kinds, int states, int columns);

// The intensity of a whole row, Λ_i(s) = l·λ̄_i(s), as the row intensities store it.
RealMatrix RowIntensitiesOf(const RealMatrix& meanIntensities, int elementsInRow, int kinds, int states);
