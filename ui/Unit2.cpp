#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TForm2::FormCreate()
{
}
