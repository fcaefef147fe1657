// SPDX-License-Identifier: GPL-3.0-or-later
// The station's port matrices, computed by the engine or read back from the
// disk cache: only the matrix and the line's currents per volt are kept; the
// number of ports, the earth's resistance and where the line's samples lie
// come from the structure asked for.
#include "ports.h"

#include "nec/disk_cache.h"
#include "nec/engine_process.h"
#include "toolkit/errors.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// At most this many engine processes at once: a whole band's points wait
// their turn rather than crowd the machine.
constexpr size_t MaxDecksAtOnce = 8;

// The kind and version of the entries: another version's are not found.
const QString EntryKind = QStringLiteral("\nport matrix 1\n");

QByteArray number(double v) { return QByteArray::number(v, 'g', 17); }

QByteArray entryOf(const PortMatrix& m)
{
    QByteArray t = "ports " + QByteArray::number(m.ports) + " rows " + QByteArray::number(m.lineGain.size()) + '\n';
    for (int i = 0; i < m.ports; ++i)
        for (int j = 0; j < m.ports; ++j)
            t += number(m.z[i][j].real()) + ' ' + number(m.z[i][j].imag()) + ' ';
    t += '\n';
    for (const Complex& g : m.lineGain)
        t += number(g.real()) + ' ' + number(g.imag()) + ' ';
    return t + '\n';
}

// The matrix of an entry for st, or nothing when it does not read as one.
std::optional<PortMatrix> matrixOf(const QByteArray& body, const StationStructure& st, double freqMHz)
{
    const QList<QByteArray> lines = body.split('\n');
    if (lines.size() < 3)
        return std::nullopt;
    const QList<QByteArray> head = lines[0].split(' ');
    const size_t rows = size_t(2 * st.lineSegments) * size_t(st.ports);
    if (head.size() != 4 || head[0] != "ports" || head[1] != QByteArray::number(st.ports) || head[2] != "rows"
        || head[3] != QByteArray::number(qulonglong(rows)))
        return std::nullopt;
    auto values = [](const QByteArray& line, size_t count, std::vector<double>& out) {
        const QList<QByteArray> v = line.trimmed().split(' ');
        if (size_t(v.size()) != count && !(count == 0 && line.trimmed().isEmpty()))
            return false;
        for (qsizetype i = 0; count > 0 && i < v.size(); ++i) {
            bool ok = false;
            out.push_back(v[i].toDouble(&ok));
            if (!ok || !std::isfinite(out.back()))
                return false;
        }
        return true;
    };
    std::vector<double> z, gain;
    if (!values(lines[1], size_t(2 * st.ports * st.ports), z) || !values(lines[2], 2 * rows, gain))
        return std::nullopt;
    PortMatrix m;
    m.freqMHz = freqMHz;
    m.ports = st.ports;
    m.earthOhms = st.earthOhms;
    for (int i = 0; i < st.ports; ++i)
        for (int j = 0; j < st.ports; ++j)
            m.z[i][j] = { z[size_t(2 * (i * st.ports + j))], z[size_t(2 * (i * st.ports + j) + 1)] };
    for (size_t r = 0; r < rows; ++r)
        m.lineGain.emplace_back(gain[2 * r], gain[2 * r + 1]);
    m.lineSampleM = st.lineSampleM;
    m.hotWire = st.hotWire;
    return m;
}

} // namespace

