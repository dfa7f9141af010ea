/*
 * Finds the field's text in the view and steps through the matches, giving the view the list and
 * the current index to highlight and reveal. Opening, typing and searchAgain lead to search, which
 * rebuilds the list; findNext, findPrevious and Enter lead to step, which only moves within it.
 * The strip also carries the zoom level, so it can be visible with the search closed.
 */
#include "FindStrip.h"

#include "TRichEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

// Long enough to read the level after a turn of the wheel.
constexpr int ZoomShownMs = 1500;
constexpr int FieldWidth = 220;

} // namespace

FindStrip::FindStrip(TRichEdit* view, QWidget* parent)
    : QWidget(parent), m_view(view), m_field(new QLineEdit(this)), m_count(new QLabel(this)),
      m_zoom(new QLabel(this)), m_zoomTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("FindStrip"));
    m_field->setObjectName(QStringLiteral("FindField"));
    m_field->setAccessibleName(QStringLiteral("Find in guide"));
    m_field->setPlaceholderText(QStringLiteral("Find in guide"));
    m_field->setClearButtonEnabled(true);
    m_field->setMaximumWidth(FieldWidth);
    m_field->installEventFilter(this);
    m_count->setObjectName(QStringLiteral("FindCount"));
    m_zoom->setObjectName(QStringLiteral("ZoomLevel"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field, 1);
    row->addWidget(m_count);
    row->addStretch(1);
    row->addWidget(m_zoom);

    m_zoomTimer->setSingleShot(true);
    m_zoomTimer->setInterval(ZoomShownMs);
    connect(m_zoomTimer, &QTimer::timeout, this, [this] {
        // Cleared first, because updateVisibility goes by whether this label has text.
        m_zoom->clear();
        updateVisibility();
    });
    connect(m_field, &QLineEdit::textChanged, this, [this] { search(); });
    updateVisibility();
}

void FindStrip::open()
{
    // Set before searching, since search does nothing while the strip is closed.
    m_open = true;
    updateVisibility();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    // Called directly because the text has not changed and so no textChanged signal comes.
    search();
}

void FindStrip::openWith(const QString& query)
{
    m_open = true;
    updateVisibility();
    m_field->setFocus(Qt::OtherFocusReason);
    // Setting the same text again emits no textChanged, so that case searches directly. Otherwise
    // setText starts the search through the signal, and either way it runs once.
    if (m_field->text() == query)
        searchAgain();
    else
        m_field->setText(query);
}

void FindStrip::close()
{
    // A strip already closed must not pull the focus to the view.
    if (!m_open)
        return;
    m_open = false;
    m_view->clearMatches(true);
    m_matches.clear();
    m_current = -1;
    updateVisibility();
    if (m_view->isEnabled())
        m_view->setFocus(Qt::OtherFocusReason);
}

void FindStrip::findNext()
{
    step(1);
}

void FindStrip::findPrevious()
{
    step(-1);
}

void FindStrip::searchAgain()
{
    if (m_open)
        search();
}

void FindStrip::showZoom(int percent)
{
    m_zoom->setText(QStringLiteral("%1 %").arg(percent));
    // Starting a running timer begins its 1500 ms anew, so the level stays up through a series of
    // changes.
    m_zoomTimer->start();
    updateVisibility();
}

bool FindStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            step(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindStrip::search()
{
    if (!m_open)
        return;
    QTextDocument* doc = m_view->document();
    // The folded text is reused while document and revision are the same. The QPointer turns null
    // when its document is deleted, so a new one at the same address is not mistaken for it.
    if (m_foldedDocument != doc || m_foldedRevision != doc->revision()) {
        m_folded = core::FoldedText(m_view->positionText().toStdU16String());
        m_foldedDocument = doc;
        m_foldedRevision = doc->revision();
    }
    m_matches = core::findMatches(m_folded, m_field->text().toStdU16String());
    // The first match from the top of the view on, so that a search starts
    // where the user is reading.
    const auto top = std::size_t(std::max(0, m_view->cursorForPosition(QPoint(0, 0)).position()));
    // The binary search needs the matches sorted by begin. With matches at 10, 50 and 90, a top
    // position of 40 picks index 1, while 95 finds none further down and wraps to index 0.
    const auto from = std::lower_bound(
        m_matches.begin(), m_matches.end(), top,
        [](const core::TextMatch& m, std::size_t position) { return m.begin < position; });
    m_current =
        m_matches.empty() ? -1 : int(from == m_matches.end() ? 0 : from - m_matches.begin());
    m_view->setMatches(m_matches, m_current);
    m_view->revealCurrentMatch();
    showResult();
}

void FindStrip::step(int by)
{
    if (m_matches.empty())
        return;
    const int n = int(m_matches.size());
    // The remainder of a negative number is negative in C++, hence the added n: with three
    // matches, -1 from index 0 gives 2, and 1 from index 2 gives 0.
    m_current = ((m_current + by) % n + n) % n;
    m_view->setMatches(m_matches, m_current);
    m_view->revealCurrentMatch();
    showResult();
}

void FindStrip::showResult()
{
    // An empty field has nothing to find, so it gets neither the words nor the tint.
    const bool notFound = m_matches.empty() && !m_field->text().isEmpty();
    if (m_field->text().isEmpty())
        m_count->clear();
    else if (notFound)
        m_count->setText(QStringLiteral("Not found"));
    else
        m_count->setText(QStringLiteral("%1 / %2").arg(m_current + 1).arg(m_matches.size()));
    // Tinted, not beeped, when nothing is found.
    QPalette p = m_field->palette();
    // The normal colour comes from the strip's own palette, as the field's may still hold the
    // tint.
    p.setColor(QPalette::Base, notFound ? QColor(255, 210, 210) : palette().color(QPalette::Base));
    m_field->setPalette(p);
}

void FindStrip::updateVisibility()
{
    m_field->setVisible(m_open);
    m_count->setVisible(m_open);
    // Closing the search during a zoom display leaves the strip up until the timer clears the
    // level.
    setVisible(m_open || !m_zoom->text().isEmpty());
}
