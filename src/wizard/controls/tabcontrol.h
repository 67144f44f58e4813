#pragma once

#include <QTabWidget>

// The toolkit's tab control. The wizard moves between its items only by code, so the tab strip
// can be hidden and only the page area is drawn.
class TabControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent = nullptr);

    void setShowTabs(bool show);
    int selectedItem() const { return currentIndex(); }
    void setSelectedItem(int item) { setCurrentIndex(item); }
    // Width of the area in which the item's page is shown, in pixels.
    int pageAreaWidth() const;
};
