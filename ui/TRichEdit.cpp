#include "TRichEdit.h"

#include "DocumentBuilder.h"
#include "PictureDecoder.h"
#include "core/GuideLoader.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextDocument>

namespace {

// A busy cursor for the few loads that take noticeable time; it needs no event
// handling while the load runs.
class BusyCursor
{
public:
    BusyCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse);
}

// Pictures wider than the text were fitted to the width the view had when
// the guide was loaded; a view that changes width fits them again.
void TRichEdit::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    QTextDocument* doc = document();
    if (!m_hasPictures || !doc)
        return;
    const qreal width = viewport()->width() - 2 * doc->documentMargin();
    if (width == m_fittedWidth)
        return;
    m_fittedWidth = width;
    fitPictures(*doc, width);
}

void TRichEdit::loadFromFile(const std::string& path)
{
    BusyCursor busy;
    const core::LoadedGuide guide = core::loadGuideFile(path);
    // Build into a fresh document so the view never shows half a guide, then
    // hand it over whole.
    auto* doc = new QTextDocument(this);
    doc->setDefaultFont(font());
    // Pictures are fitted to the width the view gives the text.
    doc->setTextWidth(viewport()->width());
    if (guide.isRtf)
        buildDocument(guide.rtf, *doc);
    else
        doc->setPlainText(QString::fromUtf8(guide.plainText.data(),
                                            static_cast<qsizetype>(guide.plainText.size())));
    // The view deletes the document it made itself when it is replaced; the
    // ones made here belong to this widget and go when the next replaces them.
    QTextDocument* old = document();
    const bool ownedHere = old && old->parent() == this;
    setDocument(doc);
    if (ownedHere)
        delete old;
    m_hasPictures = guide.isRtf && !guide.rtf.pictures.empty();
    m_fittedWidth = -1;
}
