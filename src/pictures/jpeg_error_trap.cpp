// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/jpeg_error_trap.h"

namespace pictures {

namespace {

[[noreturn]] void escapeWithMessage(j_common_ptr cinfo)
{
    auto* trap = reinterpret_cast<JpegErrorTrap*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, trap->message);
    std::longjmp(trap->escape, 1);
}

// Level -1 is a warning; higher levels are trace output and are dropped.
void warningsEscape(j_common_ptr cinfo, int level)
{
    if (level < 0)
        escapeWithMessage(cinfo);
}

void messagesDropped(j_common_ptr, int) {}

}  // namespace

void installErrorTrap(jpeg_decompress_struct& cinfo, JpegErrorTrap& trap, JpegWarnings warnings)
{
    jpeg_std_error(&trap.manager);
    trap.manager.error_exit = escapeWithMessage;
    trap.manager.emit_message = warnings == JpegWarnings::AreErrors ? warningsEscape : messagesDropped;
    cinfo.err = &trap.manager;
}

}  // namespace pictures
