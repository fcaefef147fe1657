// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking.h"

#include "toolkit/checked.h"

namespace {
// Converts a pointer column into lengths, as its offset from X0 divided by KX and the complement
// of that to Ligne, and fills in just the texts the mode flags select, so the caller can leave the
// other boxes as they are.
QString shown(double v)
{
    return IntToStr(rnd64(v));
}
} // namespace

TrackedTexts trackPointer(const CalcState& s, qint32 x)
{
    TrackedTexts t;
    const qint32 DeltaX = checkedSub(x, s.X0);
    const double AX = checkedDiv(DeltaX, s.KX);
    const double BX = s.Ligne - AX;
    if (s.ABBC) {
        t.EchElec = shown(BX);
        t.EchPhysique = shown(s.K_Ech * BX);
        t.DipElec = shown(AX);
        t.DipPhysique = shown(s.K_Dip * AX);
    }
    if (s.AB) {
        t.DipElec = shown(AX);
        t.DipPhysique = shown(s.K_Dip * AX);
        if (!s.ABBC)
            t.LignePhys = shown(s.Ech_Elec * s.K_Ech + s.K_Dip * AX);
    } else if (AX - s.Dip_Elec > 0) {
        // With AX at 900 and Dip_Elec at 600 this shows 300; at 600 or less the branch is skipped
        // and no text is set.
        t.EchElec = shown(AX - s.Dip_Elec);
        t.EchPhysique = shown((AX - s.Dip_Elec) * s.K_Ech);
        if (!s.ABBC)
            t.LignePhys = shown((AX - s.Dip_Elec) * s.K_Ech + s.Dip_Elec * s.K_Dip);
    }
    return t;
}
