// The run command: inputs to electrical lengths, coordinate system, drawing.

#include "app/tform1.h"
#include "toolkit/canvas.h"

void TForm1::B_LancerClick(QObject*) {}
void TForm1::LongDipChange(QObject*) {}
void TForm1::LanceCalcul(Canvas&) {}
void TForm1::PrepareCadre(Canvas&) {}
void TForm1::DessineSinusoide(Canvas&) {}
void TForm1::LimiteBasChange(QObject*) {}
void TForm1::LimitMoyenneChange(QObject*) {}
void TForm1::LimiteHautChange(QObject*) {}
void TForm1::LimiteSelect(QObject*) {}
