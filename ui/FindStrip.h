#pragma once

#include "core/TextSearch.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QTextDocument;
class QTimer;
class TRichEdit;

// Find in the guide: a field along the bottom of the main window that
// searches the view as the user types, and the zoom level shown briefly when
// it changes. The matches are the view's highlights; the document itself is
// never changed.
class FindStrip : public QWidget
{
    Q_OBJECT

public:
    FindStrip(TRichEdit* view, QWidget* parent);

    QLineEdit* field() const { return m_field; }
    QLabel* countLabel() const { return m_count; }
    QLabel* zoomLabel() const { return m_zoom; }
    bool isOpen() const { return m_open; }
    int matchCount() const { return int(m_matches.size()); }
    int currentMatch() const { return m_current; }

    // Shows the field with the focus in it and its text selected.
    void open();
    // Opens the field on `query` and goes to its first match.
    void openWith(const QString& query);
    // Hides the field and the highlights; the current match stays selected.
    void close();
    void findNext();
    void findPrevious();
    // Runs the query again on the view's document, which has changed.
    void searchAgain();
    void showZoom(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void step(int by);
    void showResult();
    void updateVisibility();

    TRichEdit* m_view;
    QLineEdit* m_field;
    QLabel* m_count;
    QLabel* m_zoom;
    QTimer* m_zoomTimer;
    bool m_open = false;

    // The view's text folded once a document, not once a keystroke.
    core::FoldedText m_folded;
    QPointer<QTextDocument> m_foldedDocument;
    int m_foldedRevision = -1;

    std::vector<core::TextMatch> m_matches;
    int m_current = -1;
};
