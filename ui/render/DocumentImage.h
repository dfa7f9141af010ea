#pragma once

#include "core/rtf/Document.h"

#include <QFont>
#include <QImage>

// A picture of the document as the view draws it: built and laid out at the
// view's text width in the view's font, drawn on white, as wide as the layout
// (the width asked for, or more where something overflows it) and as tall.
// A null image when it would be larger than MaxDocumentImagePixels.
QImage drawDocumentImage(const core::rtf::Document& doc, int width, const QFont& viewFont);

// 512 MiB at four bytes a pixel: far past any guide drawn at a view's width.
inline constexpr qint64 MaxDocumentImagePixels = qint64{128} << 20;
