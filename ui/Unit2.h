#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace Ui {
class TForm2;
}

// The About window: the collection's credits, shown modally from the main
// window and closed by its "ОК" button only.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    QPushButton* Button1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Image1;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label8;

    void FormCreate();

public slots:
    // No button cancels: Esc and the window manager's close do nothing.
    void reject() override;

private:
    friend class AboutWindowBounds;

    Ui::TForm2* m_ui;
    bool m_placed = false;
};

// The About window's outer bounds as the placement reads and sets them. Until
// the window is first placed it has its design outer size, 509 by 391; the
// first move gives it its fitted size, frame included, which is read from then
// on.
class AboutWindowBounds
{
public:
    explicit AboutWindowBounds(TForm2* form) : m_form(form) {}

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);

private:
    QSize fittedOuterSize() const;

    TForm2* m_form;
};

extern TForm2* Form2;
