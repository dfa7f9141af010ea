#pragma once

#include "core/rtf/Document.h"

#include <QFont>
#include <QStringList>

// Which faces a font of the document is drawn in. Word names a face used for
// another script's code page after that script ("Times New Roman Cyr", "Arial
// CE"): that is the face itself. A face that is not installed is drawn in its
// metric twin, which sets lines as wide, where there is one; else in a face
// of the kind the font table and its PANOSE numbers say it is (serif, sans,
// monospace, script), never in one default for all. The rules are
// core/FontNames.h; this asks Qt's font database which faces are installed.
struct FontChoice
{
    QStringList families; // first to last choice; the first is the face named
    QFont::StyleHint hint = QFont::AnyStyle;
};

FontChoice fontChoiceFor(const core::rtf::Font& font);
