// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg_header.h"

#include "pictures/jpeg_error_trap.h"

namespace {

// A libjpeg failure jumps back into this function, so it holds no locals with destructors. cinfo
// and trap belong to the caller and outlive the jump.
bool readInto(jpeg_decompress_struct& cinfo, pictures::JpegErrorTrap& trap, const QByteArray& data)
{
    // Zero on the first pass, nonzero when an error jumps back. It must come before the first
    // libjpeg call, since creating the decompressor can already fail.
    if (setjmp(trap.escape))
        return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    return true;
}

}  // namespace

std::optional<JpegHeader> readJpegHeader(const QByteArray& data, QString& error)
{
    pictures::JpegErrorTrap trap{};
    // Zeroed so that the destroy call below is harmless even if creation failed early.
    jpeg_decompress_struct cinfo{};
    pictures::installErrorTrap(cinfo, trap, pictures::JpegWarnings::Ignored);

    std::optional<JpegHeader> header;
    if (readInto(cinfo, trap, data)) {
        header = JpegHeader{cinfo.saw_JFIF_marker != 0, cinfo.JFIF_major_version,
                            cinfo.JFIF_minor_version, cinfo.density_unit, cinfo.X_density,
                            cinfo.Y_density, cinfo.data_precision, cinfo.num_components,
                            cinfo.jpeg_color_space, {}, cinfo.progressive_mode != 0,
                            cinfo.arith_code != 0, static_cast<int>(cinfo.image_width),
                            static_cast<int>(cinfo.image_height)};
        // Copied now because destroying cinfo frees comp_info.
        for (int c = 0; c < cinfo.num_components; ++c)
            header->sampling.append({cinfo.comp_info[c].h_samp_factor,
                                     cinfo.comp_info[c].v_samp_factor});
    } else {
        error = QString::fromUtf8(trap.message);
    }
    jpeg_destroy_decompress(&cinfo);
    return header;
}

qsizetype findSegment(const QByteArray& data, unsigned char marker)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    qsizetype at = 2;  // past the start-of-image marker
    // Four bytes must remain, two for the marker and two for the length, so data under six bytes
    // yields -1.
    while (at + 4 <= data.size() && byte(at) == 0xFF) {
        if (byte(at + 1) == marker)
            return at;
        if (byte(at + 1) == 0xDA)  // the scan: no more header segments
            return -1;
        // The big-endian length counts its own two bytes but not the marker: FF E0 00 10 at offset
        // 2 leads to 2 + 2 + 16 = 20.
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    return -1;
}

// Walks the segments afresh for each candidate, so a progressive file fails for 0xC0 and 0xC1
// before 0xC2 is returned.
int frameMarker(const QByteArray& data)
{
    // Start-of-frame markers are 0xC0 to 0xCF except DHT, JPG and DAC.
    for (int marker = 0xC0; marker <= 0xCF; ++marker) {
        if (marker == 0xC4 || marker == 0xC8 || marker == 0xCC)
            continue;
        if (findSegment(data, static_cast<unsigned char>(marker)) >= 0)
            return marker;
    }
    return -1;
}
