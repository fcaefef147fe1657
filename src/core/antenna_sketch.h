// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

// The 250 x 250 black-on-white sketch of the doublet shown before the first run:
// wire A-B / E-F, ladder line B-C / E-D with its rungs, and the six letters.
QImage antennaSketch();
