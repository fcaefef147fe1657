// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Point arithmetic the folder's files share.

#include "nec/shape.h"

#include <cmath>

namespace cm {

// Component-wise arithmetic on Point3 values, passed and returned by value. norm is built on dot:
// the length is the square root of a vector's product with itself.
inline Point3 plus(Point3 a, Point3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
inline Point3 minus(Point3 a, Point3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
inline Point3 scaled(Point3 a, double k) { return { a.x * k, a.y * k, a.z * k }; }
inline double dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double norm(Point3 a) { return std::sqrt(dot(a, a)); }

} // namespace cm
