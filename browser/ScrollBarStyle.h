#pragma once

#include <QCache>
#include <QProxyStyle>

// The application's style with its scroll bars drawn once per look: the
// picture of a scroll bar in a given size, state and position is kept and
// copied on later paints. Drawing one is dear with some styles (Fusion fills
// gradients and lines scan line by scan line and hands tall fills to other
// threads), and a view's scroll bar is painted with every document shown.
class ScrollBarStyle : public QProxyStyle {
public:
    ScrollBarStyle();

    // The one instance, which lives as long as the application.
    static ScrollBarStyle *shared();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    mutable QCache<QByteArray, QPixmap> m_pictures;
};
