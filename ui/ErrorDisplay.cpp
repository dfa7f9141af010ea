/*
 * Shows errors in modal message boxes, first turning UTF-8 messages into text with '\n' line ends.
 * Each box goes to the presenter set by setBoxPresenter or, with none set, runs its own loop.
 */
#include "ErrorDisplay.h"

#include "core/ErrorText.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

QString displayLines(const std::string& utf8)
{
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Pairs go first: with lone returns replaced before them, "\r\n" would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

namespace {

BoxPresenter& boxPresenter()
{
    // Made on first use and empty until one is set.
    static BoxPresenter presenter;
    return presenter;
}

} // namespace

void setBoxPresenter(BoxPresenter presenter)
{
    boxPresenter() = std::move(presenter);
}

void showErrorBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton);
    // Keeps a message containing '<' from being read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // A copy, so a presenter may put another in place while it shows the box.
    if (const BoxPresenter present = boxPresenter())
        present(box);
    else
        box.exec();
}

void showDefaultError(const std::string& utf8Message)
{
    showErrorBox(QString::fromUtf8(core::ApplicationTitle),
                 displayLines(core::errorDisplayText(utf8Message)));
}
