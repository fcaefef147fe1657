// SPDX-License-Identifier: GPL-3.0-or-later
#include "finder_window.h"
#include "toolkit/language.h"
#include "toolkit/number_text.h"

#include "core/colours.h"
#include "finder/finder_text.h"
#include "nec/deck.h"
#include "nec/engine.h"
#include "station/station_value.h"
#include "toolkit/checked.h"
#include "toolkit/fonts.h"
#include "toolkit/guard.h"
#include "toolkit/widgets.h"
#include "tuner/tuner_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

FinderWindow::FinderWindow(
    QWidget* owner, const FinderInput& in, qint32 currentLength, MessageBoxes& b, std::function<void(qint32)> onApply)
    : QDialog(owner)
    , input(in)
    , boxes(b)
    , apply(std::move(onApply))
{
    setObjectName(QStringLiteral("finderWindow"));
    setWindowTitle(Quor::tr("Longueurs de ligne conseillées"));
    setWindowColour(this, colours::clGradientInactiveCaption);
    setFont(uiFont(13));
    QString settingsNotice, notice; // settings missing: the defaults, as the impedance window says
    settings = loadAntennaSettings(QString::fromLatin1(AntennaSettingsFileName), settingsNotice);
    input.edges = loadBandEdges(QString::fromLatin1(BandEdgesFileName), notice);
    // The station's line (a measured type's figures when one is chosen) and its tuner.
    QString stationNotice;
    station = loadStationFiles(stationNotice);
    const Line ladder = stationLadder(settings, station.chain, 1, 1);
    input.z0 = ladder.z0;
    input.lossDb100m = ladder.lossDb100m;

    auto* layout = new QVBoxLayout(this);
    const QString tuning = in.tuning.para ? Quor::tr("accord parallèle")
        : in.tuning.serieBas              ? Quor::tr("accord série, basse impédance")
                                          : Quor::tr("accord série, basse ou moyenne impédance");
    antennaLabel = new QLabel(Quor::tr("Branche : %1 cm, coefficient %2 ; ligne : coefficient %3 ; %4")
                                  .arg(in.branch, numberText(in.K_Dip, 6), numberText(in.K_Ech, 6), tuning),
        this);
    antennaLabel->setObjectName(QStringLiteral("antennaLabel"));
    if (const QString outside = referencesOutsideEdges(input.Val_Freq, input.Tab_Freq, input.edges); !outside.isEmpty())
        antennaLabel->setText(antennaLabel->text() + QLatin1Char('\n') + outside);
    antennaLabel->setWordWrap(true);
    layout->addWidget(antennaLabel);

    auto* model = new QHBoxLayout;
    model->addWidget(new QLabel(Quor::tr("Modèle :"), this));
    modelBox = new QComboBox(this);
    modelBox->setObjectName(QStringLiteral("modelBox"));
    modelBox->addItem(Quor::tr("tracé idéal"));
    modelBox->addItem(Quor::tr("antenne réelle (NEC-2)"));
    modelBox->addItem(Quor::tr("antenne réelle et votre boîte d'accord"));
    modelBox->setToolTip(Quor::tr("Le tracé idéal suit le tracé des zones ; l'antenne réelle utilise les "
                                  "impédances calculées par NEC-2 et les réglages de la fenêtre des impédances ; "
                                  "avec votre boîte, une longueur convient quand la boîte de la fenêtre « Boîte "
                                  "d'accord » l'accorde avec des pertes totales d'au plus la limite"));
    model->addWidget(modelBox);
    maxLossEdit = new QLineEdit(QStringLiteral("1"), this);
    maxLossEdit->setObjectName(QStringLiteral("maxLossEdit"));
    maxLossEdit->setFixedWidth(50);
    maxLossEdit->setAlignment(Qt::AlignRight);
    maxLossEdit->setToolTip(Quor::tr("Pertes totales admises, boîte et ligne, en dB"));
    auto* maxLossLabel = new QLabel(Quor::tr("pertes max (dB) :"), this);
    model->addWidget(maxLossLabel);
    model->addWidget(maxLossEdit);
    auto showLoss = [this, maxLossLabel] {
        maxLossEdit->setVisible(modelBox->currentIndex() == 2);
        maxLossLabel->setVisible(modelBox->currentIndex() == 2);
    };
    showLoss();
    connect(modelBox, &QComboBox::currentIndexChanged, this, showLoss);
    wholeBandBox = new QCheckBox(Quor::tr("sur toute la bande"), this);
    wholeBandBox->setObjectName(QStringLiteral("wholeBandBox"));
    wholeBandBox->setToolTip(Quor::tr("Une longueur ne convient à une bande que si elle convient à toutes ses "
                                      "fréquences : les deux bords, la référence et des points entre eux"));
    model->addWidget(wholeBandBox);
    model->addStretch();
    layout->addLayout(model);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(Quor::tr("Longueur physique de la ligne de"), this));
    auto lengthEdit = [&](const char* name, qint32 value) {
        auto* e = new QLineEdit(QString::number(value), this);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(70);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    fromEdit = lengthEdit("fromEdit", in.from);
    range->addWidget(fromEdit);
    range->addWidget(new QLabel(Quor::tr("à"), this));
    toEdit = lengthEdit("toEdit", in.to);
    range->addWidget(toEdit);
    range->addWidget(new QLabel(QStringLiteral("cm"), this));
    range->addStretch();
    layout->addLayout(range);

    messageLabel = new QLabel(notice, this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    setTextColour(messageLabel, colours::clMaroon);
    layout->addWidget(messageLabel);

    modelNote = new QLabel(this);
    modelNote->setObjectName(QStringLiteral("modelNote"));
    modelNote->setWordWrap(true);
    layout->addWidget(modelNote);

    lengthList = new QListWidget(this);
    lengthList->setObjectName(QStringLiteral("lengthList"));
    layout->addWidget(lengthList, 1);

    pictureView = new FinderPictureView(this);
    pictureView->setObjectName(QStringLiteral("pictureView"));
    pictureView->picture.current = currentLength;
    pictureView->picture.Val_Freq = &input.Val_Freq;
    pictureView->picture.result = &found;
    layout->addWidget(pictureView, 1);

    status = addStatusRow(this, layout, Quor::tr("Appliquer"), "applyButton");
    statusLabel = status.status;
    cancelButton = status.cancel;
    applyButton = status.action;
    applyButton->setToolTip(Quor::tr("Met le milieu de l'intervalle choisi dans la longueur du feeder"));
    closeButton = status.close;
    resize(640, 560);

    // Every signal goes through the guard, as the main window's do.
    auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler](auto&&...) { runGuarded(boxes, handler); });
    };
    on(fromEdit, &QLineEdit::textChanged, [this] { search(); });
    on(toEdit, &QLineEdit::textChanged, [this] { search(); });
    on(modelBox, &QComboBox::currentIndexChanged, [this] { search(); });
    on(wholeBandBox, &QCheckBox::toggled, [this] { search(); });
    on(maxLossEdit, &QLineEdit::textChanged, [this] { search(); });
    on(lengthList, &QListWidget::currentRowChanged, [this] {
        const int row = lengthList->currentRow();
        applyButton->setEnabled(row >= 0 && row < int(pictureView->picture.listed.size()));
        pictureView->picture.selected = applyButton->isEnabled() ? row : -1;
        pictureView->update();
    });
    connect(pictureView, &FinderPictureView::intervalClicked, this,
        [this](int index) { runGuarded(boxes, [this, index] { lengthList->setCurrentRow(index); }); });
    on(applyButton, &QPushButton::clicked, [this] { applySelected(); });
    on(cancelButton, &QPushButton::clicked, [this] {
        cancelEngine();
        feedsKey.clear();
        status.showError(Quor::tr("Calcul NEC-2 annulé : changez un réglage pour le relancer."));
    });
    on(closeButton, &QPushButton::clicked, [this] { reject(); });
    on(status.retry, &QPushButton::clicked, [this] {
        feedsKey.clear();
        search();
    });
    runGuarded(boxes, [this] { search(); });
}