namespace {

// The matrices of the structures' decks, read back from the disk or computed.
std::vector<PortMatrix> matricesOf(const std::vector<StationStructure>& structures, const std::vector<QString>& decks,
    const std::vector<double>& freqsMHz, const EngineOptions& options, const std::atomic<bool>* cancel)
{
    const QString program = enginedetail::programPath(options);
    const QString identity = program.isEmpty() ? QString() : engineIdentity(program) + EntryKind;
    std::vector<std::optional<PortMatrix>> out(decks.size());
    std::vector<QString> missingDecks;
    std::vector<size_t> missing;
    for (size_t i = 0; i < decks.size(); ++i) {
        if (!identity.isEmpty())
            if (const std::optional<QByteArray> body = cachedText(identity + decks[i])) {
                out[i] = matrixOf(*body, structures[i], freqsMHz[i]);
                if (!out[i])
                    dropCachedEntry(identity + decks[i]);
            }
        if (!out[i]) {
            missing.push_back(i);
            missingDecks.push_back(decks[i]);
        }
    }
    for (size_t from = 0; from < missing.size(); from += MaxDecksAtOnce) {
        const size_t to = std::min(missing.size(), from + MaxDecksAtOnce);
        const std::vector<QByteArray> reports = enginedetail::runDecks(
            std::vector<QString>(missingDecks.begin() + qsizetype(from), missingDecks.begin() + qsizetype(to)), options,
            cancel);
        for (size_t k = from; k < to; ++k) {
            const size_t i = missing[k];
            out[i] = portMatrix(reports[k - from], structures[i], freqsMHz[i]);
            if (!identity.isEmpty())
                keepText(identity + decks[i], entryOf(*out[i]));
        }
    }
    std::vector<PortMatrix> matrices;
    for (auto& m : out)
        matrices.push_back(std::move(*m));
    return matrices;
}

// The balanced output's differential impedance, or nothing where the matrix
// gives none.
std::optional<Complex> balancedImpedance(const PortMatrix& m)
{
    Complex v[2];
    outputVolts(TunerOutput::Symmetric, 1, v);
    try {
        const TunerCurrents t = tunerCurrents(m, v, 0);
        const Complex z = (v[0] - v[1]) / t.differential();
        return std::isfinite(std::abs(z)) ? std::optional<Complex>(z) : std::nullopt;
    } catch (const QuorError&) {
        return std::nullopt;
    }
}

bool part(const PortMatrix& a, const PortMatrix& b)
{
    const std::optional<Complex> za = balancedImpedance(a), zb = balancedImpedance(b);
    return !za || !zb || std::abs(*za - *zb) > GroundAgreement * std::abs(*za);
}

} // namespace

std::vector<PortMatrix> stationPortMatrices(const Antenna& a, const Line& line, const CommonModeSettings& s,
    const std::vector<double>& freqsMHz, const EngineOptions& options, const std::atomic<bool>* cancel)
{
    std::vector<QString> decks;
    std::vector<StationStructure> structures;
    for (double f : freqsMHz) {
        structures.push_back(stationStructure(a, line, s, f));
        decks.push_back(portMatrixDeck(structures.back(), f));
    }
    // The approximate ground beside the exact one where the antenna's own
    // runs compare them, in the same runs; then finer segments where they part.
    std::vector<size_t> checked;
    std::vector<double> allMHz = freqsMHz;
    for (size_t i = 0; a.ground.kind == GroundKind::Real && i < freqsMHz.size(); ++i) {
        if (!groundWaveNearSurface(a, freqsMHz[i]))
            continue;
        checked.push_back(i);
        StationStructure st = structures[i];
        st.cards.replace(QStringLiteral("\nGN 2 "), QStringLiteral("\nGN 0 "));
        decks.push_back(portMatrixDeck(st, freqsMHz[i]));
        structures.push_back(std::move(st));
        allMHz.push_back(freqsMHz[i]);
    }
    std::vector<PortMatrix> matrices = matricesOf(structures, decks, allMHz, options, cancel);
    const std::vector<PortMatrix> overApproximate(matrices.begin() + qsizetype(freqsMHz.size()), matrices.end());
    matrices.resize(freqsMHz.size());
    if (checked.empty())
        return matrices;
    std::vector<size_t> parted;
    std::vector<StationStructure> finer;
    std::vector<QString> finerDecks;
    std::vector<double> finerMHz;
    for (size_t k = 0; k < checked.size(); ++k) {
        const size_t i = checked[k];
        if (!part(matrices[i], overApproximate[k]))
            continue;
        parted.push_back(i);
        finer.push_back(stationStructure(a, line, s, freqsMHz[i], 2));
        finerDecks.push_back(portMatrixDeck(finer.back(), freqsMHz[i]));
        finerMHz.push_back(freqsMHz[i]);
    }
    if (parted.empty())
        return matrices;
    const std::vector<PortMatrix> refined = matricesOf(finer, finerDecks, finerMHz, options, cancel);
    for (size_t k = 0; k < parted.size(); ++k)
        if (part(matrices[parted[k]], refined[k]))
            matrices[parted[k]].settled = false;
    return matrices;
}
