#pragma once

#include <QFont>
#include <QString>

// Fonts as the windows' designs name them.

// A font of a given pixel height (the em height, as the window system counts
// a font height), so that a design keeps its size whatever the screen's
// density.
inline QFont pixelFont(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// The designs' script faces, "Monotype Corsiva" and "Gigi", are rarely
// installed outside Windows; Debian's chancery face (fonts-urw-base35) stands
// in for `family` through font substitution.
inline void substituteScriptFace(const QString& family)
{
    QFont::insertSubstitutions(family, {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"),
                                        QStringLiteral("TeX Gyre Chorus")});
}
