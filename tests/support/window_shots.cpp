// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the main window in a temporary folder holding the delivered band file,
// runs the default plot, opens one window, waits for NEC-2 where it computes,
// and saves the picture the program draws of it:
//   window_shots fr|en
//   main|lobes|bands|about|impedances|finder|radiation|tuner|shape|measure|analyser|notuner|budget|station|commonmode|
//   paths|radiation-station
//   OUTPUT.png
// (shape: the impedance window's group for the shape, set to a V sloping
// down from 12 m to ends at 4 and 6 m, 140 degrees apart seen from above;
// measure: the measurement window with a sweep the program makes itself from
// its model of a slightly different doublet behind a slightly different line;
// analyser: the same doublet read from a stand-in NanoVNA on a
// pseudo-terminal, and its dialog over the window while a second reading runs)

#include "app/application.h"
#include "app/tform1.h"
#include "bands/delivered_bands.h"
#include "bands/tform2.h"
#include "budget/budget_window.h"
#include "commonmodewindow/common_mode_window.h"
#include "finder/finder_window.h"
#include "help/tform3.h"
#include "impedance/impedance_window.h"
#include "measure/measure_window.h"
#include "measure/vna_dialog.h"
#include "nec/engine.h"
#include "notuner/notuner_window.h"
#include "pathswindow/paths_window.h"
#include "radiation/radiation_window.h"
#include "standin_vna.h"
#include "stationwindow/antenna_fields.h"
#include "stationwindow/chain_editor.h"
#include "stationwindow/station_window.h"
#include "toolkit/message_boxes.h"
#include "tunerwindow/tuner_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

