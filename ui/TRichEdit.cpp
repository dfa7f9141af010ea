#include "TRichEdit.h"

#include "core/GuideLoader.h"
#include "core/rtf/Reader.h"
#include "ui/render/DocumentBuilder.h"
#include "ui/render/PictureCache.h"
#include "ui/render/PictureDecoder.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextDocument>

#include <string>
#include <utility>
#include <vector>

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

// A guide in the fonts, sizes and forms guides use most. Its layout opens the
// font faces and fills their metrics for the Russian alphabet, and runs Qt's
// code for lists, tabs, tables and links for the first time: all that the
// first guide of a run would otherwise pay for, its click half as slow again
// as the next one's.
std::string preparationGuide()
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl"
                      "{\\f0\\froman\\fcharset204 Times New Roman;}"
                      "{\\f1\\fswiss\\fcharset204 Arial;}"
                      "{\\f2\\fmodern\\fcharset204 Courier New;}"
                      "{\\f3\\fnil\\fcharset2 Symbol;}}"
                      "{\\colortbl;\\red0\\green0\\blue255;\\red230\\green230\\blue230;}";
    // The Russian alphabet in code page 1251, digits and stops.
    const char* const hex = "0123456789abcdef";
    std::string letters = " 0123456789.,:;!?()-";
    for (int c = 0xC0; c <= 0xFF; ++c)
        letters += std::string("\\'") + hex[c >> 4] + hex[c & 15];
    // Text sizes in all three forms, headings in bold.
    const std::pair<const char*, std::vector<const char*>> forms[] = {
        {"\\fs20", {"", "\\b", "\\i"}},
        {"\\fs22", {"", "\\b", "\\i"}},
        {"\\fs24", {"", "\\b", "\\i"}},
        {"\\fs28", {"\\b", "\\b\\i"}},
        {"\\fs36", {"\\b"}},
    };
    for (const char* font : {"\\f0", "\\f1"})
        for (const auto& [size, styles] : forms)
            for (const char* style : styles)
                rtf += std::string("\\pard\\plain") + font + size + style + letters + "\\par";
    // Kerned text goes through HarfBuzz, which loads each face's tables of
    // its own: LibreOffice asks for kerning throughout.
    for (const char* font : {"\\f0", "\\f1"})
        for (const char* style : {"", "\\b", "\\i"})
            rtf += std::string("\\pard\\plain\\kerning1") + font + style + letters + "\\par";
    rtf += "\\pard\\plain\\f2 code\\par"
           "\\pard\\fi-360\\li720\\tx720{\\listtext\\f3\\'b7\\tab}"
           "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt\\cf1\\ul link}}\\par"
           "\\trowd\\trgaph108\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs"
           "\\clcbpat2\\cellx2000\\clbrdrt\\brdrs\\clbrdrb\\brdrs\\cellx4000"
           "\\pard\\intbl a\\cell b\\cell\\row\\pard\\par}";
    return rtf;
}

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
    // Search highlights follow the part of the guide in view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_matches.empty() && !m_scrollingToMatch)
            showMatchesNearView();
    });
}

// Pictures wider than the text are fitted to the width the view has when the
// guide is loaded; a view that changes width fits them again.
void TRichEdit::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    QTextDocument* doc = document();
    if (!m_hasPictures || !doc)
        return;
    // The zoom scales the pictures with the rest, so they are fitted to the
    // width the text has at the guide's own size.
    const qreal width = (viewport()->width() - 2 * doc->documentMargin()) * 100 / m_zoom;
    if (width == m_fittedWidth)
        return;
    m_fittedWidth = width;
    fitPictures(*doc, width);
}

void TRichEdit::prepareForGuides()
{
    core::rtf::Document guide;
    if (!core::rtf::readRtf(preparationGuide(), guide).ok())
        return;
    QTextDocument doc;
    doc.setDefaultFont(font());
    doc.setTextWidth(viewport()->width());
    buildDocument(guide, doc);
    (void)doc.documentLayout()->documentSize();
}

void TRichEdit::loadFromFile(const std::string& path)
{
    BusyCursor busy;
    core::LoadedGuide guide = core::loadGuideFile(path);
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
    keepPictureSources(std::move(guide.rtf.pictures));
}
