// The band editor's menu command.

#include "app/tform1.h"

void TForm1::FrqBandeClick(QObject*) {}
