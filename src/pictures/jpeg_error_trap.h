// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first

#include <jpeglib.h>

namespace pictures {

// libjpeg reports errors through a callback that must not return, and its
// default exits the process. The trap formats the message and jumps back to
// the setjmp on `escape`; C++ exceptions must not cross libjpeg's C frames,
// so whatever runs between that setjmp and its return owns no C++ objects.
struct JpegErrorTrap {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is one to the trap
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg warns about truncated or corrupt data and then patches over it.
enum class JpegWarnings { AreErrors, Ignored };

// Makes the trap cinfo's error manager.
void installErrorTrap(jpeg_decompress_struct& cinfo, JpegErrorTrap& trap, JpegWarnings warnings);

}  // namespace pictures
