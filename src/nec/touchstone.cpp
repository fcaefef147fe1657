// SPDX-License-Identifier: GPL-3.0-or-later
#include "nec/touchstone.h"

#include "toolkit/errors.h"
#include "toolkit/language.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QList>
#include <cmath>
#include <numbers>

namespace {

// Converts between Touchstone text and a sweep of impedances in ohms. The reader goes through the
// text once, line by line: header lines set the options and flags, and each data line is checked
// against them and turned into an impedance at once. What depends on the whole text, such as the
// announced count and the reflections against the final reference, waits until the loop is over.
// The writer applies the inverse conversions and puts its header in the order the reader demands.
// Reading from disk only adds a size limit and the file's name in errors.
constexpr double Degree = std::numbers::pi / 180;

// Never returns, so the code after each check can rely on the condition having held.
[[noreturn]] void refuse(int line, const QString& what)
{
    throw QuorError(Quor::tr("Fichier de mesure, ligne %1 : %2").arg(line).arg(what));
}

double unitHz(TouchstoneUnit u)
{
    switch (u) {
    case TouchstoneUnit::Hz:
        return 1;
    case TouchstoneUnit::KHz:
        return 1e3;
    case TouchstoneUnit::MHz:
        return 1e6;
    case TouchstoneUnit::GHz:
        return 1e9;
    }
    // Reached by none of the four units; it gives the same scale as the default unit.
    return 1e9;
}

struct Options {
    TouchstoneUnit unit = TouchstoneUnit::GHz;
    TouchstoneParameter parameter = TouchstoneParameter::S;
    TouchstoneFormat format = TouchstoneFormat::MA;
    double r = 50;
};

Options readOptions(const QList<QByteArray>& tokens, int line)
{
    Options o;
    // Token 0 is the one holding "#". When an option is given twice, the later one wins.
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        // Upper case is for comparing only; the error for an unknown option quotes the token as it
        // was typed.
        const QByteArray t = tokens[i].toUpper();
        if (t == "HZ")
            o.unit = TouchstoneUnit::Hz;
        else if (t == "KHZ")
            o.unit = TouchstoneUnit::KHz;
        else if (t == "MHZ")
            o.unit = TouchstoneUnit::MHz;
        else if (t == "GHZ")
            o.unit = TouchstoneUnit::GHz;
        else if (t == "S")
            o.parameter = TouchstoneParameter::S;
        else if (t == "Y")
            o.parameter = TouchstoneParameter::Y;
        else if (t == "Z")
            o.parameter = TouchstoneParameter::Z;
        else if (t == "H" || t == "G")
            refuse(line,
                Quor::tr("paramètres %1 : ceux d'un réseau à deux ports, pas d'une mesure à un port.")
                    .arg(QString::fromLatin1(t)));
        else if (t == "MA")
            o.format = TouchstoneFormat::MA;
        else if (t == "DB")
            o.format = TouchstoneFormat::DB;
        else if (t == "RI")
            o.format = TouchstoneFormat::RI;
        else if (t == "R") {
            bool ok = false;
            // An "R" at the end of the line has no token after it: ok then stays false and the
            // line is refused, without reading past the list.
            const double r = i + 1 < tokens.size() ? tokens[i + 1].toDouble(&ok) : 0;
            if (!ok || !std::isfinite(r) || r <= 0)
                refuse(line, Quor::tr("« R » doit être suivi de la résistance de référence, positive, en ohms."));
            o.r = r;
            // Steps over the resistance just read, which would otherwise be taken for an unknown
            // option on the next turn.
            ++i;
        } else
            refuse(line,
                Quor::tr("« %1 » n'est pas une option de ligne « # ».").arg(QString::fromLatin1(tokens[i].left(20))));
    }
    return o;
}

// Refuses infinities and NaN as well as text, so callers get a finite value and need check only
// its range. The quoted token is cut to 20 bytes to keep the message short.
double number(const QByteArray& token, int line)
{
    bool ok = false;
    const double v = token.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        refuse(line, Quor::tr("« %1 » n'est pas un nombre.").arg(QString::fromLatin1(token.left(20))));
    return v;
}

} // namespace

// Zero when z equals r; 100 ohms against 50 gives 50 / 150 = 1/3. The two functions are inverses,
// and the reader and the writer both depend on that.
std::complex<double> reflectionOf(std::complex<double> z, double r) { return (z - r) / (z + r); }

// For 1/3 against 50 ohms: 50 × (4/3) / (2/3) = 100 ohms. A gamma of exactly 1 divides by zero, so
// the reader tests for it before calling.
std::complex<double> impedanceOf(std::complex<double> gamma, double r) { return r * (1.0 + gamma) / (1.0 - gamma); }