FinderWindow::~FinderWindow() { cancelEngine(); }

void FinderWindow::applySelected()
{
    const int row = lengthList->currentRow();
    const auto& listed = pictureView->picture.listed;
    if (row < 0 || row >= int(listed.size()))
        return;
    apply(listed[size_t(row)].middle);
    accept();
}

void FinderWindow::search()
{
    found = {};
    pictureView->picture.listed.clear();
    pictureView->picture.selected = -1;
    lengthList->clear();
    messageLabel->clear();
    applyButton->setEnabled(false);
    pictureView->update();
    qint32 from = 0, to = 0;
    if (!tryStrToInt(fromEdit->text(), from) || !tryStrToInt(toEdit->text(), to)) {
        messageLabel->setText(Quor::tr("Les deux bornes de la plage doivent être des nombres entiers de centimètres."));
        return;
    }
    input.from = from;
    input.to = to;
    input.wholeBand = wholeBandBox->isChecked();
    input.model = modelBox->currentIndex() == 2 ? FinderModel::Tuner
        : modelBox->currentIndex() == 1         ? FinderModel::Nec
                                                : FinderModel::Ideal;
    modelNote->setText(input.model == FinderModel::Ideal
            ? Quor::tr("|Y| : hauteur de la courbe du tracé à l'extrémité de la ligne, de 0 à 1, comparée au seuil "
                       "de la zone ; la marge est l'écart à ce seuil, dans la même unité.")
            : input.model == FinderModel::Nec
            ? Quor::tr("|Z_C| en ohms à l'extrémité de la ligne, calculé avec NEC-2 ; la marge est l'écart au "
                       "seuil de la zone, en ohms.")
            : Quor::tr("Pertes totales de la boîte et de la ligne ; la marge est ce qui reste sous la limite, en dB."));
    if (input.model == FinderModel::Tuner) {
        input.tuner.parts = stationTunerParts(station.chain, station.mine);
        input.tuner.balun = station.chain.balun;
        input.tuner.powerW = station.chain.powerW.toDouble();
        const bool ok = readTypedNumber(maxLossEdit->text(), input.maxLossDb) == TypedNumber::Read;
        if (!ok || !(input.maxLossDb > 0) || input.maxLossDb > 100) {
            messageLabel->setText(Quor::tr("Les pertes max doivent être un nombre de dB positif."));
            return;
        }
    }
    pictureView->picture.from = from;
    pictureView->picture.to = to;
    if (input.model == FinderModel::Ideal && job.running()) {
        cancelEngine(); // the idealised model needs no NEC-2
        feedsKey.clear();
        status.showDone(QString());
    }

    if (input.model != FinderModel::Ideal) {
        Antenna a;
        try {
            a = antennaOf(branchCentimetres(input.branch) / 100.0, settings);
            checkAntenna(a);
        } catch (const QuorError& e) {
            messageLabel->setText(e.text);
            return;
        }
        const std::vector<double> kHz = necFrequenciesKHz(input);
        std::vector<double> mhz;
        for (double f : kHz)
            mhz.push_back(f / 1000);
        QString key;
        try {
            key = impedanceDeck(a, mhz); // refuses a wire the engine cannot model
        } catch (const QuorError& e) {
            messageLabel->setText(e.text);
            return;
        }
        if (key != feedsKey) {
            input.feeds.clear();
            feedsKey = key;
            startEngine(a, kHz);
            return;
        }
        if (input.feeds.empty())
            return; // NEC-2 is running, or failed and said so
    }
    try {
        found = findLineLengths(input);
    } catch (const QuorError& e) {
        found = {};
        messageLabel->setText(e.text);
        return;
    }
    showResult();
}

