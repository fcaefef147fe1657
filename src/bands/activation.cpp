// Activation of the main window: defaults, thresholds, band file, band boxes.

#include "app/str_to_real.h"
#include "app/tform1.h"
#include "bands/band_file.h"
#include "toolkit/checked.h"
#include "toolkit/message_boxes.h"
#include "toolkit/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// Sets the main window's working state on activation, labels the band boxes and handles clicks on
// them. FormActivate fills the shared state from fixed defaults and the three threshold fields,
// then loads the band table; MetAJourGBox1 reads that table, so it runs only after a successful
// load. BandeClic later flips single band flags, which another FormActivate would set back to
// true.
void TForm1::FormActivate(QObject*)
{
    CbCoefEch->setEditText(CbCoefEch->itemText(2));
    for (int k = 1; k <= BandCount; ++k) {
        state.Tab_Freq[k] = true;
        state.Tab_Lamda[k] = 0.0;
    }
    state.Lim_Bas = StrToReal(LimiteBasse->text());
    state.Lim_Moy = StrToReal(LimitMoyenne->text());
    state.Lim_Haut = StrToReal(LimiteHaute->text());
    state.AB = false;
    state.BC = false;
    state.ABBC = false;
    state.Move = false;
    state.Amplitude = 2.37;
    state.PosY0 = 2;
    LignePhys->hide();
    L_AC->hide();

    if (!loadBandFile(QString::fromLatin1(BandFileName), state.Val_Freq)) {
        boxes.error(QStringLiteral("Fichier QUOR.INI introuvable"));
        terminateApplication();
        return;
    }
    MetAJourGBox1(this);
}

void TForm1::MetAJourGBox1(QObject*)
{
    for (int k = 1; k <= BandCount; ++k) {
        QCheckBox* box = bandBoxes[k];
        box->setText(IntToStr(state.Val_Freq[k][2]) + QStringLiteral(" m"));
        // The size hint is read after setText so that the width fits the new label.
        box->resize(std::max(24, box->sizeHint().width()), box->height());
    }
}

void TForm1::BandeClic(QObject* Sender)
{
    static const char* const names[BandCount] = {"Ch80m", "Ch40m", "Ch30m", "Ch20m",
                                                 "Ch17m", "Ch15m", "Ch12m", "Ch10m"};
    const QString name = Sender->objectName();
    // A name's place in the list gives the band's index: Ch30m is at 2, so k is 3. The list must
    // therefore follow the table's row order. An unknown name changes nothing.
    for (int k = 1; k <= BandCount; ++k) {
        if (name == QLatin1String(names[k - 1])) {
            state.Tab_Freq[k] = !state.Tab_Freq[k];
            return;
        }
    }
}
