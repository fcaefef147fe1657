// The radiation view.

#include "app/tform1.h"
#include "toolkit/canvas.h"

void TForm1::LobesRayonClick(QObject*) {}
void TForm1::DessineLobes(Canvas&) {}
