// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_file.h"
#include "toolkit/language.h"

#include "toolkit/errors.h"

#include <QSaveFile>

// Encodes the image as PNG into a QSaveFile, stopping at the first failing step, so commit()
// replaces the target only after a complete write.
void saveImageFile(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        throw QuorError(Quor::tr("Impossible d'écrire l'image %1 : %2").arg(path, file.errorString()));
}
