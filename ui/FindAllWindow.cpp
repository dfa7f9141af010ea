/*
 * Searches the guides of the catalogue for the typed words and lists those that match. openOver
 * starts a worker thread that refreshes the index, and m_worker is non-null until that ends;
 * meanwhile showResults and startReading return at once, which keeps the window's thread off the
 * index. When the worker finishes, the field's text is searched, and from then on each change of
 * it searches again. Result rows carry the guide's number and their markup as item data, which
 * choose and the delegate read back.
 */
#include "FindAllWindow.h"

#include "WindowBounds.h"
#include "core/Catalogue.h"
#include "core/CenterOverMainForm.h"
#include "core/GuideDisplay.h"
#include "core/GuideIndex.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QThread>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// The length is passed along because a view need not end in a null character.
QString fromUtf16(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

// The row indexes the catalogue directly, without a range check.
QString itemText(int row)
{
    const std::string_view text = core::guideCatalogue()[std::size_t(row)].ItemText;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The context line with its matches in bold, the cut ends marked.
QString contextMarkup(const core::ContextLine& line)
{
    // Each piece is escaped before the tags go round it, so a '<' in a guide shows as a character.
    // Marks must be in order and not overlap, or m.begin - at would wrap round. In "a fox ran" a
    // mark from 2 to 5 gives "a <b>fox</b> ran".
    QString html;
    if (line.cutBefore)
        html += QStringLiteral("\u2026");
    std::size_t at = 0;
    for (const core::TextMatch& m : line.marks) {
        html += fromUtf16(std::u16string_view(line.text).substr(at, m.begin - at)).toHtmlEscaped();
        html += QStringLiteral("<b>") +
                fromUtf16(std::u16string_view(line.text).substr(m.begin, m.end - m.begin))
                    .toHtmlEscaped() +
                QStringLiteral("</b>");
        at = m.end;
    }
    html += fromUtf16(std::u16string_view(line.text).substr(at)).toHtmlEscaped();
    if (line.cutAfter)
        html += QStringLiteral("\u2026");
    return html;
}

// Paints a result row's rich text: the guide's name, its count, and the
// context line under them.
class MarkupDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Works in two layers: the style draws the row's background and selection, then a text
    // document built from the row's markup is drawn over them.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // initStyleOption has filled in the plain display text, which would otherwise be painted
        // beneath the rich text.
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        QTextDocument doc;
        prepare(doc, opt, index);
        painter->save();
        // The document draws from its own origin, so the painter is moved to the row's corner.
        painter->translate(opt.rect.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = opt.palette;
        // The layout takes its default text colour from the palette's Text role, so a selected row
        // needs the highlighted colour put there.
        if (opt.state & QStyle::State_Selected)
            context.palette.setColor(QPalette::Text, opt.palette.color(QPalette::HighlightedText));
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QTextDocument doc;
        prepare(doc, opt, index);
        return QSize(int(doc.idealWidth()), int(doc.size().height()));
    }

private:
    // Shared by paint and sizeHint, so that a row is measured with the same font, margin and
    // markup it is drawn with.
    static void prepare(QTextDocument& doc, const QStyleOptionViewItem& opt,
                        const QModelIndex& index)
    {
        doc.setDefaultFont(opt.font);
        doc.setDocumentMargin(3);
        doc.setHtml(index.data(FindAllWindow::MarkupRole).toString());
        // A known row width wraps the text and so sets its height; -1 leaves the lines unwrapped.
        doc.setTextWidth(opt.rect.width() > 0 ? opt.rect.width() : -1);
    }
};

} // namespace

FindAllWindow::FindAllWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_field(new QLineEdit(this)), m_status(new QLabel(this)),
      m_results(new QListWidget(this))
{
    setObjectName(QStringLiteral("FindAllWindow"));
    setWindowTitle(QStringLiteral("Find in all guides"));
    resize(520, 420);
    m_field->setObjectName(QStringLiteral("FindAllField"));
    m_field->setAccessibleName(QStringLiteral("Find in all guides"));
    m_field->setPlaceholderText(QStringLiteral("Find in all guides"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    m_results->setObjectName(QStringLiteral("FindAllResults"));
    m_results->setAccessibleName(QStringLiteral("Results"));
    // The view does not take ownership of a delegate, so the list is made its parent.
    m_results->setItemDelegate(new MarkupDelegate(m_results));
    m_results->setWordWrap(true);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_field);
    column->addWidget(m_status);
    column->addWidget(m_results, 1);

    connect(m_field, &QLineEdit::textChanged, this, [this] { showResults(); });
    // A double click chooses, as does Enter in the field or the list; a single
    // click only picks, whatever the style says.
    connect(m_results, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choose(m_results->row(item)); });
    m_results->installEventFilter(this);
}

