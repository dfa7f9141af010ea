#pragma once

#include "core/rtf/Document.h"

#include <QFont>
#include <QString>
#include <QStringList>

// The families the view asks Qt for to draw text in a font of the document:
// the font's name without its script suffix ("Arial Cyr" draws as "Arial", and
// a rich-text copy names a face other programs know), then, where that face
// is not installed and fontconfig does not draw it as its metric twin, the
// installed twin or, with none, the first installed face of its kind
// (Liberation Serif for a serif face that is missing, not the system's one
// default face). Resolved once per name and kind for the whole program; safe
// on any thread.
QStringList fontFamilies(const core::rtf::Font& font);

// The family Qt draws `font` in: fontconfig's stand-in where the font's own
// is not installed. Without the foundry QFontInfo adds where two foundries
// make one family ("Z003 [urw]").
QString drawnFamily(const QFont& font);
