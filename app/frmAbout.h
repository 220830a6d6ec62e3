#pragma once

#include <QWidget>

// The about window: the product logo, the version label and the credit line. It has no
// buttons; the window's close box closes it.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* padre = nullptr);

public slots:
    void Form_Load();
};
