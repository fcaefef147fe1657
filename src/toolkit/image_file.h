// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures written to files whole or not at all: into a temporary file beside
// the target, renamed over it only once complete.

#include <QImage>
#include <QString>

// PNG, whatever the name's end. Throws a QuorError naming the path.
void saveImageFile(const QImage& image, const QString& path);
