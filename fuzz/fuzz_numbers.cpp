// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number and back, rounding and the one-decimal form on any input.

#include "core/str_to_real.h"
#include "fuzz_support.h"
#include "plot/thresholds.h"
#include "toolkit/checked.h"

#include <cmath>
#include <cstring>

// Takes the input first as text, decoded once as Latin-1 and once as UTF-8, then takes its leading
// bytes as a raw double for rnd. For each text, tryStrToInt decides what StrToInt has to do:
// return the same value, or raise a ConversionError that quotes the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& text : {QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)),
                                QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size))}) {
        const double d = StrToReal(text);
        FUZZ_CHECK(std::isfinite(d), "StrToReal gives a finite number");

        qint32 v = 0;
        if (tryStrToInt(text, v)) {
            FUZZ_CHECK(StrToInt(text) == v, "both conversions agree");
            FUZZ_CHECK(StrToInt(IntToStr(v)) == v, "integer text round trip");
        } else {
            bool raised = false;
            try {
                StrToInt(text);
            } catch (const ConversionError& e) {
                raised = e.text.contains(text);
            }
            FUZZ_CHECK(raised, "a rejected text raises an error naming it");
        }

        // From about 1e15 neighbouring doubles are 0.125 apart, too coarse to hold tenths.
        if (std::fabs(d) < 1e15) {
            const QString one = oneDecimal(d);
            // In "2.3" the point is at index 1 and the size is 3, so 1 == 3 - 2.
            FUZZ_CHECK(one.contains(u'.') && one.indexOf(u'.') == one.size() - 2, "one digit after the point");
            FUZZ_CHECK(std::fabs(StrToReal(one) - d) <= 0.05 + 1e-9 * std::fabs(d), "nearest tenth");
        }
    }

    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        try {
            const qint32 r = rnd(x);
            FUZZ_CHECK(std::fabs(double(r) - x) <= 0.5, "nearest integer");
            // A tie such as 2.5 must give 2, and 3.5 must give 4.
            if (std::fabs(double(r) - x) == 0.5)
                FUZZ_CHECK(r % 2 == 0, "halves to even");
        } catch (const ArithmeticError&) {
            // A NaN has to end here, since the comparison with 0.5 above is false for it.
            FUZZ_CHECK(!std::isfinite(x) || std::fabs(x) > 2147483647.0, "only out of range values raise");
        }
    }
    return 0;
}
