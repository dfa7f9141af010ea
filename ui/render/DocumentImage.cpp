#include "ui/render/DocumentImage.h"

#include "ui/render/DocumentBuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

QImage drawDocumentImage(const core::rtf::Document& doc, int width, const QFont& viewFont)
{
    // In the order the view takes: its font and width first, so pictures are
    // fitted to that width as they are built.
    QTextDocument text;
    text.setDefaultFont(viewFont);
    text.setTextWidth(width);
    buildDocument(doc, text);
    const QSizeF size = text.documentLayout()->documentSize();
    const int w = std::max(width, static_cast<int>(std::ceil(size.width())));
    const int h = std::max(1, static_cast<int>(std::ceil(size.height())));
    if (qint64{w} * h > MaxDocumentImagePixels)
        return {};
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    text.drawContents(&painter);
    painter.end();
    return image;
}
