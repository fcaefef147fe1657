// The menu command of the line-length finder.

#include "app/str_to_real.h"
#include "app/tform1.h"
#include "finder/tform4.h"
#include "toolkit/checked.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

void TForm1::LongueursLigneClick(QObject*)
{
    // The inputs as a run reads them, with the run's defaults for empty boxes.
    FinderInput input;
    input.branch = LongDip->text().isEmpty() ? QStringLiteral("0") : LongDip->text();
    input.K_Dip = StrToReal(CoefDip->text().isEmpty() ? QStringLiteral("0.97") : CoefDip->text());
    input.K_Ech = StrToReal(CbCoefEch->currentText().isEmpty() ? QStringLiteral("0.97") : CbCoefEch->currentText());
    input.Val_Freq = state.Val_Freq;
    input.Tab_Freq = state.Tab_Freq;
    input.tuning = Tuning{ChSerie_bas->isChecked(), ChSerie_moy->isChecked(), ChPara->isChecked()};
    input.Lim_Bas = state.Lim_Bas;
    input.Lim_Moy = state.Lim_Moy;
    input.Lim_Haut = state.Lim_Haut;
    TForm4 finder(this, input, [this](qint32 length) { LongEch->setText(IntToStr(length)); });
    finder.exec();
}
