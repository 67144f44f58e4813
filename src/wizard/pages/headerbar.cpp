#include "wizard/pages/headerbar.h"

#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tag.h"
#include "wizard/controls/twips.h"
#include "wizard/formbuilder.h"

namespace {

// The designed caption: the header template with its placeholder "@TXT".
const QString kHeaderTemplate = QStringLiteral(
    "<?xml version='1.0' encoding='windows-1252'?><Border BorderThickness='1' "
    "BorderBrush='#ecc101'><Border.Background><LinearGradientBrush EndPoint='0, 00' "
    "StartPoint='0, 1'><GradientStop Color='#feda27' Offset='0'/><GradientStop Color='#fff6b1' "
    "Offset='1'/></LinearGradientBrush></Border.Background><TextBlock Text='@TXT' "
    "VerticalAlignment='Center' FontQuality='ClearType' Foreground='#994822' FontWeight='Bold' "
    "FontSize='12' Margin='6,2,0,2'/></Border>");

// A button at its design position on the form, placed inside the bar.
PushButton *barButton(QWidget *bar, const QString &name, const QString &caption, int left,
                      int width)
{
    PushButton *button = FormBuilder::button(bar, name, caption, left, 195, width, 360);
    button->move(button->pos() - bar->pos());
    return button;
}

} // namespace

HeaderBar::HeaderBar(QWidget *form)
    : Label(kHeaderTemplate, form)
{
    setObjectName(QStringLiteral("lblHead"));
    setGeometry(Twips::rect(195, 180, 7245, 390));
    Controls::setTag(this, caption());

    m_cmdGoBack = barButton(this, QStringLiteral("cmdGoBack"), QString(), 6225, 360);
    m_cmdGoBack->setIcon(Pictures::backIcon());
    m_cmdGoBack->setAccessibleName(QStringLiteral("Zurück zur Auswahl"));
    m_cmdGoBack->setToolTip(QStringLiteral("Zurück zur Auswahl"));
    m_cmdGoBack->hide();

    m_cmdHelp = barButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Hilfe"), 6600, 825);
    m_cmdHelp->setToolTip(QStringLiteral("Schnellhilfe anzeigen..."));

    connect(m_cmdGoBack, &QPushButton::clicked, this, &HeaderBar::backClicked);
    connect(m_cmdHelp, &QPushButton::clicked, this, &HeaderBar::helpClicked);
}

void HeaderBar::setHeader(const QString &text)
{
    // The text stands in a quoted attribute of the markup, so its quotes, "<" and "&" go in as
    // entities rather than ending the attribute or breaking the markup.
    const QString escaped = text.toHtmlEscaped().replace(u'\'', QLatin1String("&apos;"));
    QString caption = Controls::tag(this);
    caption.replace(QLatin1String("@TXT"), escaped, Qt::CaseSensitive);
    setCaption(caption);
}

void HeaderBar::setButtonsVisible(bool back, bool help)
{
    m_cmdGoBack->setVisible(back);
    m_cmdHelp->setVisible(help);
}

void HeaderBar::focusHelp()
{
    if (m_cmdHelp->isVisible())
        m_cmdHelp->setFocus();
}
