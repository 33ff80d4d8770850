// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "use_random.h"

#include <QString>

// Texts a pupil might type: several scripts, emoji (with skin tones and
// joiners), digits that look like values, invisible formatting characters.
// Every character is one a keyboard or an input method can deliver.
QString typedText(UseRandom& random);

// Texts that may arrive through the clipboard: the typed kind plus control
// characters, line breaks, a lone surrogate, and often thousands of
// characters.
QString pastedText(UseRandom& random);
