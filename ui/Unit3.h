#pragma once

#include <QWidget>

// The start screen.
class TForm3 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormCreate() {}
};

extern TForm3* Form3;
