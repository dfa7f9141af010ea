#pragma once

#include "core/FlagFile.h"
#include "core/Layouts.h"

#include <QWidget>

class FindAllWindow;
class FindStrip;
class QCheckBox;
class QPushButton;
class QTimer;
class TListBox;
class TRichEdit;

namespace Ui {
class TForm1;
}

// The main window: the guide list, the guide view, the "<->" toggle, the
// About button and the timer of the start-screen check.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TListBox* ListBox1;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    QTimer* Timer1;
    TRichEdit* RichEdit1;

    void ListBox1Click();
    void FormCanResize();
    void FormCreate();
    void CheckBox1Click();
    void Button1Click();
    void Timer1Timer();

    // The outer size the layouts read: the frame included once the window
    // system has framed the window.
    int outerWidth() const;
    int outerHeight() const;

    // Sets the outer width or height, running the resize layout for it.
    void setOuterWidth(int width);
    void setOuterHeight(int height);

    // Reading aids around the view: find in the guide, find in all guides
    // (made when first opened), and the keys that reach them and the zoom.
    FindStrip* findStrip() const { return m_findStrip; }
    FindAllWindow* findAllWindow() const { return m_findAll; }
    void openFindAll();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    core::MainWindowControls controls() const;
    void applyControls(const core::MainWindowControls& c);
    void setUpReadingAids();
    void placeFindStrip();
    void showChosenGuide(int row, const QString& query);

    Ui::TForm1* m_ui;
    // The outer size asked for before the window system framed the window.
    QSize m_requestedOuterSize;
    bool m_framed = false;
    core::FlagCheckReports m_flagReports;
    FindStrip* m_findStrip = nullptr;
    FindAllWindow* m_findAll = nullptr;
};

extern TForm1* Form1;
