#pragma once

#include <QWidget>

class QLabel;

namespace Ui {
class TForm3;
}

// The start screen: the title picture with "=>" leading on to the main window
// and a hidden label that writes the marker file. Closing it only hides it.
class TForm3 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;

    void FormCreate() {}
    void Label1Click();
    void Label1MouseMove();
    void Label1MouseLeave();
    void FormClose();
    void Label2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setLabel1Color(const QColor& color);

    Ui::TForm3* m_ui;
};

extern TForm3* Form3;
