#include "pictures/jpeg_decoder.h"

#include "pictures/picture_error.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace pictures {

namespace {

// libjpeg reports errors through a callback that must not return, and its
// default exits the process. Ours formats the message and jumps back to
// decompress(); C++ exceptions must not cross libjpeg's C frames.
struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is one to the trap
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void escapeWithMessage(j_common_ptr cinfo)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, trap->message);
    std::longjmp(trap->escape, 1);
}

// Level -1 is a warning, which libjpeg raises for truncated or corrupt data
// before patching over it; a damaged picture is an error here. Higher
// levels are trace output and are dropped.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        escapeWithMessage(cinfo);
}

// Everything that may end in escapeWithMessage runs here, between setjmp
// and the return, with no C++ objects of its own that a jump would skip
// destroying. Returns false with trap.message filled in on failure.
bool decompress(jpeg_decompress_struct& cinfo, ErrorTrap& trap, const QByteArray& data,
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
    ErrorTrap trap{};
    jpeg_std_error(&trap.manager);
    trap.manager.error_exit = escapeWithMessage;
    trap.manager.emit_message = onMessage;

    // Zeroed, so destroying it is safe even if creating it failed.
    jpeg_decompress_struct cinfo{};
    cinfo.err = &trap.manager;

    QImage image;
    const bool decoded = decompress(cinfo, trap, data, image);
    jpeg_destroy_decompress(&cinfo);
    if (!decoded)
        throw PictureError(name, QString::fromUtf8(trap.message));
    return image;
}

}  // namespace pictures
