// Adjustment modes and pointer tracking over the plot.

#include "app/tform1.h"

void TForm1::ClicABClick(QObject*) {}
void TForm1::ClicBCClick(QObject*) {}
void TForm1::ClicBbougeClick(QObject*) {}
void TForm1::Image1MouseMove(QObject*, Qt::KeyboardModifiers, qint32, qint32) {}
void TForm1::Image1MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, qint32, qint32) {}
