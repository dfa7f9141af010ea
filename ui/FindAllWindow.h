#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QThread;

namespace core {
class GuideIndex;
}

// Find in all guides: a window of its own with a field and, as the user
// types, the guides that hold the words, each with its count and a line of
// context. The guides' text is read on a worker thread when the window opens,
// again only for files that changed since.
class FindAllWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FindAllWindow(QWidget* parent = nullptr);
    ~FindAllWindow() override;

    QLineEdit* field() const { return m_field; }
    QListWidget* results() const { return m_results; }
    bool isReading() const { return m_worker != nullptr; }

    // Shows the window centred over `main` and brings the index up to date.
    void openOver(QWidget* main);

    // The roles of a result row: the guide's list row, and the row's text as
    // marked-up rich text.
    static constexpr int GuideRole = Qt::UserRole;
    static constexpr int MarkupRole = Qt::UserRole + 1;

signals:
    // The user chose a result: the guide's row in the guide list and the
    // words searched for.
    void guideChosen(int row, const QString& query);
    // The index is up to date and the results shown are for it.
    void readingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startReading();
    void showResults();
    void choose(int resultRow);

    QLineEdit* m_field;
    QLabel* m_status;
    QListWidget* m_results;
    std::unique_ptr<core::GuideIndex> m_index;
    bool m_indexRead = false;
    QThread* m_worker = nullptr;
};
