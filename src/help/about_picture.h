#pragma once
#include <QImage>

// The About window's picture: a doublet over its ladder line against the sky.
QImage aboutPicture();