Sweep readTouchstone(const QByteArray& text)
{
    Sweep sweep;
    Options options;
    bool haveOptions = false, version2 = false, inData = false, ended = false, sawKeyword = false;
    // An expected count of -1 means none was announced; ports stays 0 until the keyword has given
    // 1.
    int ports = 0, expected = -1, expectedLine = 0, lineNumber = 0, optionLine = 0, dataLine = 0;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& raw : lines) {
        // Counted before any line is skipped, so the numbers in messages match the file with its
        // comments and blank lines.
        ++lineNumber;
        QByteArray line = raw;
        if (const qsizetype bang = line.indexOf('!'); bang >= 0)
            line.truncate(bang);
        // Also removes the carriage return that splitting at the line feed leaves in files with
        // Windows line ends.
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // Tested after empty lines are skipped, so blanks and comments may still follow "[End]".
        if (ended)
            refuse(lineNumber, Quor::tr("rien ne doit suivre « [End] »."));
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            if (close < 0)
                refuse(lineNumber, Quor::tr("mot-clé sans « ] »."));
            // The key keeps both brackets and is in lower case, which is how the comparisons below
            // spell it.
            const QByteArray key = line.left(close + 1).toLower();
            const QByteArray rest = line.mid(close + 1).trimmed();
            if (key == "[version]") {
                // Comments and blank lines may come before "[Version]", since they set none of
                // these flags.
                if (sawKeyword || haveOptions || !sweep.points.empty())
                    refuse(lineNumber, Quor::tr("« [Version] » doit ouvrir le fichier."));
                if (rest.toDouble() < 2)
                    refuse(lineNumber,
                        Quor::tr("version « %1 » inconnue (2.0 attendue).").arg(QString::fromLatin1(rest.left(20))));
                version2 = true;
            } else if (!version2) {
                refuse(lineNumber,
                    Quor::tr("mot-clé « %1 » dans un fichier sans « [Version] 2.0 ».")
                        .arg(QString::fromLatin1(key.left(30))));
            } else if (key == "[number of ports]") {
                // Read as a number first: any value, however large, is said, never converted blindly.
                const double n = number(rest, lineNumber);
                if (n != 1)
                    refuse(lineNumber,
                        Quor::tr("fichier à %1 ports : Quor lit les mesures à un port.")
                            .arg(QString::number(n, 'g', 6)));
                ports = 1;
            } else if (key == "[number of frequencies]") {
                const double n = number(rest, lineNumber);
                // The upper bound keeps the conversion to int in range, and the floor test refuses
                // a count such as 2.5.
                if (!(n >= 1 && n <= 1e9) || n != std::floor(n))
                    refuse(lineNumber, Quor::tr("« [Number of Frequencies] » doit être un nombre entier positif."));
                expected = int(n);
                expectedLine = lineNumber;
            } else if (key == "[reference]") {
                // One port needs one resistance, so further values on the line are ignored. With
                // nothing after the keyword, the current R stays.
                if (!rest.isEmpty())
                    options.r = number(rest.simplified().split(' ').first(), lineNumber);
                if (!(options.r > 0))
                    refuse(lineNumber, Quor::tr("la résistance de référence doit être positive."));
            } else if (key == "[network data]") {
                // Once inData is set, the port count and the options are known to be present, so
                // the data lines need not test the ports again.
                if (ports != 1)
                    refuse(lineNumber, Quor::tr("« [Number of Ports] 1 » doit précéder les données."));
                if (!haveOptions)
                    refuse(lineNumber, Quor::tr("la ligne d'options « # » doit précéder les données."));
                inData = true;
                dataLine = lineNumber;
            } else if (key == "[end]") {
                if (!inData)
                    refuse(lineNumber, Quor::tr("« [End] » sans « [Network Data] »."));
                ended = true;
            } else if (key == "[noise data]" || key == "[number of noise frequencies]" || key == "[two-port data order]"
                || key == "[mixed-mode order]") {
                refuse(lineNumber,
                    Quor::tr("« %1 » n'a pas sa place dans une mesure à un port.")
                        .arg(QString::fromLatin1(line.left(close + 1))));
            } else if (key == "[matrix format]" || key == "[begin information]" || key == "[end information]") {
                // Nothing to read for one port.
            } else {
                refuse(lineNumber,
                    Quor::tr("mot-clé « %1 » inconnu.")
                        .arg(QString::fromLatin1(line.left(std::min<qsizetype>(close + 1, 30)))));
            }
            // Set after "[Version]" itself as well, which is what refuses a second one.
            sawKeyword = true;
            continue;
        }
        if (line.startsWith('#')) {
            // Later option lines are skipped without being parsed, so an error in one of them is
            // not reported.
            if (!haveOptions) {
                // In version 2.0 a later "[Reference]" replaces its R.
                options = readOptions(line.simplified().split(' '), lineNumber);
                haveOptions = true;
                optionLine = lineNumber;
            }
            continue; // only the first option line counts
        }
        if (!haveOptions)
            refuse(lineNumber, Quor::tr("des données avant la ligne d'options « # »."));
        // Version 1 data needs only the option line before it; in version 2.0 the data section
        // must also have been opened.
        if (version2 && !inData)
            refuse(lineNumber, Quor::tr("des données hors de « [Network Data] »."));
        // simplified turns tabs and repeated spaces into single spaces, so the split yields no
        // empty fields and the count below is exact.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A frequency and four complex values make nine fields. This comes before the general
        // count test so that such a file gets the more telling message.
        if (fields.size() == 9)
            refuse(
                lineNumber, Quor::tr("9 nombres : les données d'un réseau à deux ports, pas d'une mesure à un port."));
        if (fields.size() != 3)
            refuse(lineNumber,
                Quor::tr("%1 nombres au lieu de 3 (la fréquence et une valeur complexe).").arg(fields.size()));
        const double f = number(fields[0], lineNumber) * unitHz(options.unit);
        const double a = number(fields[1], lineNumber), b = number(fields[2], lineNumber);
        // Zero is accepted as a frequency.
        if (!(f >= 0))
            refuse(lineNumber, Quor::tr("fréquence négative."));
        // Compared in hertz, after the unit is applied. An equal frequency is refused too, which
        // keeps the points strictly increasing.
        if (!sweep.points.empty() && !(f > sweep.points.back().hz))
            refuse(lineNumber, Quor::tr("la fréquence recule ou se répète : elles doivent croître strictement."));
        std::complex<double> v;
        switch (options.format) {
        case TouchstoneFormat::RI:
            v = { a, b };
            break;
        case TouchstoneFormat::MA:
            // The file's angles are in degrees and std::polar takes radians: 0.5 at 90° becomes
            // 0.5i.
            v = std::polar(a, b * Degree);
            break;
        case TouchstoneFormat::DB:
            // Decibels of a magnitude, hence the division by 20: -20 dB is 0.1.
            v = std::polar(std::pow(10.0, a / 20), b * Degree);
            break;
        }
        std::complex<double> z;
        switch (options.parameter) {
        case TouchstoneParameter::S:
            // The conversion divides by 1 - v. At a distance of 1e-12 from 1, with R 50, the
            // impedance would already be around 1e14 ohms.
            if (std::abs(1.0 - v) < 1e-12)
                refuse(lineNumber, Quor::tr("S11 = 1 : une impédance infinie."));
            z = impedanceOf(v, options.r);
            break;
        case TouchstoneParameter::Z:
            // A version 1 value of 2 with R 50 is 100 ohms; a version 2.0 value is in ohms
            // already.
            z = version2 ? v : v * options.r;
            break;
        case TouchstoneParameter::Y: {
            // A version 1 value of 0.5 with R 50 is 0.01 siemens, so 100 ohms.
            const std::complex<double> y = version2 ? v : v / options.r;
            if (std::abs(y) == 0)
                refuse(lineNumber, Quor::tr("Y = 0 : une impédance infinie."));
            z = 1.0 / y;
            break;
        }
        }
        // Catches what overflows although each number read was finite, such as a decibel value so
        // large that its power of ten is infinite.
        if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
            refuse(lineNumber, Quor::tr("la valeur ne donne pas d'impédance finie."));
        // The reflection is a placeholder until the loop after the final checks fills it in.
        sweep.points.push_back({ f, z, lineNumber, 0 });
    }
    // A version 1 file simply stops, so only version 2.0 can be recognised as cut short.
    if (version2 && !ended)
        throw QuorError(
            Quor::tr("Fichier de mesure : « [End] » attendu après la dernière ligne de données (ligne %1), le fichier "
                     "s'arrête sans.")
                .arg(sweep.points.empty() ? std::max(dataLine, optionLine) : sweep.points.back().line));
    if (sweep.points.empty())
        throw QuorError(version2
                ? Quor::tr("Fichier de mesure : aucune donnée entre « [Network Data] » (ligne %1) et « [End] » ; une "
                           "ligne par fréquence était attendue (la fréquence et une valeur complexe).")
                      .arg(dataLine)
                : optionLine > 0
                ? Quor::tr("Fichier de mesure : aucune donnée après la ligne d'options « # » (ligne %1) ; une ligne par "
                           "fréquence était attendue (la fréquence et une valeur complexe).")
                      .arg(optionLine)
                : Quor::tr("Fichier de mesure : aucune donnée ; une ligne d'options « # » puis une ligne par fréquence "
                           "étaient attendues."));
    // The -1 of an unannounced count must be ruled out first, as it would turn into a huge size_t.
    // Announcing 3 and giving 2 is refused.
    if (expected >= 0 && size_t(expected) != sweep.points.size())
        throw QuorError(Quor::tr("Fichier de mesure : « [Number of Frequencies] » (ligne %1) annonce %2 fréquences, "
                                 "%3 lues.")
                            .arg(expectedLine)
                            .arg(expected)
                            .arg(sweep.points.size()));
    sweep.referenceOhms = options.r;
    // Computed back from the impedance, so S, Y and Z files are all judged the same way. With R
    // 50, z = -10 ohms gives |-60 / 40| = 1.5, which is not passive.
    for (SweepPoint& p : sweep.points)
        p.reflection = std::abs(reflectionOf(p.z, options.r));
    return sweep;
}

