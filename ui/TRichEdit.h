#pragma once

#include <QTextEdit>

#include <string>

// The read-only guide view. `loadFromFile` replaces the whole content with the
// document in the named file, read as RTF first and plain text second, and
// raises the loader's errors when it fails.
class TRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichEdit(QWidget* parent = nullptr);

    void loadFromFile(const std::string& path);

    // Lays out a few lines of a guide once, so that the first guide the user
    // opens costs no more than any other. For start-up, once the view has its
    // size.
    void prepareForGuides();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Refitting walks the whole document, so it runs only for a guide with
    // pictures, and only when the text's width has changed.
    bool m_hasPictures = false;
    qreal m_fittedWidth = -1;
};
