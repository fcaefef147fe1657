// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sweep of more points than a device holds, as several scans it can make:
// consecutive pieces of the even grid from start to stop, each sharing its
// first frequency with the last of the piece before, so that every piece has
// two points at least; the joined sweep keeps that frequency once.

#include "vna/vna_device.h"

#include <vector>

// The grid's point i of r (0 to r.points - 1), to the nearest hertz.
qulonglong gridHz(const VnaRequest& r, int i);

// The scans of at most maxPoints points (2 or more) that together cover r,
// in order. One scan when r fits.
std::vector<VnaRequest> scanPieces(const VnaRequest& r, int maxPoints);

// Appends a piece's points to a sweep: a point not above the last one kept by
// more than half a step of r's grid is that same frequency again, and is left
// out. Returns how many were kept.
int joinPiece(std::vector<VnaPoint>& sweep, const std::vector<VnaPoint>& piece, const VnaRequest& r);