void FinderWindow::startEngine(const Antenna& a, const std::vector<double>& kHz)
{
    cancelEngine();
    if (!engineAvailable()) {
        status.showError(engineMissingMessage());
        return;
    }
    status.showBusy(Quor::tr("Calcul NEC-2 en cours (%1 fréquences)…").arg(kHz.size()));
    job.start(
        [a, kHz](const std::atomic<bool>* cancelled) {
            Feeds r;
            try {
                std::vector<double> mhz;
                for (double f : kHz)
                    mhz.push_back(f / 1000);
                const std::vector<FeedPoint> z = feedImpedances(a, mhz, {}, cancelled);
                for (const FeedPoint& p : z) {
                    if (!p.possible()) {
                        r.error = impossibleResultText(p) + QLatin1Char(' ')
                            + Quor::tr("Aucune longueur n'est proposée sur un résultat impossible.");
                        return r;
                    }
                }
                for (size_t i = 0; i < kHz.size(); ++i)
                    r.feeds.emplace_back(kHz[i], z[i].z);
            } catch (const EngineError& e) {
                r.error = e.text;
                r.timedOut = e.kind == EngineError::Kind::Timeout;
            } catch (const QuorError& e) {
                r.error = e.text;
            }
            return r;
        },
        [this](const Feeds& r) {
            if (!r.error.isEmpty()) {
                feedsKey.clear();
                status.showError(r.error);
                if (r.timedOut)
                    status.offerRetry();
                return;
            }
            status.showDone(QString());
            input.feeds = r.feeds;
            runGuarded(boxes, [this] { search(); });
        });
}

void FinderWindow::cancelEngine()
{
    job.cancel();
    status.setBusy(false);
}
