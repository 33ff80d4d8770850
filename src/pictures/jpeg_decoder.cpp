// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/jpeg_decoder.h"

#include "pictures/jpeg_error_trap.h"
#include "pictures/picture_error.h"

namespace pictures {

namespace {

// Everything that may end in the trap runs here, between setjmp
// and the return, with no C++ objects of its own that a jump would skip
// destroying. Returns false with trap.message filled in on failure.
bool decompress(jpeg_decompress_struct& cinfo, JpegErrorTrap& trap, const QByteArray& data,
                QImage& image)
{
    if (setjmp(trap.escape))
        return false;

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);

    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGB888);
    if (image.isNull()) {
        std::snprintf(trap.message, sizeof trap.message,
                      "an image of %u x %u pixels does not fit in memory", cinfo.output_width,
                      cinfo.output_height);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray& data, const QString& name)
{
    // A damaged picture is an error here, not a warning.
    JpegErrorTrap trap{};
    // Zeroed, so destroying it is safe even if creating it failed.
    jpeg_decompress_struct cinfo{};
    installErrorTrap(cinfo, trap, JpegWarnings::AreErrors);

    QImage image;
    const bool decoded = decompress(cinfo, trap, data, image);
    jpeg_destroy_decompress(&cinfo);
    if (!decoded)
        throw PictureError(name, QString::fromUtf8(trap.message));
    return image;
}

}  // namespace pictures