QByteArray writeTouchstone(const Sweep& sweep, const TouchstoneForm& form)
{
    // These three arrays are indexed by the enum values, so their order must follow the
    // declarations in the header.
    const char* units[] = { "Hz", "kHz", "MHz", "GHz" };
    const char* parameters[] = { "S", "Y", "Z" };
    const char* formats[] = { "MA", "DB", "RI" };
    QByteArray t = "! written by Quor\n";
    if (form.version2)
        t += "[Version] 2.0\n";
    t += QByteArray("# ") + units[int(form.unit)] + ' ' + parameters[int(form.parameter)] + ' '
        + formats[int(form.format)] + " R " + QByteArray::number(form.referenceOhms, 'g', 12) + '\n';
    // Comes after the option line because the reader refuses "[Network Data]" until it has seen
    // both the options and the port count.
    if (form.version2)
        t += "[Number of Ports] 1\n[Number of Frequencies] " + QByteArray::number(qsizetype(sweep.points.size()))
            + "\n[Network Data]\n";
    const double r = form.referenceOhms;
    for (const SweepPoint& p : sweep.points) {
        std::complex<double> v;
        switch (form.parameter) {
        case TouchstoneParameter::S:
            v = reflectionOf(p.z, r);
            break;
        case TouchstoneParameter::Z:
            // Undoes the reader's scaling: 100 ohms against 50 is written as 2 in version 1 and as
            // 100 in version 2.0.
            v = form.version2 ? p.z : p.z / r;
            break;
        case TouchstoneParameter::Y:
            // The normalised admittance is r / z, so 100 ohms against 50 gives 0.5 in version 1
            // and 0.01 in version 2.0.
            v = form.version2 ? 1.0 / p.z : r / p.z;
            break;
        }
        double a = v.real(), b = v.imag();
        if (form.format == TouchstoneFormat::MA) {
            a = std::abs(v);
            b = std::arg(v) / Degree;
        } else if (form.format == TouchstoneFormat::DB) {
            a = 20 * std::log10(std::abs(v));
            b = std::arg(v) / Degree;
        }
        // The frequency is divided by the factor the reader multiplies by: 7100000 Hz is written
        // as 7.1 in MHz.
        t += QByteArray::number(p.hz / unitHz(form.unit), 'g', 15) + ' ' + QByteArray::number(a, 'g', 15) + ' '
            + QByteArray::number(b, 'g', 15) + '\n';
    }
    if (form.version2)
        t += "[End]\n";
    return t;
}

Sweep readTouchstoneFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw QuorError(Quor::tr("%1 : %2").arg(path, f.errorString()));
    // Checked before readAll, so an oversized file is not loaded into memory. The shift by 20
    // turns bytes into the megabytes shown, here 16.
    if (f.size() > MaxSweepFileBytes)
        throw QuorError(
            Quor::tr("%1 : plus de %2 Mo, ce n'est pas une mesure.").arg(path).arg(MaxSweepFileBytes >> 20));
    try {
        return readTouchstone(f.readAll());
    } catch (const QuorError& e) {
        // The error is thrown again with the short file name in front, keeping the line number
        // already in its text.
        throw QuorError(Quor::tr("%1 : %2").arg(QFileInfo(path).fileName(), e.text));
    }
}
