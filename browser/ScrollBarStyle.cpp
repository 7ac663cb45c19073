#include "ScrollBarStyle.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOptionSlider>

namespace {

// Pictures kept: a few views, each in a few states, and some slider positions.
constexpr int MaxPictures = 48;

// Everything of the option that the picture depends on.
QByteArray pictureKey(const QStyleOptionSlider &option, qreal ratio)
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << option.rect.size() << int(option.state) << int(option.subControls)
        << int(option.activeSubControls) << int(option.orientation) << option.minimum
        << option.maximum << option.sliderPosition << option.sliderValue << option.pageStep
        << option.singleStep << option.upsideDown << int(option.direction)
        << option.palette.cacheKey() << int(option.palette.currentColorGroup()) << ratio;
    return key;
}

} // namespace

ScrollBarStyle::ScrollBarStyle() : m_pictures(MaxPictures)
{
}

ScrollBarStyle *ScrollBarStyle::shared()
{
    static QPointer<ScrollBarStyle> style;
    if (!style) {
        style = new ScrollBarStyle;
        style->setParent(qApp);
    }
    return style;
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !slider || option->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QByteArray key = pictureKey(*slider, ratio);
    if (const QPixmap *picture = m_pictures.object(key)) {
        painter->drawPixmap(option->rect.topLeft(), *picture);
        return;
    }
    auto *picture = new QPixmap(option->rect.size() * ratio);
    picture->setDevicePixelRatio(ratio);
    picture->fill(Qt::transparent);
    {
        QPainter pen(picture);
        QStyleOptionSlider moved = *slider;
        moved.rect.moveTo(0, 0);
        QProxyStyle::drawComplexControl(control, &moved, &pen, widget);
    }
    painter->drawPixmap(option->rect.topLeft(), *picture);
    m_pictures.insert(key, picture);
}
