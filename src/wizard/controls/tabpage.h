#pragma once

#include <QWidget>

// A page of a tab control; also serves as a plain panel that covers what lies under it.
class TabPage : public QWidget
{
    Q_OBJECT

public:
    explicit TabPage(QWidget *parent = nullptr);
};
