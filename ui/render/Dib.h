#pragma once

#include <QImage>

#include <string_view>

// A device-independent bitmap (a BMP file without its file header, as RTF and
// metafiles hold them) decoded through Qt's BMP reader; a null image when its
// header fails the checks of core::pictures::readDibHeader or it holds more
// than `maxPixels`.
QImage decodeDib(std::string_view dib, qint64 maxPixels);
