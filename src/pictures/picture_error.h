// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <stdexcept>

namespace pictures {

// A picture that could not be loaded: missing, unreadable or not a JPEG
// image libjpeg can decode. what() names the picture and the problem.
class PictureError : public std::runtime_error {
public:
    PictureError(const QString& picture, const QString& problem);

    const QString& picture() const { return picture_; }
    const QString& problem() const { return problem_; }

private:
    QString picture_;
    QString problem_;
};

}  // namespace pictures
