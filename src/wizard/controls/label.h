#pragma once

#include "wizard/controls/markup.h"

#include <QLabel>

#include <optional>

// The form's label. A caption in the toolkit's markup (a Border holding a TextBlock, as the
// header bar uses) is drawn as markup; any other caption is plain text, where a carriage return
// with line feed breaks the line.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(const QString &caption = {}, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

    // The text a person reads: the markup's text, or the caption as shown.
    QString displayText() const;
    bool isMarkup() const { return m_markup.has_value(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    std::optional<LabelMarkup> m_markup;
};
