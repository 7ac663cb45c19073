#include "ScrollBarStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>

namespace {

// Below the raster engine's threshold for splitting a fill among threads.
constexpr int BandLines = 64;

} // namespace

void UseBandedScrollBars(QAbstractScrollArea *area)
{
    area->verticalScrollBar()->setStyle(ScrollBarStyle::shared());
    area->horizontalScrollBar()->setStyle(ScrollBarStyle::shared());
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
    const QRect area = option->rect;
    const qreal ratio = painter->device()->devicePixelRatioF();
    const int bandLines = std::max(1, int(BandLines / ratio));
    if (control != CC_ScrollBar || area.height() <= bandLines || area.width() <= 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band drawn on a picture of its own height: no fill can be taller.
    for (int top = 0; top < area.height(); top += bandLines) {
        const int lines = std::min(bandLines, area.height() - top);
        QImage band(QSize(area.width(), lines) * ratio, QImage::Format_ARGB32_Premultiplied);
        band.setDevicePixelRatio(ratio);
        band.fill(Qt::transparent);
        {
            QPainter bandPainter(&band);
            bandPainter.translate(-area.left(), -(area.top() + top));
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        }
        painter->drawImage(QPoint(area.left(), area.top() + top), band);
    }
}
