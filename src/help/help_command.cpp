// Help command, F1 and the About window.

#include "app/tform1.h"

void TForm1::FormKeyDown(QObject*, quint16&, Qt::KeyboardModifiers) {}
void TForm1::B_AideClick(QObject*) {}
void TForm1::A_ProposClick(QObject*) {}
