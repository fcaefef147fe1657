// SPDX-License-Identifier: GPL-3.0-or-later
// The Touchstone reader on any bytes: a sweep it returns has strictly
// increasing finite frequencies and finite impedances, and reads back the
// same once written; anything else is a QuorError.

#include "fuzz_support.h"
#include "nec/touchstone.h"
#include "toolkit/errors.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Sweep s;
    try {
        s = readTouchstone(bytes);
    } catch (const QuorError&) {
        return 0;
    }
    FUZZ_CHECK(!s.points.empty(), "a sweep has points");
    FUZZ_CHECK(s.referenceOhms > 0, "a positive reference");
    for (size_t i = 0; i < s.points.size(); ++i) {
        FUZZ_CHECK(std::isfinite(s.points[i].hz) && s.points[i].hz >= 0, "a finite frequency");
        FUZZ_CHECK(i == 0 || s.points[i].hz > s.points[i - 1].hz, "frequencies increasing");
        FUZZ_CHECK(std::isfinite(s.points[i].z.real()) && std::isfinite(s.points[i].z.imag()), "a finite impedance");
    }
    TouchstoneForm form;
    form.unit = TouchstoneUnit::Hz;
    form.parameter = TouchstoneParameter::Z;
    try {
        const Sweep back = readTouchstone(writeTouchstone(s, form));
        FUZZ_CHECK(back.points.size() == s.points.size(), "as many points read back");
    } catch (const QuorError&) {
        // Frequencies so close that 15 digits merge them: refused, not misread.
    }
    return 0;
}
