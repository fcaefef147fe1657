// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports.h"

#include "commonmode/line_deck.h"
#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <cmath>

namespace {

// Solves A X = B for n x n complex A (overwritten), B of n rows and n columns
// (overwritten by X), by elimination with partial pivoting. False when A is
// singular.
bool solve(int n, Complex a[MaxPorts][MaxPorts], Complex b[MaxPorts][MaxPorts])
{
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        if (!(std::abs(a[pivot][col]) > 0))
            return false;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (int r = 0; r < n; ++r) {
            if (r == col)
                continue;
            const Complex f = a[r][col] / a[col][col];
            for (int c = 0; c < n; ++c) {
                a[r][c] -= f * a[col][c];
                b[r][c] -= f * b[col][c];
            }
        }
    }
    for (int r = 0; r < n; ++r) {
        const Complex d = a[r][r];
        for (int c = 0; c < n; ++c)
            b[r][c] /= d;
    }
    return true;
}

QString reportFault(double freqMHz)
{
    return Quor::tr("NEC-2 n'a pas rendu la matrice de la station à %1 MHz.").arg(decimalText(freqMHz, 3));
}

} // namespace

PortMatrix portMatrix(const QByteArray& report, const StationStructure& st, double freqMHz)
{
    const int ports = st.ports;
    const std::vector<std::vector<SourceRow>> tables = sourceTables(report);
    if (int(tables.size()) != ports)
        throw QuorError(reportFault(freqMHz));
    // Column k: the voltages and currents of the ports under excitation k.
    // Z = V I^-1, that is I^T Z^T = V^T.
    Complex it[MaxPorts][MaxPorts] {}, vt[MaxPorts][MaxPorts] {}, inverse[MaxPorts][MaxPorts] {};
    for (int k = 0; k < ports; ++k) {
        if (int(tables[k].size()) != ports)
            throw QuorError(reportFault(freqMHz));
        for (int j = 0; j < ports; ++j) {
            it[k][j] = tables[k][j].amps;
            vt[k][j] = tables[k][j].volts;
        }
    }
    // The excitations' voltages, port by excitation, inverted: the line's
    // currents per volt at each port are its currents under the excitations
    // times that inverse.
    Complex volts[MaxPorts][MaxPorts] {};
    for (int j = 0; j < ports; ++j) {
        inverse[j][j] = 1;
        for (int k = 0; k < ports; ++k)
            volts[j][k] = vt[k][j];
    }
    if (!solve(ports, it, vt) || !solve(ports, volts, inverse))
        throw QuorError(reportFault(freqMHz));
    PortMatrix m;
    m.freqMHz = freqMHz;
    m.ports = ports;
    m.earthOhms = st.earthOhms;
    const std::vector<std::vector<CurrentRow>> currents = currentTables(report);
    const int rows = 2 * st.lineSegments;
    if (int(currents.size()) != ports)
        throw QuorError(reportFault(freqMHz));
    for (const auto& table : currents)
        if (int(table.size()) != rows)
            throw QuorError(reportFault(freqMHz));
    m.lineGain.assign(size_t(rows) * ports, 0);
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < ports; ++j)
            for (int k = 0; k < ports; ++k)
                m.lineGain[size_t(r) * ports + j] += currents[k][r].amps * inverse[k][j];
    m.lineSampleM = st.lineSampleM;
    m.hotWire = st.hotWire;
    for (int i = 0; i < ports; ++i)
        for (int j = 0; j < ports; ++j)
            m.z[i][j] = vt[j][i];
    return m;
}

void outputVolts(TunerOutput output, Complex volts, Complex gapVolts[2], int hotWire)
{
    if (output == TunerOutput::Symmetric) {
        gapVolts[0] = volts / 2.0;
        gapVolts[1] = -volts / 2.0;
    } else {
        // The wires' gaps both point towards the case: across the output
        // from wire 0 to wire 1, wire 1's gap counts backwards.
        gapVolts[hotWire] = hotWire == 0 ? volts : -volts;
        gapVolts[1 - hotWire] = 0;
    }
}

double TunerCurrents::commonModeDb() const
{
    return 20 * std::log10(std::abs(commonMode()) / std::abs(differential()));
}

TunerCurrents tunerCurrents(const PortMatrix& m, const Complex gapVolts[2], Complex chokeOhms)
{
    // The gaps' rows: V = Z I; the common return's: 0 = Z I + Zchoke I3;
    // the foot's: 0 = Z I + Rearth I4.
    Complex a[MaxPorts][MaxPorts] {}, b[MaxPorts][MaxPorts] {};
    for (int i = 0; i < m.ports; ++i)
        for (int j = 0; j < m.ports; ++j)
            a[i][j] = m.z[i][j];
    b[0][0] = gapVolts[0];
    b[1][0] = gapVolts[1];
    if (m.ports == MaxPorts) {
        a[2][2] += chokeOhms;
        a[3][3] += m.earthOhms;
    }
    if (!solve(m.ports, a, b))
        throw QuorError(reportFault(m.freqMHz));
    TunerCurrents t;
    t.volts[0] = gapVolts[0];
    t.volts[1] = gapVolts[1];
    t.gap[0] = b[0][0];
    t.gap[1] = b[1][0];
    if (m.ports == MaxPorts) {
        t.common = b[2][0];
        t.earth = b[3][0];
        t.volts[2] = -chokeOhms * t.common;
        t.volts[3] = -m.earthOhms * t.earth;
    }
    return t;
}

std::vector<Complex> lineCommonCurrents(const PortMatrix& m, const TunerCurrents& t)
{
    const size_t n = m.lineSampleM.size();
    std::vector<Complex> out(n);
    for (size_t r = 0; r < n; ++r)
        for (int j = 0; j < m.ports; ++j)
            out[r] += (m.lineGain[r * m.ports + j] + m.lineGain[(r + n) * m.ports + j]) * t.volts[j];
    return out;
}