namespace {

void settle(int ms)
{
    const QDeadlineTimer t(ms);
    while (!t.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// Waits until busy() says the NEC-2 run is over (two minutes at most: the optimiser on a busy machine).
void waitFor(const std::function<bool()>& busy)
{
    const QDeadlineTimer deadline(120000);
    settle(400);
    while (busy() && !deadline.hasExpired())
        settle(50);
    settle(300);
}

// Saves the window's picture. With QUOR_SHOT_FRAME set, also says on the
// standard error whether its frame, title bar included, lies inside the
// screen's available area.
bool shot(QWidget* w, const QString& output)
{
    if (qEnvironmentVariableIsSet("QUOR_SHOT_FRAME")) {
        const QRect frame = w->frameGeometry(), area = w->screen()->availableGeometry();
        fprintf(stderr, "frame %d,%d %dx%d in %d,%d %dx%d: %s\n", frame.x(), frame.y(), frame.width(), frame.height(),
            area.x(), area.y(), area.width(), area.height(), area.contains(frame) ? "inside" : "OUTSIDE");
    }
    return w->grab().save(output);
}

// Saves a modal window opened by trigger, once it shows.
template <class Dialog>
bool shootModal(Dialog*& slot, const std::function<void()>& trigger, const QString& output,
    const std::function<void(Dialog*)>& prepare = {})
{
    bool saved = false;
    QTimer::singleShot(0, [&] {
        Dialog* d = slot;
        settle(300);
        if (prepare)
            prepare(d);
        saved = shot(d, output);
        d->reject();
    });
    trigger();
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList windows = { QStringLiteral("main"), QStringLiteral("lobes"), QStringLiteral("bands"),
        QStringLiteral("about"), QStringLiteral("impedances"), QStringLiteral("finder"), QStringLiteral("radiation"),
        QStringLiteral("tuner"), QStringLiteral("shape"), QStringLiteral("measure"), QStringLiteral("analyser"),
        QStringLiteral("notuner"), QStringLiteral("budget"), QStringLiteral("station"), QStringLiteral("commonmode"),
        QStringLiteral("paths"), QStringLiteral("radiation-station") };
    const std::optional<Language> lang = languageNamed(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    const QString which = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc < 4 || !lang || !windows.contains(which)) {
        std::fprintf(stderr, "usage: window_shots fr|en %s OUTPUT.png\n", qPrintable(windows.join(QLatin1Char('|'))));
        return 2;
    }
    setUpApplication(app, *lang);
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QFile bands(QStringLiteral("Quor.ini"));
    bands.open(QIODevice::WriteOnly);
    bands.write(deliveredBandFile());
    bands.close();

    QtMessageBoxes boxes;
    TForm1 form(boxes);
    form.show();
    settle(300);
    if (which == QLatin1String("about"))
        return shootModal<TForm3>(
                   form.Form3, [&] { form.A_Propos->trigger(); }, output)
            ? 0
            : 1;
    form.B_Lancer->click();
    settle(300);
    if (which == QLatin1String("main"))
        return shot(&form, output) ? 0 : 1;
    if (which == QLatin1String("lobes")) {
        form.LobesRayon->click();
        settle(300);
        return shot(&form, output) ? 0 : 1;
    }
    if (which == QLatin1String("bands"))
        return shootModal<TForm2>(
                   form.Form2, [&] { form.FrqBande->trigger(); }, output)
            ? 0
            : 1;
    if (which == QLatin1String("finder")) {
        // Four bands over whole bands with the real antenna: a compromise.
        for (int k : { 1, 3, 5, 7 })
            form.bandBoxes[k]->click();
        form.LongueursLigne->trigger();
        FinderWindow* f = form.finderWindow;
        f->wholeBandBox->setChecked(true);
        f->modelBox->setCurrentIndex(1);
        waitFor([f] { return f->busy(); });
        settle(300);
        return shot(f, output) ? 0 : 1;
    }
    if (which == QLatin1String("radiation") || which == QLatin1String("radiation-station")) {
        form.radiationAction->trigger();
        RadiationWindow* r = form.radiationWindow;
        waitFor([r] { return r->busy(); });
        if (which == QLatin1String("radiation-station")) {
            r->patternBox->setCurrentIndex(1); // with the line and the earth
            waitFor([r] { return r->busy(); });
        }
        r->table->setCurrentCell(3, 0); // 20 m
        settle(300);
        return shot(r, output) ? 0 : 1;
    }
    if (which == QLatin1String("tuner")) {
        form.tunerAction->trigger();
        TunerWindow* t = form.tunerWindow;
        waitFor([t] { return t->busy(); });
        settle(300);
        return shot(t, output) ? 0 : 1;
    }
    if (which == QLatin1String("station")) {
        form.stationAction->trigger();
        settle(300);
        return shot(form.stationWindow, output) ? 0 : 1;
    }
    if (which == QLatin1String("commonmode")) {
        // The station's defaults, the line running towards the left end, a
        // choke of 1000 ohms.
        QFile antenna(QStringLiteral("Quor-antenne.ini"));
        antenna.open(QIODevice::WriteOnly);
        antenna.write("azimut=90\n");
        antenna.close();
        form.commonModeAction->trigger();
        CommonModeWindow* c = form.commonModeWindow;
        c->chokeBox->setCurrentIndex(int(ChokeKind::Ohms));
        c->chokeEdit->setText(QStringLiteral("1000"));
        waitFor([c] { return c->busy(); });
        waitFor([c] { return c->radiatedBusy(); });
        settle(300);
        return shot(c, output) ? 0 : 1;
    }
    if (which == QLatin1String("paths")) {
        // From Paris, branch 1 towards 30 degrees, to the shipped default
        // targets and a club of one's own; 20 m towards Japan chosen.
        QFile station(QStringLiteral("Quor-station.ini"));
        station.open(QIODevice::WriteOnly);
        station.write("lieu=JN18du\norientation=30\n");
        station.close();
        QFile paths(QStringLiteral("Quor-trajets.ini"));
        paths.open(QIODevice::WriteOnly);
        paths.write("regions=usa-est,japon,afrique-sud\ncible_1=1|FN42|Boston club\n");
        paths.close();
        form.pathsAction->trigger();
        PathsWindow* t = form.pathsWindow;
        waitFor([t] { return t->busy(); });
        for (int row = 0; row < t->table->rowCount(); ++row)
            if (t->table->item(row, 0)->text().contains(QStringLiteral("Jap")) && t->table->item(row, 1)
                && t->table->item(row, 1)->text() == QLatin1String("20 m"))
                t->table->setCurrentCell(row, 0);
        settle(300);
        return shot(t, output) ? 0 : 1;
    }
    if (which == QLatin1String("budget")) {
        // The tuner at the line end against the tuner in the shack through
        // 20 m of RG-58 and a 4:1 balun.
        form.budgetAction->trigger();
        BudgetWindow* b = form.budgetWindow;
        ChainChoice shack;
        shack.place = QStringLiteral("emetteur");
        shack.balun = 4;
        shack.coax = QStringLiteral("rg58");
        shack.coaxM = QStringLiteral("20");
        b->second->show(shack);
        b->compareBox->setChecked(true);
        b->wholeBandBox->setChecked(false);
        waitFor([b] { return b->busy(); });
        settle(300);
        return shot(b, output) ? 0 : 1;
    }
    if (which == QLatin1String("notuner")) {
        // Five bands, a design of the optimiser, and a short search beside it.
        for (int k : { 1, 3, 6 })
            form.bandBoxes[k]->click();
        form.LongDip->setText(QStringLiteral("1390"));
        form.LongEch->setText(QStringLiteral("1243"));
        form.CbCoefEch->setEditText(QStringLiteral("0.9"));
        // 20 m of coax in the station.
        QFile station(QStringLiteral("Quor-station.ini"));
        if (!QFile::exists(station.fileName()) && station.open(QIODevice::WriteOnly))
            station.write("coax=rg213\nlongueur_coax=20\n");
        station.close();
        form.noTunerAction->trigger();
        NoTunerWindow* n = form.noTunerWindow;
        n->branchFromEdit->setText(QStringLiteral("1300"));
        n->branchToEdit->setText(QStringLiteral("1500"));
        n->sectionFromEdit->setText(QStringLiteral("1000"));
        n->sectionToEdit->setText(QStringLiteral("1400"));
        n->z0ListEdit->setText(QStringLiteral("300, 450"));
        n->inputsChanged();
        waitFor([n] { return n->busy(); });
        n->startOptimiser();
        waitFor([n] { return n->busy(); });
        settle(300);
        return shot(n, output) ? 0 : 1;
    }
    if (which == QLatin1String("measure")) {
        // 2 x 20.3 m at 9 m, then 18 m of line of velocity factor 0.90:
        // what the model (2 x 20.6 m at 10 m, 0.92) is compared with.
        Antenna real;
        real.branchM = 20.3;
        real.heightM = 9;
        Line line;
        line.vf = 0.90;
        std::vector<double> mhz;
        for (double f = 6.5; f <= 15.0001; f += 0.1)
            mhz.push_back(f);
        Sweep sweep;
        for (const FeedPoint& p : feedImpedances(real, mhz))
            sweep.points.push_back({ p.freqMHz * 1e6, lineEnd(line, p.z, p.freqMHz).zc });
        QFile file(QStringLiteral("doublet.s1p"));
        file.open(QIODevice::WriteOnly);
        file.write(writeTouchstone(sweep, {}));
        file.close();
        form.measureAction->trigger();
        MeasureWindow* m = form.measureWindow;
        m->openSweep(file.fileName());
        waitFor([m] { return m->busy(); });
        settle(300);
        return shot(m, output) ? 0 : 1;
    }
    if (which == QLatin1String("analyser")) {
        // The doublet of "measure" on a stand-in analyser, 6.8 to 7.4 MHz by 10 kHz.
        Antenna real;
        real.branchM = 20.3;
        real.heightM = 9;
        Line line;
        line.vf = 0.90;
        std::vector<double> mhz;
        for (int k = 0; k <= 60; ++k)
            mhz.push_back(6.8 + k * 0.01);
        std::map<qint64, std::complex<double>> atC;
        for (const FeedPoint& p : feedImpedances(real, mhz))
            atC[std::llround(p.freqMHz * 1e3)] = lineEnd(line, p.z, p.freqMHz).zc;
        StandInOptions o;
        o.load = [atC](double hz) {
            auto at = atC.lower_bound(std::llround(hz / 1e3));
            return (at == atC.end() ? std::prev(at) : at)->second;
        };
        StandInVna device(o);
        o.pointDelayMs = 40;
        StandInVna slow(o);
        form.measureAction->trigger();
        MeasureWindow* m = form.measureWindow;
        auto read = [m](const StandInVna& from) {
            m->openAnalyser();
            VnaDialog* d = m->analyser;
            d->portBox->setEditText(from.path());
            d->rangeButton->setChecked(true);
            d->fromEdit->setText(QStringLiteral("6800"));
            d->toEdit->setText(QStringLiteral("7400"));
            d->pointsEdit->setText(QStringLiteral("61"));
            d->startReading();
            return d;
        };
        read(device);
        waitFor([m] { return m->analyser->busy() || m->busy(); });
        VnaDialog* d = read(slow);
        settle(1500);
        // The dialog over the window, where it shows on the screen.
        QImage picture = m->grab().toImage();
        QPainter p(&picture);
        const QPoint at = d->frameGeometry().topLeft() - m->frameGeometry().topLeft();
        p.drawPixmap(
            QRect(at, d->size()).intersects(picture.rect()) ? at : (picture.rect().center() - d->rect().center()),
            d->grab());
        p.end();
        d->status.cancel->click();
        return picture.save(output) ? 0 : 1;
    }
    form.impedancesAction->trigger();
    ImpedanceWindow* w = form.impedanceWindow;
    waitFor([w] { return w->busy(); });
    if (which == QLatin1String("shape")) {
        // The shape is described in "Ma station"; the impedance window draws it.
        form.stationAction->trigger();
        StationWindow* s = form.stationWindow;
        s->antenna->heightEdit->setText(QStringLiteral("12"));
        s->antenna->leftEndEdit->setText(QStringLiteral("4"));
        s->antenna->rightEndEdit->setText(QStringLiteral("6"));
        s->antenna->planEdit->setText(QStringLiteral("140"));
        waitFor([s, w] { return s->savePending() || w->busy(); });
        settle(300);
        return shot(w->findChild<QWidget*>(QStringLiteral("shapeGroup")), output) ? 0 : 1;
    }
    return shot(w, output) ? 0 : 1;
}