FindAllWindow::~FindAllWindow()
{
    // The worker holds a bare pointer to the index, which is destroyed right after this body.
    // Without the wait it could go on reading into freed memory.
    if (m_worker)
        m_worker->wait();
}

void FindAllWindow::openOver(QWidget* main)
{
    // Read before show() changes it. Only a hidden window is centred, so one that is already open
    // stays where the user put it.
    const bool wasHidden = isHidden();
    show();
    if (wasHidden) {
        WindowBounds bounds(this);
        core::CenterOverMainForm(WindowBounds(main), bounds);
    }
    raise();
    activateWindow();
    m_field->setFocus(Qt::OtherFocusReason);
    m_field->selectAll();
    startReading();
}

void FindAllWindow::startReading()
{
    // Opening the window again during a read joins the one under way.
    if (m_worker)
        return;
    if (!m_index) {
        std::vector<std::string> paths;
        // Paths go in catalogue order, since showResults takes a hit's guide number as a catalogue
        // row.
        for (const core::TGuideEntry& entry : core::guideCatalogue())
            paths.push_back(core::resolveDataPath(entry.DataFile));
        m_index = std::make_unique<core::GuideIndex>(std::move(paths));
    }
    // Shown for the first read only; a later refresh leaves the former results and their count in
    // place.
    if (!m_indexRead)
        m_status->setText(QStringLiteral("Reading the guides\u2026"));
    // The index is touched only by the worker until it has finished.
    core::GuideIndex* index = m_index.get();
    m_worker = QThread::create([index] { index->refresh(); });
    // Owned by the window as well, so a thread whose deletion is still queued
    // when the event loop ends goes with the window.
    m_worker->setParent(this);
    // With the window as receiver, this runs on its thread and not on the worker. m_worker has to
    // be null before showResults, which would otherwise return without searching, and the signal
    // comes last so that listeners find the new results.
    connect(m_worker, &QThread::finished, this, [this] {
        m_worker->deleteLater();
        m_worker = nullptr;
        m_indexRead = true;
        showResults();
        emit readingFinished();
    });
    m_worker->start();
}

void FindAllWindow::showResults()
{
    // Words typed during a read are not lost: the finish handler calls this again with the text as
    // it then stands.
    if (m_worker)
        return;
    m_results->clear();
    const QString query = m_field->text();
    if (query.isEmpty()) {
        m_status->clear();
        return;
    }
    const std::vector<core::GuideHit> hits = m_index->find(query.toStdU16String());
    for (const core::GuideHit& hit : hits) {
        const QString name = itemText(hit.guide);
        auto* item = new QListWidgetItem(m_results);
        item->setData(GuideRole, hit.guide);
        // The plain text serves whatever reads the item's display role; the delegate paints
        // MarkupRole instead.
        item->setData(Qt::DisplayRole, QStringLiteral("%1 (%2): %3")
                                           .arg(name)
                                           .arg(hit.matches)
                                           .arg(fromUtf16(hit.context.text)));
        item->setData(MarkupRole, QStringLiteral("<b>%1</b> (%2)<br>%3")
                                      .arg(name.toHtmlEscaped())
                                      .arg(hit.matches)
                                      .arg(contextMarkup(hit.context)));
    }
    // A current row lets Enter in the field choose the first result without an arrow key.
    if (m_results->count() > 0)
        m_results->setCurrentRow(0);
    m_status->setText(hits.empty()       ? QStringLiteral("Not found")
                      : hits.size() == 1 ? QStringLiteral("1 guide")
                                         : QStringLiteral("%1 guides").arg(hits.size()));
}

void FindAllWindow::choose(int resultRow)
{
    // item() gives null for a row out of range, such as -1 when no row is current, so Enter on an
    // empty list does nothing.
    const QListWidgetItem* item = m_results->item(resultRow);
    if (!item)
        return;
    emit guideChosen(item->data(GuideRole).toInt(), m_field->text());
}

// Watches the field and the list. In the field, the arrows move the list's current row while the
// focus stays put, so the user can go on typing.
bool FindAllWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_results && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(m_results->currentRow());
            return true;
        }
    }
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_results->currentRow();
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(row < 0 ? 0 : row);
            return true;
        case Qt::Key_Down:
            if (row + 1 < m_results->count())
                m_results->setCurrentRow(row + 1);
            // Consumed at the last row too: the selection stops there and does not wrap.
            return true;
        case Qt::Key_Up:
            if (row > 0)
                m_results->setCurrentRow(row - 1);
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
