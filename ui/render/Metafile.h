#pragma once

#include "core/rtf/Picture.h"

#include <QSize>

#include <string_view>

class QImage;

namespace metafile {
struct PlayReport;
}

// Plays Windows metafiles (WMF) and enhanced metafiles (EMF) over QPainter:
// the records that word processors write for pictures and drawings (lines,
// polygons, Béziers and paths, rectangles and ellipses, text, embedded
// bitmaps, pens, brushes, fonts, the mapping modes, clipping by rectangles).
// An EMF with EMF+ records (GDI+'s, as Office writes its drawings) is drawn
// from those: shapes, paths, strings, solid, hatched and gradient brushes,
// pens, transforms. Raster operations, palettes, regions other than
// rectangles, EMF+ images and clipping are not drawn.
//
// Each draws the metafile's picture frame onto the whole of `target` and
// returns whether it drew anything. Records are bounds-checked: one whose
// length passes the end stops the playing, keeping what was drawn. Sizes
// handed to the painter are bounded by what `target` can show; `report`, when
// given, receives the largest of them.
bool renderWmf(std::string_view data, QImage& target, metafile::PlayReport* report = nullptr);
bool renderEmf(std::string_view data, QImage& target, metafile::PlayReport* report = nullptr);

// The metafile's own size in pixels at 96 per inch, from its header, or an
// invalid size when the header does not say (a WMF without placeable header).
QSize metafileSize(core::rtf::PictureKind kind, std::string_view data);
