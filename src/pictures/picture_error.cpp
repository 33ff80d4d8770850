// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/picture_error.h"

namespace pictures {

// Both strings go in through one arg() call, so a "%2" inside a picture's name is not replaced by
// the problem.
PictureError::PictureError(const QString& picture, const QString& problem)
    : std::runtime_error(
          QStringLiteral("cannot load picture \"%1\": %2").arg(picture, problem).toStdString()),
      picture_(picture),
      problem_(problem)
{
}

}  // namespace pictures
